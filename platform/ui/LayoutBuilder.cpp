/*
 * Implements the builder's non-template steps: the frame makes the layout control, and groups and
 * items are added to it. A null parent or group means the root group.
 */
#include "platform/ui/LayoutBuilder.h"

namespace ui {

TLayoutBuilder::TLayoutBuilder(TFrame& frame, TLayoutControl*& lc, const std::string& name)
    : FFrame(frame) {
  lc = FFrame.Make<TLayoutControl>(name);
  FLayout = lc;
}

TLayoutGroup* TLayoutBuilder::Group(TLayoutGroup*& member, const std::string& name,
                                    TLayoutGroup* parent, TLayoutDirection dir) {
  member = Group(name, parent, dir);
  return member;
}

TLayoutGroup* TLayoutBuilder::Group(const std::string& name, TLayoutGroup* parent,
                                    TLayoutDirection dir) {
  return FLayout->AddGroup(name, parent ? parent : Root(), dir);
}

TLayoutItem* TLayoutBuilder::Place(const std::string& itemName, TLayoutGroup* group,
                                   TControl* control, bool captioned) {
  TLayoutItem* item = FLayout->AddItem(itemName, group ? group : Root(), control);
  // Items are added with their caption shown, so a bare item hides it right after it is added.
  if (!captioned) item->SetCaptionVisible(false);
  return item;
}

}  // namespace ui
