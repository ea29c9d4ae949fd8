#pragma once

#include <string>
#include <string_view>
#include <vector>

// The good-till-date record: five comma-separated fields f0..f4. On a change
// its third field becomes the fourth (read as a whole number) plus the new
// quantity.
namespace gtd {

inline constexpr std::size_t kFieldCount = 5;

// The record's fields; a missing f0 becomes `today`, a missing f1..f4 "0".
// Fields beyond the fifth are kept as they are.
std::vector<std::string> Fields(std::string_view record, const std::string& today);
std::string Join(const std::vector<std::string>& fields);
// The record with f2 := f3 + quantity; empty for an empty record. A quantity
// that is not whole, or a sum beyond 64 bits, leaves f2 as it was.
std::string WithQuantity(std::string_view record, double quantity, const std::string& today);

}  // namespace gtd
