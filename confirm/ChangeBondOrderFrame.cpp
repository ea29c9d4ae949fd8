// The bond order change frame: price rate, par value and transaction fee in
// place of quantity and price, with accrued interest and amounts.
#include "confirm/ChangeBondOrderFrame.h"

#include <algorithm>

#include "confirm/FundBondRows.h"
#include "confirm/TransactionFee.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/SymbolInfo.h"
#include "platform/DateTime.h"
#include "platform/Numeric.h"
#include "platform/Text.h"
#include "platform/ui/LayoutBuilder.h"

namespace {

// Keys typed within this many milliseconds belong to an edit still going on.
constexpr std::uint64_t kTypingWindowMs = 300;

std::string FormatAmount(double value) {
  return TCustomFormatter::GetInstance()->FormatValue(value, FormatKind::Amount, "", true, 0);
}

std::string FormatPar(double value) {
  return TCustomFormatter::GetInstance()->FormatNumber(value, -1, false);
}

// The par grid an instrument sets: its minimum and its step when the record
// is filled; a step of 0 or less gives no grid, never a division by it.
bond::TParGrid InstrumentGrid(const TCustomAttrData* record) {
  if (!symbol::IsAvailable(record)) return {0, 1};
  return {record->GetRecordFloat(SymbolField::MinimumParValue),
          std::max(record->GetRecordFloat(SymbolField::ParValueStep), 0.0)};
}

}  // namespace

TChangeBondOrderFrame::TChangeBondOrderFrame() {
  ui::TLayoutBuilder L(*this, *lcMain);
  L.GroupAfter(lgBond, "lgBond", lgPrice);
  L.Item(liPriceRate, "liPriceRate", lgBond, edtPriceRate, "edtPriceRate");
  L.Item(liParValue, "liParValue", lgBond, edtParValue, "edtParValue");
  L.Item(liTransFee, "liTransFee", lgBond, edtTransFee, "edtTransFee");

  fundbond::HideBaseRows(*this);
  fundbond::SetUpValueEditor(*edtPriceRate, "#,##0.#######");
  fundbond::SetUpValueEditor(*edtParValue, "#,##0.#######");
  fundbond::SetUpValueEditor(*edtTransFee, "#,##0.##");
  if (fee::IsLockedForUser()) edtTransFee->SetReadOnly(true);

  edtPriceRate->OnChange = [this] { edtPriceRatePropertiesChange(); };
  edtPriceRate->OnKeyPress = [this](char& key) { edtPriceRateKeyPress(key); };
  edtParValue->OnChange = [this] { edtParValuePropertiesChange(); };
  edtParValue->OnKeyPress = [this](char& key) { edtParValueKeyPress(key); };
  edtParValue->OnExit = [this] { edtParValueExit(); };
  edtTransFee->OnChange = [this] { edtTransFeePropertiesChange(); };
  FEnterChain.Set({edtPriceRate, edtParValue, edtTransFee}, btnOK);

  // The base frame captioned itself before these rows existed.
  SetLanguage(3);
}

TChangeBondOrderFrame::~TChangeBondOrderFrame() = default;

std::string TChangeBondOrderFrame::ClassName() const {
  return StaticClassName();
}

std::unique_ptr<TChangeOrderFrame> TChangeBondOrderFrame::NewInstance() const {
  return std::make_unique<TChangeBondOrderFrame>();
}

std::string TChangeBondOrderFrame::GetViewName() {
  return "BondView";
}

void TChangeBondOrderFrame::AssignOrderInfo(TCustomClientOrder* order) {
  TChangeOrderFrame::AssignOrderInfo(order);
  if (!order) return;
  fundbond::GreyBaseEdits(*this);
  lgOrderAmountHint->SetVisible(false);
  const std::string& sym = order->Symbol();
  FAsShown = fundbond::TShownValues::Of(*order);

  // The grid goes in before the value, which snaps to it.
  FParGrid = InstrumentGrid(symbol::Record(sym));
  edtParValue->SetMinValue(std::max(FParGrid.Minimum, 0.0));
  edtParValue->SetIncrement(FParGrid.Step > 0 ? FParGrid.Step : 1);

  const double shownRate = symbol::PriceToDisplay(sym, order->Price());
  edtPriceRate->SetValue(shownRate);
  FRateRange.Take(*edtPriceRate, shownRate);
  // A new order is not being typed; and the value is written afresh, so its
  // change (and snapping) runs even when the editor held the same number.
  FEditingParValue = false;
  edtParValue->Clear();
  edtParValue->SetValue(order->Quantity());
  FParRange.Take(*edtParValue, order->Quantity());
  edtTransFee->SetValue(FAsShown.Fee);
  FFeeRange.Take(*edtTransFee, FAsShown.Fee);

  ShowParValue();
  edtPriceRatePropertiesChange();
  edtTransFeePropertiesChange();
  UpdateAccruedInterest();
  UpdateGrossAmount();

  for (auto* row : {lgGainPrice, lgLossPrice, lgTIFHint}) row->SetVisible(true);
  for (auto* item : {liTIF, liTIFValue}) item->SetVisible(true);
  lblTIFValue->SetVisible(true);
  lblTIF->SetVisible(true);

  const bool editable = !IsReadOnlyMode(FOrderOperatorMode);
  for (auto* editor : {edtPriceRate, edtParValue, edtTransFee}) editor->SetEnabled(editable);

  lgRemainQtyHint->SetVisible(false);
  lblType->SetCaption(ResText("Res_TransactionFee") + ": ");
  CheckTransactionFeeMode();
  liNoConfirm->SetVisible(false);
}

void TChangeBondOrderFrame::CheckTransactionFeeMode() {
  fundbond::ApplyFeeMode(*edtTransFee, FMyOrder);
}

std::string TChangeBondOrderFrame::GetCurrency() {
  const std::string shown = edtCurrency->Text();
  return shown.empty() ? shown : CurrencyName(shown);
}

std::string TChangeBondOrderFrame::WithCurrency(const std::string& number) {
  const std::string currency = GetCurrency();
  return currency.empty() ? number : text::Format("%s (%s)", {number, currency});
}

void TChangeBondOrderFrame::ShowParValue() {
  lblQtyValue->SetCaption(WithCurrency(FormatPar(edtParValue->Value())));
}

double TChangeBondOrderFrame::RealPriceRate() const {
  const double shown = edtPriceRate->Value();
  return FMyOrder ? symbol::PriceFromDisplay(FMyOrder->Symbol(), shown, 1) : shown;
}

void TChangeBondOrderFrame::edtPriceRatePropertiesChange() {
  lblPriceValue->SetCaption(TCustomFormatter::GetInstance()->FormatValue(
                                RealPriceRate() * 100, FormatKind::Price, "", true, 0) +
                            "%");
  UpdateGrossAmount();
}

void TChangeBondOrderFrame::edtTransFeePropertiesChange() {
  lblTypeValue->SetCaption(fee::RateText(edtTransFee->Value()) + "%");
}

void TChangeBondOrderFrame::UpdateAccruedInterest() {
  lblGainPriceValue->SetCaption("");
  FAccuredInterest = 0;
  if (FMyOrder) {
    const auto* record = symbol::Record(FMyOrder->Symbol());
    const double coupon = record ? record->GetRecordFloat(SymbolField::CouponRate) : 0;
    const int days = bond::InterestDays(symbol::Field(record, SymbolField::InterestPeriodStart),
                                        symbol::Field(record, SymbolField::InterestPeriodEnd))
                         .value_or(0);
    const int basis = bond::DayBasis(symbol::Field(record, SymbolField::InterestDayBasis));
    FAccuredInterest = bond::AccruedInterest(edtParValue->Value(), coupon, days, basis);
    lblGainPriceValue->SetCaption(WithCurrency(FormatAmount(FAccuredInterest)));
  }
  UpdateBondAmount();
}

void TChangeBondOrderFrame::UpdateGrossAmount() {
  FGrossAmount = 0;
  lblLossPriceValue->SetCaption("");
  if (FMyOrder) {
    FGrossAmount = edtParValue->Value() * RealPriceRate();
    lblLossPriceValue->SetCaption(WithCurrency(FormatAmount(FGrossAmount)));
  }
  UpdateBondAmount();
}

void TChangeBondOrderFrame::UpdateBondAmount() {
  // The fee is not part of the order amount.
  lblTIFValue->SetCaption(WithCurrency(FormatAmount(FAccuredInterest + FGrossAmount)));
}

void TChangeBondOrderFrame::edtParValuePropertiesChange() {
  if (!FMyOrder) return;
  const double value = edtParValue->Value();
  const bool typing =
      FEditingParValue && clk::GetTickCount() - FEditingParValueTick <= kTypingWindowMs;
  if (!typing && !FMyOrder->Symbol().empty() && !num::SameValue(value, FCurrentParValue)) {
    const bond::TParGrid grid{edtParValue->MinValue(), FParGrid.Step};
    // Writing the snapped value runs this handler again; it is on the grid.
    if (const auto snapped = bond::SnapDown(value, grid)) edtParValue->SetValue(*snapped);
  }
  FEditingParValue = false;
  ShowParValue();
  UpdateAccruedInterest();
  UpdateGrossAmount();
}

void TChangeBondOrderFrame::edtParValueExit() {
  FCurrentParValue = edtParValue->Value();
}

void TChangeBondOrderFrame::edtPriceRateKeyPress(char& key) {
  if (key == 13 && !num::Greater(edtPriceRate->Value(), 0)) key = 0;
}

void TChangeBondOrderFrame::edtParValueKeyPress(char& key) {
  FEditingParValue = true;
  FEditingParValueTick = clk::GetTickCount();
  if (key != 13) return;
  edtParValueExit();
  if (!num::Greater(edtParValue->Value(), 0)) key = 0;
}

void TChangeBondOrderFrame::SubmitChange() {
  TCustomClientOrder* order = OrderToSubmit();
  if (!order) return;
  std::string account;
  if (!TakeOddLotAccount(account)) return;

  const std::string& sym = order->Symbol();
  const double par = edtParValue->Value();
  const auto* record = symbol::Record(sym);
  const bond::TParGrid grid{record ? record->GetRecordFloat(SymbolField::MinimumParValue) : 0,
                            record ? record->GetRecordFloat(SymbolField::ParValueStep) : 0};
  if (!bond::IsValidParValue(par, grid)) {
    std::string message = TCustomLanguageManager::GetInstance()->GetText(
        Const_ErrorCodeTag, "DCBOND003", 3, 0, nullptr);
    message = text::ReplaceAll(message, "%1s", FormatPar(grid.Minimum));
    message = text::ReplaceAll(message, "%2s", FormatPar(grid.Step));
    TCustomMessageBoxCtrl::GetInstance()->ShowText(message);
    return;
  }

  const double rate = symbol::PriceFromDisplay(sym, edtPriceRate->Value());
  const double fee = edtTransFee->Value();
  // Compared with the order as it came: a par value snapped when the order
  // was shown counts as moved.
  const bool samePar = num::SameValue(par, FAsShown.Quantity) || FParRange.Untouched(*edtParValue);
  const bool sameRate = num::SameValue(rate, FAsShown.Price) || FRateRange.Untouched(*edtPriceRate);
  const bool sameFee = num::SameValue(fee, FAsShown.Fee) || FFeeRange.Untouched(*edtTransFee);

  // The caller owns the order: the frame lets go of it on either ending.
  const bool modal = !IsModelessChange();
  if (FOrderOperatorMode == TOrderOperatorMode::oomChange && samePar && sameRate && sameFee) {
    EndSubmission(false);
  } else {
    EndSubmission(true, [&](TCustomClientOrder& target) {
      if (FOrderOperatorMode == TOrderOperatorMode::oomBookOddLot) target.SetAccount(account);
      if (!sameRate) target.SetPrice(rate);
      if (!samePar) target.SetQuantity(par);
      fee::WriteRate(target, fee, !sameFee);
    });
  }
  if (modal) FMyOrder = nullptr;
}

void TChangeBondOrderFrame::DisableEditor() {
  TChangeOrderFrame::DisableEditor();
  for (auto* editor : {edtPriceRate, edtParValue, edtTransFee}) editor->SetEnabled(false);
}

void TChangeBondOrderFrame::SetCaptions() {
  const std::string feeText = ResText("Res_TransactionFee");
  liPriceRate->SetCaption(ResText("Res_PriceRate"));
  liParValue->SetCaption(ResText("Res_ParValue"));
  liTransFee->SetCaption(feeText + "(%)");
  lblQty->SetCaption(ResText("Res_ParValue") + ": ");
  lblPrice->SetCaption(ResText("Res_PriceRate") + ":");
  lblType->SetCaption(feeText + ": ");
  lblGainPrice->SetCaption(ResText("Res_AccruedInterest") + ": ");
  lblLossPrice->SetCaption(ResText("Res_GrossAmount") + ": ");
  lblTIF->SetCaption(ResText("Res_OrderAmt") + ": ");
}

bool TChangeBondOrderFrame::SetLanguage(int language) {
  TChangeOrderFrame::SetLanguage(language);
  // The base frame is built before these rows and captions them first.
  if (!liTransFee) return true;
  SetCaptions();
  // The open modeless window's values in the new language, over what the
  // base frame's own refresh wrote into these rows (type and TIF texts).
  if (IsModelessChange() && FMyOrder) {
    ShowParValue();
    edtPriceRatePropertiesChange();
    edtTransFeePropertiesChange();
    UpdateAccruedInterest();
  }
  return true;
}
