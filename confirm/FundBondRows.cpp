#include "confirm/FundBondRows.h"

#include "confirm/TransactionFee.h"

namespace fundbond {

TShownValues TShownValues::Of(const TCustomOrder& order) {
  return {order.Quantity(), order.Price(), fee::Rate(order)};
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
