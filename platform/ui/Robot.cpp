/*
 * Drives a showing form as a person would, for tests. Each action finds a control by name and
 * checks that it is usable. It then sends Qt test key or mouse events, and afterwards settles
 * deferred widget deletions. Every refusal throws TRobotError, naming the control and the form.
 */
#include "platform/ui/Robot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "platform/ui/QtSupport.h"
#include "platform/ui/Toolkit.h"

namespace ui {

namespace {

// Gives the quoted control name and form name used in every refusal message.
std::string Where(const TForm& form, const std::string& name) {
  return "\"" + name + "\" in form \"" + form.Name() + "\"";
}

[[noreturn]] void Refuse(const TForm& form, const std::string& name, const std::string& why) {
  throw TRobotError("cannot act on " + Where(form, name) + ": " + why);
}

// What a person sees: the control and everything around it shown and
// enabled, in a form that is showing.
void RequireUsable(const TForm& form, const TControl& control) {
  // Checks run in order: a form that is not showing, then a hidden control, then a disabled one. A
  // null widget counts as hidden. isVisibleTo and isEnabled also take in hidden or disabled
  // ancestors.
  const QWidget* w = control.Widget();
  if (!form.IsShowing()) Refuse(form, control.Name(), "the form is not showing");
  if (!w || !control.Visible() || !w->isVisibleTo(w->window()))
    Refuse(form, control.Name(), "it is hidden");
  if (!w->isEnabled()) Refuse(form, control.Name(), "it is disabled");
}

// Deleting widgets whose controls went while a handler ran, once no handler
// is on the stack any more.
void Settle() {
  // Inside a handler nothing is flushed, since the handler may still be on the stack. Outside one,
  // DeferredDelete events run now, so the test sees the widgets gone.
  if (!detail::InDispatch()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The widget that takes the keys of a control.
QWidget* KeyTarget(const TControl& control) {
  QWidget* w = control.Widget();
  // An editable combo box takes its keys in its line edit.
  if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit()) return box->lineEdit();
  return w;
}

void TypeText(QWidget* target, const QString& text) {
  for (QChar ch : text) {
    const char16_t u = ch.unicode();
    // ASCII characters go as key clicks. Others go as a key event with no known key, carrying the
    // character as its text, which the editor inserts.
    if (u < 128) {
      QTest::keyClick(target, char(u));
    } else {
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

void ClickButtonIndicator(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  // Clicking the centre of the indicator toggles the button as a user's click does. The rect is in
  // the button's own coordinates.
  const QRect r = button->style()->subElementRect(
      check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, r.center());
}

QWidget* FocusTarget(const TForm& form) {
  // Keys go to the form's focused widget, or to the form itself when nothing has focus.
  QWidget* focus = form.Widget()->focusWidget();
  return focus ? focus : form.Widget();
}

}  // namespace

// A null form means the active form.
TRobot::TRobot(TForm* form) : FForm(form ? form : TForm::ActiveForm()) {
  if (!FForm) throw TRobotError("no form is showing");
}

TForm& TRobot::Form() const {
  return *FForm;
}

TControl& TRobot::Find(const std::string& name) const {
  if (TFrame* frame = FForm->Frame())
    if (TControl* control = frame->FindControl(name)) return *control;
  // The fallback takes the first child widget bound to its own control of that name.
  for (QWidget* w : FForm->Widget()->findChildren<QWidget*>()) {
    TControl* control = detail::OwnControl(w);
    if (control && control->Name() == name) return *control;
  }
  throw TRobotError("form \"" + FForm->Name() + "\" has no control \"" + name + "\"");
}

void TRobot::Type(const std::string& name, const std::string& text) {
  TControl& control = Find(name);
  QWidget* target = KeyTarget(control);
  auto* line = qobject_cast<QLineEdit*>(target);
  auto* memo = qobject_cast<QPlainTextEdit*>(target);
  // The editor check comes before the usability check, so a hidden label is refused as not an
  // editor.
  if (!line && !memo) Refuse(*FForm, name, "it is not an editor");
  RequireUsable(*FForm, control);
  if (line ? line->isReadOnly() : memo->isReadOnly()) Refuse(*FForm, name, "it is read-only");
  control.SetFocus();
  // Key clicks insert at the cursor: the whole content is selected first.
  if (line)
    line->selectAll();
  else
    memo->selectAll();
  // With all the content selected, Delete clears it.
  if (text.empty())
    QTest::keyClick(target, Qt::Key_Delete);
  else
    TypeText(target, detail::Q(text));
  Settle();
}

void TRobot::Tick(const std::string& name) {
  TControl& control = Find(name);
  auto* button = qobject_cast<QAbstractButton*>(control.Widget());
  // Any checkable button passes: check box, radio or toggle button.
  if (!button || !button->isCheckable()) Refuse(*FForm, name, "it is not a check box");
  RequireUsable(*FForm, control);
  ClickButtonIndicator(button);
  Settle();
}

void TRobot::SetChecked(const std::string& name, bool checked) {
  TControl& control = Find(name);
  auto* button = qobject_cast<QAbstractButton*>(control.Widget());
  if (!button || !button->isCheckable()) Refuse(*FForm, name, "it is not a check box");
  // A click happens only when the state differs. Tick does the usability check. The second test
  // refuses, for example, unchecking a checked exclusive radio button, which a click leaves
  // checked.
  if (button->isChecked() != checked) Tick(name);
  if (button->isChecked() != checked) Refuse(*FForm, name, "the click did not change it");
}

void TRobot::Choose(const std::string& name, const std::string& item) {
  TControl& control = Find(name);
  RequireUsable(*FForm, control);
  const QString wanted = detail::Q(item);
  if (auto* box = qobject_cast<QComboBox*>(control.Widget())) {
    // An editable combo always has a line edit, so reading its read-only flag is sound here.
    if (box->isEditable() && box->lineEdit()->isReadOnly()) Refuse(*FForm, name, "it is read-only");
    const int index = box->findText(wanted, Qt::MatchExactly);
    if (index < 0) Refuse(*FForm, name, "it has no item \"" + item + "\"");
    control.SetFocus();
    // Picking from the drop-down: the chosen index changes once.
    box->setCurrentIndex(index);
    if (box->isEditable()) box->setEditText(wanted);
    emit box->activated(index);
  } else if (auto* list = qobject_cast<QListWidget*>(control.Widget())) {
    const QList<QListWidgetItem*> found = list->findItems(wanted, Qt::MatchExactly);
    if (found.isEmpty()) Refuse(*FForm, name, "it has no item \"" + item + "\"");
    // Scrolling first puts the item's rect inside the viewport. The click lands on the first exact
    // match.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(found.front()).center());
  } else {
    Refuse(*FForm, name, "it is not a list");
  }
  Settle();
}

void TRobot::PressEnter(const std::string& name) {
  TControl& control = Find(name);
  RequireUsable(*FForm, control);
  control.SetFocus();
  // Return goes to the key target, the line edit for an editable combo.
  QTest::keyClick(KeyTarget(control), Qt::Key_Return);
  Settle();
}

void TRobot::PressEscape() {
  // Activating first lets Escape reach the focus, also on the offscreen platform.
  detail::ActivateWindow(FForm->Widget());
  QTest::keyClick(FocusTarget(*FForm), Qt::Key_Escape);
  Settle();
}

void TRobot::PressKeys(const std::string& keyText, const std::string& name) {
  const QKeySequence keys =
      QKeySequence::fromString(detail::Q(keyText), QKeySequence::PortableText);
  // Only the first key of the sequence is sent. For example, "Ctrl+Return" gives Key_Return with
  // the Ctrl modifier.
  if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
    throw TRobotError("\"" + keyText + "\" is not a key");
  QWidget* target = nullptr;
  // An empty name sends the keys to whatever has focus in the form.
  if (name.empty()) {
    detail::ActivateWindow(FForm->Widget());
    target = FocusTarget(*FForm);
  } else {
    TControl& control = Find(name);
    RequireUsable(*FForm, control);
    control.SetFocus();
    target = KeyTarget(control);
  }
  QTest::keyClick(target, keys[0].key(), keys[0].keyboardModifiers());
  Settle();
}

void TRobot::Leave(const std::string& name) {
  TControl& control = Find(name);
  RequireUsable(*FForm, control);
  if (!control.Focused()) control.SetFocus();
  QWidget* w = control.Widget();
  // The next control in the tab order takes the focus, as with Tab.
  QWidget* next = w->nextInFocusChain();
  // The walk stops at the first widget that Tab would reach, or when it wraps back to w. It skips
  // other windows, w's own children, its focus proxy, and widgets that are hidden, disabled or
  // without tab focus.
  while (next && next != w) {
    if (next->window() == w->window() && !w->isAncestorOf(next) && next != w->focusProxy() &&
        next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
      break;
    next = next->nextInFocusChain();
  }
  // With no such widget, the focus is cleared, so the control still loses it.
  if (next && next != w)
    next->setFocus(Qt::TabFocusReason);
  else if (QWidget* focus = QApplication::focusWidget())
    focus->clearFocus();
  Settle();
}

void TRobot::Click(const std::string& name) {
  TControl& control = Find(name);
  // Checkable buttons go through Tick, so the click lands on the indicator. Other controls get a
  // plain click at the widget's centre.
  if (auto* button = qobject_cast<QAbstractButton*>(control.Widget());
      button && button->isCheckable())
    return Tick(name);
  RequireUsable(*FForm, control);
  QTest::mouseClick(control.Widget(), Qt::LeftButton);
  Settle();
}

}  // namespace ui
