#pragma once

#include <string>

#include "platform/ui/Control.h"

namespace ui {

class TButton : public TControl {
 public:
  TButton(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // The button the Escape key presses in its form.
  void SetCancel(bool on);
  // The button Enter presses when no other control takes Enter.
  void SetDefault(bool on);
  // Presses the button as the user would (nothing when disabled or hidden).
  void Click();
  TNotifyEvent OnClick;
};

// Check box. OnClick runs only when the user clicks; OnChange runs whenever
// the checked state changes, from code too.
class TCheckBox : public TControl {
 public:
  TCheckBox(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);
  TNotifyEvent OnClick;
  TNotifyEvent OnChange;
};

class TRadioButton : public TControl {
 public:
  TRadioButton(QWidget* parent, const std::string& name);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);
  TNotifyEvent OnClick;
  TNotifyEvent OnChange;
};

}  // namespace ui
