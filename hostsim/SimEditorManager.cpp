/*
 * Keeps maps from registered editors to the symbol or account binding each follows. It sets each
 * editor's decimals, step or items from the market, formatter and account list. Register and Set
 * calls record the call, store the binding and reapply the rules; Remove drops the binding and
 * unhooks the editor. Hooks left on editors hold a weak flag that the destructor clears, so an
 * editor that outlives the manager gets no steps and no hint updates.
 */
#include "hostsim/SimEditorManager.h"

#include <cmath>

#include "host/SymbolInfo.h"
#include "hostsim/SimAccounts.h"
#include "hostsim/SimFormatter.h"
#include "hostsim/SimMarket.h"
#include "platform/Numeric.h"
#include "platform/Text.h"
#include "platform/ui/Edits.h"

namespace hostsim {

namespace {

// "edtPrice \"0005.HK\"": the editor by its control name, and the symbol.
std::string Bound(const ui::TControl* editor, const std::string* symbol = nullptr) {
  // A null editor still gives a readable line, so the call is logged even when the register call
  // then returns early.
  std::string text = editor ? editor->Name() : std::string("(no editor)");
  if (symbol) text += " \"" + *symbol + "\"";
  return text;
}

}  // namespace

TSimEditorManager::TSimEditorManager(TSimMarket& market, TSimFormatter& formatter,
                                     TSimAccounts& accounts)
    : FMarket(market), FFormatter(formatter), FAccountList(accounts) {}

TSimEditorManager::~TSimEditorManager() {
  *FAlive = false;
}

std::string TSimEditorManager::PriceSymbolOf(const ui::TSpinEdit* editor) const {
  auto it = FPriceEditors.find(editor);
  return it == FPriceEditors.end() ? std::string() : it->second;
}

std::string TSimEditorManager::QuantitySymbolOf(const ui::TSpinEdit* editor) const {
  auto it = FQuantityEditors.find(editor);
  return it == FQuantityEditors.end() ? std::string() : it->second;
}

void TSimEditorManager::ApplyPriceRules(ui::TSpinEdit& editor, const std::string& symbol) {
  // An empty symbol removes any step rule but leaves the decimals and increment as they were.
  if (symbol.empty()) return editor.SetStepRule(nullptr);
  const int decimals = FFormatter.PriceDecimals(symbol);
  // The fallback step is one unit of the last decimal, so 3 decimals give 0.001. The table is read
  // at the price the editor holds now, and a zero table step keeps the decimal step.
  double step = std::pow(10.0, -decimals);
  if (const TSpreadTable* table = FMarket.SpreadTableOf(symbol)) {
    const double tableStep = table->SpreadUp(symbol::PriceFromDisplay(symbol, editor.Value()));
    if (num::IsNonZero(tableStep)) step = tableStep;
  }
  editor.SetDecimals(decimals);
  editor.SetIncrement(symbol::PriceToDisplay(symbol, step));
  // With a price-step table the step depends on the price the editor holds
  // when the user steps, not on the price it held when it was bound.
  std::weak_ptr<bool> alive = FAlive;
  // The hook returns a step in display scale. It returns 0 when the manager is gone, when the
  // symbol has no table, or when the table gives no step in that direction.
  editor.SetStepRule([this, alive, symbol](double value, int direction) {
    if (auto flag = alive.lock(); !flag || !*flag) return 0.0;
    const TSpreadTable* table = FMarket.SpreadTableOf(symbol);
    if (!table) return 0.0;
    const double price = symbol::PriceFromDisplay(symbol, value);
    const double tableStep = direction > 0 ? table->SpreadUp(price) : table->SpreadDown(price);
    return num::IsNonZero(tableStep) ? symbol::PriceToDisplay(symbol, tableStep) : 0.0;
  });
}

void TSimEditorManager::ApplyQuantityRules(ui::TSpinEdit& editor, const std::string& symbol) {
  if (symbol.empty()) return;
  const int lot = symbol::LotSize(symbol);
  // A lot size of 0 would make the editor's arrows do nothing.
  editor.SetIncrement(lot > 0 ? lot : 1);
}

void TSimEditorManager::RegisterPriceEditor(ui::TSpinEdit* editor, const std::string& symbol) {
  RecordCall("RegisterPriceEditor", Bound(editor, &symbol));
  if (!editor) return;
  FPriceEditors[editor] = symbol;
  ApplyPriceRules(*editor, symbol);
}

void TSimEditorManager::RegisterQuantityEditor(ui::TSpinEdit* editor, const std::string& symbol) {
  RecordCall("RegisterQuantityEditor", Bound(editor, &symbol));
  if (!editor) return;
  FQuantityEditors[editor] = symbol;
  ApplyQuantityRules(*editor, symbol);
}

void TSimEditorManager::SetPriceSymbol(ui::TSpinEdit* editor, const std::string& symbol) {
  RecordCall("SetPriceSymbol", Bound(editor, &symbol));
  auto it = FPriceEditors.find(editor);
  // An editor that was never registered is logged but otherwise ignored; only a register call
  // creates a binding.
  if (it == FPriceEditors.end()) return;
  it->second = symbol;
  ApplyPriceRules(*editor, symbol);
}

void TSimEditorManager::SetQuantitySymbol(ui::TSpinEdit* editor, const std::string& symbol) {
  RecordCall("SetQuantitySymbol", Bound(editor, &symbol));
  auto it = FQuantityEditors.find(editor);
  if (it == FQuantityEditors.end()) return;
  it->second = symbol;
  ApplyQuantityRules(*editor, symbol);
}

void TSimEditorManager::RemovePriceEditor(ui::TSpinEdit* editor) {
  RecordCall("RemovePriceEditor", Bound(editor));
  // The step rule is cleared only for a registered editor, so a null or unknown pointer is never
  // dereferenced.
  if (FPriceEditors.erase(editor) != 0) editor->SetStepRule(nullptr);
}

void TSimEditorManager::RemoveQuantityEditor(ui::TSpinEdit* editor) {
  RecordCall("RemoveQuantityEditor", Bound(editor));
  // Removal leaves the lot increment that was set on the editor.
  FQuantityEditors.erase(editor);
}

void TSimEditorManager::FillAccounts(ui::TPopupEdit& editor, TAccountBinding& binding) {
  TCustomAccountAdapter& accounts = FAccountList;
  std::vector<std::string> items;
  // The item-to-code map is rebuilt along with the list. A filter keeps codes that contain it
  // anywhere, so filter "A1" keeps both "A12" and "XA1".
  binding.CodeOfItem.clear();
  for (const std::string& code : FAccountList.Codes()) {
    if (!binding.Filter.empty() && code.find(binding.Filter) == std::string::npos) continue;
    const TAccountRecord* record = accounts.FindAccount(code, 0);
    std::string item = code;
    if (binding.ShowName && record && !record->AccountName.empty())
      item = text::Format("%s - %s", {code, record->AccountName});
    binding.CodeOfItem[item] = code;
    items.push_back(item);
  }
  editor.SetItems(items);
}

void TSimEditorManager::RegisterAccountEditor(ui::TPopupEdit* editor, const std::string& filter,
                                              bool allowAll, bool showName) {
  RecordCall("RegisterAccountEditor", Bound(editor) + " filter \"" + filter + "\"" +
                                          (allowAll ? ", all" : "") + (showName ? ", names" : ""));
  if (!editor) return;
  TAccountBinding& binding = FAccounts[editor];
  binding.Filter = filter;
  binding.ShowName = showName;
  FillAccounts(*editor, binding);
  std::weak_ptr<bool> alive = FAlive;
  auto update = [this, alive, editor] {
    if (auto flag = alive.lock(); flag && *flag) UpdateHint(editor);
  };
  // Only one hook is set and the other is cleared, so registering again after SetAccountHint
  // switches this editor to the new mode.
  if (FAccountHint == TAccountHint::OnPick) {
    editor->OnHostChange = nullptr;
    editor->OnHostPick = update;
    return;
  }
  editor->OnHostPick = nullptr;
  editor->OnHostChange = update;
  UpdateHint(editor);
}

void TSimEditorManager::RemoveAccountEditor(ui::TPopupEdit* editor) {
  RecordCall("RemoveAccountEditor", Bound(editor));
  if (FAccounts.erase(editor) != 0) {
    editor->OnHostChange = nullptr;
    editor->OnHostPick = nullptr;
  }
}

void TSimEditorManager::UpdateHint(ui::TPopupEdit* editor) {
  auto it = FAccounts.find(editor);
  if (it == FAccounts.end()) return;
  const std::string typed = text::Trim(editor->Text());
  auto item = it->second.CodeOfItem.find(typed);
  // Text that matches an item gives its code, so "A1 - Main" leaves "A1" in the hint; text that
  // names no item is left trimmed as typed.
  editor->SetHint(item == it->second.CodeOfItem.end() ? typed : item->second);
}

}  // namespace hostsim
