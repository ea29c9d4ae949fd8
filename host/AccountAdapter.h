/*
 * Declares an account record with named text attributes and the host service that validates
 * account codes and looks records up.
 */
#pragma once

#include <map>
#include <string>

#include "host/Service.h"
#include "platform/Export.h"

class ORDERDESK_API TAccountRecord {
 public:
  std::string AccountName;
  std::map<std::string, std::string> Attributes;
  // Returns a copy; a missing attribute and an empty one both come back as an empty string.
  std::string GetAccountAttr(const std::string& name) const {
    auto it = Attributes.find(name);
    return it == Attributes.end() ? std::string() : it->second;
  }
};

class ORDERDESK_API TCustomAccountAdapter {
  ORDERDESK_HOST_SERVICE(TCustomAccountAdapter)
 public:
  virtual bool IsValidAccount(const std::string& code) = 0;
  // Borrowed; null when unknown.
  virtual const TAccountRecord* FindAccount(const std::string& code, int flag) = 0;
};
