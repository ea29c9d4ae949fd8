#pragma once

#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/Control.h"

namespace ui {

// The Enter key walks a fixed chain of fields: Enter in one moves the focus
// to the next field of the chain that can take it (hidden or disabled ones
// are passed over), and Enter in the last one, or when none further can take
// the focus, presses the chain's button as a click would. An edit the user
// typed is committed before the focus moves. A key handler the control had
// before still runs first; setting the key to 0 there stops the chain.
class TEnterChain {
 public:
  TEnterChain() = default;
  TEnterChain(const TEnterChain&) = delete;
  TEnterChain& operator=(const TEnterChain&) = delete;

  // Sets (or replaces) the chain. The controls and the button are borrowed:
  // the frame that owns them owns the chain too.
  void Set(std::vector<TControl*> fields, TButton* button);
  const std::vector<TControl*>& Fields() const { return FFields; }
  TButton* Button() const { return FButton; }
  // Enter in `from`: the focus to the next field that can take it, or the
  // button pressed.
  void Advance(TControl* from);

 private:
  std::vector<TControl*> FFields;
  TButton* FButton = nullptr;
};

}  // namespace ui
