#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Export.h"

class QObject;
class QWidget;

namespace ui {

class TForm;

using TColor = std::uint32_t;  // 0xRRGGBB
using TNotifyEvent = std::function<void()>;
// Key press with the character typed (Enter = 13, Escape = 27); setting the
// key to 0 swallows it.
using TKeyPressEvent = std::function<void(char& key)>;

// Base of every control: a small C++ object over one Qt widget. The control
// object owns its widget; the widget sits in its parent's Qt tree for
// display only. Controls are owned by the frame or form that made them.
class ORDERDESK_API TControl {
 public:
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& Name() const { return FName; }

  // The control's own flag (kept while its form is hidden), not whether it is
  // on screen now.
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Visible, enabled, and every parent visible and enabled.
  bool CanFocus() const;
  void SetFocus();
  bool Focused() const;
  bool TabStop() const;
  void SetTabStop(bool tabStop);

  std::string Hint() const;
  void SetHint(const std::string& hint);

  int FontSize() const;
  void SetFontSize(int points);
  void SetFontColor(TColor color);
  TColor FontColor() const;
  void SetBold(bool bold);
  bool Bold() const;

  int Width() const;
  int Height() const;
  void SetWidth(int width);
  void SetHeight(int height);

  // Focus leaves the control.
  TNotifyEvent OnExit;
  TKeyPressEvent OnKeyPress;

  // For the toolkit layer, the robot and the replay tool only. Null once Qt
  // has destroyed the widget with a parent that died first.
  QWidget* Widget() const;
  // The form the control sits in, if any.
  TForm* ParentForm() const;

  // For the layout control: a hidden or disabled group holds the controls in
  // it hidden or disabled on screen, leaving their own flags alone.
  void SetHeldByLayout(bool hidden, bool disabled);

  // Finishes a pending user edit (a spin or date editor re-reads its typed
  // text); runs when the focus leaves and when Enter is pressed.
  virtual void CommitEdit() {}

 protected:
  TControl(QWidget* widget, const std::string& name);
  // Key presses and focus loss of an inner widget (an editor's line edit)
  // count as the control's own.
  void HookInnerWidget(QWidget* inner);
  // Context object for signal connections: they end with the control.
  QObject* Context() const;
  void SyncVisibleFlag(bool visible) { FVisible = visible; }

 private:
  struct Impl;
  std::unique_ptr<Impl> FCtl;
  std::string FName;
  bool FVisible = true;
  bool FEnabled = true;
  bool FHeldHidden = false;
  bool FHeldDisabled = false;
};

}  // namespace ui
