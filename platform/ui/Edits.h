#pragma once

#include <cstdint>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Export.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace ui {

// One-line text editor.
class ORDERDESK_API TTextEdit : public TControl {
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
class ORDERDESK_API TMemo : public TControl {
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
class ORDERDESK_API TPopupEdit : public TControl {
 public:
  TPopupEdit(QWidget* parent, const std::string& name);
  std::string Text() const;
  void SetText(const std::string& text);  // fires OnChange
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetItems(const std::vector<std::string>& items);
  std::vector<std::string> Items() const;
  // Shows the named icon of the desktop's theme (the style's standard
  // picture where the theme has none) at the drop-down end; clicking it
  // opens the list. Empty: no picture.
  void SetButtonImage(const std::string& iconName);
  const std::string& ButtonImage() const { return FButtonImage; }
  TNotifyEvent OnChange;
  // Fired on every change just before OnChange. Reserved for the host's
  // account binding, so that the binding and the dialog's own OnChange never
  // replace each other, and the hint is current when OnChange runs.
  TNotifyEvent OnHostChange;
  // Fired when the user picks an item, after the text has changed to it:
  // from the drop-down list, or by leaving the box or pressing Enter on a
  // text that completes to an item. Never for text that names no item.
  // Reserved for a host's account binding that takes only a pick as chosen.
  TNotifyEvent OnHostPick;

 private:
  std::string FButtonImage;
};

enum class TSpinValueType { Integer, Float };

// Spin editor. Its value can be empty (reads as 0). Setting the value from
// code fires OnChange and OnEditValueChanged exactly as a user edit does
// (when the value changes). While the user types, the value follows the
// typed text and OnChange fires on each edit; leaving the editor, Enter or a
// step (Up/Down keys) corrects the value into the bounds, shows it in the
// display format and fires OnEditValueChanged. The bounds apply when the
// minimum is below the maximum (both 0: no bounds); values out of bounds are
// corrected silently. Changing the bounds leaves the current value alone.
class ORDERDESK_API TSpinEdit : public TControl {
 public:
  TSpinEdit(QWidget* parent, const std::string& name);
  double Value() const;  // 0 when empty
  bool IsEmpty() const;
  void SetValue(double value);
  void Clear();  // empty
  // Whole-number value, 0 when empty; 64 bits wide, so that quantities beyond
  // 32 bits are never narrowed (clamped only at the 64-bit limits).
  std::int64_t IntValue() const;

  double MinValue() const;
  double MaxValue() const;
  void SetMinValue(double v);
  void SetMaxValue(double v);
  void ClearBounds();  // no minimum, no maximum
  double Increment() const;
  void SetIncrement(double step);
  // The step of an Up/Down key at the current value, for steps that depend
  // on the value (price-step tables); a result of 0 or less, or no rule,
  // steps by Increment().
  using TStepRule = std::function<double(double value, int direction)>;
  void SetStepRule(TStepRule rule);
  // The step an Up (direction 1) or Down (-1) key takes from the value held
  // now.
  double StepAt(int direction) const;
  int Decimals() const;
  void SetDecimals(int decimals);  // digits an edit may carry (float editors)
  TSpinValueType ValueType() const;
  void SetValueType(TSpinValueType type);
  // Display pattern such as "#,##0" or "#,##0.#######".
  void SetDisplayFormat(const std::string& pattern);
  const std::string& DisplayFormat() const;
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  // Where the text sits in the box (amounts read best right-aligned).
  void SetAlignment(TAlign align);

  // The text shown (the value in the display format; empty when empty).
  std::string Text() const;
  void CommitEdit() override;

  TNotifyEvent OnChange;
  TNotifyEvent OnEditValueChanged;
};

// Date editor; the date can be empty. Typed text is read when the editor is
// left or Enter is pressed (a text that is no date is dropped and the last
// date shown again); OnChange and OnEditValueChanged fire when the date
// changes, from code too.
class ORDERDESK_API TDateEdit : public TControl {
 public:
  TDateEdit(QWidget* parent, const std::string& name);
  std::optional<TDate> Date() const;
  void SetDate(std::optional<TDate> date);            // fires OnChange, OnEditValueChanged
  void SetDisplayFormat(const std::string& pattern);  // "yyyy/mm/dd"
  void SetEditFormat(const std::string& pattern);
  // The date editor is a plain line editor without a drop-down calendar, so
  // there are no date and time buttons to show or hide: the setting is kept
  // for the dialogs that make it and changes nothing on screen.
  void SetShowButtons(bool on);
  std::string Text() const;
  void CommitEdit() override;
  TNotifyEvent OnChange;
  TNotifyEvent OnEditValueChanged;
};

// Time-of-day editor.
class ORDERDESK_API TTimeEdit : public TControl {
 public:
  TTimeEdit(QWidget* parent, const std::string& name);
  TTime Time() const;
  void SetTime(const TTime& time);                    // fires OnChange
  void SetDisplayFormat(const std::string& pattern);  // "hh:mm:ss"
  std::string Text() const;
  void CommitEdit() override;
  TNotifyEvent OnChange;
};

}  // namespace ui
