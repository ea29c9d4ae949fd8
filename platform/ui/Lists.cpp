#include "platform/ui/Lists.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

QComboBox* CB(const TControl* c) {
  return static_cast<QComboBox*>(c->Widget());
}
QListWidget* LW(const TControl* c) {
  return static_cast<QListWidget*>(c->Widget());
}

}  // namespace

TComboBox::TComboBox(QWidget* parent, const std::string& name)
    : TControl(new QComboBox(parent), name) {
  CB(this)->setEditable(false);
  QObject::connect(CB(this), &QComboBox::currentIndexChanged, Context(),
                   [this] { detail::Fire(OnChange); });
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  // Refilling the list keeps the chosen index when it still exists; Qt's
  // choosing of the first item added to an empty box is undone.
  QComboBox* box = CB(this);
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
  const int index = box->currentIndex();
  const QSignalBlocker block(box);
  box->addItem(detail::Q(item));
  box->setCurrentIndex(index);
}

void TComboBox::ClearItems() {
  CB(this)->clear();
}

std::vector<std::string> TComboBox::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < CB(this)->count(); ++i) items.push_back(detail::S(CB(this)->itemText(i)));
  return items;
}

int TComboBox::ItemCount() const {
  return CB(this)->count();
}
int TComboBox::ItemIndex() const {
  return CB(this)->currentIndex();
}

void TComboBox::SetItemIndex(int index) {
  CB(this)->setCurrentIndex(index >= 0 && index < CB(this)->count() ? index : -1);
}

std::string TComboBox::Text() const {
  return ItemIndex() >= 0 ? detail::S(CB(this)->currentText()) : std::string();
}

TListBox::TListBox(QWidget* parent, const std::string& name)
    : TControl(new QListWidget(parent), name) {
  QObject::connect(LW(this), &QListWidget::itemClicked, Context(),
                   [this] { detail::Fire(OnClick); });
}

void TListBox::SetItems(const std::vector<std::string>& items) {
  LW(this)->clear();
  for (const std::string& item : items) LW(this)->addItem(detail::Q(item));
}

void TListBox::AddItem(const std::string& item) {
  LW(this)->addItem(detail::Q(item));
}
void TListBox::ClearItems() {
  LW(this)->clear();
}

std::vector<std::string> TListBox::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < LW(this)->count(); ++i) items.push_back(detail::S(LW(this)->item(i)->text()));
  return items;
}

int TListBox::ItemCount() const {
  return LW(this)->count();
}
int TListBox::ItemIndex() const {
  return LW(this)->currentRow();
}
void TListBox::SetItemIndex(int index) {
  LW(this)->setCurrentRow(index);
}

}  // namespace ui
