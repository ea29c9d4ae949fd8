/*
 * Stores settings as sections of keys, both matched without regard to ASCII case, and answers the
 * host's config reads from them. World setters store the value and notify config listeners.
 * WriteString from the module also logs a SettingWritten effect before the listeners run. An unset
 * key reads as an empty string.
 */
#include "hostsim/SimConfig.h"

#include <algorithm>

#include "platform/Text.h"

namespace hostsim {

bool TNoCaseLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Only a-z are folded, so "user_u1" and "USER_U1" name one section, while non-ASCII bytes
    // compare as they are.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    return upper(x) < upper(y);
  });
}

void TSimConfig::Store(const std::string& section, const std::string& key,
                       const std::string& value) {
  FValues[section][key] = value;
}

void TSimConfig::SetUserSetting(const std::string& key, const std::string& value) {
  SetSetting(FUserSection, key, value);
}

void TSimConfig::SetSetting(const std::string& section, const std::string& key,
                            const std::string& value) {
  Store(section, key, value);
  // Listeners run after the value is stored, so a listener that reads the setting back sees the
  // new value.
  FListeners.Fire(this, nullptr);
}

void TSimConfig::SetOption(int code, bool on) {
  if (on)
    FOptions.insert(code);
  else
    FOptions.erase(code);
}

std::string TSimConfig::Setting(const std::string& section, const std::string& key) const {
  auto sectionIt = FValues.find(section);
  if (sectionIt == FValues.end()) return {};
  auto it = sectionIt->second.find(key);
  return it == sectionIt->second.end() ? std::string() : it->second;
}

std::string TSimConfig::ReadString(const std::string& section, const std::string& key) {
  return Setting(section, key);
}

int TSimConfig::ReadInteger(const std::string& section, const std::string& key) {
  return text::ToIntDef(Setting(section, key), 0);
}

bool TSimConfig::ReadBool(const std::string& section, const std::string& key) {
  const std::string value = text::UpperCase(text::Trim(Setting(section, key)));
  if (value == "TRUE" || value == "Y" || value == "YES" || value == "ON") return true;
  // Any other text falls back to its number: "2" is true, and "no" or an empty value parses to 0,
  // which is false.
  return text::ToIntDef(value, 0) != 0;
}

void TSimConfig::WriteString(const std::string& section, const std::string& key,
                             const std::string& value, bool) {
  Store(section, key, value);
  TEffect effect;
  effect.Kind = TEffectKind::SettingWritten;
  effect.Section = section;
  effect.Key = key;
  effect.Text = value;
  FLog.Add(std::move(effect));
  FListeners.Fire(this, nullptr);
}

}  // namespace hostsim
