// Submission of the change-order frame: checks, writing the edited values
// into the order, and closing the dialog.
#include <cmath>
#include <cstdio>

#include "confirm/ChangeOrderFrame.h"
#include "confirm/GtdRecord.h"
#include "confirm/InstructionTags.h"
#include "confirm/OrderFormats.h"
#include "host/AccountAdapter.h"
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/SymbolInfo.h"
#include "platform/DisplayFormat.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

namespace {

// The good-till-date record of the order or, when it has none, of the
// store's copy of it.
std::string StoredGTDRecord(const TCustomOrder& order) {
  if (!order.GTDRecord().empty()) return order.GTDRecord();
  const auto* stored = TCustomOrderAdapter::GetInstance()->FindOrder(order.OrderNo());
  return stored ? stored->GTDRecord() : std::string();
}

// A number exactly as it came, for telling the user which value is refused.
std::string ExactText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

void ShowRefusal(const std::string& key, double value) {
  TCustomMessageBoxCtrl::GetInstance()->ShowMessage(
      text::Format(ResText(key).c_str(), {ExactText(value)}));
}

bool SameOrderValues(const TCustomOrder& a, const TCustomOrder& b) {
  return a.Quantity() == b.Quantity() && a.Price() == b.Price() && a.StopPrice() == b.StopPrice() &&
         a.ExpireDate() == b.ExpireDate() && a.GTDRecord() == b.GTDRecord() &&
         a.GetFieldText(OrderField::Instruction) == b.GetFieldText(OrderField::Instruction);
}

}  // namespace

void TChangeOrderFrame::btnOKClick() {
  SubmitChange();
}

void TChangeOrderFrame::btnCancelClick() {
  if (IsModelessChange()) {
    DropWorkingCopy();
    HostForm()->Close();  // may destroy the frame: nothing may follow
    return;
  }
  // The caller owns the order; the frame only lets go of it.
  FMyOrder = nullptr;
  EndDialog(ui::mrCancel);
}

void TChangeOrderFrame::RememberShownValues(const TCustomClientOrder& order) {
  FShown.Quantity = edtQuantity->Value();
  FShown.Price = edtPrice->Value();
  FShown.Stop = edtStop->Value();
  FShown.Expire = edtExpire->Date();
  FShown.SendDate = edtDate->Date();
  FShown.SendTime = edtTime->Time();
  // A date the dialog itself moved (a past expiry or send date shown as
  // today) goes out as shown: what the order said counts as the untouched value.
  if (liExpire->Visible()) FShown.Expire = dfmt::ParseDate(kOrderDatePattern, order.ExpireDate());
  if (lgTimeToSend->Visible()) {
    if (const auto stored = instr::ReadSendTime(order.GetFieldText(OrderField::Instruction))) {
      FShown.SendDate = stored->Date;
      FShown.SendTime = stored->Time;
    }
  }
  FShown.Level = cmbIOWSLevel->ItemIndex();
  if (!FShownOrder) FShownOrder = std::make_unique<TCustomClientOrder>();
  FShownOrder->AssignFrom(order);
}

bool TChangeOrderFrame::ReadSubmitValues(const TCustomClientOrder& order, TSubmitValues& values) {
  // Typed text counts as entered, also when OK comes by a shortcut.
  for (auto* editor : {edtQuantity, edtPrice, edtStop}) editor->CommitEdit();

  // A value the user did not edit goes out as it came; the editor must have
  // shown it exactly (in range, finite, whole for a quantity), or the user
  // confirmed a figure that is not the order's.
  const std::string& sym = order.Symbol();
  const double shownQty = edtQuantity->Value();
  if (shownQty != FShown.Quantity) {
    values.Quantity = shownQty;
  } else if (shownQty == order.Quantity() && shownQty >= edtQuantity->MinValue() &&
             shownQty <= edtQuantity->MaxValue()) {
    values.Quantity = order.Quantity();
  } else {
    ShowRefusal("Res_ErrorQtyNotSendable", order.Quantity());
    return false;
  }

  auto readPrice = [&](ui::TSpinEdit* editor, double shown, double own, double& out) {
    if (!editor->Enabled()) {
      // A greyed editor holds no price of the user's (an IOWS order's even
      // shows 0 in place of its limit): the order keeps its own.
      out = own;
      return true;
    }
    if (editor->Value() != shown) {
      out = EditorPrice(editor);
      return true;
    }
    if (std::isfinite(shown) && num::SameValue(symbol::PriceFromDisplay(sym, shown), own)) {
      out = own;
      return true;
    }
    ShowRefusal("Res_ErrorPriceNotSendable", own);
    return false;
  };
  return readPrice(edtPrice, FShown.Price, order.Price(), values.Price) &&
         readPrice(edtStop, FShown.Stop, order.StopPrice(), values.Stop);
}

bool TChangeOrderFrame::OrderChangedSinceShown() {
  if (FOrderOperatorMode != TOrderOperatorMode::oomChange || !FShownOrder || !FMyOrder)
    return false;
  // The modal dialog edits the caller's order itself; the modeless window a
  // copy, so there the store's live order tells whether the host updated it.
  const TCustomOrder* current = FMyOrder;
  if (IsModelessChange()) {
    current = TCustomOrderAdapter::GetInstance()->FindOrder(FMyOrder->OrderNo());
    if (!current) return false;
  }
  return !SameOrderValues(*current, *FShownOrder);
}

void TChangeOrderFrame::ShowCurrentOrderAgain() {
  if (IsModelessChange()) {
    if (const auto* live = TCustomOrderAdapter::GetInstance()->FindOrder(FMyOrder->OrderNo()))
      FMyOrder->AssignFrom(*live);
  }
  TCustomMessageBoxCtrl::GetInstance()->ShowMessage(ResText("Res_OrderChangedWhileOpen"));
  AssignOrderInfo(FMyOrder);
}

std::string TChangeOrderFrame::NewInstruction(const std::string& instruction) const {
  std::string result = instruction;
  // A tag is rewritten only when the user changed what it says, so that an
  // unreadable tag, and every tag beside it, goes out as it came.
  if (lgTimeToSend->Visible() && lgTimeToSend->Enabled() &&
      (edtDate->Date() != FShown.SendDate || edtTime->Time() != FShown.SendTime))
    result = instr::PutTag(result, instr::kSendTimeName, TimeToSendTag());
  if (liIOWSLevel->Visible() && cmbIOWSLevel->ItemIndex() != FShown.Level)
    result = instr::PutTag(result, instr::kLevelName,
                           instr::LevelTag(std::max(cmbIOWSLevel->ItemIndex(), 0) + 1));
  return result;
}

void TChangeOrderFrame::SubmitChange() {
  TCustomClientOrder* order = OrderToSubmit();
  if (!order) return;

  // Every check comes before anything is written, so that a refusal leaves
  // the order as the caller gave it.
  TSubmitValues values;
  if (!ReadSubmitValues(*order, values)) return;
  std::string account;
  if (!TakeOddLotAccount(account)) return;
  // A greyed time to send (the order already works at the market) is not the
  // user's to change: it is neither checked nor rewritten. Nor is an
  // unreadable one the user left alone.
  const bool sendTimeEdited =
      edtDate->Date() != FShown.SendDate || edtTime->Time() != FShown.SendTime;
  if (lgTimeToSend->Visible() && lgTimeToSend->Enabled() && (FSendTimeReadable || sendTimeEdited) &&
      !IsValidTimeToSend())
    return;

  const std::string oldExpire = order->ExpireDate();
  std::string newExpire = oldExpire;
  const bool expiryShown = liExpire->Visible();
  if (expiryShown && edtExpire->Date() && edtExpire->Date() != FShown.Expire)
    newExpire = dfmt::FormatDate(kOrderDatePattern, *edtExpire->Date());
  // The record follows the quantity only where the expiry is the user's to
  // edit; elsewhere it goes out as it came.
  const std::string gtdRecord =
      expiryShown ? gtd::WithQuantity(StoredGTDRecord(*order), values.Quantity,
                                      dfmt::FormatDate(kOrderDatePattern, clk::Today()))
                  : std::string();

  const std::string oldInstr = order->GetFieldText(OrderField::Instruction);
  const std::string instr = NewInstruction(oldInstr);

  if (FOrderOperatorMode == TOrderOperatorMode::oomChange &&
      num::SameValue(values.Quantity, order->Quantity()) &&
      num::SameValue(values.Price, order->Price()) &&
      num::SameValue(values.Stop, order->StopPrice()) && newExpire == oldExpire &&
      instr == oldInstr) {
    EndSubmission(false);  // nothing to send
    return;
  }

  // Only what differs is written, so the order's update text names only the
  // changes.
  EndSubmission(true, [&](TCustomClientOrder& target) {
    if (FOrderOperatorMode == TOrderOperatorMode::oomBookOddLot) target.SetAccount(account);
    if (newExpire != oldExpire) target.SetExpireDate(newExpire);
    if (!gtdRecord.empty() && gtdRecord != target.GTDRecord()) target.SetGTDRecord(gtdRecord);
    if (values.Quantity != target.Quantity()) target.SetQuantity(values.Quantity);
    if (values.Price != target.Price()) target.SetPrice(values.Price);
    if (values.Stop != target.StopPrice()) target.SetStopPrice(values.Stop);
    if (instr != oldInstr) target.SetFieldText(OrderField::Instruction, instr);
  });
}

TCustomClientOrder* TChangeOrderFrame::OrderToSubmit() {
  if (!FMyOrder) return nullptr;
  if (!OrderChangedSinceShown()) return FMyOrder;
  ShowCurrentOrderAgain();
  return nullptr;
}

bool TChangeOrderFrame::TakeOddLotAccount(std::string& account) const {
  if (FOrderOperatorMode != TOrderOperatorMode::oomBookOddLot) return true;
  account = edtAcct->Hint();
  auto* boxes = TCustomMessageBoxCtrl::GetInstance();
  if (account.empty()) {
    boxes->ShowErrorCode("DC10013001");
    return false;
  }
  if (!TCustomAccountAdapter::GetInstance()->IsValidAccount(account)) {
    boxes->ShowErrorCode("DC10013002");
    return false;
  }
  return true;
}

void TChangeOrderFrame::EndSubmission(bool changed,
                                      const std::function<void(TCustomClientOrder&)>& write) {
  if (!IsModelessChange()) {
    if (changed && write) write(*FMyOrder);
    EndDialog(changed ? ui::mrOk : ui::mrCancel);
    return;
  }
  if (changed) {
    // The modeless window sends a copy of its working order: a refused
    // change leaves the working order as shown, so the dealer can correct it.
    std::unique_ptr<TCustomClientOrder> outgoing = TCustomOrderAdapter::GetInstance()->NewOrder();
    outgoing->AssignFrom(*FMyOrder);
    if (write) write(*outgoing);
    if (!TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, outgoing.get(),
                                                                 OrderAction::Change, true)) {
      std::string refusal = ResText("Res_ChangeRefused");
      if (!outgoing->ErrorText().empty()) refusal += " " + outgoing->ErrorText();
      TCustomMessageBoxCtrl::GetInstance()->ShowMessage(refusal);
      return;
    }
  }
  DropWorkingCopy();
  HostForm()->Close();  // may destroy the frame: nothing may follow
}
