// ejcli: the electronic journal reader's command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  return ej::cli::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
