#include "confirm/ScaleStep.h"
#include "host/BaseView.h"
#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "shell/ChangeOrderView.h"
#include "shell/DialogSlot.h"

namespace {

constexpr int OptionRequest = 1;
constexpr int OptionError = 2;

std::string PromptCaption(const TOrderPromptFrame& frame) {
  return ResText(frame.IsRequest() ? "Res_RequestPrompt" : "Res_OrderPrompt");
}

}  // namespace

void TIChangeOrder::OrderPromption(void* data) {
  auto* record = static_cast<TOrderTakeActionRecord*>(data);
  if (!record || !record->Order) return;

  TPromptWindow window;
  window.Form = GetDialogForm();
  window.Frame = std::make_unique<TOrderPromptFrame>();
  ui::TForm* form = window.Form.get();
  TOrderPromptFrame* frame = window.Frame.get();
  form->SetCaption(ResText("Res_OrderPrompt"));
  form->OnClose = [this, form](ui::TCloseAction& action) { CloseOrderPrompt(form, action); };
  // CloseOrderPrompt has taken the window over; the toolkit hands the form
  // back as the last step of its close, when nothing of it runs any more.
  form->OnFreeRequest = [this](ui::TForm*) { ReleaseClosedPrompts(); };
  form->SetFixedBorder(true);
  form->SetFrame(frame);
  frame->SetModelessHost(true);

  const TCustomOrder* order = record->Order;
  if (record->Action == OrderAction::AgreeQuote) {
    frame->PromptPriceQuoteOrder(order);
  } else if (record->Option & OptionRequest) {
    form->SetCaption(ResText("Res_RequestPrompt"));
    frame->PromptRequest(order);
  } else if (record->Option & OptionError) {
    frame->PromptError(order);
  } else {
    frame->PromptOrder(order);
  }

  // Prompts follow the platform's display scale as the dialogs do.
  ScaleToUserStep(*form);
  form->SetClientHeight(frame->GetClientHeight());
  form->SetClientWidth(frame->GetClientWidth());
  form->SetStayOnTop(true);
  form->OnShow = [frame] { frame->SetDefaultFocus(); };
  FOrderPromptViewList[form->Identity()] = std::move(window);
  form->Show();
}

void TIChangeOrder::CloseOrderPrompt(void* sender, ui::TCloseAction& action) {
  action = ui::TCloseAction::Free;
  auto* form = static_cast<ui::TForm*>(sender);
  if (!form || FDestroying) return;
  auto it = FOrderPromptViewList.find(form->Identity());
  if (it == FOrderPromptViewList.end()) return;
  FClosedPrompts.push_back(std::move(it->second));
  FOrderPromptViewList.erase(it);
}

void TIChangeOrder::ReleaseClosedPrompts() {
  // Frames go before the forms that hosted them (member order of the window).
  auto closed = std::move(FClosedPrompts);
  FClosedPrompts.clear();
  closed.clear();
}

void TIChangeOrder::SetPromptLanguage(int language) {
  for (auto& [identity, window] : FOrderPromptViewList) {
    window.Frame->SetLanguage(language);
    window.Form->SetCaption(PromptCaption(*window.Frame));
  }
}

void TIChangeOrder::ClosePrompts() {
  // The view is going: its prompts go without their close handler.
  for (auto& [identity, window] : FOrderPromptViewList) {
    window.Form->OnClose = nullptr;
    window.Form->OnFreeRequest = nullptr;
  }
  FOrderPromptViewList.clear();
  ReleaseClosedPrompts();
}

void TIChangeOrder::OrderRPQPrompt(void* data) {
  auto* record = static_cast<TOrderTakeActionRecord*>(data);
  if (!record) return;
  // A second alert while one is up is not shown over it (RunModal refuses):
  // the answer on screen belongs to the request it shows, and the second
  // request is answered "not accepted".
  const int result = RunModal(FRPQAlert, ResText("Res_RiskAlert"),
                              [&](TRPQAlertFrame& frame) { frame.SetAlertMsg(record->Caption); });
  record->Accepted = result == ui::mrOk;
}
