/*
 * Gives the host's view interface its default behaviour and keeps the view's shortcut list. Most
 * queries report nothing and return false, empty or zero; AddView and the shortcut calls keep
 * local state and notify the view host when one exists. InitializeShortcut clears the local list,
 * so shortcuts added before it are lost locally, though the host was already told of them.
 */
#include "host/BaseView.h"

#include "host/ViewHost.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"

std::unique_ptr<ui::TForm> GetDialogForm() {
  // The form starts hidden and belongs to the caller through the returned pointer.
  auto form = std::make_unique<ui::TForm>("DialogForm");
  form->Hide();
  return form;
}

TIBaseView::TIBaseView(void* owner) : FOwner(owner) {}
TIBaseView::~TIBaseView() = default;

// The host's base behaviour: a view with no menu entry, no window of its own
// and no instances; plug-in views override what they offer.
std::string TIBaseView::GetName() {
  return {};
}
int TIBaseView::GetViewID() {
  return 0;
}
int TIBaseView::GetMenuLevel() {
  return 0;
}
int TIBaseView::GetMenuIndex(int) {
  // Unlike the other defaults, the menu index and the dialog index after main show return -1
  // rather than 0.
  return -1;
}
int TIBaseView::GetMenuID(int) {
  return 0;
}
std::string TIBaseView::GetMenuCaption(int) {
  return {};
}
int TIBaseView::GetMenuGroupIndex(int) {
  return 0;
}
bool TIBaseView::GetIsVisible() {
  return false;
}
bool TIBaseView::GetIsWindow() {
  return false;
}
bool TIBaseView::OpenNewInstance() {
  return false;
}
bool TIBaseView::CloseInstance(std::int64_t) {
  return false;
}
bool TIBaseView::GetWidth(std::int64_t, int&) {
  return false;
}
bool TIBaseView::GetHeight(std::int64_t, int&) {
  return false;
}
bool TIBaseView::GetViewCaption(std::int64_t, std::string&) {
  return false;
}
bool TIBaseView::HandleCaptionButtonClick(std::int64_t, int) {
  return false;
}
bool TIBaseView::GetViewCaptionButtons(std::int64_t, std::vector<int>& buttons) {
  // Out-parameters are reset before returning false, so a caller never sees stale contents; the
  // image list and icon defaults do the same.
  buttons.clear();
  return false;
}
bool TIBaseView::GetViewCaptionButtonImageList(std::int64_t, void*& imageList) {
  imageList = nullptr;
  return false;
}
bool TIBaseView::GetViewIcon(std::int64_t, void*& bitmap) {
  bitmap = nullptr;
  return false;
}
bool TIBaseView::GetPreferenceView() {
  return false;
}
bool TIBaseView::GetIsDialog() {
  return false;
}
bool TIBaseView::GetIsSizeable() {
  // The only default that answers yes: views are sizeable unless they override it.
  return true;
}
bool TIBaseView::GetCanDock() {
  return false;
}
int TIBaseView::GetDockPosition() {
  return 0;
}

bool TIBaseView::GetShortCutList(std::vector<TCustomViewShortcut>& list) {
  // The list is copied out, and this query, unlike its neighbours, reports success even when no
  // shortcut was added.
  list = FShortcuts;
  return true;
}

bool TIBaseView::ExecuteShortcutAction(int) {
  return false;
}
bool TIBaseView::SetSkin(std::int64_t, const std::string&) {
  return false;
}
bool TIBaseView::SetLanguage(std::int64_t, int) {
  return false;
}
bool TIBaseView::SetFont(std::int64_t, const std::string&, int, int) {
  return false;
}
bool TIBaseView::ActiveView(std::int64_t) {
  return false;
}
bool TIBaseView::DeactiveView(std::int64_t) {
  return false;
}
std::string TIBaseView::GetLayoutData(std::int64_t) {
  return {};
}
bool TIBaseView::SetLayoutData(std::int64_t, const std::string&) {
  return false;
}
bool TIBaseView::SetCustomData(std::int64_t, int, void*) {
  return false;
}
bool TIBaseView::ContainView(std::int64_t) {
  return false;
}
bool TIBaseView::SendMessage(std::int64_t, int, std::int64_t) {
  return false;
}
bool TIBaseView::SetGroupID(std::int64_t, const std::string&) {
  return false;
}
bool TIBaseView::GetGroupID(std::int64_t, std::string&) {
  return false;
}
bool TIBaseView::GetIsDialogViewAfterMainShow() {
  return false;
}
int TIBaseView::GetDialogViewIndexAfterMainShow() {
  return -1;
}

void TIBaseView::AddView(ui::TFrame* frame) {
  // The count rises on every call, a null frame included; a null frame is reported to the host
  // with an empty name.
  ++FAddedViewCount;
  if (auto* host = TCustomViewHost::GetInstance())
    host->ViewAdded(GetName(), frame ? frame->Name() : std::string());
}

bool TIBaseView::GetDefaultSize(int&, int&) {
  return false;
}
bool TIBaseView::GetDefaultCaption(std::string&) {
  return false;
}

void TIBaseView::InitializeShortcut() {
  FShortcuts.clear();
  if (auto* host = TCustomViewHost::GetInstance()) host->ShortcutsInitialized(GetName());
}

void TIBaseView::AddNewShortcut(const std::string& name, int actionID) {
  // The host hears of the shortcut before it is stored; nothing stops the same name or action from
  // being added twice.
  if (auto* host = TCustomViewHost::GetInstance()) host->ShortcutAdded(GetName(), name, actionID);
  TCustomViewShortcut shortcut;
  shortcut.Name = name;
  shortcut.ActionID = actionID;
  FShortcuts.push_back(shortcut);
}
