#pragma once

#include <string>
#include <vector>

#include "host/Service.h"
#include "platform/Export.h"

// A keyboard shortcut the user bound for a view's action.
struct ORDERDESK_API TCustomViewShortcut {
  std::string Name;      // resource key of the action, e.g. "Res_SubmitChangeOrder"
  int ActionID = 0;      // the view's action id
  std::string Shortcut;  // key text such as "Ctrl+Enter"; empty when unbound
};

class ORDERDESK_API TCustomShortcutManager {
  ORDERDESK_HOST_SERVICE(TCustomShortcutManager)
 public:
  virtual void GetShortcuts(int viewID, std::vector<TCustomViewShortcut>& list) = 0;
};
