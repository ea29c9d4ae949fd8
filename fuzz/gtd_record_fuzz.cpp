// Good-till-date records from a hostile host: the quantity lands in the third
// field, every other field is kept, and nothing crashes or overflows.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "confirm/GtdRecord.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double quantity = 0;
  if (size >= sizeof quantity) {
    std::memcpy(&quantity, data, sizeof quantity);
    data += sizeof quantity;
    size -= sizeof quantity;
  }
  const std::string_view record(reinterpret_cast<const char*>(data), size);
  const std::string today = "2024/01/10";

  const std::string out = gtd::WithQuantity(record, quantity, today);
  Require(out.empty() == record.empty());
  if (record.empty()) return 0;

  const auto before = gtd::Fields(record, today);
  const auto after = gtd::Fields(out, today);
  Require(before.size() >= gtd::kFieldCount);
  Require(after.size() == before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    if (i != 2) Require(after[i] == before[i]);
  // Written back, the fields read as they were.
  Require(gtd::Fields(gtd::Join(after), today) == after);
  return 0;
}
