#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/EditorManager.h"
#include "hostsim/EffectLog.h"

namespace hostsim {

class TSimMarket;
class TSimFormatter;
class TSimAccounts;

// Binds editors to instrument rules, as the host's view-data library does:
// - price editor: decimals of the symbol's price, and as increment one price
//   step (from the spread table at the editor's current price, else one unit
//   of the last decimal), in the editor's display scale (× field 1504); with
//   a spread table each Up/Down step is the table's step at the price then;
// - quantity editor: increment of one lot (field 24, else the market's lot);
// - account editor: the accounts as items ("code - name" when names are
//   shown); whatever the user picks or types, the account code it names is
//   left in the hint (a typed text that names no item is left as typed).
//   A host may instead take only a pick from the list as the choice: then
//   typing leaves the hint as it was, and registering does not touch it.
class TSimEditorManager : public TEditorManager, public TCallRecorder {
 public:
  TSimEditorManager(TSimMarket& market, TSimFormatter& formatter, TSimAccounts& accounts);
  ~TSimEditorManager() override;

  // The symbol an editor follows now, empty when it is not registered.
  std::string PriceSymbolOf(const ui::TSpinEdit* editor) const;
  std::string QuantitySymbolOf(const ui::TSpinEdit* editor) const;
  bool IsAccountEditor(const ui::TPopupEdit* editor) const { return FAccounts.count(editor) != 0; }

  // When the account lookup writes the chosen account into the hint: on
  // every change of what is shown, or only when the user picks an item.
  // Applies to editors registered from then on.
  enum class TAccountHint { AsShown, OnPick };
  void SetAccountHint(TAccountHint when) { FAccountHint = when; }

  void RegisterPriceEditor(ui::TSpinEdit* editor, const std::string& symbol) override;
  void RegisterQuantityEditor(ui::TSpinEdit* editor, const std::string& symbol) override;
  void RegisterAccountEditor(ui::TPopupEdit* editor, const std::string& filter, bool allowAll,
                             bool showName) override;
  void SetPriceSymbol(ui::TSpinEdit* editor, const std::string& symbol) override;
  void SetQuantitySymbol(ui::TSpinEdit* editor, const std::string& symbol) override;
  void RemovePriceEditor(ui::TSpinEdit* editor) override;
  void RemoveQuantityEditor(ui::TSpinEdit* editor) override;
  void RemoveAccountEditor(ui::TPopupEdit* editor) override;

 private:
  struct TAccountBinding {
    std::string Filter;
    bool ShowName = false;
    std::map<std::string, std::string> CodeOfItem;
  };
  void ApplyPriceRules(ui::TSpinEdit& editor, const std::string& symbol);
  void ApplyQuantityRules(ui::TSpinEdit& editor, const std::string& symbol);
  void FillAccounts(ui::TPopupEdit& editor, TAccountBinding& binding);
  void UpdateHint(ui::TPopupEdit* editor);

  TSimMarket& FMarket;
  TSimFormatter& FFormatter;
  TSimAccounts& FAccountList;
  std::map<const ui::TSpinEdit*, std::string> FPriceEditors;
  std::map<const ui::TSpinEdit*, std::string> FQuantityEditors;
  std::map<const ui::TPopupEdit*, TAccountBinding> FAccounts;
  TAccountHint FAccountHint = TAccountHint::AsShown;
  // Editors may outlive the manager: their hook checks this first.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace hostsim
