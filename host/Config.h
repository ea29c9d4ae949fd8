#pragma once

#include <string>

#include "host/Callbacks.h"
#include "host/Service.h"
#include "platform/Export.h"

// Host configuration: user settings, other sections, host-wide options.
class ORDERDESK_API TCustomConfigManager {
  ORDERDESK_HOST_SERVICE(TCustomConfigManager)
 public:
  // The section under which the signed-in user's settings live.
  virtual std::string GetUserSection() = 0;
  // Empty when unset.
  virtual std::string ReadString(const std::string& section, const std::string& key) = 0;
  // 0 when unset or not a number.
  virtual int ReadInteger(const std::string& section, const std::string& key) = 0;
  // false when unset.
  virtual bool ReadBool(const std::string& section, const std::string& key) = 0;
  virtual void WriteString(const std::string& section, const std::string& key,
                           const std::string& value, bool flush) = 0;
  virtual bool IsOptionOn(int code) = 0;
  // The callback runs after settings change (sender: the manager, data: null).
  virtual void AddConfigListener(THostNotify callback, THostOwner owner) = 0;
  virtual void RemoveConfigListener(THostOwner owner) = 0;
  virtual std::string GetStationID() = 0;
};
