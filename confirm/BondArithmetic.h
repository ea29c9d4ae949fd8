#pragma once

#include <optional>
#include <string>

// The arithmetic of a bond order: the par-value grid, the accrued interest
// of the interest period and the amounts.
namespace bond {

// Par values lie on the grid Minimum + n x Step (n = 0, 1, ...).
struct TParGrid {
  double Minimum = 0;
  double Step = 0;  // 0 or less: no grid
};

// Whether a par value may be submitted: at least the minimum and on the
// grid. A grid whose minimum or step is 0 or less takes any value.
bool IsValidParValue(double value, const TParGrid& grid);
// The grid value just below a value above the minimum that lies off the
// grid; nothing when it is on the grid, not above the minimum, or there is
// no step. Values are compared as the decimals the user reads, so steps such
// as 0.1 snap 0.3 to nothing and 0.35 to exactly 0.3.
std::optional<double> SnapDown(double value, const TParGrid& grid);

// Whole days from the start to the end of the interest period, both dates
// written "yyyy-mm-dd"; nothing when either is no date.
std::optional<int> InterestDays(const std::string& start, const std::string& end);
// Days in the interest year: a whole number, 360 when it is 0 or no number.
int DayBasis(const std::string& text);
// Par x coupon x days / basis.
double AccruedInterest(double par, double coupon, int days, int basis);

}  // namespace bond
