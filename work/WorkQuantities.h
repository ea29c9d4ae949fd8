#pragma once

#include <optional>
#include <string>

// The arithmetic of working a parent order into a child: quantity and
// percentage of the parent, whole lots, and the child's price against the
// parent's. Lot sizes below 1 count as 1 here, so that no rule divides by 0.
namespace work {

// The child quantity as a percentage of the parent's whole quantity; none
// for a parent of quantity 0.
std::optional<double> QuantityPercent(double quantity, double parentQuantity);

// The child quantity a percentage of the parent's whole quantity gives:
// rounded down to a whole number, and in the ordinary mode further down to
// whole lots. A percentage typed in decimals gives the whole number it names
// even where the product lands a hair below it.
double PercentQuantity(double parentQuantity, double percent, double lotSize, bool oddLot);

// The quantity rounded down (towards zero) to whole lots.
double RoundDownToLots(double quantity, double lotSize);

// The message key when the child's price is worse than the parent's: a buy
// may not be priced above the parent, a sell not away from it either way;
// empty when the price passes. Prices are real prices.
std::string PriceCheckKey(int side, double childPrice, double parentPrice);

}  // namespace work
