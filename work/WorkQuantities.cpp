/*
 * Pure arithmetic for the work-order dialog: quantity against percentage, rounding to lots, and
 * the child's price against the parent's, with each lot size floored to a whole number of at least
 * 1.
 */
#include "work/WorkQuantities.h"

#include <cmath>

#include "platform/Numeric.h"

namespace work {

namespace {

double Lot(double lotSize) {
  return lotSize < 1 ? 1 : std::floor(lotSize);
}

// floor, but a value within 1e-7 below a whole number is that number.
double FloorWhole(double v) {
  return std::floor(v + num::Epsilon);
}

}  // namespace

std::optional<double> QuantityPercent(double quantity, double parentQuantity) {
  if (parentQuantity == 0) return std::nullopt;
  return quantity / parentQuantity * 100;
}

double PercentQuantity(double parentQuantity, double percent, double lotSize, bool oddLot) {
  // The epsilon keeps a product that lands a hair below a whole number on that number; e.g. 1000
  // at 25.5% gives 255, then a lot of 100 truncates it to 200.
  const double whole = FloorWhole(parentQuantity * percent / 100);
  if (oddLot) return whole;
  const double lot = Lot(lotSize);
  return std::trunc(whole / lot) * lot;
}

double RoundDownToLots(double quantity, double lotSize) {
  const double lot = Lot(lotSize);
  return std::trunc(quantity / lot) * lot;
}

std::string PriceCheckKey(int side, double childPrice, double parentPrice) {
  if (side == 0) return childPrice - parentPrice <= num::Epsilon ? "" : "Res_ChangeUpPrice";
  if (side == 1)
    return num::Abs(childPrice - parentPrice) <= num::Epsilon ? "" : "Res_ChangeDownPrice";
  // Sides other than 0 and 1 are never rejected.
  return {};
}

}  // namespace work
