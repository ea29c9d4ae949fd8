#pragma once

// Internal to the toolkit layer: the bridge between the controls and Qt.
// Dialogs never include this.

#include <QColor>
#include <QString>
#include <string>
#include <utility>

#include "platform/Export.h"
#include "platform/ui/Control.h"
#include "platform/ui/DispatchObserver.h"
#include "platform/ui/Label.h"

class QWidget;

namespace ui::detail {

inline QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
inline std::string S(const QString& s) {
  return s.toStdString();
}

inline QColor ToQColor(TColor c) {
  return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}
inline TColor FromQColor(const QColor& c) {
  return (TColor(c.red()) << 16) | (TColor(c.green()) << 8) | TColor(c.blue());
}

inline Qt::Alignment ToQt(TAlign align) {
  switch (align) {
    case TAlign::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case TAlign::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// A caption as a plain label shows it: "&&" is one ampersand, a single "&"
// marks a mnemonic and is not shown.
QString PlainCaption(const std::string& caption);

// Handlers run inside a dispatch scope; a control destroyed while any
// handler runs has its widget deleted later, so that a handler may free the
// form whose button it serves.
class TDispatchScope {
 public:
  TDispatchScope();
  ~TDispatchScope();
  TDispatchScope(const TDispatchScope&) = delete;
  TDispatchScope& operator=(const TDispatchScope&) = delete;
};
// Exported for the robot in the test-support library.
ORDERDESK_API bool InDispatch();

// Runs a handler on a copy, so that the handler may destroy the control that
// holds it.
template <class F, class... A>
void Fire(const F& handler, A&&... args) {
  if (!handler) return;
  F copy = handler;
  TDispatchScope scope;
  copy(std::forward<A>(args)...);
}

// The control's widget as the Qt class its control made it, or null once Qt
// has destroyed it (a parent that died first). Every control follows one
// rule for a widget that is gone: a getter answers the empty value, a setter
// does nothing. Never null while the frame that made the control lives.
template <class W>
W* As(const TControl* control) {
  return static_cast<W*>(control->Widget());
}

// Marks the button that the Escape key presses in its form.
inline constexpr const char* kCancelProperty = "orderdesk.cancel";

void BindControl(QWidget* widget, TControl* control);
// The control bound to exactly this widget, or null (also once the control
// is gone).
ORDERDESK_API TControl* OwnControl(const QWidget* widget);
// The control of the widget or of its nearest ancestor that has one.
TControl* ControlOf(const QWidget* widget);
// Own visible flags and own enabled flags of the widget and its ancestors up
// to its window (not whether it is on screen now).
bool UsableInWindow(const QWidget* widget);
// Makes the window the active one, so that focus and shortcuts work with the
// offscreen platform too.
ORDERDESK_API void ActivateWindow(QWidget* window);

}  // namespace ui::detail
