#pragma once

#include <string>

#include "confirm/ChangeOrderFrame.h"

// What the fund and bond frames do alike to the change-order frame they
// derive from.
namespace fundbond {

// The order's quantity, price and fee rate as the dialog showed them. A value
// is written back only when the dialog's one moved away from it, so that an
// update the host makes to the order while the dialog is up is never
// reverted by a value the user did not touch.
struct TShownValues {
  double Quantity = 0;
  double Price = 0;
  double Fee = 0;
  static TShownValues Of(const TCustomOrder& order);
};

// An order value outside an editor's range shows corrected into the range.
// As long as the user leaves such an editor as it is, the order keeps its
// own value: nothing the user did not edit is cut to the editor's bounds.
class TRangeCorrection {
 public:
  // After the order's value (as the editor shows it) went into the editor.
  void Take(const ui::TSpinEdit& editor, double shownValue);
  // The editor still holds the correction the user never touched.
  bool Untouched(const ui::TSpinEdit& editor) const;

 private:
  bool FCorrected = false;
  double FShown = 0;
};

// A value editor of theirs: floating-point, right-aligned, 0 to 2 000 000 000,
// shown in the display format.
void SetUpValueEditor(ui::TSpinEdit& editor, const std::string& format);
// Hides the base rows they have no use for: the quantity (for a user of type
// 2 the whole account-and-quantity row), the price row, the order amount,
// the user reference and the no-confirm box.
void HideBaseRows(TChangeOrderFrame& frame);
// The expiry, IOWS level and time to send that the base frame offers for a
// change are not theirs to submit: they are shown greyed, so that nothing the
// user appears to edit is dropped without a word.
void GreyBaseEdits(TChangeOrderFrame& frame);
// A fee editor's state: read-only for a user of type 2, else by the fee mode
// of the order's instrument.
void ApplyFeeMode(ui::TSpinEdit& fee, const TCustomOrder* order);

}  // namespace fundbond
