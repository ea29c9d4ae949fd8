/*
 * Lookups behind the simulated user profile and request adapter.
 */
#include "hostsim/SimUsers.h"

#include "hostsim/SimConfig.h"

namespace hostsim {

void TSimUserProfile::SetUser(const std::string& userID, int userType) {
  FUserID = userID;
  FUserType = userType;
  // Keeps the config's user section in step with the signed-in user.
  FConfig.SetUserID(userID);
}

void TSimUserProfile::SetEntitlement(const std::string& key, bool on) {
  if (on)
    FEntitlements.insert(key);
  else
    FEntitlements.erase(key);
}

std::string TSimUserProfile::GetUserAt(int index) {
  if (index < 0 || index >= UserCount()) return {};
  return FUsers[static_cast<std::size_t>(index)];
}

std::map<std::string, std::string> TSimRequestAdapter::GetTraderMap(const std::string& group) {
  auto it = FTraderMaps.find(group);
  // Returns a copy of the group's map; an unknown group gives an empty map.
  return it == FTraderMaps.end() ? std::map<std::string, std::string>() : it->second;
}

}  // namespace hostsim
