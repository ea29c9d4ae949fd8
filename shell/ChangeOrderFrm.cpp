#include "shell/ChangeOrderFrm.h"

#include "confirm/ChangeOrderFrame.h"
#include "confirm/ScaleStep.h"
#include "host/BaseView.h"
#include "host/Config.h"

namespace {

// The view shortcut that submits the change on screen.
constexpr int SubmitShortcutAction = 0;

}  // namespace

TChangeOrderFrm::TChangeOrderFrm() : ui::TForm("ChangeOrderFrm") {
  ShortcutActionList = std::make_unique<ui::TActionList>(this);
  FSubmitAction = ShortcutActionList->Add("SubmitAction");
  FSubmitAction->OnExecute = [this] { SubmitActionExecute(this); };
  FormCreate();
}

TChangeOrderFrm::~TChangeOrderFrm() {
  TCustomConfigManager::GetInstance()->RemoveConfigListener(this);
}

void TChangeOrderFrm::FormCreate() {
  FCurrentScale = ReadScaleStep();
  if (FCurrentScale != ScaleStep100) ScaleForPPI(FCurrentScale);
  TCustomConfigManager::GetInstance()->AddConfigListener(
      [this](void* sender, void* data) { ConfigUpdate(sender, data); }, this);
}

void TChangeOrderFrm::ConfigUpdate(void*, void*) {
  const int step = ReadScaleStep();
  if (step == FCurrentScale) return;
  FCurrentScale = step;
  ScaleTo(step);
}

void TChangeOrderFrm::ScaleTo(int step) {
  ScaleForPPI(ScalePPIOfStep(step));
}

void TChangeOrderFrm::SubmitActionExecute(void* sender) {
  (void)sender;
  // The form itself is the sender, so that the view presses OK in this
  // form's frame and not in some other change window. The handler runs on a
  // copy: pressing OK may close a modeless window and free this form.
  if (auto handler = FOnExecuteViewShortcut) handler(this, SubmitShortcutAction);
}

void TChangeOrderFrm::UpdateShortcutAction() {
  if (!FShortcutList) FShortcutList = std::make_unique<std::vector<TCustomViewShortcut>>();
  FShortcutList->clear();
  TCustomShortcutManager::GetInstance()->GetShortcuts(ChangeOrderViewID, *FShortcutList);
  // Set once, to what it is now: the key map is rebuilt only when it changed.
  FSubmitAction->SetShortcut(FShortcutList->empty() ? std::string()
                                                    : FShortcutList->front().Shortcut);
}

void TChangeOrderFrm::SetChangeFrame(TChangeOrderFrame* frame) {
  SetFrame(frame);
}

TChangeOrderFrame* TChangeOrderFrm::ChangeFrame() const {
  return dynamic_cast<TChangeOrderFrame*>(Frame());
}
