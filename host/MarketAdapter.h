#pragma once

#include <string>

#include "host/AttrData.h"
#include "host/Callbacks.h"
#include "host/Service.h"
#include "platform/Export.h"

struct ORDERDESK_API TMarketRecord {
  int MarketType = 0;
  std::string MarketCode;
  std::string Currency;
  std::string LotSize;  // text; may be empty
};

// A price-step table: the size of one step above or below a price.
class ORDERDESK_API TSpreadTable {
 public:
  virtual ~TSpreadTable() = default;
  virtual int TableKind() const = 0;
  virtual double SpreadUp(double price) const = 0;
  virtual double SpreadDown(double price) const = 0;
};

class ORDERDESK_API TCustomMarketAdapter {
  ORDERDESK_HOST_SERVICE(TCustomMarketAdapter)
 public:
  // Borrowed; null when the symbol has no market record.
  virtual const TMarketRecord* FindMarket(const std::string& symbol) = 0;
  virtual std::string GetSymbolName(const std::string& symbol, int kind = 3) = 0;
  virtual const TSpreadTable* FindSpreadTable(const std::string& id) = 0;
  virtual void RemoveListener(THostOwner owner) = 0;
};

class ORDERDESK_API TCustomSubscribeAdapter {
  ORDERDESK_HOST_SERVICE(TCustomSubscribeAdapter)
 public:
  // The symbol's record of the named kind ("PRCDDS"), or null. Borrowed.
  virtual const TCustomAttrData* GetSymbolAttr(const std::string& symbol, const std::string& kind,
                                               int flag) = 0;
};
