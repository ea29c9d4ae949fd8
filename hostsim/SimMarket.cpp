/*
 * Backs the host's market queries with in-memory tables that tests fill: instrument records,
 * market records, spread tables and per-language symbol names. Each table is keyed by symbol, or
 * by id for spread tables, and owns its entries through unique_ptr; adding under an existing key
 * replaces the entry. SpreadTableOf ties the tables together by reading the spread-table id from
 * the instrument's record and looking it up among the added tables. A spread table sorts its bands
 * once when it is built, so both lookups can scan them in order.
 */
#include "hostsim/SimMarket.h"

#include <algorithm>

#include "host/AttrData.h"
#include "host/Language.h"
#include "host/SymbolInfo.h"

namespace hostsim {

TSimSpreadTable::TSimSpreadTable(int kind, std::vector<TSpreadBand> bands)
    : FKind(kind), FBands(std::move(bands)) {
  // Sorting lets SpreadUp and SpreadDown return the first band whose UpTo covers the price.
  std::sort(FBands.begin(), FBands.end(),
            [](const TSpreadBand& a, const TSpreadBand& b) { return a.UpTo < b.UpTo; });
}

// The strict comparison sends a price equal to a band's UpTo to the next band. With bands {UpTo
// 10, Step 0.01} and {UpTo 20, Step 0.02}, SpreadUp(10) returns 0.02 while SpreadDown(10) returns
// 0.01. With no bands the step is 0.
double TSimSpreadTable::SpreadUp(double price) const {
  for (const TSpreadBand& band : FBands) {
    if (price < band.UpTo) return band.Step;
  }
  return FBands.empty() ? 0.0 : FBands.back().Step;
}

double TSimSpreadTable::SpreadDown(double price) const {
  for (const TSpreadBand& band : FBands) {
    if (price <= band.UpTo) return band.Step;
  }
  return FBands.empty() ? 0.0 : FBands.back().Step;
}

TCustomAttrData& TSimMarket::AddInstrument(const std::string& symbol,
                                           const std::map<int, std::string>& fields) {
  auto record = std::make_unique<TCustomAttrData>();
  for (const auto& [id, value] : fields) record->SetRecordField(id, value);
  // Replaces any earlier record for the symbol, so the returned reference stays valid only until
  // the symbol is added again or removed.
  auto& slot = FRecords[symbol];
  slot = std::move(record);
  return *slot;
}

TMarketRecord& TSimMarket::AddMarket(const std::string& symbol, const TMarketRecord& record) {
  auto& slot = FMarkets[symbol];
  slot = std::make_unique<TMarketRecord>(record);
  return *slot;
}

void TSimMarket::AddSpreadTable(const std::string& id, int kind, std::vector<TSpreadBand> bands) {
  FSpreadTables[id] = std::make_unique<TSimSpreadTable>(kind, std::move(bands));
}

void TSimMarket::SetSymbolName(const std::string& symbol, const std::string& name) {
  SetSymbolName(symbol, LANG_ENGLISH, name);
  SetSymbolName(symbol, LANG_CHINESE, name);
}

void TSimMarket::SetSymbolName(const std::string& symbol, int language, const std::string& name) {
  FNames[symbol][language] = name;
}

// Spread tables are keyed by id rather than by symbol, so they stay.
void TSimMarket::RemoveInstrument(const std::string& symbol) {
  FRecords.erase(symbol);
  FMarkets.erase(symbol);
  FNames.erase(symbol);
}

// An empty table id gives null without a lookup.
const TSpreadTable* TSimMarket::SpreadTableOf(const std::string& symbol) {
  const std::string id =
      symbol::Field(GetSymbolAttr(symbol, symbol::RecordKind, 0), SymbolField::SpreadTableID);
  return id.empty() ? nullptr : FindSpreadTable(id);
}

const TMarketRecord* TSimMarket::FindMarket(const std::string& symbol) {
  auto it = FMarkets.find(symbol);
  return it == FMarkets.end() ? nullptr : it->second.get();
}

// Any kind other than LANG_ENGLISH or LANG_CHINESE (such as the default 3) takes the language
// manager's current language, or English when there is no manager. An unknown symbol, or a
// language with no name, gives an empty string.
std::string TSimMarket::GetSymbolName(const std::string& symbol, int kind) {
  int language = kind;
  if (language != LANG_ENGLISH && language != LANG_CHINESE) {
    TCustomLanguageManager* manager = TCustomLanguageManager::GetInstance();
    language = manager ? manager->GetLanguage() : LANG_ENGLISH;
  }
  auto it = FNames.find(symbol);
  if (it == FNames.end()) return {};
  auto name = it->second.find(language);
  return name == it->second.end() ? std::string() : name->second;
}

const TSpreadTable* TSimMarket::FindSpreadTable(const std::string& id) {
  auto it = FSpreadTables.find(id);
  return it == FSpreadTables.end() ? nullptr : it->second.get();
}

// The trailing flag is ignored.
const TCustomAttrData* TSimMarket::GetSymbolAttr(const std::string& symbol, const std::string& kind,
                                                 int) {
  if (kind != symbol::RecordKind) return nullptr;
  auto it = FRecords.find(symbol);
  return it == FRecords.end() ? nullptr : it->second.get();
}

}  // namespace hostsim
