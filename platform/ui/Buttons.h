#pragma once

#include <string>

#include "platform/Export.h"
#include "platform/ui/Control.h"

namespace ui {

class ORDERDESK_API TButton : public TControl {
 public:
  TButton(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // The button the Escape key presses in its form.
  void SetCancel(bool on);
  // The button Enter presses when no other control takes Enter.
  void SetDefault(bool on);
  bool IsDefault() const;
  // Presses the button as the user would (nothing when disabled or hidden).
  void Click();
  TNotifyEvent OnClick;
};

// Check box. OnClick runs only when the user clicks; OnChange runs whenever
// the checked state changes, from code too.
class ORDERDESK_API TCheckBox : public TControl {
 public:
  TCheckBox(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);
  TNotifyEvent OnClick;
  TNotifyEvent OnChange;
};

// Radio button. Radio buttons with the same group name in one frame (or,
// outside any frame, in one window) are mutually exclusive wherever the
// layout places them; without a group name only radio buttons sharing a
// parent widget are. Checking one from code unchecks the others (each fires
// OnChange); SetChecked(false) from code may leave a group with none checked,
// which a user's click cannot.
class ORDERDESK_API TRadioButton : public TControl {
 public:
  TRadioButton(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);
  // Empty: leaves the named group and goes back to exclusivity by parent.
  void SetGroupName(const std::string& group);
  const std::string& GroupName() const { return FGroupName; }
  TNotifyEvent OnClick;
  TNotifyEvent OnChange;

 private:
  std::string FGroupName;
};

}  // namespace ui
