// The fund order change frame: amount or units and the transaction fee in
// place of quantity and price.
#include "confirm/ChangeFundOrderFrame.h"

#include "confirm/FundBondRows.h"
#include "confirm/TransactionFee.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "platform/DisplayFormat.h"
#include "platform/Numeric.h"
#include "platform/ui/LayoutBuilder.h"

namespace {

// Side 0 is a subscription; any other side value is treated as a redemption.
bool IsSubscription(const TCustomOrder& order) {
  return order.Side() == 0;
}

}  // namespace

TChangeFundOrderFrame::TChangeFundOrderFrame() {
  ui::TLayoutBuilder L(*this, *lcMain);
  // The fund group goes straight after the price group and holds two rows: the amount or units
  // editor, then the fee editor.
  L.GroupAfter(lgFund, "lgFund", lgPrice);
  L.Item(liFundAmount, "liFundAmount", lgFund, edtFundAmount, "edtFundAmount");
  L.Item(liTransFee, "liTransFee", lgFund, edtTransFee, "edtTransFee");

  fundbond::HideBaseRows(*this);
  for (auto* row : {lgRemainQtyHint, lgTypeHint, lgTIFHint}) row->SetVisible(false);
  // The amount keeps up to seven decimals and the fee rate up to two.
  fundbond::SetUpValueEditor(*edtFundAmount, "#,##0.#######");
  fundbond::SetUpValueEditor(*edtTransFee, "#,##0.##");
  // A fee locked for the user stays read-only for every order this frame shows, whatever the
  // operator mode.
  if (fee::IsLockedForUser()) edtTransFee->SetReadOnly(true);

  edtFundAmount->OnChange = [this] { edtFundAmountPropertiesChange(); };
  edtFundAmount->OnKeyPress = [this](char& key) { edtFundAmountKeyPress(key); };
  edtTransFee->OnChange = [this] { edtTransFeePropertiesChange(); };
  // Enter moves from the amount to the fee and then to OK; edtFundAmountKeyPress can swallow Enter
  // before the chain sees it.
  FEnterChain.Set({edtFundAmount, edtTransFee}, btnOK);

  // The base frame captioned itself before these rows existed.
  SetLanguage(3);
}

TChangeFundOrderFrame::~TChangeFundOrderFrame() = default;

std::string TChangeFundOrderFrame::ClassName() const {
  return StaticClassName();
}

std::unique_ptr<TChangeOrderFrame> TChangeFundOrderFrame::NewInstance() const {
  return std::make_unique<TChangeFundOrderFrame>();
}

std::string TChangeFundOrderFrame::GetViewName() {
  return "FundView";
}

void TChangeFundOrderFrame::AssignOrderInfo(TCustomClientOrder* order) {
  TChangeOrderFrame::AssignOrderInfo(order);
  if (!order) return;
  fundbond::GreyBaseEdits(*this);
  lgOrderAmountHint->SetVisible(false);
  lblPrice->SetCaption(ResText("Res_TransactionFee") + ": ");
  FSubscription = IsSubscription(*order);
  FAsShown = fundbond::TShownValues::Of(*order);
  ShowSideTexts();
  // The editor takes whichever field carries the value: a subscription of 5,000 stored as quantity
  // 1 at price 5,000 shows 5,000, and a redemption of 120 units at price 1 shows 120.
  const double amount = FSubscription ? order->Price() : order->Quantity();
  edtFundAmount->SetValue(amount);
  // Records the amount as loaded, so that SubmitChange can later ask whether the user left this
  // editor untouched.
  FAmountRange.Take(*edtFundAmount, amount);
  edtTransFee->SetValue(FAsShown.Fee);
  FFeeRange.Take(*edtTransFee, FAsShown.Fee);

  const bool editable = !IsReadOnlyMode(FOrderOperatorMode);
  edtFundAmount->SetEnabled(editable);
  edtTransFee->SetEnabled(editable);

  // Fills the summary captions from the editors just loaded, before any key is typed.
  edtFundAmountPropertiesChange();
  edtTransFeePropertiesChange();
  lgRemainQtyHint->SetVisible(false);
  // The base frame shows the time-in-force row for every order it shows; a
  // fund order has none.
  lgTIFHint->SetVisible(false);
  CheckTransactionFeeMode();
  liNoConfirm->SetVisible(false);
}

void TChangeFundOrderFrame::ShowSideTexts() {
  const std::string amount = ResText(FSubscription ? "Res_FundAmount" : "Res_FundUnit");
  if (FMyOrder)
    lblSide->SetCaption(ResText(FSubscription ? "Res_FundSubscription" : "Res_FundRedemption"));
  lblQty->SetCaption(amount + ": ");
  liFundAmount->SetCaption(amount);
}

void TChangeFundOrderFrame::CheckTransactionFeeMode() {
  fundbond::ApplyFeeMode(*edtTransFee, FMyOrder);
}

void TChangeFundOrderFrame::edtFundAmountPropertiesChange() {
  lblQtyValue->SetCaption(dfmt::FormatFloat("#,##0.00#####", edtFundAmount->Value()));
}

void TChangeFundOrderFrame::edtTransFeePropertiesChange() {
  lblPriceValue->SetCaption(fee::RateText(edtTransFee->Value()) + "%");
}

void TChangeFundOrderFrame::edtFundAmountKeyPress(char& key) {
  if (key == 13 && num::SameValue(edtFundAmount->Value(), 0)) key = 0;
}

void TChangeFundOrderFrame::SubmitChange() {
  TCustomClientOrder* order = OrderToSubmit();
  if (!order) return;
  std::string account;
  if (!TakeOddLotAccount(account)) return;

  // Puts the values back in their stored shape. A subscription goes back as quantity 1 with the
  // amount as price, and a redemption as units with price 1.
  const double q = FSubscription ? 1 : edtFundAmount->Value();
  const double p = FSubscription ? edtFundAmount->Value() : 1;
  const double f = edtTransFee->Value();
  const bool amountKept = FAmountRange.Untouched(*edtFundAmount);
  // A field counts as unchanged when it equals the shown value, or when the editor that carries it
  // was left untouched. So an untouched redemption amount never rewrites the quantity, even if the
  // editor's value differs from the stored one.
  const bool sameQuantity = num::SameValue(q, FAsShown.Quantity) || (!FSubscription && amountKept);
  const bool samePrice = num::SameValue(p, FAsShown.Price) || (FSubscription && amountKept);
  const bool sameFee = num::SameValue(f, FAsShown.Fee) || FFeeRange.Untouched(*edtTransFee);

  // The caller owns the order: the frame lets go of it on either ending.
  const bool modal = !IsModelessChange();
  // Only a change with all three fields unchanged ends without writing. Any other mode, or any
  // changed field, writes the account for an odd-lot booking and only the fields that changed.
  if (FOrderOperatorMode == TOrderOperatorMode::oomChange && sameQuantity && samePrice && sameFee) {
    EndSubmission(false);
  } else {
    EndSubmission(true, [&](TCustomClientOrder& target) {
      if (FOrderOperatorMode == TOrderOperatorMode::oomBookOddLot) target.SetAccount(account);
      if (!sameQuantity) target.SetQuantity(q);
      if (!samePrice) target.SetPrice(p);
      // The fee rate is passed on every written submission, with a flag that says whether it
      // changed.
      fee::WriteRate(target, f, !sameFee);
    });
  }
  if (modal) FMyOrder = nullptr;
}

void TChangeFundOrderFrame::DisableEditor() {
  TChangeOrderFrame::DisableEditor();
  edtFundAmount->SetEnabled(false);
  edtTransFee->SetEnabled(false);
}

bool TChangeFundOrderFrame::SetLanguage(int language) {
  TChangeOrderFrame::SetLanguage(language);
  // The base frame is built before these rows and captions them first.
  if (!liTransFee) return true;
  const std::string feeCaption = ResText("Res_TransactionFee");
  lblPrice->SetCaption(feeCaption + ": ");
  liTransFee->SetCaption(feeCaption + "(%)");
  // Every text that follows the order's side, in the new language; the base
  // frame's own refresh must not leave its quantity or side texts here.
  ShowSideTexts();
  // Values are recaptioned only while an order is shown; without one, the editors hold no order's
  // figures.
  if (FMyOrder) {
    edtFundAmountPropertiesChange();
    edtTransFeePropertiesChange();
  }
  return true;
}
