#include "platform/ui/EnterChain.h"

#include <algorithm>

namespace ui {

namespace {

// The key handler the chain installs; recognisable, so that a chain set again
// keeps the control's own handler and not its earlier chain handler.
struct TChainKey {
  TEnterChain* Chain;
  TControl* Field;
  TKeyPressEvent Own;
  void operator()(char& key) const {
    if (Own) Own(key);
    if (key != 13) return;
    key = 0;
    Chain->Advance(Field);
  }
};

}  // namespace

void TEnterChain::Set(std::vector<TControl*> fields, TButton* button) {
  // A control the chain leaves gets its own handler back.
  for (TControl* field : FFields) {
    if (!field || std::find(fields.begin(), fields.end(), field) != fields.end()) continue;
    if (auto* mine = field->OnKeyPress.target<TChainKey>()) field->OnKeyPress = mine->Own;
  }
  FFields = std::move(fields);
  FButton = button;
  for (TControl* field : FFields) {
    if (!field) continue;
    // The control's own key handler keeps running first.
    TKeyPressEvent own = field->OnKeyPress;
    if (auto* mine = own.target<TChainKey>()) own = mine->Own;
    field->OnKeyPress = TChainKey{this, field, std::move(own)};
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
