// Showing and hiding the data window.
#include "app/ControlModule.h"

namespace ControlModule {

// Not built yet: the toggle comes with the data window.
void DataWindowOpenSub() {}

} // namespace ControlModule
