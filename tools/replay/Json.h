#pragma once

#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

using json = nlohmann::json;

// A scenario the tool cannot play: the message names where and what.
class TScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one JSON object of the scenario, naming its place ("host.accounts[1]")
// in every error. Fields not listed as allowed are refused, so that a typing
// mistake in a scenario is an error instead of a silently ignored line.
class TReader {
 public:
  TReader(const json& value, std::string where);

  const std::string& Where() const { return FWhere; }
  std::string Where(const std::string& field) const { return FWhere + "." + field; }
  const json& Value() const { return FValue; }

  void Allow(std::initializer_list<const char*> fields) const;
  bool Has(const char* field) const { return FValue.contains(field); }
  // The field's value; throws when it is missing.
  const json& Required(const char* field) const;

  std::string Text(const char* field, const std::string& fallback = {}) const;
  int Int(const char* field, int fallback = 0) const;
  double Float(const char* field, double fallback = 0) const;
  bool Bool(const char* field, bool fallback = false) const;
  std::vector<std::string> TextList(const char* field) const;
  // An object of texts by text ({"Calculate": "N"}).
  std::map<std::string, std::string> TextMap(const char* field) const;
  // An object of texts by number ({"440": "...", "20": "HKEX"}).
  std::map<int, std::string> FieldMap(const char* field) const;

 private:
  const json& FValue;
  std::string FWhere;
};

// Conversions with the place named on failure.
std::string AsText(const json& value, const std::string& where);
// A whole number: a JSON integer, or a text in decimal or "0x" hexadecimal
// (order flags read better in hexadecimal).
long long AsInteger(const json& value, const std::string& where);
int AsInt(const json& value, const std::string& where);
double AsFloat(const json& value, const std::string& where);
bool AsBool(const json& value, const std::string& where);
// A field id: an object key that is a whole number.
int AsFieldId(const std::string& key, const std::string& where);
// An array, or an error naming the place.
const json& AsArray(const json& value, const std::string& where);

// "en" or "zh" to the host's language id.
int LanguageId(const std::string& name, const std::string& where);

}  // namespace replay
