#include "platform/ui/Buttons.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

QAbstractButton* B(const TControl* c) {
  return static_cast<QAbstractButton*>(c->Widget());
}

// Check boxes and radio buttons: clicked comes from the user only, toggled
// from any change.
void WireToggle(QAbstractButton* button, QObject* context, TNotifyEvent& onClick,
                TNotifyEvent& onChange) {
  QObject::connect(button, &QAbstractButton::clicked, context,
                   [&onClick] { detail::Fire(onClick); });
  QObject::connect(button, &QAbstractButton::toggled, context,
                   [&onChange] { detail::Fire(onChange); });
}

// A focused button is pressed by Enter as by Space, as users of desktop
// dialogs expect (the Enter chain of a dialog ends on its OK button).
class TEnterButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
      event->accept();
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

}  // namespace

TButton::TButton(QWidget* parent, const std::string& name)
    : TControl(new TEnterButton(parent), name) {
  auto* button = static_cast<QPushButton*>(Widget());
  // Enter belongs to the focused control and the default button only.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, Context(), [this] { detail::Fire(OnClick); });
}

std::string TButton::Caption() const {
  return detail::S(B(this)->text());
}
void TButton::SetCaption(const std::string& caption) {
  B(this)->setText(detail::Q(caption));
}

void TButton::SetCancel(bool on) {
  B(this)->setProperty(detail::kCancelProperty, on);
}

void TButton::SetDefault(bool on) {
  static_cast<QPushButton*>(B(this))->setDefault(on);
}

void TButton::Click() {
  if (CanFocus()) B(this)->click();
}

TCheckBox::TCheckBox(QWidget* parent, const std::string& name)
    : TControl(new QCheckBox(parent), name) {
  WireToggle(B(this), Context(), OnClick, OnChange);
}

std::string TCheckBox::Caption() const {
  return detail::S(B(this)->text());
}
void TCheckBox::SetCaption(const std::string& caption) {
  B(this)->setText(detail::Q(caption));
}
bool TCheckBox::Checked() const {
  return B(this)->isChecked();
}
void TCheckBox::SetChecked(bool checked) {
  B(this)->setChecked(checked);
}

TRadioButton::TRadioButton(QWidget* parent, const std::string& name)
    : TControl(new QRadioButton(parent), name) {
  WireToggle(B(this), Context(), OnClick, OnChange);
}

std::string TRadioButton::Caption() const {
  return detail::S(B(this)->text());
}
void TRadioButton::SetCaption(const std::string& caption) {
  B(this)->setText(detail::Q(caption));
}
bool TRadioButton::Checked() const {
  return B(this)->isChecked();
}
void TRadioButton::SetChecked(bool checked) {
  B(this)->setChecked(checked);
}

}  // namespace ui
