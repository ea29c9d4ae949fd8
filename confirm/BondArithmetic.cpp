#include "confirm/BondArithmetic.h"

#include <algorithm>
#include <cmath>

#include "platform/DisplayFormat.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

namespace bond {

namespace {

constexpr int MaxDecimals = 9;

// Decimals needed to write the value exactly as the user would (0.25 -> 2).
int DecimalsOf(double value) {
  double scaled = std::fabs(value);
  for (int d = 0; d < MaxDecimals; ++d, scaled *= 10)
    if (std::fabs(scaled - std::round(scaled)) < 1e-6) return d;
  return MaxDecimals;
}

double RoundTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Grid steps from the minimum to the value, as a count that a value read as
// decimals lands on exactly (2.9999999999999996 counts as 3).
double GridSteps(double value, const TParGrid& grid) {
  const double k = (value - grid.Minimum) / grid.Step;
  const double nearest = std::round(k);
  return std::fabs(k - nearest) <= num::Epsilon ? nearest : k;
}

bool HasStep(const TParGrid& grid) {
  return grid.Step > num::Epsilon;
}

}  // namespace

bool IsValidParValue(double value, const TParGrid& grid) {
  if (grid.Minimum <= 0 || !HasStep(grid)) return true;
  if (value - grid.Minimum < -num::Epsilon) return false;
  const double k = GridSteps(value, grid);
  return k == std::trunc(k);
}

std::optional<double> SnapDown(double value, const TParGrid& grid) {
  if (!HasStep(grid) || !(value > grid.Minimum)) return std::nullopt;
  const double k = GridSteps(value, grid);
  if (k == std::trunc(k)) return std::nullopt;
  const int decimals = std::max(DecimalsOf(grid.Minimum), DecimalsOf(grid.Step));
  return RoundTo(grid.Minimum + std::trunc(k) * grid.Step, decimals);
}

std::optional<int> InterestDays(const std::string& start, const std::string& end) {
  // Read as the pattern says, with no process-wide date setting involved.
  const auto from = dfmt::ParseDate("yyyy-mm-dd", text::Trim(start));
  const auto to = dfmt::ParseDate("yyyy-mm-dd", text::Trim(end));
  if (!from || !to) return std::nullopt;
  return static_cast<int>(to->DayNumber() - from->DayNumber());
}

int DayBasis(const std::string& text) {
  const int basis = text::ToIntDef(text, 0);
  return basis == 0 ? 360 : basis;
}

double AccruedInterest(double par, double coupon, int days, int basis) {
  return par * coupon * days / basis;
}

}  // namespace bond
