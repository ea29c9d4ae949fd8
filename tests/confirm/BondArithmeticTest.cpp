/*
 * Checks the bond arithmetic against tables of cases. It covers which par values lie on a bond's
 * minimum-and-step grid and where an off-grid value snaps down to. It also covers day counts
 * between dates, the day basis read from text, and the accrued interest that these feed.
 */
#include <gtest/gtest.h>

#include "confirm/BondArithmetic.h"

namespace {

struct TParCase {
  const char* Name;
  double Value, Minimum, Step;
  bool Valid;
  std::optional<double> Snapped;
};

TEST(BondArithmeticTest, ParGrid) {
  // Validity and snapping are separate: with no minimum, 2500 is valid yet still snaps to 2000 on
  // a step of 1000, while a zero or negative step means there is no grid, so nothing snaps.
  const TParCase cases[] = {
      {"below the minimum", 500, 1000, 1000, false, std::nullopt},
      {"the minimum", 1000, 1000, 1000, true, std::nullopt},
      {"between steps", 2500, 1000, 1000, false, 2000},
      {"on a step", 3000, 1000, 1000, true, std::nullopt},
      {"no minimum: any value submits", 2500, 0, 1000, true, 2000},
      {"no step: any value, no snapping", 2500, 1000, 0, true, std::nullopt},
      {"negative step", 2500, 1000, -5, true, std::nullopt},
      {"tenths: 0.3 is three steps, not 2.999...", 0.3, 0.1, 0.1, true, std::nullopt},
      {"tenths: off the grid", 0.35, 0.1, 0.1, false, 0.3},
      {"hundredths", 1.07, 0, 0.01, true, std::nullopt},
      {"quarters", 1.3, 0.25, 0.25, false, 1.25},
      {"within 1e-7 below the minimum", 999.99999999, 1000, 1000, true, std::nullopt},
  };
  for (const auto& c : cases) {
    const bond::TParGrid grid{c.Minimum, c.Step};
    EXPECT_EQ(bond::IsValidParValue(c.Value, grid), c.Valid) << c.Name;
    const auto snapped = bond::SnapDown(c.Value, grid);
    ASSERT_EQ(snapped.has_value(), c.Snapped.has_value()) << c.Name;
    // Exactly the number the user would type, not one a rounding error off.
    if (snapped) {
      EXPECT_EQ(*snapped, *c.Snapped) << c.Name;
    }
  }
}

TEST(BondArithmeticTest, AccruedInterest) {
  // Counts calendar days: 2024-01-01 to 03-01 includes February's 29 days, 60 in all, one more
  // than in 2023. Reversed dates give a negative count, and spaces around a date are ignored.
  ASSERT_EQ(bond::InterestDays("2024-01-01", "2024-03-01"), 60);  // a leap year
  EXPECT_EQ(bond::InterestDays("2023-01-01", "2023-03-01"), 59);
  EXPECT_EQ(bond::InterestDays("2024-03-01", "2024-01-01"), -60);
  EXPECT_EQ(bond::InterestDays(" 2024-01-01 ", "2024-01-02"), 1);
  for (const char* bad : {"", "2024/01/01", "2024-02-30", "01-01-2024", "2024-01-01x"})
    EXPECT_EQ(bond::InterestDays(bad, "2024-03-01"), std::nullopt) << bad;

  EXPECT_EQ(bond::DayBasis("365"), 365);
  for (const char* fallback : {"0", "", "abc"}) EXPECT_EQ(bond::DayBasis(fallback), 360);

  // 100000 × 0.05 × 60 / 360 = 833.33…, and zero days accrue nothing.
  EXPECT_NEAR(bond::AccruedInterest(100000, 0.05, 60, 360), 833.3333333, 1e-6);
  EXPECT_EQ(bond::AccruedInterest(100000, 0.05, 0, 360), 0);
}

}  // namespace
