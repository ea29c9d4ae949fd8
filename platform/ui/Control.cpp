/*
 * Ties each TControl to one Qt widget. The constructor stores a back pointer on the widget as a
 * property and installs a TControlHook as its event filter. The hook turns key presses into
 * OnKeyPress characters, commits pending edits on Enter, and on a real loss of focus calls
 * CommitEdit and then OnExit. Visibility and enabled state are kept as the control's own flags and
 * combined with holds set by the layout. TDispatchScope counts nested event dispatches, so that
 * destructors running inside a handler defer deleting widgets.
 */
#include "platform/ui/Control.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Form.h"
#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

// This widget property holds the raw TControl pointer that OwnControl reads back.
const char* const kControlProperty = "orderdesk.control";
// The nesting depth of TDispatchScope. The observer hears true on going from 0 to 1 and false on
// going back to 0.
int gDispatchDepth = 0;
detail::TDispatchObserver gDispatchObserver = nullptr;

// The character a key press stands for, as the key press handlers see it;
// 0 for keys they are not told about.
char KeyChar(const QKeyEvent& e) {
  // Return and Enter both give 13, Escape gives 27 and Backspace gives 8.
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    default:
      break;
  }
  const QString text = e.text();
  // Other keys count only when they type one printable ASCII character (32 to 126). Arrows or
  // accented letters give 0 and reach the widget untouched.
  if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127)
    return static_cast<char>(text[0].unicode());
  return 0;
}

}  // namespace

// Watches the control's widgets for key presses and focus loss.
class TControlHook : public QObject {
 public:
  explicit TControlHook(TControl* owner) : FOwner(owner) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) return KeyPress(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut) FocusOut(static_cast<QFocusEvent*>(event));
    return false;
  }

 private:
  bool KeyPress(QObject* watched, QKeyEvent* event) {
    // The replacement key is sent through this same filter. FResending lets it pass without firing
    // OnKeyPress again.
    if (FResending) return false;
    const char original = KeyChar(*event);
    if (original == 0) return false;
    TControl* owner = FOwner;
    // Enter commits the pending edit before the handler sees the key.
    if (original == 13) owner->CommitEdit();
    if (!owner->OnKeyPress) return false;
    char key = original;
    // These show whether the handler destroyed the widget or the hook, and in that case nothing
    // more is touched.
    QPointer<QObject> alive(watched);
    QPointer<TControlHook> self(this);
    detail::Fire(owner->OnKeyPress, key);
    // A handler that sets the key to 0 swallows it, and returning true keeps it from the widget.
    if (key == 0) return true;  // swallowed
    if (key == original || !alive || !self) return false;
    // The handler replaced the key: the widget gets the new one instead.
    QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), QString(QChar(key)));
    FResending = true;
    QCoreApplication::sendEvent(watched, &replaced);
    // Handling the resent event may itself destroy the hook.
    if (self) FResending = false;
    return true;
  }

  void FocusOut(QFocusEvent* event) {
    // Opening a drop-down or switching windows does not leave the control.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
      return;
    QWidget* widget = FOwner->Widget();
    QWidget* now = QApplication::focusWidget();
    // Focus moving into a widget inside the control does not count as leaving it.
    if (widget && now && (now == widget || widget->isAncestorOf(now))) return;
    TControl* owner = FOwner;
    QPointer<TControlHook> self(this);
    owner->CommitEdit();
    // OnExit runs only if the hook survived CommitEdit.
    if (self) detail::Fire(owner->OnExit);
  }

  TControl* FOwner;
  bool FResending = false;
};

struct TControl::Impl {
  QPointer<QWidget> Widget;
  std::unique_ptr<TControlHook> Hook;
};

namespace detail {

// Removes mnemonic markers: a single "&" is dropped and "&&" becomes "&". For example, "&Save &&
// Close" gives "Save & Close".
QString PlainCaption(const std::string& caption) {
  QString out;
  const QString in = Q(caption);
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == QLatin1Char('&')) {
      if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
        out += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

TDispatchScope::TDispatchScope() {
  // The post-increment means only the outermost scope notifies the observer.
  if (gDispatchDepth++ == 0 && gDispatchObserver) gDispatchObserver(true);
}
TDispatchScope::~TDispatchScope() {
  if (--gDispatchDepth == 0 && gDispatchObserver) gDispatchObserver(false);
}
void SetDispatchObserver(TDispatchObserver observer) {
  gDispatchObserver = observer;
}
bool InDispatch() {
  return gDispatchDepth > 0;
}

void BindControl(QWidget* widget, TControl* control) {
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

TControl* OwnControl(const QWidget* widget) {
  const QVariant v = widget->property(kControlProperty);
  return v.isValid() ? static_cast<TControl*>(v.value<void*>()) : nullptr;
}

// Returns the nearest control bound at or above the widget.
TControl* ControlOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (TControl* c = OwnControl(w)) return c;
  return nullptr;
}

// The walk checks the widget and each ancestor below the window. A hidden or explicitly disabled
// one makes the widget unusable, and the window's own state is not checked.
bool UsableInWindow(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (w->isWindow()) return true;
    if (w->isHidden() || w->testAttribute(Qt::WA_ForceDisabled)) return false;
  }
  return true;
}

void ActivateWindow(QWidget* window) {
  // A hidden window is not activated.
  if (!window || !window->isVisible()) return;
  window->activateWindow();
  QApplication::setActiveWindow(window);
}

}  // namespace detail

TControl::TControl(QWidget* widget, const std::string& name)
    : FCtl(std::make_unique<Impl>()), FName(name) {
  FCtl->Widget = widget;
  FCtl->Hook = std::make_unique<TControlHook>(this);
  widget->setObjectName(detail::Q(name));
  detail::BindControl(widget, this);
  widget->installEventFilter(FCtl->Hook.get());
}

TControl::~TControl() {
  QWidget* widget = FCtl->Widget;
  // Resetting the hook first means no lambda that captures this can run while the control is torn
  // down.
  FCtl->Hook.reset();  // ends every connection made with Context()
  if (!widget) return;
  // Cleared so that ControlOf and OwnControl no longer find this control through the widget.
  widget->setProperty(kControlProperty, QVariant());
  if (detail::InDispatch()) {
    // A handler of this control (or of a widget inside it) may still be on
    // the stack: let the event loop delete the widget.
    widget->hide();
    // Detaching removes the widget from its parent's children at once, while its deletion waits
    // for the event loop.
    widget->setParent(nullptr);
    widget->deleteLater();
  } else {
    delete widget;
  }
}

QWidget* TControl::Widget() const {
  return FCtl->Widget;
}
QObject* TControl::Context() const {
  return FCtl->Hook.get();
}

void TControl::HookInnerWidget(QWidget* inner) {
  inner->installEventFilter(FCtl->Hook.get());
}

void TControl::SetVisible(bool visible) {
  // FVisible keeps the requested state. SetVisible(true) while the layout holds the control hidden
  // leaves it hidden until SetHeldByLayout releases it.
  FVisible = visible;
  if (QWidget* w = Widget()) w->setVisible(visible && !FHeldHidden);
}

bool TControl::Enabled() const {
  // Reports the requested flag, so a control that the layout holds disabled still reads as
  // enabled.
  return Widget() && FEnabled;
}

void TControl::SetEnabled(bool enabled) {
  FEnabled = enabled;
  if (QWidget* w = Widget()) w->setEnabled(enabled && !FHeldDisabled);
}

void TControl::SetHeldByLayout(bool hidden, bool disabled) {
  QWidget* w = Widget();
  if (!w) return;
  // The widget is touched only when a hold actually changes, and it then combines with the
  // requested flag.
  if (hidden != FHeldHidden) {
    FHeldHidden = hidden;
    w->setVisible(FVisible && !hidden);
  }
  if (disabled != FHeldDisabled) {
    FHeldDisabled = disabled;
    w->setEnabled(FEnabled && !disabled);
  }
}

bool TControl::CanFocus() const {
  QWidget* w = Widget();
  // Needs the control's own flags plus every ancestor up to the window to be shown and not
  // disabled.
  return w && FVisible && Enabled() && detail::UsableInWindow(w);
}

void TControl::SetFocus() {
  QWidget* w = Widget();
  if (!w) return;
  // A visible window is made active first, and then the widget takes focus.
  detail::ActivateWindow(w->window());
  w->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const {
  QWidget* w = Widget();
  if (!w) return false;
  QWidget* focus = w->window()->focusWidget();
  return focus && (focus == w || w->isAncestorOf(focus));
}

bool TControl::TabStop() const {
  QWidget* w = Widget();
  // True for the Tab and Strong focus policies.
  return w && (w->focusPolicy() & Qt::TabFocus);
}

void TControl::SetTabStop(bool tabStop) {
  QWidget* w = Widget();
  if (!w) return;
  // Turning it off keeps click focus. A focus proxy gets the same policy, so Tab skips the inner
  // widget as well.
  w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  if (QWidget* proxy = w->focusProxy()) proxy->setFocusPolicy(w->focusPolicy());
}

std::string TControl::Hint() const {
  QWidget* w = Widget();
  return w ? detail::S(w->toolTip()) : std::string();
}

void TControl::SetHint(const std::string& hint) {
  if (QWidget* w = Widget()) w->setToolTip(detail::Q(hint));
}

int TControl::FontSize() const {
  QWidget* w = Widget();
  return w ? w->font().pointSize() : 0;
}

// The dialogs set their fonts and colours on every open: unchanged, they
// cost nothing (a new font or palette makes Qt re-style the widget tree).
void TControl::SetFontSize(int points) {
  QWidget* w = Widget();
  if (!w || points <= 0) return;
  // The call is skipped only when the size was already set on this widget and is equal. An
  // inherited font of the same size is still set, so the size stops following the parent.
  if ((w->font().resolveMask() & QFont::SizeResolved) && w->font().pointSize() == points) return;
  QFont f = w->font();
  f.setPointSize(points);
  w->setFont(f);
}

void TControl::SetFontColor(TColor color) {
  QWidget* w = Widget();
  if (!w) return;
  const QColor wanted = detail::ToQColor(color);
  const QPalette& now = w->palette();
  // The call is skipped only when the palette was set on this widget and all three text roles
  // already have the colour.
  if (w->testAttribute(Qt::WA_SetPalette) && now.color(QPalette::WindowText) == wanted &&
      now.color(QPalette::Text) == wanted && now.color(QPalette::ButtonText) == wanted)
    return;
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, detail::ToQColor(color));
  p.setColor(QPalette::Text, detail::ToQColor(color));
  p.setColor(QPalette::ButtonText, detail::ToQColor(color));
  w->setPalette(p);
}

TColor TControl::FontColor() const {
  QWidget* w = Widget();
  return w ? detail::FromQColor(w->palette().color(QPalette::WindowText)) : 0;
}

void TControl::SetBold(bool bold) {
  QWidget* w = Widget();
  if (!w) return;
  if ((w->font().resolveMask() & QFont::WeightResolved) && w->font().bold() == bold) return;
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

bool TControl::Bold() const {
  QWidget* w = Widget();
  return w && w->font().bold();
}

int TControl::Width() const {
  QWidget* w = Widget();
  return w ? w->width() : 0;
}

int TControl::Height() const {
  QWidget* w = Widget();
  return w ? w->height() : 0;
}

void TControl::SetWidth(int width) {
  // A fixed width sets both minimum and maximum, so layouts cannot stretch the control.
  if (QWidget* w = Widget()) w->setFixedWidth(width);
}

void TControl::SetHeight(int height) {
  if (QWidget* w = Widget()) w->setFixedHeight(height);
}

TForm* TControl::ParentForm() const {
  QWidget* w = Widget();
  if (!w) return nullptr;
  // The form is the control bound to the top-level window. The result is null when that control is
  // no TForm.
  TControl* top = detail::ControlOf(w->window());
  return dynamic_cast<TForm*>(top);
}

}  // namespace ui
