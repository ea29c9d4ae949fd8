/*
 * Implements three text controls over Qt widgets: a single-line editor, a multi-line memo with a
 * length cap of its own, and an editable combo box used as a popup editor with an optional picture
 * button. Each constructor wires the widget's change signal to the control's events. Getters and
 * setters look the widget up on each call and do nothing when it is absent. The memo keeps its
 * limit in a dynamic property that its change handler reads, and the popup editor keeps one named
 * action on its line editor for the picture.
 */
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

#include "platform/ui/Edits.h"
#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

using detail::As;

// TMemo keeps its length limit under this dynamic property; 0 or an absent property means
// unlimited.
const char* const kMaxLengthProperty = "orderdesk.maxLength";
// The popup editor's trailing action carries this object name so later calls can find it again.
const char* const kButtonImageAction = "orderdesk.buttonImage";

// A named icon of the desktop's theme; the style's own picture where the
// theme has none (the offscreen platform of tests has no theme at all).
// Looked up and decoded once per process: every change window shows the same
// picture.
QIcon NamedIcon(const QString& name, const QStyle* style) {
  // An empty name gives a null icon, and SetButtonImage then removes its button.
  if (name.isEmpty()) return QIcon();
  // The cache is keyed by name for the life of the process, and the fallback is fixed at the first
  // lookup from the style passed then.
  static QHash<QString, QIcon> loaded;
  auto it = loaded.find(name);
  if (it == loaded.end()) {
    const QIcon fallback = style->standardIcon(QStyle::SP_FileDialogContentsView);
    // fromTheme returns the fallback when the theme lacks the name, so a missing theme icon still
    // gives the style's picture.
    it = loaded.insert(name, QIcon::fromTheme(name, fallback));
  }
  return *it;
}

}  // namespace

// --- TTextEdit

TTextEdit::TTextEdit(QWidget* parent, const std::string& name)
    : TControl(new QLineEdit(parent), name) {
  // textChanged fires for program and user changes alike, so SetText fires OnChange as well.
  QObject::connect(As<QLineEdit>(this), &QLineEdit::textChanged, Context(),
                   [this] { detail::Fire(OnChange); });
}

std::string TTextEdit::Text() const {
  const QLineEdit* w = As<QLineEdit>(this);
  return w ? detail::S(w->text()) : std::string();
}
void TTextEdit::SetText(const std::string& text) {
  if (QLineEdit* w = As<QLineEdit>(this)) w->setText(detail::Q(text));
}
bool TTextEdit::ReadOnly() const {
  const QLineEdit* w = As<QLineEdit>(this);
  return w && w->isReadOnly();
}
void TTextEdit::SetReadOnly(bool readOnly) {
  if (QLineEdit* w = As<QLineEdit>(this)) w->setReadOnly(readOnly);
}
void TTextEdit::SetTextHint(const std::string& hint) {
  if (QLineEdit* w = As<QLineEdit>(this)) w->setPlaceholderText(detail::Q(hint));
}
void TTextEdit::SetMaxLength(int length) {
  // Zero or a negative length restores 32767, the line editor's default maximum.
  if (QLineEdit* w = As<QLineEdit>(this)) w->setMaxLength(length > 0 ? length : 32767);
}
void TTextEdit::SetPasswordMode(bool on) {
  if (QLineEdit* w = As<QLineEdit>(this))
    w->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

// --- TMemo

TMemo::TMemo(QWidget* parent, const std::string& name)
    : TControl(new QPlainTextEdit(parent), name) {
  QObject::connect(As<QPlainTextEdit>(this), &QPlainTextEdit::textChanged, Context(), [this] {
    // The plain text editor has no length limit of its own.
    QPlainTextEdit* w = As<QPlainTextEdit>(this);
    // A missing property reads as 0, which means no limit.
    const int max = w->property(kMaxLengthProperty).toInt();
    const QString text = w->toPlainText();
    if (max > 0 && text.size() > max) {
      // Truncating emits textChanged again, and that second run, now within the limit, fires
      // OnChange; returning here makes OnChange fire once.
      w->setPlainText(text.left(max));  // fires again, within the limit
      // Puts the cursor at the end of the kept text so typing continues there.
      w->moveCursor(QTextCursor::End);
      return;
    }
    detail::Fire(OnChange);
  });
}

std::string TMemo::Text() const {
  const QPlainTextEdit* w = As<QPlainTextEdit>(this);
  return w ? detail::S(w->toPlainText()) : std::string();
}
void TMemo::SetText(const std::string& text) {
  QPlainTextEdit* w = As<QPlainTextEdit>(this);
  // An equal text is not set again, so no textChanged or OnChange fires and the cursor stays where
  // it is.
  if (w && Text() != text) w->setPlainText(detail::Q(text));
}
bool TMemo::ReadOnly() const {
  const QPlainTextEdit* w = As<QPlainTextEdit>(this);
  return w && w->isReadOnly();
}
void TMemo::SetReadOnly(bool readOnly) {
  if (QPlainTextEdit* w = As<QPlainTextEdit>(this)) w->setReadOnly(readOnly);
}
void TMemo::SetMaxLength(int length) {
  QPlainTextEdit* w = As<QPlainTextEdit>(this);
  if (!w) return;
  // The limit is stored before truncating so the change handler that setPlainText triggers already
  // sees it.
  w->setProperty(kMaxLengthProperty, length);
  // Example: a limit of 5 on "abcdefg" keeps "abcde"; a limit of 0 stores no limit and truncates
  // nothing.
  if (length > 0 && w->toPlainText().size() > length)
    w->setPlainText(w->toPlainText().left(length));
}

// --- TPopupEdit

TPopupEdit::TPopupEdit(QWidget* parent, const std::string& name)
    : TControl(new QComboBox(parent), name) {
  QComboBox* box = As<QComboBox>(this);
  box->setEditable(true);
  // NoInsert keeps Enter from adding the typed text to the list as a new item.
  box->setInsertPolicy(QComboBox::NoInsert);
  HookInnerWidget(box->lineEdit());
  // Every change of the edit text fires OnHostChange before OnChange.
  QObject::connect(box, &QComboBox::editTextChanged, Context(), [this] {
    detail::Fire(OnHostChange);
    detail::Fire(OnChange);
  });
  // activated fires only when the user picks from the list, not on changes made by the program.
  QObject::connect(box, &QComboBox::activated, Context(), [this] { detail::Fire(OnHostPick); });
}

std::string TPopupEdit::Text() const {
  const QComboBox* box = As<QComboBox>(this);
  return box ? detail::S(box->currentText()) : std::string();
}
void TPopupEdit::SetText(const std::string& text) {
  if (QComboBox* box = As<QComboBox>(this)) box->setEditText(detail::Q(text));
}
bool TPopupEdit::ReadOnly() const {
  const QComboBox* box = As<QComboBox>(this);
  return box && box->lineEdit()->isReadOnly();
}
void TPopupEdit::SetReadOnly(bool readOnly) {
  if (QComboBox* box = As<QComboBox>(this)) box->lineEdit()->setReadOnly(readOnly);
}

void TPopupEdit::SetItems(const std::vector<std::string>& items) {
  QComboBox* box = As<QComboBox>(this);
  if (!box) return;
  // The text is saved because clearing the list and resetting the index would empty the editor;
  // the blocker keeps the refill from firing change events.
  const QString text = box->currentText();
  const QSignalBlocker block(box);  // the text stays; only the list changes
  box->clear();
  for (const std::string& item : items) box->addItem(detail::Q(item));
  // No item is selected, so the list does not put its first entry into the editor.
  box->setCurrentIndex(-1);
  box->setEditText(text);
}

std::vector<std::string> TPopupEdit::Items() const {
  std::vector<std::string> items;
  if (const QComboBox* box = As<QComboBox>(this))
    for (int i = 0; i < box->count(); ++i) items.push_back(detail::S(box->itemText(i)));
  return items;
}

void TPopupEdit::SetButtonImage(const std::string& iconName) {
  QComboBox* box = As<QComboBox>(this);
  if (!box) return;
  QLineEdit* line = box->lineEdit();
  // Only a direct child with that object name counts as the picture button.
  QAction* button = line->findChild<QAction*>(kButtonImageAction, Qt::FindDirectChildrenOnly);
  // Refilled on every open: the same picture again changes nothing.
  if (iconName == FButtonImage && (button != nullptr) == !iconName.empty()) return;
  const QIcon icon = NamedIcon(detail::Q(iconName), box->style());
  FButtonImage = iconName;
  // A null icon removes any existing button; deleting a null pointer does nothing.
  if (icon.isNull()) {
    delete button;
    return;
  }
  if (!button) {
    // The picture sits at the drop-down end of the editor and opens the list,
    // as the drop-down arrow does.
    button = line->addAction(icon, QLineEdit::TrailingPosition);
    button->setObjectName(kButtonImageAction);
    // The click opens the list only while the box is enabled and its editor is writable.
    QObject::connect(button, &QAction::triggered, Context(), [box] {
      if (box->isEnabled() && !box->lineEdit()->isReadOnly()) box->showPopup();
    });
  }
  // An existing button only has its icon replaced, so its single connection stays.
  button->setIcon(icon);
}

}  // namespace ui
