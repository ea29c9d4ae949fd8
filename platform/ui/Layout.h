#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Export.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace ui {

class TLayoutGroup;

// An item of the layout control: a caption and its control.
class ORDERDESK_API TLayoutItem {
 public:
  const std::string& Name() const { return FName; }
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void SetCaptionVisible(bool on);
  // Hiding an item hides its caption and its control.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);  // disables the control too
  TControl* Control() const { return FControl; }
  TLayoutGroup* Group() const { return FGroup; }
  // Visible and every enclosing group visible.
  bool ActuallyVisible() const;
  // Enabled and every enclosing group enabled.
  bool ActuallyEnabled() const;

 private:
  friend class TLayoutControl;
  friend class TLayoutGroup;
  TLayoutItem() = default;
  void Apply();
  std::string FName;
  TControl* FControl = nullptr;  // borrowed; owned by the frame
  TLayoutGroup* FGroup = nullptr;
  struct Impl;
  std::shared_ptr<Impl> FImpl;
};

enum class TLayoutDirection { Vertical, Horizontal };

class ORDERDESK_API TLayoutGroup {
 public:
  const std::string& Name() const { return FName; }
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // A group box with a frame and its caption shown.
  void SetShowBorder(bool on);
  // Left (the default) lets the children fill the width; Right or Center
  // keeps them at their natural width, pushed to that side.
  void SetAlignment(TAlign align);
  // One column of captioned fields: the captions of the group's items take
  // one width, so their controls start at one line. A row (a side-by-side
  // group) whose first item shows no caption takes that item, a check box
  // say, as its caption. Kept when captions, fonts or the scale change.
  void SetCaptionsAligned(bool on);
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  TLayoutDirection Direction() const;
  TLayoutGroup* Parent() const { return FParent; }
  bool ActuallyVisible() const;
  bool ActuallyEnabled() const;

 private:
  friend class TLayoutControl;
  friend class TLayoutItem;
  TLayoutGroup() = default;
  void RefreshBelow();
  void ReshowBelow();
  std::string FName;
  TLayoutGroup* FParent = nullptr;
  struct Impl;
  std::shared_ptr<Impl> FImpl;
};

// Layout control: nested groups of captioned items, top to bottom or side by
// side. Its content size comes from the widgets' size hints.
class ORDERDESK_API TLayoutControl : public TControl {
 public:
  TLayoutControl(QWidget* parent, const std::string& name);
  ~TLayoutControl() override;
  TLayoutGroup* Root();
  TLayoutGroup* AddGroup(const std::string& name, TLayoutGroup* parent, TLayoutDirection dir);
  // Appends an item for the control to the group.
  TLayoutItem* AddItem(const std::string& name, TLayoutGroup* group, TControl* control,
                       const std::string& caption = {});
  // Moves an item to a place (index) in a group.
  void MoveItem(TLayoutItem* item, TLayoutGroup* group, int index);
  // Moves a group right behind another group (in that group's parent): a
  // derived dialog puts its own rows into the place they belong.
  void MoveGroupAfter(TLayoutGroup* group, TLayoutGroup* sibling);
  TLayoutItem* FindItem(const std::string& name) const;
  TLayoutGroup* FindGroup(const std::string& name) const;
  // Every item in layout order (depth first, top to bottom, left to right).
  std::vector<TLayoutItem*> Items() const;
  int ContentHeight() const;
  int ContentWidth() const;

 private:
  std::pair<int, int> ContentSize() const;
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace ui
