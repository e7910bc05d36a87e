// A production command-line file using a test helper.
#include "testing/temp_folder.h"
