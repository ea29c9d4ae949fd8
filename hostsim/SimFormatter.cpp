/*
 * Formats numbers for the host through display-format patterns, choosing the decimals and grouping
 * by the kind of value. It also answers currency rates against a base currency.
 */
#include "hostsim/SimFormatter.h"

#include "platform/DisplayFormat.h"

namespace hostsim {

namespace {

constexpr int kAsNeededDigits = 8;

}  // namespace

int TSimFormatter::PriceDecimals(const std::string& symbol) const {
  auto it = FPriceDecimals.find(symbol);
  return it == FPriceDecimals.end() ? DefaultPriceDecimals : it->second;
}

std::string TSimFormatter::FormatValue(double value, int kind, const std::string& symbol, bool,
                                       int) {
  switch (kind) {
    case FormatKind::Price:
      return FormatNumber(value, PriceDecimals(symbol), true);
    case FormatKind::FillPrice:
      // Fill prices show one decimal more than the symbol's prices, so a 3-decimal symbol gives 4.
      return FormatNumber(value, PriceDecimals(symbol) + 1, true);
    case FormatKind::Amount:
      return FormatNumber(value, 2, true);
    case FormatKind::Quantity:
      return FormatNumber(value, 0, true);
    case FormatKind::ExchangeRate:
      return FormatNumber(value, 4, false);
    case FormatKind::FeeRate:
      return FormatNumber(value, -1, false);
    default:
      return FormatNumber(value, -1, true);
  }
}

std::string TSimFormatter::FormatNumber(double value, int decimals, bool grouping) {
  std::string pattern = grouping ? "#,##0" : "0";
  // A negative count adds 8 optional digits, and zero adds no decimal part; a count of 2 with
  // grouping builds "#,##0.00".
  if (decimals < 0)
    pattern += "." + std::string(kAsNeededDigits, '#');
  else if (decimals > 0)
    pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return dfmt::FormatFloat(pattern, value);
}

void TSimCurrency::SetSettlesInTradeCurrency(const std::string& currency, bool on) {
  if (on)
    FSettlesInTrade.insert(currency);
  else
    FSettlesInTrade.erase(currency);
}

double TSimCurrency::GetRate(const std::string& currency) {
  // The base currency, and any currency with no rate set, both read as 1.0.
  if (currency == FBase) return 1.0;
  auto it = FRates.find(currency);
  return it == FRates.end() ? 1.0 : it->second;
}

}  // namespace hostsim
