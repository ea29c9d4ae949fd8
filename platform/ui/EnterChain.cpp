#include "platform/ui/EnterChain.h"

#include <algorithm>

namespace ui {

void TEnterChain::Set(std::vector<TControl*> fields, TButton* button) {
  // A chain set again gives the controls it leaves their own handlers back.
  for (auto& [field, own] : FOwn)
    if (std::find(fields.begin(), fields.end(), field) == fields.end()) field->OnKeyPress = own;
  FFields = std::move(fields);
  FButton = button;
  for (TControl* field : FFields) {
    if (!field) continue;
    // The control's own key handler keeps running first.
    auto known = FOwn.find(field);
    if (known == FOwn.end()) known = FOwn.emplace(field, field->OnKeyPress).first;
    TKeyPressEvent own = known->second;
    field->OnKeyPress = [this, field, own](char& key) {
      if (own) own(key);
      if (key != 13) return;
      key = 0;
      Advance(field);
    };
  }
}

void TEnterChain::Advance(TControl* from) {
  auto at = std::find(FFields.begin(), FFields.end(), from);
  if (at != FFields.end()) {
    for (auto next = at + 1; next != FFields.end(); ++next) {
      if (*next && (*next)->CanFocus()) {
        (*next)->SetFocus();
        return;
      }
    }
  }
  if (FButton && FButton->CanFocus()) {
    FButton->SetFocus();
    FButton->Click();
  }
}

}  // namespace ui
