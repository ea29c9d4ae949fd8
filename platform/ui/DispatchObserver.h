#pragma once

#include "platform/Export.h"

namespace ui::detail {

// Told when the outermost control handler starts (true) and when it ends
// (false): the bench times the module's own work with it. One per process;
// null: none.
using TDispatchObserver = void (*)(bool entering);
ORDERDESK_API void SetDispatchObserver(TDispatchObserver observer);

}  // namespace ui::detail
