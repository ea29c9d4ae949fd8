/*
 * Splits a good-till-date record into at least five comma-separated fields with defaults, joins
 * fields back with commas, and rewrites the third field from the fourth plus a quantity.
 * WithQuantity goes through Fields, so its output also carries the defaults for any missing field.
 */
#include "confirm/GtdRecord.h"

#include <cmath>
#include <cstdint>

#include "platform/Text.h"

namespace gtd {

std::vector<std::string> Fields(std::string_view record, const std::string& today) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto comma = record.find(',', start);
    const auto end = comma == std::string_view::npos ? record.size() : comma;
    fields.emplace_back(record.substr(start, end - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Short records are padded to five fields; for example "a,1,,7" ends as a, 1, 0, 7, 0 once the
  // defaults below are filled in.
  if (fields.size() < kFieldCount) fields.resize(kFieldCount);
  if (fields[0].empty()) fields[0] = today;
  for (std::size_t i = 1; i < kFieldCount; ++i)
    if (fields[i].empty()) fields[i] = "0";
  return fields;
}

std::string Join(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += fields[i];
  }
  return out;
}

std::string WithQuantity(std::string_view record, double quantity, const std::string& today) {
  if (record.empty()) return {};
  std::vector<std::string> fields = Fields(record, today);
  // Quantities above 2^53 are not whole numbers a double can add exactly.
  constexpr double kExact = 9007199254740992.0;
  if (std::isfinite(quantity) && std::trunc(quantity) == quantity &&
      std::fabs(quantity) <= kExact) {
    // An f3 that does not parse counts as 0; with f3 "7" and quantity 5, f2 becomes "12".
    const std::int64_t base = text::ToInt64Def(fields[3], 0);
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(base, static_cast<std::int64_t>(quantity), &sum))
      fields[2] = std::to_string(sum);
  }
  return Join(fields);
}

}  // namespace gtd
