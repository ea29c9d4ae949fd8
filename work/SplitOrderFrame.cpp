/*
 * Adds a split-quantity group to the change-order frame: kSplitParts whole-number spin editors and
 * a total label, in a bordered group placed after the confirmation group. SplitOrder runs the
 * generic confirmation for an order, ties each editor to the order's symbol and fills the editors
 * through work::SplitQuantities from the split settings. Any change to an editor refreshes the
 * total. GetOrderQtyList hands the caller the positive quantities. The editors are registered with
 * the editor manager in the constructor and removed from it in the destructor.
 */
#include "work/SplitOrderFrame.h"

#include <algorithm>

#include "confirm/SettingKeys.h"
#include "host/Config.h"
#include "host/EditorManager.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/SymbolInfo.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

TSplitOrderFrame::TSplitOrderFrame() {
  lgSplitQty = lcMain->AddGroup("lgSplitQty", lcMain->Root(), ui::TLayoutDirection::Vertical);
  lgSplitQty->SetShowBorder(true);
  lcMain->MoveGroupAfter(lgSplitQty, lgConfirmation);
  auto* editors = TEditorManager::GetInstance();
  for (int i = 0; i < work::kSplitParts; ++i) {
    const std::string n = std::to_string(i + 1);
    auto* edit = Make<ui::TSpinEdit>("edtQty" + n);
    edit->SetValueType(ui::TSpinValueType::Integer);
    edit->SetDisplayFormat("#,##0");
    edit->SetAlignment(ui::TAlign::Right);
    edit->OnChange = [this] { SplitQtyChange(); };
    // Registered with an empty symbol; SplitOrder later sets the order's symbol on each editor.
    editors->RegisterQuantityEditor(edit, "");
    edtQty[i] = edit;
    liQty[i] = lcMain->AddItem("liQty" + n, lgSplitQty, edit);
  }
  lblTotalQty = Make<ui::TLabel>("lblTotalQty");
  lblTotalQty->SetAlignment(ui::TAlign::Right);
  liTotalQty = lcMain->AddItem("liTotalQty", lgSplitQty, lblTotalQty);
  liTotalQty->SetCaptionVisible(false);
  // Called again now that the split group exists, because the base constructor's call stops at the
  // null group check.
  SetLanguage(0);
}

TSplitOrderFrame::~TSplitOrderFrame() {
  auto* editors = TEditorManager::GetInstance();
  for (auto* edit : edtQty) editors->RemoveQuantityEditor(edit);
}

std::string TSplitOrderFrame::ClassName() const {
  return StaticClassName();
}

std::unique_ptr<TChangeOrderFrame> TSplitOrderFrame::NewInstance() const {
  return std::make_unique<TSplitOrderFrame>();
}

bool TSplitOrderFrame::SetLanguage(int language) {
  TChangeOrderFrame::SetLanguage(language);
  // The base constructor sets its texts before the split group exists.
  if (!lgSplitQty) return true;
  lgSplitQty->SetCaption(ResText("Res_SplitOrderbyPerc"));
  for (int i = 0; i < work::kSplitParts; ++i)
    liQty[i]->SetCaption(ResText("Res_OrderQty") + " " + std::to_string(i + 1));
  UpdateTotalQty();
  return true;
}

void TSplitOrderFrame::SplitOrder(TCustomClientOrder* order) {
  if (!order) return;
  // Action 0 is passed, which is why the action heading, order number and remaining-quantity hint
  // are hidden right after.
  GenericOrderConfirm(order, 0);
  // The caption says what is confirmed; the generic heading would name
  // action 0.
  liAction->SetVisible(false);
  liOrderNo->SetVisible(false);
  lgRemainQtyHint->SetVisible(false);
  auto* editors = TEditorManager::GetInstance();
  for (auto* edit : edtQty) {
    editors->SetQuantitySymbol(edit, order->Symbol());
    // Every editor starts at 0; if no order is held, ProcessSplitQty returns at once and the zeros
    // stay.
    edit->SetValue(0);
  }
  ProcessSplitQty();
}

void TSplitOrderFrame::InitSplitParam() {
  auto* config = TCustomConfigManager::GetInstance();
  // Reads keys Btn1 to BtnN of the split button section; a missing or non-numeric value counts as
  // 0.
  for (int i = 0; i < work::kSplitParts; ++i)
    FSplitParamList[i] = text::ToIntDef(
        config->ReadString(setting::SplitButtonSection, "Btn" + std::to_string(i + 1)), 0);
}

int TSplitOrderFrame::SplitLotSize() const {
  // With no order held, the lot size is 1.
  return FMyOrder ? symbol::MarketLotSize(FMyOrder->Symbol()) : 1;
}

void TSplitOrderFrame::ProcessSplitQty() {
  if (!FMyOrder) return;
  InitSplitParam();
  const int lot = SplitLotSize();
  const work::TSplitParts parts = work::SplitQuantities(FMyOrder->Quantity(), FSplitParamList, lot);
  for (int i = 0; i < work::kSplitParts; ++i) {
    edtQty[i]->SetIncrement(1);
    edtQty[i]->SetValue(parts[i]);
    // The value is set while the increment is 1, and the lot size becomes the step afterwards; a
    // lot size of 0 or less still steps by 1.
    edtQty[i]->SetIncrement(std::max(lot, 1));
  }
}

void TSplitOrderFrame::SplitQtyChange() {
  UpdateTotalQty();
}

void TSplitOrderFrame::UpdateTotalQty() {
  double total = 0;
  // The total is the sum of every editor's Value, formatted as a quantity after the "Total" text.
  for (auto* edit : edtQty) total += edit->Value();
  lblTotalQty->SetCaption(text::Format(
      "%s: %s", {ResText("Res_Total"), TCustomFormatter::GetInstance()->FormatValue(
                                           total, FormatKind::Quantity, "", true, 0)}));
}

bool TSplitOrderFrame::GetOrderQtyList(std::vector<double>* list) const {
  // A null list gives false; otherwise values are appended to what the list already holds.
  if (!list) return false;
  for (auto* edit : edtQty)
    if (!edit->IsEmpty() && num::Greater(edit->Value(), 0)) list->push_back(edit->Value());
  // True whenever the list ends up non-empty, including entries it held before the call.
  return !list->empty();
}
