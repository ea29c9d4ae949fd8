#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/AccountAdapter.h"

namespace hostsim {

// The accounts the signed-in user may act for, in the order they were added.
class TSimAccounts : public TCustomAccountAdapter {
 public:
  TAccountRecord& AddAccount(const std::string& code, const std::string& name = {},
                             const std::map<std::string, std::string>& attributes = {});
  void RemoveAccount(const std::string& code);
  const std::vector<std::string>& Codes() const { return FCodes; }

  bool IsValidAccount(const std::string& code) override { return FAccounts.count(code) != 0; }
  const TAccountRecord* FindAccount(const std::string& code, int flag) override;

 private:
  std::map<std::string, TAccountRecord> FAccounts;
  std::vector<std::string> FCodes;
};

}  // namespace hostsim
