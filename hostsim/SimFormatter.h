#pragma once

#include <map>
#include <set>
#include <string>

#include "host/CurrencyAdapter.h"
#include "host/Formatter.h"

namespace hostsim {

// Number texts as the host shows them:
//   1 price        the symbol's price decimals (default 3), grouped
//   2 fill price   one decimal more than the price, grouped
//   3 amount       2 decimals, grouped
//   4 quantity     no decimals, grouped
//   6 rate         4 decimals, not grouped
//   7 fee rate %   as many decimals as needed (up to 8), not grouped, so the
//                  text reads back as the same number
// Any other kind: as many decimals as needed, grouped. The flag is accepted
// and does not change the text.
class TSimFormatter : public TCustomFormatter {
 public:
  static constexpr int DefaultPriceDecimals = 3;

  void SetPriceDecimals(const std::string& symbol, int decimals) {
    FPriceDecimals[symbol] = decimals;
  }
  int PriceDecimals(const std::string& symbol) const;

  std::string FormatValue(double value, int kind, const std::string& symbol, bool flag = true,
                          int reserved = 0) override;
  std::string FormatNumber(double value, int decimals, bool grouping) override;

 private:
  std::map<std::string, int> FPriceDecimals;
};

// Base currency, rates to it, and where charges and totals are settled.
class TSimCurrency : public TCustomCurrencyAdapter {
 public:
  void SetBaseCurrency(const std::string& code) { FBase = code; }
  void SetRate(const std::string& currency, double rate) { FRates[currency] = rate; }
  void SetChargesInTradeCurrency(bool on) { FChargesInTrade = on; }
  void SetSettlesInTradeCurrency(const std::string& currency, bool on);

  std::string GetBaseCurrency() override { return FBase; }
  bool ChargesInTradeCurrency() override { return FChargesInTrade; }
  // 1 for the base currency and for a currency without a rate.
  double GetRate(const std::string& currency) override;
  bool SettlesInTradeCurrency(const std::string& currency) override {
    return FSettlesInTrade.count(currency) != 0;
  }

 private:
  std::string FBase = "HKD";
  bool FChargesInTrade = true;
  std::map<std::string, double> FRates;
  std::set<std::string> FSettlesInTrade;
};

}  // namespace hostsim
