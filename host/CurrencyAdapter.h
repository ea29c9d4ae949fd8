#pragma once

#include <string>

#include "host/Service.h"
#include "platform/Export.h"

class ORDERDESK_API TCustomCurrencyAdapter {
  ORDERDESK_HOST_SERVICE(TCustomCurrencyAdapter)
 public:
  virtual std::string GetBaseCurrency() = 0;
  // true: charges stay in the trade currency; false: taken in the base currency.
  virtual bool ChargesInTradeCurrency() = 0;
  // Rate from the currency to the base currency.
  virtual double GetRate(const std::string& currency) = 0;
  virtual bool SettlesInTradeCurrency(const std::string& currency) = 0;
};
