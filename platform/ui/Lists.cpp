/*
 * Wraps a Qt combo box and a Qt list widget as controls that hold lists of strings. Each getter
 * and setter first looks up its widget; once Qt has destroyed it, a setter does nothing and a
 * getter answers the empty value. The combo box reports every change of the chosen index as
 * OnChange, while the list box reports only a mouse click on an item as OnClick.
 */
#include "platform/ui/Lists.h"

#include <QComboBox>
#include <QListWidget>
#include <type_traits>

#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

QComboBox* CB(const TControl* c) {
  return detail::As<QComboBox>(c);
}
QListWidget* LW(const TControl* c) {
  return detail::As<QListWidget>(c);
}

// Reads the item texts in order from either widget kind. A null widget gives an empty list.
template <class W>
std::vector<std::string> ItemTexts(const W* w) {
  std::vector<std::string> items;
  if (!w) return items;
  for (int i = 0; i < w->count(); ++i) {
    if constexpr (std::is_same_v<W, QComboBox>)
      items.push_back(detail::S(w->itemText(i)));
    else
      items.push_back(detail::S(w->item(i)->text()));
  }
  return items;
}

}  // namespace

TComboBox::TComboBox(QWidget* parent, const std::string& name)
    : TControl(new QComboBox(parent), name) {
  // Not editable, so Text is one of the items or empty.
  CB(this)->setEditable(false);
  QObject::connect(CB(this), &QComboBox::currentIndexChanged, Context(),
                   [this] { detail::Fire(OnChange); });
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  // Refilling the list keeps the chosen index when it still exists; Qt's
  // choosing of the first item added to an empty box is undone.
  QComboBox* box = CB(this);
  if (!box) return;
  // Example: with item 2 chosen and two new items, 2 is not below 2, so nothing is chosen and
  // OnChange fires once, after the blocker is gone. With -1 before, -1 is set again to undo Qt's
  // choice of item 0, and nothing fires.
  const int index = box->currentIndex();
  {
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& item : items) box->addItem(detail::Q(item));
    box->setCurrentIndex(index < box->count() ? index : -1);
  }
  if (box->currentIndex() != index) detail::Fire(OnChange);
}

void TComboBox::AddItem(const std::string& item) {
  QComboBox* box = CB(this);
  if (!box) return;
  // The blocker hides the index change Qt makes when the first item goes into an empty box.
  // Restoring the old index undoes it, so adding never fires OnChange.
  const int index = box->currentIndex();
  const QSignalBlocker block(box);
  box->addItem(detail::Q(item));
  box->setCurrentIndex(index);
}

void TComboBox::ClearItems() {
  // Unlike SetItems, the clear is not blocked, so a chosen item that goes fires OnChange through
  // the connection.
  if (QComboBox* box = CB(this)) box->clear();
}

std::vector<std::string> TComboBox::Items() const {
  return ItemTexts(CB(this));
}

int TComboBox::ItemCount() const {
  const QComboBox* box = CB(this);
  return box ? box->count() : 0;
}
int TComboBox::ItemIndex() const {
  const QComboBox* box = CB(this);
  return box ? box->currentIndex() : -1;
}

void TComboBox::SetItemIndex(int index) {
  // An out-of-range index chooses nothing. A change reaches OnChange through the connection.
  if (QComboBox* box = CB(this))
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

std::string TComboBox::Text() const {
  // ItemIndex answers -1 when the widget is gone, so the widget is non-null whenever currentText
  // is read.
  return ItemIndex() >= 0 ? detail::S(CB(this)->currentText()) : std::string();
}

TListBox::TListBox(QWidget* parent, const std::string& name)
    : TControl(new QListWidget(parent), name) {
  // itemClicked comes from a mouse click, so SetItems and SetItemIndex never fire OnClick.
  QObject::connect(LW(this), &QListWidget::itemClicked, Context(),
                   [this] { detail::Fire(OnClick); });
}

void TListBox::SetItems(const std::vector<std::string>& items) {
  QListWidget* list = LW(this);
  if (!list) return;
  list->clear();
  for (const std::string& item : items) list->addItem(detail::Q(item));
}

void TListBox::AddItem(const std::string& item) {
  if (QListWidget* list = LW(this)) list->addItem(detail::Q(item));
}
void TListBox::ClearItems() {
  if (QListWidget* list = LW(this)) list->clear();
}

std::vector<std::string> TListBox::Items() const {
  return ItemTexts(LW(this));
}

int TListBox::ItemCount() const {
  const QListWidget* list = LW(this);
  return list ? list->count() : 0;
}
int TListBox::ItemIndex() const {
  const QListWidget* list = LW(this);
  return list ? list->currentRow() : -1;
}
void TListBox::SetItemIndex(int index) {
  if (QListWidget* list = LW(this)) list->setCurrentRow(index);
}

}  // namespace ui
