// A core file reaching into the window by a relative path.
#include "../app/main_window.h"
