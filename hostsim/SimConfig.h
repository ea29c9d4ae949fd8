#pragma once

#include <map>
#include <set>
#include <string>

#include "host/Config.h"
#include "hostsim/EffectLog.h"
#include "hostsim/Listeners.h"

namespace hostsim {

// Less-than on ASCII upper case: sections and keys are found whatever their
// case, as in the host's INI-style settings.
struct TNoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

class TSimConfig : public TCustomConfigManager {
 public:
  explicit TSimConfig(TEffectLog& log) : FLog(log) {}

  // World: the section of the signed-in user is "User_" + the user id.
  void SetUserID(const std::string& userID) { FUserSection = "User_" + userID; }
  // A setting under the user section / any section. Config listeners run.
  void SetUserSetting(const std::string& key, const std::string& value);
  void SetSetting(const std::string& section, const std::string& key, const std::string& value);
  void SetOption(int code, bool on);
  void SetStationID(const std::string& id) { FStationID = id; }
  // The stored value, whoever wrote it; empty when unset.
  std::string Setting(const std::string& section, const std::string& key) const;
  std::string UserSetting(const std::string& key) const { return Setting(FUserSection, key); }
  std::size_t ListenerCount() const { return FListeners.Count(); }

  std::string GetUserSection() override { return FUserSection; }
  std::string ReadString(const std::string& section, const std::string& key) override;
  int ReadInteger(const std::string& section, const std::string& key) override;
  // True for a non-zero number, "true", "Y", "yes" or "on" (any case).
  bool ReadBool(const std::string& section, const std::string& key) override;
  // Recorded as an effect; config listeners run afterwards.
  void WriteString(const std::string& section, const std::string& key, const std::string& value,
                   bool flush) override;
  bool IsOptionOn(int code) override { return FOptions.count(code) != 0; }
  void AddConfigListener(THostNotify callback, THostOwner owner) override {
    FLog.AddHostCall("AddConfigListener");
    FListeners.Add(std::move(callback), owner);
  }
  void RemoveConfigListener(THostOwner owner) override {
    FLog.AddHostCall("RemoveConfigListener");
    FListeners.Remove(owner);
  }
  std::string GetStationID() override { return FStationID; }

 private:
  void Store(const std::string& section, const std::string& key, const std::string& value);

  TEffectLog& FLog;
  std::string FUserSection = "User_U1";
  std::string FStationID = "WS01";
  std::map<std::string, std::map<std::string, std::string, TNoCaseLess>, TNoCaseLess> FValues;
  std::set<int> FOptions;
  TListenerList FListeners;
};

}  // namespace hostsim
