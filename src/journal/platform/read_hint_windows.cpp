#include "journal/platform/read_hint.h"

namespace ej {

// Windows takes no request to read a whole file ahead; its cache reads ahead within a file as
// the program reads it.
void HintWillRead(const std::filesystem::path&) {}

}  // namespace ej
