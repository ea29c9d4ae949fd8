/*
 * Reads scenario JSON with error messages that name the place. `TReader` wraps an object together
 * with its path. Its typed getters return a fallback for an absent field, but throw
 * `TScenarioError` when a present field has the wrong type. `Allow` refuses unknown fields. The
 * `As*` free functions convert one value each with range checks, and every error message shows the
 * path, the found type and the value cut to 60 characters.
 */
#include "tools/replay/Json.h"

#include <cerrno>
#include <cstdlib>

#include "host/Language.h"

namespace replay {

namespace {

std::string TypeName(const json& value) {
  return value.type_name();
}

// The value as the scenario wrote it, cut short: an error names it, it does
// not repeat a whole array.
std::string Shown(const json& value) {
  constexpr std::size_t Longest = 60;
  // Compact dump. Invalid UTF-8 is replaced instead of throwing while an error is being built. A
  // text of 70 characters shows its first 60 followed by "...".
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > Longest) text = text.substr(0, Longest) + "...";
  return text;
}

[[noreturn]] void Wrong(const std::string& where, const char* wanted, const json& value) {
  throw TScenarioError(where + ": expected " + wanted + ", found " + TypeName(value) + " " +
                       Shown(value));
}

}  // namespace

TReader::TReader(const json& value, std::string where) : FValue(value), FWhere(std::move(where)) {
  // Every `TReader` holds an object, so its getters and `items()` never run on an array or a
  // scalar.
  if (!FValue.is_object()) Wrong(FWhere, "an object", FValue);
}

void TReader::Allow(std::initializer_list<const char*> fields) const {
  // The first unknown key throws, and the message lists the allowed fields. An empty list refuses
  // any field.
  for (const auto& [key, value] : FValue.items()) {
    bool known = false;
    for (const char* field : fields) known = known || key == field;
    if (known) continue;
    std::string list;
    for (const char* field : fields) list += std::string(list.empty() ? "" : ", ") + field;
    throw TScenarioError(FWhere + ": unknown field \"" + key + "\" (known here: " + list + ")");
  }
}

const json& TReader::Required(const char* field) const {
  if (!Has(field)) throw TScenarioError(FWhere + ": the field \"" + field + "\" is missing");
  return FValue.at(field);
}

// The getters fall back only on absence. A present value of the wrong type throws instead of being
// replaced by the fallback.
std::string TReader::Text(const char* field, const std::string& fallback) const {
  return Has(field) ? AsText(FValue.at(field), Where(field)) : fallback;
}

int TReader::Int(const char* field, int fallback) const {
  return Has(field) ? AsInt(FValue.at(field), Where(field)) : fallback;
}

double TReader::Float(const char* field, double fallback) const {
  return Has(field) ? AsFloat(FValue.at(field), Where(field)) : fallback;
}

bool TReader::Bool(const char* field, bool fallback) const {
  return Has(field) ? AsBool(FValue.at(field), Where(field)) : fallback;
}

std::vector<std::string> TReader::TextList(const char* field) const {
  std::vector<std::string> list;
  if (!Has(field)) return list;
  // Each entry must be text, and its error path ends in "[i]".
  const json& array = AsArray(FValue.at(field), Where(field));
  for (std::size_t i = 0; i < array.size(); ++i)
    list.push_back(AsText(array[i], Where(field) + "[" + std::to_string(i) + "]"));
  return list;
}

std::map<std::string, std::string> TReader::TextMap(const char* field) const {
  std::map<std::string, std::string> map;
  if (!Has(field)) return map;
  // The field must be an object of texts. The resulting map is ordered by key.
  const TReader object(FValue.at(field), Where(field));
  for (const auto& [key, value] : object.Value().items())
    map[key] = AsText(value, object.Where(key));
  return map;
}

std::map<int, std::string> TReader::FieldMap(const char* field) const {
  std::map<int, std::string> map;
  if (!Has(field)) return map;
  const TReader object(FValue.at(field), Where(field));
  // Keys are parsed as field ids: {"12": 5} gives 12 mapped to "5".
  for (const auto& [key, value] : object.Value().items())
    map[AsFieldId(key, object.Where())] = AsText(value, object.Where(key));
  return map;
}

std::string AsText(const json& value, const std::string& where) {
  if (value.is_string()) return value.get<std::string>();
  // Numbers are accepted where a text is stored: field values such as a lot
  // size read naturally as numbers in a scenario.
  if (value.is_number_unsigned()) return std::to_string(value.get<unsigned long long>());
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number_float()) return value.dump();
  Wrong(where, "a text", value);
}

namespace {

bool IsHexText(const json& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

[[noreturn]] void OutOfRange(const std::string& where, const json& value, const char* range) {
  throw TScenarioError(where + ": " + Shown(value) + " is out of range (" + range + ")");
}

}  // namespace

long long AsInteger(const json& value, const std::string& where) {
  // A number beyond the signed 64-bit range is refused, never wrapped
  // (18446744073709551615 must not become -1).
  if (value.is_number_unsigned()) {
    if (value.get<unsigned long long>() > 9223372036854775807ULL)
      OutOfRange(where, value, "a signed 64-bit whole number");
    return static_cast<long long>(value.get<unsigned long long>());
  }
  if (value.is_number_integer()) return value.get<long long>();
  // A string is parsed with base 0, so "0x10" gives 16. An empty string, trailing characters or
  // overflow are refused. `errno` is reset first so that an earlier error does not reject the
  // value. A float such as 2.5 is not a whole number.
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text.c_str(), &end, 0);
    if (errno == ERANGE) OutOfRange(where, value, "a signed 64-bit whole number");
    if (!text.empty() && end && *end == '\0' && errno == 0) return number;
  }
  Wrong(where, "a whole number", value);
}

int AsInt(const json& value, const std::string& where) {
  const long long number = AsInteger(value, where);
  // Bit sets written in hexadecimal may use all 32 bits (0x80000000 is
  // stored as its pattern); every other number must fit as it stands.
  if (IsHexText(value)) {
    if (number < 0 || number > 0xFFFFFFFFLL) OutOfRange(where, value, "0x0 to 0xFFFFFFFF");
    return static_cast<int>(static_cast<unsigned int>(number));
  }
  if (number < -2147483648LL || number > 2147483647LL)
    OutOfRange(where, value, "-2147483648 to 2147483647");
  return static_cast<int>(number);
}

double AsFloat(const json& value, const std::string& where) {
  // Integers are accepted as well and converted to `double`.
  if (value.is_number()) return value.get<double>();
  Wrong(where, "a number", value);
}

bool AsBool(const json& value, const std::string& where) {
  if (value.is_boolean()) return value.get<bool>();
  Wrong(where, "true or false", value);
}

int AsFieldId(const std::string& key, const std::string& where) {
  char* end = nullptr;
  errno = 0;
  // Base 10 only. The whole key must be digits of a value from 0 to 2147483647, and an empty key
  // is refused.
  const long id = std::strtol(key.c_str(), &end, 10);
  if (key.empty() || *end != '\0' || errno != 0 || id < 0 || id > 2147483647L)
    throw TScenarioError(where + ": \"" + key + "\" is not a field id (a whole number)");
  return static_cast<int>(id);
}

const json& AsArray(const json& value, const std::string& where) {
  if (!value.is_array()) Wrong(where, "an array", value);
  return value;
}

int LanguageId(const std::string& name, const std::string& where) {
  // Only "en" and "zh" are known.
  if (name == "en") return LANG_ENGLISH;
  if (name == "zh") return LANG_CHINESE;
  throw TScenarioError(where + ": unknown language \"" + name + "\" (en or zh)");
}

}  // namespace replay
