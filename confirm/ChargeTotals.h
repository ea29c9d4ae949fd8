#pragma once

// The money rules of the confirmation's fee group: which currency the charges
// and the total are in, and the total with its sign by side. Pure, so that
// every case is checked without a frame.

enum class TMoneyCurrency { Trade, Base };

// What the currency service says about the user's money.
struct TChargeModel {
  bool Generic = false;                 // the generic charge model ("IsUseGenericModel")
  bool ChargesInTradeCurrency = false;  // charges stay in the trade currency
  bool SettlesInTradeCurrency = false;  // the total stays in the trade currency
};

struct TMoney {
  double Amount = 0;
  TMoneyCurrency Currency = TMoneyCurrency::Trade;
};

// The standard model takes charges in the base currency unless the service
// keeps them in the trade currency; the generic model always has them in the
// trade currency.
TMoneyCurrency ChargeCurrency(const TChargeModel& model);

// The order amount with the charges added (buy) or taken off (sell), in the
// currency the total settles in; rate converts the trade currency to the base
// currency.
TMoney TotalAmount(const TChargeModel& model, bool buy, double charges, double orderAmount,
                   double rate);
