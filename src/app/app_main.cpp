#include "app/app_main.h"

namespace rb {

int AppMain(int, char**) { return 0; }

}  // namespace rb
