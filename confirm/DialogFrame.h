#pragma once

#include <functional>
#include <string>

#include "platform/ui/Toolkit.h"

// What every dialog body of the module shares: its size, its language, the
// default focus by the user's "FocusedButtonMode", ending the dialog with a
// result, and the "do not ask again" box.
//
// A frame ends its dialog through EndDialog only: hosted modally it sets the
// form's modal result (the caller reads it and acts); hosted as a modeless
// window it closes the window, which may free the frame, so nothing may
// follow the call.
class TDialogFrame : public ui::TFrame {
 public:
  explicit TDialogFrame(const std::string& name);
  ~TDialogFrame() override;

  // Sets every caption in the current language; true when done.
  virtual bool SetLanguage(int language) = 0;
  // The client size the hosting form takes; by default the content size of
  // the frame's layout control.
  virtual int GetClientWidth();
  virtual int GetClientHeight();
  // Puts the focus where the user expects it when the dialog shows. By
  // default: "FocusedButtonMode" 1 the OK button, 2 the Cancel button, else
  // the first field that can take it. Never the "do not ask again" box.
  virtual void SetDefaultFocus();

  // Hosted as a modeless window (closes its window itself) or modally.
  void SetModelessHost(bool modeless) { FModelessHost = modeless; }
  bool IsModelessHost() const { return FModelessHost; }

  // Ends the dialog: modal result on a modal host, closing the window on a
  // modeless one (the frame may be gone when this returns).
  void EndDialog(int modalResult);

  // The OK and Cancel buttons: OK is the default button (Enter presses it),
  // Cancel the one Escape presses; SetDefaultFocus uses both.
  void SetDialogButtons(ui::TButton* ok, ui::TButton* cancel);

  // The "do not ask again" box of a confirmation: each click writes the
  // setting `key` names at that moment ("N" when ticked, "Y" when not); an
  // empty key writes nothing. ResetNoConfirmBox unticks it and enables it
  // unless the user's "ForceConfirmBox" is on.
  void BindNoConfirmBox(ui::TCheckBox* box, std::function<std::string()> key);
  void ResetNoConfirmBox();
  // What a click on the box does (the box's click handler calls it).
  void WriteNoConfirmSetting();

  // A user setting (under the user section) read as text, as a whole number
  // (0 when not a number), and as a switch (off when it starts with n or N).
  static std::string UserSetting(const std::string& key);
  static int UserInteger(const std::string& key);
  static bool UserSwitch(const std::string& key);

  // The layout control of the dialog body; the default size comes from it.
  ui::TLayoutControl* lcMain = nullptr;

 protected:
  // The user's "FocusedButtonMode", read when the frame is built.
  int FocusedButtonMode = 0;

 private:
  bool FModelessHost = false;
  ui::TButton* FOKButton = nullptr;
  ui::TButton* FCancelButton = nullptr;
  ui::TCheckBox* FNoConfirmBox = nullptr;
  std::function<std::string()> FNoConfirmKey;
};
