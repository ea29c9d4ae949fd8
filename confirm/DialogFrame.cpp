/*
 * Base of the confirmation frames: it chooses the initial focus, ends the dialog and ties a "do
 * not ask again" box to a user setting. SetDialogButtons and BindNoConfirmBox supply the controls
 * that focus and the box's click use, and any that are unset are skipped. A modal host is given a
 * result, while a modeless one is closed.
 */
#include "confirm/DialogFrame.h"

#include "confirm/SettingKeys.h"
#include "host/Config.h"
#include "platform/Text.h"

TDialogFrame::TDialogFrame(const std::string& name) : ui::TFrame(name) {
  // Read once, so a later change of the setting reaches only frames built afterwards.
  FocusedButtonMode = UserInteger(setting::FocusedButtonMode);
}

TDialogFrame::~TDialogFrame() = default;

int TDialogFrame::GetClientWidth() {
  return lcMain ? lcMain->ContentWidth() : Width();
}

int TDialogFrame::GetClientHeight() {
  return lcMain ? lcMain->ContentHeight() : Height();
}

void TDialogFrame::SetDefaultFocus() {
  auto focus = [](ui::TControl* control) {
    if (!control || !control->CanFocus()) return false;
    control->SetFocus();
    return true;
  };
  // If the chosen button is missing or cannot take focus, the layout walk below takes over.
  if (FocusedButtonMode == 1 && focus(FOKButton)) return;
  if (FocusedButtonMode == 2 && focus(FCancelButton)) return;
  // Otherwise the first field in layout order, never the "do not ask again"
  // box: one stray key must not switch a confirmation off.
  if (lcMain) {
    for (ui::TLayoutItem* item : lcMain->Items()) {
      ui::TControl* control = item->Control();
      if (!control || control == FNoConfirmBox || !item->ActuallyVisible() ||
          !item->ActuallyEnabled() || !control->TabStop())
        continue;
      if (focus(control)) return;
    }
  }
  focus(FOKButton);
}

void TDialogFrame::EndDialog(int modalResult) {
  ui::TForm* form = HostForm();
  if (!form) return;
  // A modeless host ignores modalResult: the form is closed instead.
  if (FModelessHost) {
    form->Close();  // may free this frame: nothing may follow
    return;
  }
  form->SetModalResult(modalResult);
}

void TDialogFrame::SetDialogButtons(ui::TButton* ok, ui::TButton* cancel) {
  FOKButton = ok;
  FCancelButton = cancel;
  if (ok) ok->SetDefault(true);
  if (cancel) cancel->SetCancel(true);
}

void TDialogFrame::BindNoConfirmBox(ui::TCheckBox* box, std::function<std::string()> key) {
  FNoConfirmBox = box;
  FNoConfirmKey = std::move(key);
  // Each click writes the setting at once, whether or not the dialog ends with OK.
  box->OnClick = [this] { WriteNoConfirmSetting(); };
}

void TDialogFrame::WriteNoConfirmSetting() {
  if (!FNoConfirmBox || !FNoConfirmKey) return;
  const std::string key = FNoConfirmKey();
  if (key.empty()) return;
  auto* config = TCustomConfigManager::GetInstance();
  // A ticked box is stored as "N" and an unticked one as "Y".
  config->WriteString(config->GetUserSection(), key, FNoConfirmBox->Checked() ? "N" : "Y", true);
}

void TDialogFrame::ResetNoConfirmBox() {
  if (!FNoConfirmBox) return;
  FNoConfirmBox->SetChecked(false);
  auto* config = TCustomConfigManager::GetInstance();
  // The ForceConfirmBox setting greys the box, so the confirmation cannot be switched off from it.
  FNoConfirmBox->SetEnabled(!config->ReadBool(config->GetUserSection(), setting::ForceConfirmBox));
}

std::string TDialogFrame::UserSetting(const std::string& key) {
  auto* config = TCustomConfigManager::GetInstance();
  return config->ReadString(config->GetUserSection(), key);
}

int TDialogFrame::UserInteger(const std::string& key) {
  auto* config = TCustomConfigManager::GetInstance();
  return config->ReadInteger(config->GetUserSection(), key);
}

bool TDialogFrame::UserSwitch(const std::string& key) {
  return !text::IsSwitchOff(UserSetting(key));
}
