#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/MarketAdapter.h"
#include "hostsim/EffectLog.h"

namespace hostsim {

// One band of a spread table: prices below UpTo move by Step.
struct TSpreadBand {
  double UpTo = std::numeric_limits<double>::infinity();
  double Step = 0.01;
};

// A price-step table of bands in rising order. A price on a band's upper edge
// steps up with the next band's step and down with its own; beyond the last
// band the last step holds.
class TSimSpreadTable : public TSpreadTable {
 public:
  TSimSpreadTable(int kind, std::vector<TSpreadBand> bands);
  int TableKind() const override { return FKind; }
  double SpreadUp(double price) const override;
  double SpreadDown(double price) const override;

 private:
  int FKind;
  std::vector<TSpreadBand> FBands;
};

// Instruments, market records, spread tables and symbol names.
class TSimMarket : public TCustomMarketAdapter,
                   public TCustomSubscribeAdapter,
                   public TCallRecorder {
 public:
  // World. An instrument's "PRCDDS" record with its numbered fields (state 1,
  // filled); the returned record may be changed further.
  TCustomAttrData& AddInstrument(const std::string& symbol,
                                 const std::map<int, std::string>& fields);
  TMarketRecord& AddMarket(const std::string& symbol, const TMarketRecord& record);
  void AddSpreadTable(const std::string& id, int kind, std::vector<TSpreadBand> bands);
  // Display name in both languages, or in one (LANG_ENGLISH, LANG_CHINESE).
  void SetSymbolName(const std::string& symbol, const std::string& name);
  void SetSymbolName(const std::string& symbol, int language, const std::string& name);
  void RemoveInstrument(const std::string& symbol);
  // The instrument's spread table (field 73), or null.
  const TSpreadTable* SpreadTableOf(const std::string& symbol);
  int RemovedListenerCount() const { return FRemovedListeners; }

  const TMarketRecord* FindMarket(const std::string& symbol) override;
  // In the language given (1 or 2), else in the host's current language.
  std::string GetSymbolName(const std::string& symbol, int kind = 3) override;
  const TSpreadTable* FindSpreadTable(const std::string& id) override;
  void RemoveListener(THostOwner) override {
    RecordCall("RemoveMarketListener");
    ++FRemovedListeners;
  }

  // Only the "PRCDDS" kind is known; the flag does not matter here.
  const TCustomAttrData* GetSymbolAttr(const std::string& symbol, const std::string& kind,
                                       int flag) override;

 private:
  std::map<std::string, std::unique_ptr<TCustomAttrData>> FRecords;
  std::map<std::string, std::unique_ptr<TMarketRecord>> FMarkets;
  std::map<std::string, std::unique_ptr<TSimSpreadTable>> FSpreadTables;
  std::map<std::string, std::map<int, std::string>> FNames;
  int FRemovedListeners = 0;
};

}  // namespace hostsim
