#pragma once

#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/ui/Control.h"

namespace ui {

// Fixed-list drop-down: the user can only choose one of the items.
class ORDERDESK_API TComboBox : public TControl {
 public:
  TComboBox(QWidget* parent, const std::string& name);
  void SetItems(const std::vector<std::string>& items);
  void AddItem(const std::string& item);
  void ClearItems();
  std::vector<std::string> Items() const;
  int ItemCount() const;
  int ItemIndex() const;         // -1 when none
  void SetItemIndex(int index);  // fires OnChange when it changes
  std::string Text() const;      // the chosen item, empty when none
  TNotifyEvent OnChange;
};

class ORDERDESK_API TListBox : public TControl {
 public:
  TListBox(QWidget* parent, const std::string& name);
  void SetItems(const std::vector<std::string>& items);
  void AddItem(const std::string& item);
  void ClearItems();
  std::vector<std::string> Items() const;
  int ItemCount() const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  TNotifyEvent OnClick;  // the user picked an item
};

}  // namespace ui
