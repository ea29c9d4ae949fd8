#include "shell/ChangeOrderView.h"

#include "confirm/ChangeOrderFrame.h"
#include "confirm/ChangeSettings.h"
#include "host/Channel.h"
#include "host/Language.h"
#include "host/OrderAdapter.h"
#include "platform/ClassRegistry.h"

namespace {

// The view shortcut that submits the change on screen.
constexpr int SubmitShortcutAction = 0;

}  // namespace

TIChangeOrder::TIChangeOrder(void* owner) : TIBaseView(owner) {
  FIsCalculate = IsCalculationOn();

  auto* channel = TCustomGlobalChannelManager::GetInstance();
  channel->Subscribe(
      MSG_TAKE_ORDER_ACTION, [this](void*, void* data) { TakeOrderAction(data); }, this);
  channel->Subscribe(
      MSG_ORDER_PROMPT, [this](void*, void* data) { OrderPromption(data); }, this);
  channel->Subscribe(
      MSG_RISK_PROMPT, [this](void*, void* data) { OrderRPQPrompt(data); }, this);

  FIsChangeOrderShowModalView = IsChangeShowModal();
}

TIChangeOrder::~TIChangeOrder() {
  FCalculations.Clear();
  FPendingApprovalList.clear();

  auto* channel = TCustomGlobalChannelManager::GetInstance();
  channel->Unsubscribe(MSG_TAKE_ORDER_ACTION, this);
  channel->Unsubscribe(MSG_ORDER_PROMPT, this);
  channel->Unsubscribe(MSG_RISK_PROMPT, this);
  if (FRegisterCalculate) TCustomOrderAdapter::GetInstance()->RemoveCalculateListener(this);

  FCurrentChangeView = nullptr;
  // Frames go before the forms that host them: a frame may still reach its
  // form while it is torn down, never the other way round. Closing the view
  // closes its modeless windows without asking them: no close handler may
  // run into a view that is going away.
  FSlots.ReleaseAll();
  FModeless.FreeAll();
}

std::string TIChangeOrder::GetName() {
  return "DefaultChangeOrder_" + std::to_string(ChangeOrderViewID);
}

int TIChangeOrder::GetViewID() {
  return ChangeOrderViewID;
}

int TIChangeOrder::GetMenuLevel() {
  return -1;
}

bool TIChangeOrder::GetIsVisible() {
  CreateDefaultView();
  return true;
}

bool TIChangeOrder::GetIsWindow() {
  return false;
}

bool TIChangeOrder::ExecuteShortcutAction(int action) {
  TIBaseView::ExecuteShortcutAction(action);
  if (action == SubmitShortcutAction && FCurrentChangeView) FCurrentChangeView->btnOKClick();
  return true;
}

bool TIChangeOrder::ExecuteChangeOrderShortcut(void* sender, int action) {
  if (action != SubmitShortcutAction || !sender) return ExecuteShortcutAction(action);
  // The key acts on the change frame of the form it was pressed in: in a
  // modeless window always its own frame; in a modal change form only while
  // that form is the change dialog the shortcut was bound for. A key pressed
  // in one window never presses OK in another.
  TChangeOrderFrame* target = nullptr;
  if (const auto* window = FModeless.FindByForm(sender)) target = window->Frame.get();
  if (!target) {
    for (auto& [name, slot] : FChangeEntries)
      if (slot->FormIfBuilt() == sender && slot->FrameIfBuilt() == FCurrentChangeView)
        target = FCurrentChangeView;
  }
  TIBaseView::ExecuteShortcutAction(action);
  if (target) target->btnOKClick();
  return true;
}

bool TIChangeOrder::SetLanguage(std::int64_t, int language) {
  FSlots.SetLanguage(language);
  FModeless.ForEach([language](const TModelessWindows::TWindow& window) {
    window.Frame->SetLanguage(language);
    window.Form->SetCaption(ResText("Res_Conf_ChangeOrder"));
  });
  return true;
}

bool TIChangeOrder::GetDefaultCaption(std::string& caption) {
  caption = ResText("Res_ChangeOrder");
  return true;
}

void TIChangeOrder::InitializeShortcut() {
  TIBaseView::InitializeShortcut();
  AddNewShortcut("Res_SubmitChangeOrder", SubmitShortcutAction);
}

void TIChangeOrder::OrderPromption(void*) {
  // Order prompts have no dialog in the module yet: the event is left as sent.
}

void TIChangeOrder::OrderRPQPrompt(void*) {
  // The risk alert has no dialog in the module yet: the event is left as sent.
}

void RegisterChangeOrderViewClass() {
  registry::RegisterClass(TIChangeOrder::ClassName,
                          [](void* owner) -> std::unique_ptr<TPersistent> {
                            return std::make_unique<TIChangeOrder>(owner);
                          });
}

void UnregisterChangeOrderViewClass() {
  registry::UnregisterClass(TIChangeOrder::ClassName);
}
