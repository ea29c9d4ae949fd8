/*
 * Keeps accounts in a map by code for lookup, and a vector of codes that holds the order in which
 * each code was first added.
 */
#include "hostsim/SimAccounts.h"

#include <algorithm>

namespace hostsim {

TAccountRecord& TSimAccounts::AddAccount(const std::string& code, const std::string& name,
                                         const std::map<std::string, std::string>& attributes) {
  // Re-adding an existing code replaces its name and attributes but keeps its place in the order.
  if (FAccounts.count(code) == 0) FCodes.push_back(code);
  TAccountRecord& record = FAccounts[code];
  record.AccountName = name;
  record.Attributes = attributes;
  return record;
}

void TSimAccounts::RemoveAccount(const std::string& code) {
  FAccounts.erase(code);
  std::erase(FCodes, code);
}

const TAccountRecord* TSimAccounts::FindAccount(const std::string& code, int) {
  auto it = FAccounts.find(code);
  return it == FAccounts.end() ? nullptr : &it->second;
}

}  // namespace hostsim
