// A core header that reaches into the command line: the build must refuse it.
#pragma once
#include "cli/cli_options.h"
