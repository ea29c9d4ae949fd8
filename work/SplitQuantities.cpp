/*
 * Splits a quantity into up to five lot-rounded percentage parts, stopping once their running
 * total reaches the quantity; e.g. 1000 at 30/30/40 with a lot of 100 gives 300, 300, 400.
 */
#include "work/SplitQuantities.h"

#include <cmath>
#include <cstdint>

namespace work {

double RoundUp(double x) {
  const double whole = std::trunc(x);
  return x - whole > 0 ? whole + 1 : whole;
}

TSplitParts SplitQuantities(double quantity, const TSplitPercents& percents, double lotSize) {
  TSplitParts parts{};
  std::int64_t sum = 0;
  for (int p : percents) sum += p;
  if (sum == 0) {
    parts[0] = quantity;
    return parts;
  }
  const double lot = lotSize < 1 ? 1 : std::floor(lotSize);
  double total = 0;
  for (int i = 0; i < kSplitParts; ++i) {
    parts[i] = RoundUp(quantity * percents[i] / 100 / lot) * lot;
    total += parts[i];
    if (total >= quantity) break;
  }
  return parts;
}

}  // namespace work
