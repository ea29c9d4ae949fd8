#include "confirm/ChangeOrderFrame.h"
#include "confirm/SettingKeys.h"
#include "host/Config.h"
#include "host/Language.h"
#include "host/SymbolInfo.h"
#include "platform/Text.h"
#include "shell/ChangeOrderView.h"

namespace {

constexpr const char* DefaultViewName = "DEFAULTVIEW";

}  // namespace

void TIChangeOrder::SetUpChangeForm(TChangeOrderFrm& form) {
  form.SetOnExecuteViewShortcut(
      [this](void* sender, int action) { return ExecuteChangeOrderShortcut(sender, action); });
}

void TIChangeOrder::CreateDefaultView() {
  if (FChangeEntriesCreated) return;
  FChangeEntriesCreated = true;
  for (const auto& [className, factory] : ChangeOrderEntryClasses()) {
    std::unique_ptr<TChangeOrderFrame> frame = factory();
    if (!frame) continue;
    const std::string key = text::UpperCase(frame->GetViewName());
    AddView(frame.get());
    // Two classes answering the same view name: the later one wins, and the
    // earlier pair is freed, its frame before its form.
    auto& slot = FChangeEntries[key];
    if (!slot) {
      slot = std::make_unique<TChangeSlot>(&FSlots);
      slot->OnFormCreated = [this](TChangeOrderFrm& form, TChangeOrderFrame&) {
        SetUpChangeForm(form);
      };
    }
    slot->Adopt(std::move(frame));
  }
}

std::string TIChangeOrder::MappedViewName(const TCustomOrder& order) const {
  const std::string market = symbol::MarketCode(order);
  if (market.empty()) return {};
  return text::UpperCase(text::Trim(
      TCustomConfigManager::GetInstance()->ReadString(setting::MarketMapSection, market)));
}

TIChangeOrder::TChangeSlot* TIChangeOrder::ChangeSlotFor(const TCustomOrder& order) {
  auto it = FChangeEntries.find(MappedViewName(order));
  if (it == FChangeEntries.end()) it = FChangeEntries.find(DefaultViewName);
  if (it == FChangeEntries.end() || !it->second->Built()) return nullptr;
  return it->second.get();
}

bool TIChangeOrder::GetChangeEntry(TCustomOrder* order, TChangeOrderFrm*& form,
                                   TChangeOrderFrame*& frame) {
  if (!order) return false;
  TChangeSlot* slot = ChangeSlotFor(*order);
  if (!slot) return false;
  form = &slot->Form();
  frame = &slot->Frame();
  return true;
}

TChangeOrderFrm* TIChangeOrder::ModelessForm(const std::string& orderNo) const {
  const auto* window = FModeless.Find(orderNo);
  return window ? window->Form.get() : nullptr;
}

void TIChangeOrder::CreateNonShowModelView(TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  if (!order || IsAlgoEntryOrder(*order)) return;
  const std::string orderNo = order->OrderNo();
  if (TChangeOrderFrm* open = ModelessForm(orderNo)) {
    open->BringToFront();
    return;
  }

  std::string name = MappedViewName(*order);
  if (name.empty()) name = DefaultViewName;
  // Unlike the modal dialogs, a mapped name no frame answers opens nothing.
  auto entry = FChangeEntries.find(name);
  if (entry == FChangeEntries.end() || !entry->second->Built()) return;
  std::unique_ptr<TChangeOrderFrame> frame = entry->second->Frame().NewInstance();
  if (!frame) return;
  auto form = std::make_unique<TChangeOrderFrm>();
  form->SetFixedBorder(true);
  form->CenterOnScreen();
  form->SetFrame(frame.get());
  SetUpChangeForm(*form);

  FCurrentChangeView = frame.get();
  TChangeOrderFrm* formPtr = form.get();
  form->OnClose = [this, formPtr](ui::TCloseAction& action) { OnCloseView(formPtr, action); };
  // OnCloseView has already taken the window over. The toolkit asks for the
  // free as the very last step of the close, and the frame closes its form as
  // the last thing it does (its OK or Cancel click, the submit shortcut), so
  // nothing of the window is touched once this returns; widgets whose
  // handlers are still on the stack are deleted later by the event loop.
  form->OnFreeRequest = [this](ui::TForm*) { FModeless.ReleaseClosed(); };
  frame->SetModelessHost(true);
  frame->SetDefaultFocusFlag(data.Option);
  frame->ChangeOrder(order);
  form->OnShow = [this, formPtr] { NonShowModelChangeFormShow(formPtr); };
  form->UpdateShortcutAction();

  form->SetCaption(ResText("Res_Conf_ChangeOrder"));
  form->SetStayOnTop(true);
  form->SetClientHeight(frame->GetClientHeight());
  form->SetClientWidth(frame->GetClientWidth());

  FModeless.Add(orderNo, std::move(form), std::move(frame));
  formPtr->Show();
}

void TIChangeOrder::OnCloseView(void* sender, ui::TCloseAction& action) {
  if (const auto* window = FModeless.FindByForm(sender))
    if (FCurrentChangeView == window->Frame.get()) FCurrentChangeView = nullptr;
  action = ui::TCloseAction::Free;
  // The form is in the middle of its own close: it is freed when the close
  // hands it over (OnFreeRequest).
  FModeless.Detach(sender);
}

void TIChangeOrder::ChangeFormShow(void* sender) {
  for (auto& [name, slot] : FChangeEntries)
    if (slot->FormIfBuilt() == sender) slot->Frame().SetDefaultFocus();
}

void TIChangeOrder::NonShowModelChangeFormShow(void* sender) {
  // The window's own frame: another modeless window may have opened since.
  if (const auto* window = FModeless.FindByForm(sender)) {
    window->Frame->SetDefaultFocus();
    return;
  }
  if (FCurrentChangeView) FCurrentChangeView->SetDefaultFocus();
}
