#pragma once

#include <map>
#include <string>

#include "host/Callbacks.h"
#include "host/Service.h"
#include "platform/Export.h"

class ORDERDESK_API TCustomUserAppProfile {
  ORDERDESK_HOST_SERVICE(TCustomUserAppProfile)
 public:
  virtual std::string GetUserID() = 0;
  // The signed-in user who acts (written into Operator).
  virtual std::string GetCurrentUser() = 0;
  virtual int GetUserType() = 0;
  virtual bool UsesGBEncoding() = 0;
  virtual bool HasEntitlement(const std::string& key) = 0;
  virtual bool HasUserList() = 0;
  virtual int UserCount() = 0;
  virtual std::string GetUserAt(int index) = 0;
  // The callback runs whenever the profile announces a change.
  virtual void AddProfileListener(THostNotify callback, THostOwner owner) = 0;
  virtual void RemoveProfileListener(THostOwner owner) = 0;
};

class ORDERDESK_API TCustomRequestAdapter {
  ORDERDESK_HOST_SERVICE(TCustomRequestAdapter)
 public:
  // Trader names to trader codes for a group; empty when the group has none.
  virtual std::map<std::string, std::string> GetTraderMap(const std::string& group) = 0;
};
