// Approving, rejecting and submitting for approval through the reason
// dialog, the reasons the server lists, and the queue of submit-approval
// requests that arrive while the dialog is up.
#include <functional>
#include <memory>
#include <string>

#include "confirm/ScaleStep.h"
#include "host/BaseView.h"
#include "host/DBTransaction.h"
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "platform/Text.h"
#include "shell/ApproveFrame.h"
#include "shell/ChangeOrderView.h"
#include "shell/ReasonStore.h"
#include "shell/ReasonText.h"
#include "shell/Submit.h"

namespace {

using TFillReasonDialog = std::function<void(TApproveFrame&)>;

// The store's kind of the dialog's mode; null for none.
const char* ReasonKindOf(TOperateAction action) {
  switch (action) {
    case TOperateAction::oaApprove:
      return ReasonKey::Approve;
    case TOperateAction::oaReject:
      return ReasonKey::Reject;
    case TOperateAction::oaSubmitApprove:
      return ReasonKey::SubmitApprove;
    case TOperateAction::oaNone:
      break;
  }
  return nullptr;
}

// The reason the user confirmed, checked once more before anything is
// written; false (and the user told) when it cannot be sent.
bool ConfirmedReason(TApproveFrame& frame, std::string& reason) {
  const TRequestReason checked = frame.CheckReason();
  if (checked.Fault != TReasonFault::None) {
    TCustomMessageBoxCtrl::GetInstance()->ShowMessage(ResText(ReasonFaultKey(checked.Fault)));
    return false;
  }
  reason = checked.Text;
  return true;
}

}  // namespace

void TIChangeOrder::CreateDefaultReasonView() {
  TApproveFrame& frame = FReasonSlot.Frame();
  if (!frame.FOnChangeLanguage) frame.FOnChangeLanguage = [this](void*) { SetReasonList(); };
  if (!FReasons) LoadReasons();
  frame.SetLanguage(0);
  // The dialog follows the user's scale step, as the change dialogs do.
  ScaleToUserStep(FReasonSlot.Form());
  FReasonSlot.FitForm();
}

void TIChangeOrder::LoadReasons() {
  FReasons = std::make_unique<TReasonStore>();
  // The rows may come after this view is gone: the callback then does
  // nothing.
  std::weak_ptr<int> alive = FReasonQueryAlive;
  TCustomDBTransaction::GetInstance()->ExecuteQuery("GetRejectReason", {}, {},
                                                    [this, alive](const TCustomAttrData* row) {
                                                      if (!alive.expired()) HandleLoadReason(row);
                                                    });
}

void TIChangeOrder::HandleLoadReason(const TCustomAttrData* row) {
  if (row) {
    if (!FReasons) FReasons = std::make_unique<TReasonStore>();
    FReasons->AddRow(*row, ReasonCodePage());
    return;
  }
  // The rows are in: a dialog that opened before them lists them now,
  // keeping what the user has typed.
  TApproveFrame* frame = FReasonSlot.FrameIfBuilt();
  if (!frame || !FReasonSlot.Busy()) return;
  const std::string typed = frame->edtReason->Text();
  SetReasonList();
  frame->edtReason->SetText(typed);
}

void TIChangeOrder::SetReasonList() {
  TApproveFrame* frame = FReasonSlot.FrameIfBuilt();
  if (!frame) return;
  frame->SetReasons(nullptr);
  const char* kind = ReasonKindOf(frame->CurrentOperateAction());
  if (!kind || !FReasons) return;
  const char* language = frame->ReasonLanguage() == 1 ? ReasonKey::Chinese : ReasonKey::English;
  if (const auto* texts = FReasons->Find(kind, language)) frame->SetReasons(texts);
}

void TIChangeOrder::ApproveOrder(TOrderTakeActionRecord& data) {
  RunApproveOrReject(data, true);
}

void TIChangeOrder::RejectOrder(TOrderTakeActionRecord& data) {
  RunApproveOrReject(data, false);
}

void TIChangeOrder::RunApproveOrReject(TOrderTakeActionRecord& data, bool approve) {
  auto* order = AsClientOrder(data.Order);
  if (!order) return;
  // The reason dialog is one form: while it is up for another request, this
  // one is declined rather than refilling what the user is looking at.
  if (FReasonSlot.Busy()) {
    data.Accepted = false;
    return;
  }
  CreateDefaultReasonView();
  const std::string caption = text::Format(
      "%s - %s",
      {ResText(approve ? "Res_Conf_ApproveOrder" : "Res_Conf_RejectOrder"), order->OrderNo()});
  const TFillReasonDialog fill = [&](TApproveFrame& frame) {
    if (approve)
      frame.ApproveOrder(order);
    else
      frame.RejectOrder(order);
    SetReasonList();
  };
  const int result = RunModal(FReasonSlot, caption, fill);
  std::string reason;
  if (result == ui::mrOk && ConfirmedReason(FReasonSlot.Frame(), reason)) {
    if (approve)
      order->SetMessage(JoinApprovalMessage(order->Message(), reason));
    else
      order->SetErrorText(JoinRejectText(order->ErrorText(), reason));
    data.Accepted = Submit(*order, approve ? OrderAction::Approve : OrderAction::Reject);
  }
  // Submit-approval requests that came in meanwhile.
  StartNextApproval();
}

void TIChangeOrder::SubmitApprove(TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  if (!order) return;
  if (FApprovalInWorking || FReasonSlot.Busy()) {
    // Shown once the dialog on screen is done; the sender hears at once.
    auto item = std::make_unique<TChangeOrderItem>();
    item->Order = TCustomOrderAdapter::GetInstance()->NewOrder();
    item->Order->AssignFrom(*order);
    item->Action = data.Action;
    FPendingApprovalList.push_back(std::move(item));
    data.Accepted = true;
    return;
  }
  data.Accepted = SubmitApproveInternal(*order, data.Action);
}

bool TIChangeOrder::SubmitApproveInternal(TCustomClientOrder& order, int action) {
  FApprovalInWorking = true;
  bool result = false;
  try {
    result = ShowSubmitApproval(order, action);
  } catch (...) {
    // A failure inside one dialog still lets the next queued one show.
    FApprovalInWorking = false;
    StartNextApproval();
    throw;
  }
  FApprovalInWorking = false;
  StartNextApproval();
  return result;
}

bool TIChangeOrder::ShowSubmitApproval(TCustomClientOrder& order, int action) {
  CreateDefaultReasonView();
  const TFillReasonDialog fill = [&](TApproveFrame& frame) {
    frame.SubmitApproveOrder(&order, action);
    SetReasonList();
  };
  const int result = RunModal(FReasonSlot, ResText("Res_Conf_SubmitApprove"), fill);
  // The anyway button is offered for odd lots only, and sends its own code.
  int code = 0;
  if (result == ui::mrOk)
    code = action;
  else if (result == ui::mrYes && action == OrderAction::SubmitApprove4)
    code = OrderAction::SubmitAnyway;
  std::string reason;
  if (code == 0 || !ConfirmedReason(FReasonSlot.Frame(), reason)) return false;
  order.SetMessage(JoinApprovalMessage(order.Message(), reason));
  // What the server answered, not merely that the user confirmed.
  return Submit(order, code);
}

void TIChangeOrder::StartNextApproval() {
  if (FPendingApprovalList.empty() || FApprovalInWorking || FReasonSlot.Busy()) return;
  std::unique_ptr<TChangeOrderItem> item = std::move(FPendingApprovalList.front());
  FPendingApprovalList.erase(FPendingApprovalList.begin());
  SubmitApproveInternal(*item->Order, item->Action);  // its answer was given when queued
}
