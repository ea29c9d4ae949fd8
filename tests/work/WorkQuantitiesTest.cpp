/*
 * Table tests for the quantity helpers of work orders: a percentage of a parent quantity rounded
 * to lots, a quantity back to a percentage, rounding down to lots, the price check of a child
 * against its parent, and splitting a quantity into up to `kSplitParts` lot-rounded parts. Each
 * table row carries its own name, which is printed when it fails.
 */
#include <gtest/gtest.h>

#include "work/SplitQuantities.h"
#include "work/WorkQuantities.h"

namespace {

// Without odd lots the quantity is rounded down to whole lots: 33.3% of 1000 is 333, which becomes
// 300 with lots of 100, or stays 333 with `oddLot`. 32.3% of 1000 must come out as 323, not 322,
// even though the product lands a little below 323 in floating point.
TEST(WorkQuantities, PercentageToQuantity) {
  struct Row {
    const char* name;
    double parent, percent, lot;
    bool oddLot;
    double quantity;
  } rows[] = {
      {"lots rounded down", 1000, 33.3, 100, false, 300},
      {"odd lot keeps units", 1000, 33.3, 100, true, 333},
      {"under one lot", 1000, 5, 100, false, 0},
      {"whole parent", 1000, 100, 100, false, 1000},
      {"decimal a hair below a whole", 1000, 32.3, 1, true, 323},
      {"lot of 0 counts as 1", 1000, 12.34, 0, false, 123},
      {"negative lot counts as 1", 1000, 12.34, -5, false, 123},
      {"large parent stays whole", 6e9, 50, 1000, false, 3e9},
  };
  for (const Row& r : rows)
    EXPECT_DOUBLE_EQ(work::PercentQuantity(r.parent, r.percent, r.lot, r.oddLot), r.quantity)
        << r.name;
}

// 333 of 1000 gives 33.3. A parent quantity of 0 gives an empty optional instead of a division.
TEST(WorkQuantities, QuantityToPercentageNeedsAParentQuantity) {
  EXPECT_DOUBLE_EQ(*work::QuantityPercent(250, 1000), 25);
  EXPECT_DOUBLE_EQ(*work::QuantityPercent(333, 1000), 33.3);
  EXPECT_FALSE(work::QuantityPercent(250, 0).has_value());
}

// A lot of 0 leaves the quantity as it is: 37 stays 37.
TEST(WorkQuantities, RoundDownToLots) {
  EXPECT_DOUBLE_EQ(work::RoundDownToLots(250, 100), 200);
  EXPECT_DOUBLE_EQ(work::RoundDownToLots(50, 100), 0);
  EXPECT_DOUBLE_EQ(work::RoundDownToLots(300, 100), 300);
  EXPECT_DOUBLE_EQ(work::RoundDownToLots(37, 0), 37);
}

// Side 0 flags only a child price above the parent (10.01 against 10), and tolerates 10.00000005.
// Side 1 flags any difference, up or down. Side 2 flags nothing, even at 99 against 10.
TEST(WorkQuantities, ChildPriceAgainstParent) {
  struct Row {
    int side;
    double child, parent;
    const char* key;
  } rows[] = {
      {0, 10.0, 10.0, ""},
      {0, 9.5, 10.0, ""},
      {0, 10.00000005, 10.0, ""},
      {0, 10.01, 10.0, "Res_ChangeUpPrice"},
      {1, 10.0, 10.0, ""},
      {1, 10.01, 10.0, "Res_ChangeDownPrice"},
      {1, 9.99, 10.0, "Res_ChangeDownPrice"},
      {2, 99.0, 10.0, ""},
  };
  for (const Row& r : rows)
    EXPECT_EQ(work::PriceCheckKey(r.side, r.child, r.parent), r.key)
        << "side " << r.side << " price " << r.child;
}

// Each part is a percentage of the quantity rounded up to lots. 33% of 1000 is 330, which becomes
// 400, so three parts sum to 1200 with no trim. Parts stop once their sum reaches the quantity:
// 500 + 500 leaves the third 50% at 0. All-zero percents give the whole quantity as one part.
// Parts under 100% in total leave the rest unsplit.
TEST(SplitQuantities, PartsRoundedUpToLotsWithEarlyStop) {
  struct Row {
    const char* name;
    double quantity;
    work::TSplitPercents percents;
    double lot;
    work::TSplitParts parts;
  } rows[] = {
      {"exact tenths", 1000, {30, 30, 30, 10, 0}, 100, {300, 300, 300, 100, 0}},
      {"stops once reached", 1000, {50, 50, 50, 0, 0}, 100, {500, 500, 0, 0, 0}},
      {"each part rounded up", 950, {50, 50, 0, 0, 0}, 100, {500, 500, 0, 0, 0}},
      {"no remainder trim", 1000, {33, 33, 34, 0, 0}, 100, {400, 400, 400, 0, 0}},
      {"all zero: one part", 950, {0, 0, 0, 0, 0}, 100, {950, 0, 0, 0, 0}},
      {"under 100 leaves some out", 1000, {20, 20, 0, 0, 0}, 100, {200, 200, 0, 0, 0}},
      {"lot of 0 counts as 1", 1000, {33, 67, 0, 0, 0}, 0, {330, 670, 0, 0, 0}},
      {"parts beyond 32 bits", 1e10, {40, 60, 0, 0, 0}, 1, {4e9, 6e9, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    const auto parts = work::SplitQuantities(r.quantity, r.percents, r.lot);
    for (int i = 0; i < work::kSplitParts; ++i)
      EXPECT_DOUBLE_EQ(parts[i], r.parts[i]) << r.name << ", part " << i + 1;
  }
}

// The result is the ceiling, so -1.5 goes up to -1. Values past 32 bits keep their whole part:
// 3e10 + 0.5 gives 3e10 + 1.
TEST(SplitQuantities, RoundUp) {
  EXPECT_DOUBLE_EQ(work::RoundUp(4.75), 5);
  EXPECT_DOUBLE_EQ(work::RoundUp(3), 3);
  EXPECT_DOUBLE_EQ(work::RoundUp(3e10 + 0.5), 3e10 + 1);
  EXPECT_DOUBLE_EQ(work::RoundUp(-1.5), -1);
}

}  // namespace
