#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/UserProfile.h"
#include "hostsim/Listeners.h"

namespace hostsim {

class TSimConfig;

// The signed-in user: id, type, entitlements, the users they may pass orders
// to, and whether request texts come in GB encoding.
class TSimUserProfile : public TCustomUserAppProfile {
 public:
  explicit TSimUserProfile(TSimConfig& config) : FConfig(config) {}

  // World. Setting the user id also moves the user section ("User_" + id).
  void SetUser(const std::string& userID, int userType = 0);
  void SetUserType(int userType) { FUserType = userType; }
  void SetEntitlement(const std::string& key, bool on = true);
  void SetUserList(std::vector<std::string> users) {
    FUsers = std::move(users);
    FHasUserList = true;
  }
  void SetGBEncoding(bool on) { FGBEncoding = on; }
  // Runs the profile listeners, as the host does after a profile change.
  void AnnounceChange() { FListeners.Fire(this, nullptr); }

  std::string GetUserID() override { return FUserID; }
  std::string GetCurrentUser() override { return FUserID; }
  int GetUserType() override { return FUserType; }
  bool UsesGBEncoding() override { return FGBEncoding; }
  bool HasEntitlement(const std::string& key) override { return FEntitlements.count(key) != 0; }
  bool HasUserList() override { return FHasUserList; }
  int UserCount() override { return static_cast<int>(FUsers.size()); }
  // Empty out of range.
  std::string GetUserAt(int index) override;
  void AddProfileListener(THostNotify callback, THostOwner owner) override {
    FListeners.Add(std::move(callback), owner);
  }
  void RemoveProfileListener(THostOwner owner) override { FListeners.Remove(owner); }

 private:
  TSimConfig& FConfig;
  std::string FUserID = "U1";
  int FUserType = 0;
  bool FGBEncoding = false;
  bool FHasUserList = false;
  std::set<std::string> FEntitlements;
  std::vector<std::string> FUsers;
  TListenerList FListeners;
};

class TSimRequestAdapter : public TCustomRequestAdapter {
 public:
  void SetTraderMap(const std::string& group, std::map<std::string, std::string> traders) {
    FTraderMaps[group] = std::move(traders);
  }
  std::map<std::string, std::string> GetTraderMap(const std::string& group) override;

 private:
  std::map<std::string, std::map<std::string, std::string>> FTraderMaps;
};

}  // namespace hostsim
