#include "platform/ui/Buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/Frame.h"
#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

QAbstractButton* B(const TControl* c) {
  return detail::As<QAbstractButton>(c);
}

std::string ButtonCaption(const TControl* c) {
  const QAbstractButton* b = B(c);
  return b ? detail::S(b->text()) : std::string();
}

void SetButtonCaption(const TControl* c, const std::string& caption) {
  QAbstractButton* b = B(c);
  const QString text = detail::Q(caption);
  if (b && b->text() != text) b->setText(text);
}

bool ButtonChecked(const TControl* c) {
  const QAbstractButton* b = B(c);
  return b && b->isChecked();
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

// The widget whose radio groups a radio button joins: its frame's, or its
// window's when it sits in no frame.
QWidget* RadioScope(QWidget* button) {
  for (QWidget* w = button->parentWidget(); w; w = w->parentWidget())
    if (dynamic_cast<TFrame*>(detail::OwnControl(w))) return w;
  return button->window();
}

QButtonGroup* NamedGroup(QWidget* scope, const QString& name) {
  const QString objectName = QStringLiteral("orderdesk.radioGroup.") + name;
  for (QButtonGroup* group :
       scope->findChildren<QButtonGroup*>(objectName, Qt::FindDirectChildrenOnly))
    return group;
  auto* group = new QButtonGroup(scope);
  group->setObjectName(objectName);
  return group;
}

}  // namespace

TButton::TButton(QWidget* parent, const std::string& name)
    : TControl(new TEnterButton(parent), name) {
  auto* button = detail::As<QPushButton>(this);
  // Enter belongs to the focused control and the default button only.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, Context(), [this] { detail::Fire(OnClick); });
}

std::string TButton::Caption() const {
  return ButtonCaption(this);
}
void TButton::SetCaption(const std::string& caption) {
  SetButtonCaption(this, caption);
}

void TButton::SetCancel(bool on) {
  if (QAbstractButton* b = B(this)) b->setProperty(detail::kCancelProperty, on);
}

void TButton::SetDefault(bool on) {
  if (auto* b = detail::As<QPushButton>(this)) b->setDefault(on);
}

bool TButton::IsDefault() const {
  return static_cast<QPushButton*>(B(this))->isDefault();
}

void TButton::Click() {
  if (CanFocus()) B(this)->click();  // CanFocus: the widget is there
}

TCheckBox::TCheckBox(QWidget* parent, const std::string& name)
    : TControl(new QCheckBox(parent), name) {
  WireToggle(B(this), Context(), OnClick, OnChange);
}

std::string TCheckBox::Caption() const {
  return ButtonCaption(this);
}
void TCheckBox::SetCaption(const std::string& caption) {
  SetButtonCaption(this, caption);
}
bool TCheckBox::Checked() const {
  return ButtonChecked(this);
}
void TCheckBox::SetChecked(bool checked) {
  if (QAbstractButton* b = B(this)) b->setChecked(checked);
}

TRadioButton::TRadioButton(QWidget* parent, const std::string& name)
    : TControl(new QRadioButton(parent), name) {
  WireToggle(B(this), Context(), OnClick, OnChange);
}

std::string TRadioButton::Caption() const {
  return ButtonCaption(this);
}
void TRadioButton::SetCaption(const std::string& caption) {
  SetButtonCaption(this, caption);
}
bool TRadioButton::Checked() const {
  return ButtonChecked(this);
}
void TRadioButton::SetChecked(bool checked) {
  QAbstractButton* button = B(this);
  if (!button) return;
  if (checked || !button->isChecked()) return button->setChecked(checked);
  // Qt keeps the checked button of an exclusive group checked; code may
  // clear it (a dialog that starts with no choice made).
  QButtonGroup* group = button->group();
  const bool autoExclusive = button->autoExclusive();
  if (group) group->setExclusive(false);
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(autoExclusive);
  if (group) group->setExclusive(true);
}

void TRadioButton::SetGroupName(const std::string& group) {
  QAbstractButton* button = B(this);
  if (!button) return;
  if (QButtonGroup* old = button->group()) old->removeButton(button);
  FGroupName = group;
  button->setAutoExclusive(group.empty());
  if (!group.empty()) NamedGroup(RadioScope(button), detail::Q(group))->addButton(button);
}

}  // namespace ui
