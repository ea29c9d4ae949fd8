/*
 * Implements the confirmation handlers of TIChangeOrder. Each handler fills a TChangeDialogSteps
 * with a caption, a fill callback and flags. RunChangeDialog picks the slot for the order, refuses
 * when that slot is busy or when the order is an algorithmic entry the steps test for, and then
 * shows the form modally under a TModalUse. It returns the order only on OK, and the handler then
 * submits it with the action it chose and stores the result in data.Accepted. The exchange-order
 * change, the bull/bear entry and the odd-lot booking each add steps around this path.
 */
#include <optional>

#include "confirm/InstructionTags.h"
#include "host/MessageBox.h"

#include "confirm/ChangeOrderFrame.h"
#include "host/EditorManager.h"
#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "platform/DisplayFormat.h"
#include "platform/Text.h"
#include "shell/ChangeOrderView.h"
#include "shell/OrderNoRestore.h"
#include "shell/Submit.h"

namespace {

// The attributes the exit leg of a bull/bear order carries in its instruction.
constexpr const char* kBullBearExitKeys[] = {"STOPGAIN", "STOPLOSS", "TOLER"};

std::string AppendInstruction(const std::string& instruction, const std::string& key,
                              const std::string& value) {
  // For example, instruction "A=1" with key TRIGGER and value 1 gives "A=1,TRIGGER=1"; an empty
  // instruction gives ",TRIGGER=1".
  return text::Format("%s,%s=%s", {instruction, key, value});
}

}  // namespace

TCustomClientOrder* TIChangeOrder::RunChangeDialog(TOrderTakeActionRecord& data,
                                                   const TChangeDialogSteps& steps) {
  auto* order = AsClientOrder(data.Order);
  if (!order) return nullptr;
  // The entries must exist before ChangeSlotFor looks one up; after the first call this returns at
  // once.
  CreateDefaultView();
  TChangeSlot* slot = ChangeSlotFor(*order);
  // A request arriving while this very form is up (through the nested event
  // loop of the modal dialog) is refused: refilling the dialog on screen would
  // put another order under the user's eyes and hands.
  if (!slot || slot->Busy()) return nullptr;
  // This test comes after the busy check. Handlers that leave AlgoEntryTest false show
  // algorithmic-entry orders too.
  if (steps.AlgoEntryTest && IsAlgoEntryOrder(*order)) return nullptr;
  TChangeOrderFrm& form = slot->Form();
  TChangeOrderFrame& frame = slot->Frame();
  // From here until the function returns the slot is busy. On every exit, an exception from Fill
  // included, the guard's destructor hides the form and drops its show handler.
  TModalUse use(*slot, form);
  form.SetCaption(steps.Caption);
  steps.Fill(frame, *order);
  if (steps.SubmitShortcut) {
    // Only dialogs that allow the submit shortcut become the current change view, and the use
    // clears it again when it finishes.
    FCurrentChangeView = &frame;
    use.OnFinish([this] { FCurrentChangeView = nullptr; });
  }
  form.SetClientHeight(frame.GetClientHeight());
  form.SetClientWidth(frame.GetClientWidth());
  // Every confirmation opens with the focus where the frame wants it, never
  // on the first box in the tab order.
  form.OnShow = [this, &form] { ChangeFormShow(&form); };
  if (steps.SubmitShortcut) form.UpdateShortcutAction();
  // With ResetAccepted, a dialog the user closes without OK leaves Accepted false; without it,
  // Accepted keeps whatever value the host set.
  if (steps.ResetAccepted) data.Accepted = false;
  // Any result but mrOk, such as Cancel or closing the window, returns null.
  return use.ShowModal() == ui::mrOk ? order : nullptr;
}

void TIChangeOrder::ConfirmAction(TOrderTakeActionRecord& data) {
  TChangeDialogSteps steps;
  // Without a caption from the host the window still says what it is.
  steps.Caption = data.Caption.empty() ? ResText("Res_Conf_Caption") : data.Caption;
  steps.Fill = [&](TChangeOrderFrame& frame, TCustomClientOrder& order) {
    frame.GenericOrderConfirm(&order, data.Action);
  };
  // The generic confirmation submits with the record's own action.
  if (auto* order = RunChangeDialog(data, steps)) data.Accepted = Submit(order, data.Action);
}

void TIChangeOrder::OrderBookChangeOrder(TOrderTakeActionRecord& data) {
  if (!AsClientOrder(data.Order)) return;
  CreateDefaultView();
  // With the modal flag off, the request opens or raises a modeless window instead, and this
  // handler submits nothing.
  if (!FIsChangeOrderShowModalView) {
    CreateNonShowModelView(data);
    return;
  }
  TChangeDialogSteps steps;
  steps.Caption = ResText("Res_Conf_ChangeOrder");
  steps.Fill = [&](TChangeOrderFrame& frame, TCustomClientOrder& order) {
    frame.ChangeOrder(&order);
    frame.SetDefaultFocusFlag(data.Option);
  };
  // The chained assignment sets both flags.
  steps.AlgoEntryTest = steps.SubmitShortcut = true;
  if (auto* order = RunChangeDialog(data, steps))
    data.Accepted = Submit(order, OrderAction::Change);
}

void TIChangeOrder::ChangeExchOrder(TOrderTakeActionRecord& data) {
  // The dialog shows the exchange order's number; the sender gets its own
  // number back whatever happens once it was swapped in.
  std::optional<TOrderNoRestore> ownNumber;
  TChangeDialogSteps steps;
  steps.Caption = ResText("Res_Conf_ChangeOrder");
  steps.Fill = [&](TChangeOrderFrame& frame, TCustomClientOrder& order) {
    // The guard is made inside Fill, so the number is captured before it is swapped. When
    // RunChangeDialog refuses early, Fill never runs and ownNumber stays empty.
    ownNumber.emplace(order);
    order.SetOrderNo(order.GetFieldText(OrderField::ExchangeOrderNo));
    frame.ChangeOrder(&order);
    frame.SetDefaultFocusFlag(data.Option);
  };
  steps.AlgoEntryTest = steps.SubmitShortcut = true;
  auto* order = RunChangeDialog(data, steps);
  // The number goes back before Submit, so the order is submitted under the sender's own number;
  // the guard's destructor only sets that same number again.
  if (ownNumber) ownNumber->Restore();
  if (order) data.Accepted = Submit(order, OrderAction::ChangeExchOrder);
}

void TIChangeOrder::ConfirmAndSubmit(TOrderTakeActionRecord& data, const std::string& captionKey,
                                     void (TChangeOrderFrame::*show)(TCustomClientOrder*),
                                     int submitAction) {
  TChangeDialogSteps steps;
  steps.Caption = ResText(captionKey);
  // The member pointer chooses which frame method shows the order, so one body serves activate,
  // inactivate and close-position.
  steps.Fill = [show](TChangeOrderFrame& frame, TCustomClientOrder& order) {
    (frame.*show)(&order);
  };
  if (auto* order = RunChangeDialog(data, steps)) data.Accepted = Submit(order, submitAction);
}

void TIChangeOrder::OrderBookActivateOrder(TOrderTakeActionRecord& data) {
  ConfirmAndSubmit(data, "Res_Conf_ActivateOrder_Captioin", &TChangeOrderFrame::ActivateOrder,
                   OrderAction::Activate);
}

void TIChangeOrder::OrderBookInactivateOrder(TOrderTakeActionRecord& data) {
  ConfirmAndSubmit(data, "Res_Conf_InactivateOrder_Caption", &TChangeOrderFrame::InactivateOrder,
                   OrderAction::Inactivate);
}

void TIChangeOrder::PositionViewClosePosition(TOrderTakeActionRecord& data) {
  ConfirmAndSubmit(data, "Res_Conf_ClosePos", &TChangeOrderFrame::ClosePosition,
                   OrderAction::NewOrder);
}

void TIChangeOrder::MarketMonitorAddOrder(TOrderTakeActionRecord& data) {
  TChangeDialogSteps steps;
  steps.Caption = ResText("Res_Conf_Caption");
  steps.Fill = [](TChangeOrderFrame& frame, TCustomClientOrder& order) {
    // The market-monitor dialog passes 0 rather than the record's source view.
    frame.AddOrder(&order, 0);
  };
  if (auto* order = RunChangeDialog(data, steps))
    data.Accepted = Submit(order, OrderAction::NewOrder);
}

void TIChangeOrder::OrderTicketAddOrder(TOrderTakeActionRecord& data) {
  TChangeDialogSteps steps;
  steps.Caption = ResText("Res_Conf_Caption");
  steps.Fill = [&](TChangeOrderFrame& frame, TCustomClientOrder& order) {
    frame.AddOrder(&order, data.SourceViewID);
  };
  steps.AlgoEntryTest = steps.ResetAccepted = true;
  if (auto* order = RunChangeDialog(data, steps)) data.Accepted = Submit(order, data.Action);
}

void TIChangeOrder::OrderTicketAddBullBearOrder(TOrderTakeActionRecord& data) {
  // The exit leg carries these values as tags of its own: a value that would
  // add tags is refused before anything is shown or sent.
  if (auto* order = AsClientOrder(data.Order)) {
    for (const char* key : kBullBearExitKeys) {
      const std::string value = order->GetAttribute(key);
      // Each exit key is checked in turn. The first unsafe value shows its message, marks the
      // record refused, and returns before any dialog opens.
      if (instr::IsSafeTagValue(value)) continue;
      TCustomMessageBoxCtrl::GetInstance()->ShowMessage(
          text::Format(ResText("Res_ErrorBullBearValue").c_str(), {value}));
      data.Accepted = false;
      return;
    }
  }
  TChangeDialogSteps steps;
  steps.Caption = ResText("Res_Conf_Caption");
  steps.Fill = [](TChangeOrderFrame& frame, TCustomClientOrder& order) {
    frame.AddOrder(&order, 0);
  };
  steps.AlgoEntryTest = steps.ResetAccepted = true;
  if (auto* order = RunChangeDialog(data, steps)) data.Accepted = AddBullBearOrder(*order);
}

bool TIChangeOrder::AddBullBearOrder(TCustomClientOrder& order) {
  auto* orders = TCustomOrderAdapter::GetInstance();
  const std::string instruction = order.GetFieldText(OrderField::Instruction);

  // The entry leg is a fresh copy of the confirmed order with its key cleared and TRIGGER=1
  // appended.
  auto entry = orders->NewOrder();
  entry->AssignFrom(order);
  entry->SetOrderKey({});
  entry->SetFieldText(OrderField::Instruction, AppendInstruction(instruction, "TRIGGER", "1"));
  const bool entryAccepted = Submit(entry.get(), OrderAction::NewOrder);

  auto exit = orders->NewOrder();
  exit->AssignFrom(order);
  exit->SetOrderKey({});
  // The price is written with at most eight decimals and no trailing zeros: 12.50 gives "12.5" and
  // 10 gives "10".
  exit->SetAttribute("BBOOrigPx", dfmt::FormatFloat("0.########", exit->Price()));
  // The exit leg trades the opposite side. Any side other than Buy becomes Buy.
  exit->SetSide(order.Side() == OrderSide::Buy ? OrderSide::Sell : OrderSide::Buy);
  std::string exitInstruction = AppendInstruction(instruction, "TRIGGER", "0");
  for (const char* key : kBullBearExitKeys)
    exitInstruction = AppendInstruction(exitInstruction, key, order.GetAttribute(key));
  exit->SetFieldText(OrderField::Instruction, exitInstruction);
  // The exit leg goes out even when the entry leg was refused.
  const bool exitAccepted = Submit(exit.get(), OrderAction::NewOrder);
  // The record counts as accepted only when both legs were accepted.
  return entryAccepted && exitAccepted;
}

void TIChangeOrder::BookOddLotOrder(TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  if (!order) return;
  TChangeDialogSteps steps;
  // The caption grows in two steps, giving "odd-lot text, ref-no text:R, broker text:B".
  steps.Caption = text::Format("%s, %s:%s", {ResText("Res_BookOddLot"), ResText("Res_RefNo"),
                                             order->GetFieldText(OrderField::SourceOrderNo)});
  steps.Caption =
      text::Format("%s, %s:%s", {steps.Caption, ResText("Res_Broker"), order->Broker()});
  TChangeOrderFrame* shown = nullptr;
  steps.Fill = [&](TChangeOrderFrame& frame, TCustomClientOrder& o) {
    shown = &frame;
    frame.BookOddLogOrder(&o);
  };
  // RunChangeDialog returns this same order on OK, so the order confirmed is the one submitted.
  if (RunChangeDialog(data, steps)) data.Accepted = Submit(order, OrderAction::NewOrder);
  // The account box was bound to the user's accounts for this dialog only.
  if (shown) TEditorManager::GetInstance()->RemoveAccountEditor(shown->AccountEditor());
}
