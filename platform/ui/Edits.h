#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/ui/Control.h"

namespace ui {

// One-line text editor.
class TTextEdit : public TControl {
 public:
  TTextEdit(QWidget* parent, const std::string& name);
  std::string Text() const;
  void SetText(const std::string& text);  // fires OnChange
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetTextHint(const std::string& hint);  // placeholder
  void SetMaxLength(int length);
  void SetPasswordMode(bool on);
  TNotifyEvent OnChange;
};

// Multi-line text editor.
class TMemo : public TControl {
 public:
  TMemo(QWidget* parent, const std::string& name);
  std::string Text() const;
  void SetText(const std::string& text);  // fires OnChange
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetMaxLength(int length);
  TNotifyEvent OnChange;
};

// A drop-down box whose text can be typed (when not read-only) or picked from
// its items; its button can carry an image. The account editor binding of the
// host fills the items and leaves the chosen code in the hint.
class TPopupEdit : public TControl {
 public:
  TPopupEdit(QWidget* parent, const std::string& name);
  std::string Text() const;
  void SetText(const std::string& text);  // fires OnChange
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetItems(const std::vector<std::string>& items);
  std::vector<std::string> Items() const;
  void SetButtonImage(const std::string& iconName);
  TNotifyEvent OnChange;
};

enum class TSpinValueType { Integer, Float };

// Spin editor. Its value can be empty (reads as 0). Setting the value from
// code fires OnChange and OnEditValueChanged exactly as a user edit does.
// Minimum and maximum both 0 means no bounds; values out of bounds are
// corrected silently.
class TSpinEdit : public TControl {
 public:
  TSpinEdit(QWidget* parent, const std::string& name);
  double Value() const;  // 0 when empty
  bool IsEmpty() const;
  void SetValue(double value);
  void Clear();  // empty
  int IntValue() const;  // 32-bit, 0 when empty

  double MinValue() const;
  double MaxValue() const;
  void SetMinValue(double v);
  void SetMaxValue(double v);
  void ClearBounds();  // no minimum, no maximum
  double Increment() const;
  void SetIncrement(double step);
  int Decimals() const;
  void SetDecimals(int decimals);  // digits an edit may carry (float editors)
  TSpinValueType ValueType() const;
  void SetValueType(TSpinValueType type);
  // Display pattern such as "#,##0" or "#,##0.#######".
  void SetDisplayFormat(const std::string& pattern);
  const std::string& DisplayFormat() const;
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);

  // The text shown (the value in the display format; empty when empty).
  std::string Text() const;

  TNotifyEvent OnChange;
  TNotifyEvent OnEditValueChanged;
};

// Date editor; the date can be empty.
class TDateEdit : public TControl {
 public:
  TDateEdit(QWidget* parent, const std::string& name);
  std::optional<TDate> Date() const;
  void SetDate(std::optional<TDate> date);  // fires OnChange, OnEditValueChanged
  void SetDisplayFormat(const std::string& pattern);  // "yyyy/mm/dd"
  void SetEditFormat(const std::string& pattern);
  void SetShowButtons(bool on);  // date and time buttons of the drop-down
  std::string Text() const;
  TNotifyEvent OnChange;
  TNotifyEvent OnEditValueChanged;
};

// Time-of-day editor.
class TTimeEdit : public TControl {
 public:
  TTimeEdit(QWidget* parent, const std::string& name);
  TTime Time() const;
  void SetTime(const TTime& time);  // fires OnChange
  void SetDisplayFormat(const std::string& pattern);  // "hh:mm:ss"
  std::string Text() const;
  TNotifyEvent OnChange;
};

}  // namespace ui
