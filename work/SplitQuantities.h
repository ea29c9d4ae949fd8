#pragma once

#include <array>

// How an order is split by configured percentages into up to five parts of
// whole lots.
namespace work {

inline constexpr int kSplitParts = 5;
using TSplitPercents = std::array<int, kSplitParts>;
using TSplitParts = std::array<double, kSplitParts>;

// x rounded up to the next whole number when it has a fraction (towards
// zero otherwise); kept a double, so that no part overflows an integer.
double RoundUp(double x);

// The parts of a quantity: each a percentage of the whole quantity rounded
// up to whole lots, until the parts reach the quantity (later parts stay 0).
// With percentages adding up to 0 the whole quantity is the first part.
// Parts are not trimmed: rounded up, they may add up to more than the
// quantity, and percentages below 100 leave some of it out. A lot size below
// 1 counts as 1.
TSplitParts SplitQuantities(double quantity, const TSplitPercents& percents, double lotSize);

}  // namespace work
