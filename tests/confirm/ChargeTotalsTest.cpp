/*
 * Checks the charge-total rules: TotalAmount combines an order amount, its charges and a rate into
 * a signed total in the base or the trade currency, and ChargeCurrency picks the currency the
 * charges are taken in.
 */
#include <gtest/gtest.h>

#include "confirm/ChargeTotals.h"

namespace {

TEST(ChargeTotalsTest, TotalBySideModelAndCurrency) {
  struct TCase {
    const char* Name;
    TChargeModel Model;
    bool Buy;
    double Expected;
    TMoneyCurrency Currency;
  };
  // Charges 50, order amount 10,000, rate 2 throughout.
  const TCase cases[] = {
      {"standard, base charges, buy", {false, false, false}, true, 20050, TMoneyCurrency::Base},
      {"standard, base charges, sell", {false, false, false}, false, 19950, TMoneyCurrency::Base},
      {"generic, base, buy", {true, false, false}, true, 20100, TMoneyCurrency::Base},
      {"generic, base, sell", {true, false, false}, false, 19900, TMoneyCurrency::Base},
      {"trade charges, base settlement", {false, true, false}, true, 20100, TMoneyCurrency::Base},
      {"trade charges and settlement, buy",
       {false, true, true},
       true,
       10050,
       TMoneyCurrency::Trade},
      {"trade charges and settlement, sell",
       {true, true, true},
       false,
       9950,
       TMoneyCurrency::Trade},
  };
  for (const auto& c : cases) {
    // With charges 50, amount 10,000 and rate 2, the all-false model gives 10,000 × 2 + 50 =
    // 20,050 on a buy and 20,000 − 50 on a sell. Setting the first or second flag also converts
    // the charges (20,000 + 100), while setting the third keeps the whole total unconverted in the
    // trade currency (10,000 + 50).
    const TMoney total = TotalAmount(c.Model, c.Buy, 50, 10000, 2);
    EXPECT_DOUBLE_EQ(total.Amount, c.Expected) << c.Name;
    EXPECT_EQ(total.Currency, c.Currency) << c.Name;
  }
}

TEST(ChargeTotalsTest, MarketOrderTotalIsTheChargesAlone) {
  const TChargeModel sameCurrency{false, true, true};
  // An amount of 0 leaves only the charges, and a sell subtracts them, so the total goes negative.
  EXPECT_DOUBLE_EQ(TotalAmount(sameCurrency, true, 50, 0, 1).Amount, 50);
  EXPECT_DOUBLE_EQ(TotalAmount(sameCurrency, false, 50, 0, 1).Amount, -50);
}

TEST(ChargeTotalsTest, OnlyTheStandardModelTakesChargesInTheBaseCurrency) {
  EXPECT_EQ(ChargeCurrency({false, false, false}), TMoneyCurrency::Base);
  EXPECT_EQ(ChargeCurrency({false, true, false}), TMoneyCurrency::Trade);
  EXPECT_EQ(ChargeCurrency({true, false, false}), TMoneyCurrency::Trade);
}

}  // namespace
