#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

#include "platform/ui/Edits.h"
#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

QLineEdit* LE(const TControl* c) {
  return static_cast<QLineEdit*>(c->Widget());
}
QPlainTextEdit* PE(const TControl* c) {
  return static_cast<QPlainTextEdit*>(c->Widget());
}
QComboBox* CB(const TControl* c) {
  return static_cast<QComboBox*>(c->Widget());
}

const char* const kMaxLengthProperty = "orderdesk.maxLength";
const char* const kButtonImageAction = "orderdesk.buttonImage";

// A named icon of the desktop's theme; the style's own picture where the
// theme has none (the offscreen platform of tests has no theme at all).
QIcon NamedIcon(const QString& name, const QStyle* style) {
  const QIcon fallback = style->standardIcon(QStyle::SP_FileDialogContentsView);
  return name.isEmpty() ? QIcon() : QIcon::fromTheme(name, fallback);
}

}  // namespace

// --- TTextEdit

TTextEdit::TTextEdit(QWidget* parent, const std::string& name)
    : TControl(new QLineEdit(parent), name) {
  QObject::connect(LE(this), &QLineEdit::textChanged, Context(),
                   [this] { detail::Fire(OnChange); });
}

std::string TTextEdit::Text() const {
  return detail::S(LE(this)->text());
}
void TTextEdit::SetText(const std::string& text) {
  LE(this)->setText(detail::Q(text));
}
bool TTextEdit::ReadOnly() const {
  return LE(this)->isReadOnly();
}
void TTextEdit::SetReadOnly(bool readOnly) {
  LE(this)->setReadOnly(readOnly);
}
void TTextEdit::SetTextHint(const std::string& hint) {
  LE(this)->setPlaceholderText(detail::Q(hint));
}
void TTextEdit::SetMaxLength(int length) {
  LE(this)->setMaxLength(length > 0 ? length : 32767);
}
void TTextEdit::SetPasswordMode(bool on) {
  LE(this)->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

// --- TMemo

TMemo::TMemo(QWidget* parent, const std::string& name)
    : TControl(new QPlainTextEdit(parent), name) {
  QObject::connect(PE(this), &QPlainTextEdit::textChanged, Context(), [this] {
    // The plain text editor has no length limit of its own.
    const int max = PE(this)->property(kMaxLengthProperty).toInt();
    const QString text = PE(this)->toPlainText();
    if (max > 0 && text.size() > max) {
      PE(this)->setPlainText(text.left(max));  // fires again, within the limit
      PE(this)->moveCursor(QTextCursor::End);
      return;
    }
    detail::Fire(OnChange);
  });
}

std::string TMemo::Text() const {
  return detail::S(PE(this)->toPlainText());
}
void TMemo::SetText(const std::string& text) {
  if (Text() != text) PE(this)->setPlainText(detail::Q(text));
}
bool TMemo::ReadOnly() const {
  return PE(this)->isReadOnly();
}
void TMemo::SetReadOnly(bool readOnly) {
  PE(this)->setReadOnly(readOnly);
}
void TMemo::SetMaxLength(int length) {
  PE(this)->setProperty(kMaxLengthProperty, length);
  if (length > 0 && PE(this)->toPlainText().size() > length)
    PE(this)->setPlainText(PE(this)->toPlainText().left(length));
}

// --- TPopupEdit

TPopupEdit::TPopupEdit(QWidget* parent, const std::string& name)
    : TControl(new QComboBox(parent), name) {
  QComboBox* box = CB(this);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  HookInnerWidget(box->lineEdit());
  QObject::connect(box, &QComboBox::editTextChanged, Context(), [this] {
    detail::Fire(OnHostChange);
    detail::Fire(OnChange);
  });
}

std::string TPopupEdit::Text() const {
  return detail::S(CB(this)->currentText());
}
void TPopupEdit::SetText(const std::string& text) {
  CB(this)->setEditText(detail::Q(text));
}
bool TPopupEdit::ReadOnly() const {
  return CB(this)->lineEdit()->isReadOnly();
}
void TPopupEdit::SetReadOnly(bool readOnly) {
  CB(this)->lineEdit()->setReadOnly(readOnly);
}

void TPopupEdit::SetItems(const std::vector<std::string>& items) {
  QComboBox* box = CB(this);
  const QString text = box->currentText();
  const QSignalBlocker block(box);  // the text stays; only the list changes
  box->clear();
  for (const std::string& item : items) box->addItem(detail::Q(item));
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

std::vector<std::string> TPopupEdit::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < CB(this)->count(); ++i) items.push_back(detail::S(CB(this)->itemText(i)));
  return items;
}

void TPopupEdit::SetButtonImage(const std::string& iconName) {
  QComboBox* box = CB(this);
  QLineEdit* line = box->lineEdit();
  QAction* button = line->findChild<QAction*>(kButtonImageAction, Qt::FindDirectChildrenOnly);
  const QIcon icon = NamedIcon(detail::Q(iconName), box->style());
  FButtonImage = iconName;
  if (icon.isNull()) {
    delete button;
    return;
  }
  if (!button) {
    // The picture sits at the drop-down end of the editor and opens the list,
    // as the drop-down arrow does.
    button = line->addAction(icon, QLineEdit::TrailingPosition);
    button->setObjectName(kButtonImageAction);
    QObject::connect(button, &QAction::triggered, Context(), [box] {
      if (box->isEnabled() && !box->lineEdit()->isReadOnly()) box->showPopup();
    });
  }
  button->setIcon(icon);
}

}  // namespace ui
