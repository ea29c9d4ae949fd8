/*
 * Shared set-up for the fund and bond change frames: a snapshot of the order's shown values, a
 * tracker for editors whose value was corrected into range, and helpers that configure value
 * editors and hide or grey rows of the base change-order frame. Take must run after the editor
 * received the order's value, and Untouched is asked before the edited value is written back.
 */
#include "confirm/FundBondRows.h"

#include "confirm/TransactionFee.h"
#include "platform/Numeric.h"

namespace fundbond {

TShownValues TShownValues::Of(const TCustomOrder& order) {
  return {order.Quantity(), order.Price(), fee::Rate(order)};
}

void TRangeCorrection::Take(const ui::TSpinEdit& editor, double shownValue) {
  // An editor whose minimum is not below its maximum counts as unbounded, so no value is ever
  // flagged as corrected there.
  const bool bounded = editor.MinValue() < editor.MaxValue();
  FCorrected = bounded && (num::Less(shownValue, editor.MinValue()) ||
                           num::Greater(shownValue, editor.MaxValue()));
  FShown = editor.Value();
}

bool TRangeCorrection::Untouched(const ui::TSpinEdit& editor) const {
  return FCorrected && num::SameValue(editor.Value(), FShown);
}

void SetUpValueEditor(ui::TSpinEdit& editor, const std::string& format) {
  editor.SetValueType(ui::TSpinValueType::Float);
  editor.SetAlignment(ui::TAlign::Right);
  editor.SetMinValue(0);
  editor.SetMaxValue(2000000000.0);
  editor.SetDisplayFormat(format);
}

void HideBaseRows(TChangeOrderFrame& frame) {
  if (fee::IsLockedForUser())
    frame.lgAcctQty->SetVisible(false);
  else
    frame.liQty->SetVisible(false);
  frame.lgPrice->SetVisible(false);
  frame.lgOrderAmountHint->SetVisible(false);
  frame.lgRefIDHint->SetVisible(false);
  frame.liNoConfirm->SetVisible(false);
}

void GreyBaseEdits(TChangeOrderFrame& frame) {
  frame.liExpire->SetEnabled(false);
  frame.liIOWSLevel->SetEnabled(false);
  frame.lgTimeToSend->SetEnabled(false);
}

void ApplyFeeMode(ui::TSpinEdit& fee, const TCustomOrder* order) {
  fee.SetReadOnly(fee::IsLockedForUser() || !fee::IsEditable(order));
}

}  // namespace fundbond
