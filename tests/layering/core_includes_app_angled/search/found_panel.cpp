// A core file reaching into the window through the include path.
#include <app/result_panel.h>
