/*
 * Resolves an order's instrument facts from two sources that may each be missing: the market
 * record and the symbol's "PRCDDS" record. Each helper picks one of them first and falls back to
 * the other, or to a fixed default. The price helpers scale between stored prices and displayed
 * prices using the record's multiplier.
 */
#include "host/SymbolInfo.h"

#include "platform/Numeric.h"
#include "platform/Text.h"

namespace symbol {

const TMarketRecord* Market(const std::string& symbol) {
  return TCustomMarketAdapter::GetInstance()->FindMarket(symbol);
}

const TCustomAttrData* Record(const std::string& symbol, int flag) {
  return TCustomSubscribeAdapter::GetInstance()->GetSymbolAttr(symbol, RecordKind, flag);
}

bool IsAvailable(const TCustomAttrData* record) {
  // A record in any state other than 1 counts as unavailable, exactly like a missing one.
  return record != nullptr && record->RecordState() == 1;
}

std::string Field(const TCustomAttrData* record, int id) {
  return record ? record->GetRecordField(id) : std::string();
}

std::string MarketCode(const TCustomOrder& order) {
  // The order's own market wins. A market record whose code is empty falls through to the record,
  // so an empty Market, a market record with an empty code and a record with field "HK" give "HK".
  if (!order.Market().empty()) return order.Market();
  if (const auto* market = Market(order.Symbol()); market && !market->MarketCode.empty())
    return market->MarketCode;
  return Field(Record(order.Symbol()), SymbolField::MarketCode);
}

// One rule for every dialog: an empty currency on the market record falls
// through to the instrument record, so the instrument's currency is shown
// wherever either record knows it.
std::string CurrencyCode(const TCustomOrder& order, int recordFlag) {
  if (!order.Currency().empty()) return order.Currency();
  // recordFlag only affects the record fetch. The market record is looked up the same way whatever
  // the flag.
  if (const auto* market = Market(order.Symbol()); market && !market->Currency.empty())
    return market->Currency;
  return Field(Record(order.Symbol(), recordFlag), SymbolField::Currency);
}

int MarketType(const std::string& symbol) {
  // A market record wins even when its type is 0, and the record is not consulted then. Unlike the
  // code and currency lookups, there is no fallthrough on an empty value.
  if (const auto* market = Market(symbol)) return market->MarketType;
  if (const auto* record = Record(symbol))
    return text::ToIntDef(record->GetRecordField(SymbolField::InstrumentType), 0);
  return 0;
}

TInstrumentClass InstrumentClass(const std::string& symbol) {
  const auto* record = Record(symbol);
  const int type = text::ToIntDef(Field(record, SymbolField::InstrumentType), 0);
  // The fund flag is tested first and trimmed, so " 1" counts. Type 10 with the flag gives Fund,
  // type 6 gives Bond, and any other type gives Other. A missing record yields an empty flag and
  // so Other.
  if (text::Trim(Field(record, SymbolField::FundFlag)) != "1") return TInstrumentClass::Other;
  if (type == 10) return TInstrumentClass::Fund;
  if (type == 6) return TInstrumentClass::Bond;
  return TInstrumentClass::Other;
}

int LotSize(const std::string& symbol) {
  // An available record wins even when its field is not a number, and that gives 0, not 1. A
  // record in another state falls through to the market record.
  if (const auto* record = Record(symbol); IsAvailable(record))
    return text::ToIntDef(record->GetRecordField(SymbolField::LotSize), 0);
  if (const auto* market = Market(symbol); market && !market->LotSize.empty())
    return text::ToIntDef(market->LotSize, 0);
  return 1;
}

namespace {

int WholeLot(const std::string& text) {
  // Non-numbers default to 1 and values below 1 are raised to 1. "100" gives 100; "0", "-5" and
  // "x" all give 1.
  const int lot = text::ToIntDef(text, 1);
  return lot < 1 ? 1 : lot;
}

}  // namespace

int RecordLotSize(const std::string& symbol, int recordFlag) {
  // Only the record's existence is checked, not its state, unlike LotSize.
  const auto* record = Record(symbol, recordFlag);
  return record ? WholeLot(record->GetRecordField(SymbolField::LotSize)) : 1;
}

int MarketLotSize(const std::string& symbol) {
  // A market record with an empty lot size yields 1 and does not fall through to the record.
  if (const auto* market = Market(symbol)) return WholeLot(market->LotSize);
  return WholeLot(Field(Record(symbol), SymbolField::LotSize));
}

double PriceMultiplier(const std::string& symbol, int recordFlag) {
  const auto* record = Record(symbol, recordFlag);
  if (!IsAvailable(record) || !record->HasRecordField(SymbolField::PriceMultiplier)) return 1.0;
  return text::ToFloatDef(record->GetRecordField(SymbolField::PriceMultiplier), 1.0);
}

double PriceFromDisplay(const std::string& symbol, double shown, int recordFlag) {
  const double m = PriceMultiplier(symbol, recordFlag);
  // Example: multiplier 100 and shown 250 give 2.5. A multiplier of 0 returns the shown value
  // unchanged, which avoids a division by zero.
  return num::IsNonZero(m) ? shown / m : shown;
}

double PriceToDisplay(const std::string& symbol, double price, int recordFlag) {
  const double m = PriceMultiplier(symbol, recordFlag);
  return num::IsNonZero(m) ? price * m : price;
}

std::string NoOwnPriceKey(const TCustomOrder& order) {
  // The type is isolated by TypeMask first, so that other option bits cannot disturb the
  // comparison.
  const int type = order.OrderOptions() & OrderOption::TypeMask;
  if (type == OrderOption::TypeMarket) return "Res_OrderType_Market";
  if (type == OrderOption::TypeStopMarket) return "Res_OrderType_StopMarket";
  // The order of the checks decides the key: a market-type order that is also an auction order
  // gets the market key. An auction order counts only when it has no price.
  if ((order.OrderOptions() & OrderOption::Auction) && num::IsNoPrice(order.Price()))
    return "Res_OrderType_AO";
  if (order.OrderFlags() & OrderFlag::MarketOnOpen) return "Res_OrderType_MOO";
  if (order.OrderFlags() & OrderFlag::MarketOnClose) return "Res_OrderType_MOC";
  return {};
}

bool HasNoOwnPrice(const TCustomOrder& order) {
  // It is derived from NoOwnPriceKey, so the test and the text shown can never disagree.
  return !NoOwnPriceKey(order).empty();
}

}  // namespace symbol
