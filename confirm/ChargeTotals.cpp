/*
 * Picks the currency the charges are in from the charge model, then builds the signed total in the
 * currency it settles in.
 */
#include "confirm/ChargeTotals.h"

TMoneyCurrency ChargeCurrency(const TChargeModel& model) {
  return !model.Generic && !model.ChargesInTradeCurrency ? TMoneyCurrency::Base
                                                         : TMoneyCurrency::Trade;
}

TMoney TotalAmount(const TChargeModel& model, bool buy, double charges, double orderAmount,
                   double rate) {
  const double sign = buy ? 1 : -1;
  if (ChargeCurrency(model) == TMoneyCurrency::Base)  // charges already converted
    return {orderAmount * rate + sign * charges, TMoneyCurrency::Base};
  const double inTrade = orderAmount + sign * charges;
  if (model.ChargesInTradeCurrency && model.SettlesInTradeCurrency)
    return {inTrade, TMoneyCurrency::Trade};
  // For example, a buy of 1000 with 5 in trade-currency charges, settling in base at rate 7.8,
  // gives (1000 + 5) × 7.8 = 7839.
  return {inTrade * rate, TMoneyCurrency::Base};
}
