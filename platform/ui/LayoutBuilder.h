#pragma once

#include <string>

#include "platform/ui/Frame.h"
#include "platform/ui/Layout.h"

namespace ui {

// Builds a dialog body one line per control: each control is made by the
// frame under its name, bound to its member and placed in its group, so the
// tree of a dialog reads in its code the way it shows on screen.
//
//   ui::TLayoutBuilder L(*this, lcMain);
//   L.Group(lgAcctQty, "lgAcctQty", L.Root(), ui::TLayoutDirection::Horizontal);
//   L.Item(liAcct, "liAcct", lgAcctQty, edtAcct, "edtAcct");    // captioned
//   L.Bare(liOK, "liOK", lgButton, btnOK, "btnOK");             // no caption
//
// Captions are texts of the current language: the frame's SetLanguage sets
// them, not the builder.
class TLayoutBuilder {
 public:
  // Makes the layout control (named `name`) and binds it to `lc`.
  TLayoutBuilder(TFrame& frame, TLayoutControl*& lc, const std::string& name = "lcMain");

  TLayoutControl& Layout() const { return *FLayout; }
  TLayoutGroup* Root() const { return FLayout->Root(); }

  // A group placed last in `parent`, bound to its member.
  TLayoutGroup* Group(TLayoutGroup*& member, const std::string& name, TLayoutGroup* parent,
                      TLayoutDirection dir = TLayoutDirection::Vertical);
  TLayoutGroup* Group(const std::string& name, TLayoutGroup* parent,
                      TLayoutDirection dir = TLayoutDirection::Vertical);

  // A control made by the frame and placed as a captioned item of `group`.
  template <class T, class... Args>
  TLayoutItem* Item(TLayoutItem*& item, const std::string& itemName, TLayoutGroup* group,
                    T*& control, const std::string& controlName, Args&&... args) {
    control = FFrame.Make<T>(controlName, std::forward<Args>(args)...);
    item = Place(itemName, group, control, true);
    return item;
  }
  template <class T, class... Args>
  TLayoutItem* Item(const std::string& itemName, TLayoutGroup* group, T*& control,
                    const std::string& controlName, Args&&... args) {
    control = FFrame.Make<T>(controlName, std::forward<Args>(args)...);
    return Place(itemName, group, control, true);
  }

  // The same with the caption hidden: labels, check boxes, buttons, grids.
  template <class T, class... Args>
  TLayoutItem* Bare(TLayoutItem*& item, const std::string& itemName, TLayoutGroup* group,
                    T*& control, const std::string& controlName, Args&&... args) {
    control = FFrame.Make<T>(controlName, std::forward<Args>(args)...);
    item = Place(itemName, group, control, false);
    return item;
  }
  template <class T, class... Args>
  TLayoutItem* Bare(const std::string& itemName, TLayoutGroup* group, T*& control,
                    const std::string& controlName, Args&&... args) {
    control = FFrame.Make<T>(controlName, std::forward<Args>(args)...);
    return Place(itemName, group, control, false);
  }

  // A row of two bare items (a name label and its value) in a horizontal
  // group of its own.
  template <class TName, class TValue>
  TLayoutGroup* Pair(TLayoutGroup*& row, const std::string& rowName, TLayoutGroup* parent,
                     const std::string& nameItem, TName*& name, const std::string& nameControl,
                     const std::string& valueItem, TValue*& value,
                     const std::string& valueControl) {
    Group(row, rowName, parent, TLayoutDirection::Horizontal);
    Bare(nameItem, row, name, nameControl);
    Bare(valueItem, row, value, valueControl);
    return row;
  }

 private:
  TLayoutItem* Place(const std::string& itemName, TLayoutGroup* group, TControl* control,
                     bool captioned);

  TFrame& FFrame;
  TLayoutControl* FLayout = nullptr;
};

}  // namespace ui
