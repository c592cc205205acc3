/*
 * An empty function: calling it registers nothing, however often it runs.
 */
#include "progress/register_progress_components.h"

namespace rb {

void RegisterProgressComponents() {}

}  // namespace rb
