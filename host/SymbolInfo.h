#pragma once

#include <string>

#include "host/AttrData.h"
#include "host/MarketAdapter.h"
#include "host/Order.h"
#include "platform/Export.h"

// The one place where an order's instrument is looked up: the market record
// (FindMarket) and the "PRCDDS" record (GetSymbolAttr), either of which may
// be missing, with the fallbacks every dialog uses.
namespace symbol {

inline constexpr const char* RecordKind = "PRCDDS";

// The market record of the symbol, or null.
ORDERDESK_API const TMarketRecord* Market(const std::string& symbol);
// The symbol's "PRCDDS" record fetched with the flag, or null.
ORDERDESK_API const TCustomAttrData* Record(const std::string& symbol, int flag = 0);
// A record that exists and is filled (RecordState 1).
ORDERDESK_API bool IsAvailable(const TCustomAttrData* record);
// A field of the record as text; empty when the record or field is missing.
ORDERDESK_API std::string Field(const TCustomAttrData* record, int id);

// Market code: the order's Market, else the market record's code, else field
// 20 of the "PRCDDS" record.
ORDERDESK_API std::string MarketCode(const TCustomOrder& order);
// Currency code: the order's Currency, else the market record's currency,
// else field 23 of the "PRCDDS" record (fetched with recordFlag).
ORDERDESK_API std::string CurrencyCode(const TCustomOrder& order, int recordFlag = 0);
// Market type: the market record's, else field 22 of the record as an
// integer (0 when not a number), else 0.
ORDERDESK_API int MarketType(const std::string& symbol);
// Lot size: field 24 of an available record (0 when not a number), else the
// market record's lot size when not empty, else 1.
ORDERDESK_API int LotSize(const std::string& symbol);
// Lot size from the record fetched with the flag alone: field 24 as a whole
// number when the record is there, else 1. A text that is not a whole number
// and a lot below 1 count as 1.
ORDERDESK_API int RecordLotSize(const std::string& symbol, int recordFlag);
// Lot size from the market record first: its lot size as a whole number;
// without a market record, field 24 of the record. A text that is not a whole
// number and a lot below 1 count as 1.
ORDERDESK_API int MarketLotSize(const std::string& symbol);
// Price display multiplier: field 1504 of an available record (1.0 when not a
// number), else 1.0. The record is fetched with recordFlag.
ORDERDESK_API double PriceMultiplier(const std::string& symbol, int recordFlag = 0);
// A price shown in an editor back to the real price: divided by the
// multiplier, but only when its absolute value is above 1e-7.
ORDERDESK_API double PriceFromDisplay(const std::string& symbol, double shown, int recordFlag = 0);
// A real price as the editors show it: multiplied, but, like the way back,
// only by a multiplier whose absolute value is above 1e-7 (a multiplier of 0
// would otherwise wipe the price on its way through an editor).
ORDERDESK_API double PriceToDisplay(const std::string& symbol, double price, int recordFlag = 0);

// Funds and bonds: the record's type (field 22 as a whole number, 0 when not
// one) is 10 or 6 and its fund flag (field 1508, trimmed) is "1". A symbol
// without a record is neither.
enum class TInstrumentClass { Other, Fund, Bond };
ORDERDESK_API TInstrumentClass InstrumentClass(const std::string& symbol);
// The order has no price of its own: market or stop-market type, an auction
// order without price, market-on-open or market-on-close.
ORDERDESK_API bool HasNoOwnPrice(const TCustomOrder& order);
// The resource key of the text shown in place of such an order's price, the
// first that applies: market, stop-market, auction, market-on-open,
// market-on-close; empty when the order has a price of its own.
ORDERDESK_API std::string NoOwnPriceKey(const TCustomOrder& order);

}  // namespace symbol
