/*
 * Prices go through the host formatter singleton with the price kind and the symbol.
 */
#include "confirm/OrderFormats.h"

#include "host/Formatter.h"

std::string FormatPrice(double price, const std::string& symbol) {
  return TCustomFormatter::GetInstance()->FormatValue(price, FormatKind::Price, symbol);
}
