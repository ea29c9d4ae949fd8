/*
 * Shorthands that put instruments, orders and accounts into the simulated host and look up
 * resource texts.
 */
#include "support/HostFixture.h"

#include "host/AttrData.h"
#include "host/Language.h"

TCustomAttrData& HostFixture::AddInstrument(const std::string& symbol, const std::string& market,
                                            const std::string& currency, int lotSize,
                                            const std::map<int, std::string>& extra,
                                            const std::string& name) {
  // Extra goes in first and emplace never overwrites. So extra {Currency: "USD"} with currency
  // "HKD" gives an instrument in USD, while the market record still says HKD.
  std::map<int, std::string> fields = extra;
  fields.emplace(SymbolField::MarketCode, market);
  fields.emplace(SymbolField::Currency, currency);
  fields.emplace(SymbolField::LotSize, std::to_string(lotSize));
  TMarketRecord record;
  record.MarketCode = market;
  record.Currency = currency;
  record.LotSize = std::to_string(lotSize);
  host.Market.AddMarket(symbol, record);
  // An empty name sets no display name.
  if (!name.empty()) host.Market.SetSymbolName(symbol, name);
  return host.Market.AddInstrument(symbol, fields);
}

TCustomClientOrder& HostFixture::AddOrder(const std::string& orderNo, const std::string& account,
                                          const std::string& symbol, int side, double quantity,
                                          double price) {
  TCustomClientOrder& order = host.Orders.AddOrder(orderNo);
  order.SetAccount(account);
  order.SetSymbol(symbol);
  order.SetSide(side);
  order.SetQuantity(quantity);
  // Remaining equals quantity, so nothing is filled yet.
  order.SetRemainQty(quantity);
  order.SetPrice(price);
  return order;
}

void HostFixture::AddAccount(const std::string& code, const std::string& name) {
  host.Accounts.AddAccount(code, name);
}

std::string HostFixture::Res(const std::string& key) {
  return ResText(key);
}
