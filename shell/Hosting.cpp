#include "confirm/ChangeOrderFrame.h"
#include "host/Config.h"
#include "host/Language.h"
#include "host/SymbolInfo.h"
#include "platform/Text.h"
#include "shell/ChangeOrderView.h"

namespace {

constexpr const char* DefaultViewName = "DEFAULTVIEW";
constexpr const char* MarketMapSection = "OrderEntryMarketMap";

template <class TMap>
bool Has(const std::unique_ptr<TMap>& map, const typename TMap::key_type& key) {
  return map && map->count(key) != 0;
}

}  // namespace

std::unique_ptr<TChangeOrderFrm> TIChangeOrder::NewChangeForm(TChangeOrderFrame& frame) {
  auto form = std::make_unique<TChangeOrderFrm>();
  form->SetFixedBorder(true);
  form->CenterOnScreen();
  form->SetClientHeight(frame.GetClientHeight());
  form->SetClientWidth(frame.GetClientWidth());
  form->SetOnExecuteViewShortcut(
      [this](void* sender, int action) { return ExecuteChangeOrderShortcut(sender, action); });
  form->SetChangeFrame(&frame);
  return form;
}

void TIChangeOrder::CreateDefaultView() {
  if (FFormList) return;
  FFormList = std::make_unique<TFormMap>();
  FFrameList = std::make_unique<TFrameMap>();
  for (const auto& [className, factory] : ChangeOrderEntryClasses()) {
    std::unique_ptr<TChangeOrderFrame> frame = factory();
    if (!frame) continue;
    const std::string key = text::UpperCase(frame->GetViewName());
    AddView(frame.get());
    auto form = NewChangeForm(*frame);
    // Two classes answering the same view name: the later one wins, and the
    // earlier pair is freed, its frame before its form.
    if (auto old = FFrameList->find(key); old != FFrameList->end()) old->second.reset();
    (*FFormList)[key] = std::move(form);
    (*FFrameList)[key] = std::move(frame);
  }
}

std::string TIChangeOrder::MappedViewName(const TCustomOrder& order) const {
  const std::string market = symbol::MarketCode(order);
  if (market.empty()) return {};
  return text::UpperCase(
      text::Trim(TCustomConfigManager::GetInstance()->ReadString(MarketMapSection, market)));
}

bool TIChangeOrder::GetChangeEntry(TCustomOrder* order, TChangeOrderFrm*& form,
                                   TChangeOrderFrame*& frame) {
  if (!order || !FFormList || !FFrameList) return false;
  std::string name = MappedViewName(*order);
  if (!Has(FFormList, name) && !Has(FFrameList, name)) name = DefaultViewName;
  if (!Has(FFormList, name) || !Has(FFrameList, name)) return false;
  form = (*FFormList)[name].get();
  frame = (*FFrameList)[name].get();
  return true;
}

TChangeOrderFrm* TIChangeOrder::ModelessForm(const std::string& orderNo) const {
  if (!Has(FModelessFormList, orderNo)) return nullptr;
  return FModelessFormList->at(orderNo).get();
}

void TIChangeOrder::CreateNonShowModelView(TOrderTakeActionRecord& data) {
  auto* order = AsClientOrder(data.Order);
  if (!order || IsAlgoEntryOrder(*order)) return;
  if (!FModelessFormList) {
    FModelessFormList = std::make_unique<std::map<std::string, std::unique_ptr<TChangeOrderFrm>>>();
    FModelessFormKeyList = std::make_unique<std::map<std::int64_t, std::string>>();
    FModelessViewList =
        std::make_unique<std::map<std::int64_t, std::unique_ptr<TChangeOrderFrame>>>();
  }
  const std::string orderNo = order->OrderNo();
  if (TChangeOrderFrm* open = ModelessForm(orderNo)) {
    open->BringToFront();
    return;
  }

  std::string name = MappedViewName(*order);
  if (name.empty()) name = DefaultViewName;
  // Unlike the modal dialogs, a mapped name no frame answers opens nothing.
  if (!Has(FFrameList, name)) return;
  std::unique_ptr<TChangeOrderFrame> frame = (*FFrameList)[name]->NewInstance();
  if (!frame) return;
  auto form = NewChangeForm(*frame);

  FCurrentChangeView = frame.get();
  TChangeOrderFrm* formPtr = form.get();
  form->OnClose = [this, formPtr](ui::TCloseAction& action) { OnCloseView(formPtr, action); };
  // OnCloseView has already taken the window over. The toolkit asks for the
  // free as the very last step of the close, and the frame closes its form as
  // the last thing it does (its OK or Cancel click, the submit shortcut), so
  // nothing of the window is touched once this returns; widgets whose
  // handlers are still on the stack are deleted later by the event loop.
  form->OnFreeRequest = [this](ui::TForm*) { ReleaseClosedModeless(); };
  frame->SetModelessHost(true);
  frame->SetDefaultFocusFlag(data.Option);
  frame->ChangeOrder(order);
  form->OnShow = [this, formPtr] { NonShowModelChangeFormShow(formPtr); };
  form->UpdateShortcutAction();

  form->SetCaption(ResText("Res_Conf_ChangeOrder"));
  form->SetStayOnTop(true);
  form->SetClientHeight(frame->GetClientHeight());
  form->SetClientWidth(frame->GetClientWidth());

  const std::int64_t identity = form->Identity();
  (*FModelessFormKeyList)[identity] = orderNo;
  (*FModelessViewList)[identity] = std::move(frame);
  (*FModelessFormList)[orderNo] = std::move(form);
  formPtr->Show();
}

void TIChangeOrder::OnCloseView(void* sender, ui::TCloseAction& action) {
  auto* form = static_cast<TChangeOrderFrm*>(sender);
  const std::int64_t identity = form->Identity();
  std::unique_ptr<TChangeOrderFrm> ownedForm;
  std::unique_ptr<TChangeOrderFrame> ownedFrame;
  if (Has(FModelessFormKeyList, identity)) {
    auto key = FModelessFormKeyList->find(identity);
    if (auto it = FModelessFormList->find(key->second); it != FModelessFormList->end()) {
      ownedForm = std::move(it->second);
      FModelessFormList->erase(it);
    }
    FModelessFormKeyList->erase(key);
  }
  if (Has(FModelessViewList, identity)) {
    auto it = FModelessViewList->find(identity);
    ownedFrame = std::move(it->second);
    FModelessViewList->erase(it);
  }
  if (ownedFrame && FCurrentChangeView == ownedFrame.get()) FCurrentChangeView = nullptr;
  action = ui::TCloseAction::Free;
  // The form is in the middle of its own close: it is freed when the close
  // hands it over (OnFreeRequest).
  if (ownedForm || ownedFrame)
    FClosedModeless.emplace_back(std::move(ownedForm), std::move(ownedFrame));
}

void TIChangeOrder::ReleaseClosedModeless() {
  // Frames before the forms that hosted them.
  auto closed = std::move(FClosedModeless);
  FClosedModeless.clear();
  for (auto& [form, frame] : closed) frame.reset();
  closed.clear();
}

void TIChangeOrder::ChangeFormShow(void* sender) {
  if (!FFormList || !FFrameList) return;
  for (auto& [name, form] : *FFormList)
    if (form.get() == sender && Has(FFrameList, name)) (*FFrameList)[name]->SetDefaultFocus();
}

void TIChangeOrder::NonShowModelChangeFormShow(void* sender) {
  // The window's own frame: another modeless window may have opened since.
  if (sender) {
    const auto identity = static_cast<TChangeOrderFrm*>(sender)->Identity();
    if (Has(FModelessViewList, identity)) {
      (*FModelessViewList)[identity]->SetDefaultFocus();
      return;
    }
  }
  if (FCurrentChangeView) FCurrentChangeView->SetDefaultFocus();
}
