#pragma once

#include <string>

#include "host/Service.h"
#include "platform/Export.h"

// The host's side of the calls a view makes on its base class: frames handed
// to AddView and the shortcuts the view offers. The base class forwards each
// call here when a host installed the service.
class ORDERDESK_API TCustomViewHost {
  ORDERDESK_HOST_SERVICE(TCustomViewHost)
 public:
  virtual void ViewAdded(const std::string& viewName, const std::string& frameName) = 0;
  virtual void ShortcutsInitialized(const std::string& viewName) = 0;
  virtual void ShortcutAdded(const std::string& viewName, const std::string& name,
                             int actionID) = 0;
};
