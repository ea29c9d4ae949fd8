#pragma once

#include <stdexcept>
#include <string>

namespace ui {

class TForm;
class TControl;

// What a person cannot do: the robot refuses with this.
class TRobotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Drives a form as a person would, with real key and mouse events on the real
// widgets: it finds controls by name in the active form and refuses clicks on
// hidden or disabled buttons, typing into read-only or disabled editors and
// choosing an item that is not in a fixed list.
class TRobot {
 public:
  // The form acted on: the given one, or TForm::ActiveForm() when null.
  explicit TRobot(TForm* form = nullptr);
  TForm& Form() const;
  TControl& Find(const std::string& name) const;

  // Selects the editor's whole content, then types the text (replacing it).
  void Type(const std::string& name, const std::string& text);
  // Clicks a check box or radio button (toggles a check box).
  void Tick(const std::string& name);
  // Sets a check box to the wanted state by clicking it when needed.
  void SetChecked(const std::string& name, bool checked);
  // Chooses an item of a combo box or list box by its text.
  void Choose(const std::string& name, const std::string& item);
  void PressEnter(const std::string& name);
  void PressEscape();
  // Presses a key sequence ("Ctrl+Return") in the control, or in the form.
  void PressKeys(const std::string& keyText, const std::string& name = {});
  // Moves the focus out of the control (its exit handler runs).
  void Leave(const std::string& name);
  void Click(const std::string& name);

 private:
  TForm* FForm;
};

}  // namespace ui
