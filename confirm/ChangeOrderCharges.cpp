// Money in the change-order frame: the order-amount row and the
// commission-and-fee group of a new order.
#include <algorithm>

#include "confirm/ChangeOrderFrame.h"
#include "host/CurrencyAdapter.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "host/SymbolInfo.h"
#include "platform/Text.h"

namespace {

constexpr int kNameColumnTag = 200;
constexpr int kFeeColumnWidth = 90;
constexpr int kGenericChargeBase = 3000;

std::string FormatAmount(double value, const std::string& symbol) {
  return TCustomFormatter::GetInstance()->FormatValue(value, FormatKind::Amount, symbol);
}

double ChargeAmount(const TCustomOrder& order, int id) {
  switch (id) {
    case 100:
      return order.Charge100();
    case 402:
      return order.Charge402();
    case 403:
      return order.Charge403();
    case 404:
      return order.Charge404();
    case 405:
      return order.Charge405();
    case 421:
      return order.Charge421();
    case 422:
      return order.Charge422();
    case 423:
      return order.Charge423();
    default:
      return text::ToFloatDef(order.GetFieldText(id), 0);
  }
}

}  // namespace

void TChangeOrderFrame::InitFeeGrid() {
  FeeGrid->BeginUpdate();
  FeeGrid->ClearColumns();
  for (int i = 0; i < 4; ++i) {
    const bool nameColumn = i % 2 == 0;
    FeeGrid->AddColumn(kNameColumnTag + i, kFeeColumnWidth,
                       nameColumn ? ui::TAlign::Right : ui::TAlign::Left);
  }
  FeeGrid->EndUpdate();
  FeeGrid->SetEmptyText(" ");
  DetectRowHeight();
}

void TChangeOrderFrame::UpdateOrderAmount(TCustomClientOrder* order) {
  lblAmountValue->SetCaption(FEmptyString);
  if (!order) return;
  // The amount row asks the subscription for a fresh record (flag 1).
  constexpr int kFreshRecord = 1;
  const std::string& sym = order->Symbol();
  std::string currency = symbol::CurrencyCode(*order, kFreshRecord);
  if (!currency.empty()) currency = CurrencyName(currency);
  const double price = symbol::PriceFromDisplay(sym, edtPrice->Value(), kFreshRecord);
  const double quantity = edtQuantity->Value();
  std::string amount = TCustomFormatter::GetInstance()->FormatValue(
      price * quantity, FormatKind::Amount, sym, false, 0);
  if (!currency.empty()) amount = text::Format("%s(%s)", {amount, currency});
  lblAmountValue->SetCaption(symbol::HasNoOwnPrice(*order) ? FEmptyString : amount);
}

void TChangeOrderFrame::DisplayCommNFee(TCustomClientOrder* order) {
  if (!FIsCalculate || !order) return;
  FCommNFeeIDList.clear();
  FCommNFeeTagList.clear();
  FeeGrid->ClearRows();

  const std::string& sym = order->Symbol();
  const std::string market = symbol::MarketCode(*order);
  const std::string tradeCurrency = symbol::CurrencyCode(*order);
  if (market.empty()) return;
  const std::string section = "CHARGES_" + market;
  auto* language = TCustomLanguageManager::GetInstance();
  language->GetSectionKeys(section, FCommNFeeIDList);
  if (FCommNFeeIDList.empty()) return;
  for (const auto& key : FCommNFeeIDList) {
    const int id = text::ToIntDef(key, -1);
    if (id < 0) continue;
    const bool generic = id > kGenericChargeBase;
    const bool standard = id < kGenericChargeBase;
    if (FCommNFeeGenericMode ? generic : standard) FCommNFeeTagList.push_back(id);
  }
  if (FCommNFeeTagList.empty()) return;

  lgCommNFee->SetVisible(true);
  const int n = static_cast<int>(FCommNFeeTagList.size());
  const int rows = n / 2 + n % 2 + 1;  // the charges, two a row, and the closing row
  FeeGrid->SetRowCount(rows);
  FeeGrid->SetHeight(rows * FeeGrid->RowHeight() + 6);

  auto* currencies = TCustomCurrencyAdapter::GetInstance();
  const bool chargesInTrade = currencies->ChargesInTradeCurrency();
  const std::string baseCurrency = currencies->GetBaseCurrency();
  const std::string chargeCurrency =
      !FCommNFeeGenericMode && !chargesInTrade ? baseCurrency : tradeCurrency;
  const std::string chargeName = CurrencyName(chargeCurrency);
  const std::string tradeName = CurrencyName(tradeCurrency);
  const std::string baseName = CurrencyName(baseCurrency);

  double charges = 0;
  for (int i = 0; i < n; ++i) {
    const int id = FCommNFeeTagList[i];
    const int row = i / 2, column = (i % 2) * 2;
    FeeGrid->SetCell(row, column, language->GetText(section, std::to_string(id)) + ":");
    const double amount = ChargeAmount(*order, id);
    charges += amount;
    FeeGrid->SetCell(row, column + 1,
                     text::Format(" %s (%s)", {FormatAmount(amount, sym), chargeName}));
  }
  lblTotalCharges->SetCaption(text::Format("%s (%s)", {FormatAmount(charges, sym), chargeName}));

  double orderAmount = 0;
  if (symbol::HasNoOwnPrice(*order)) {
    lblOrderAmount->SetCaption(FEmptyString);
  } else {
    orderAmount = order->Price() * order->Quantity();
    lblOrderAmount->SetCaption(
        text::Format("%s (%s)", {FormatAmount(orderAmount, sym), tradeName}));
  }

  const double rate = currencies->GetRate(tradeCurrency);
  const bool buy = order->Side() == OrderSide::Buy;
  double total = 0;
  std::string totalName = baseName;
  if (!chargesInTrade && !FCommNFeeGenericMode) {
    // Charges are already in the base currency.
    total = buy ? charges + orderAmount * rate : orderAmount * rate - charges;
  } else if (!chargesInTrade || !currencies->SettlesInTradeCurrency(tradeCurrency)) {
    total = buy ? (charges + orderAmount) * rate : (orderAmount - charges) * rate;
  } else {
    total = buy ? charges + orderAmount : orderAmount - charges;
    totalName = tradeName;
  }
  lblTotalAmount->SetCaption(text::Format("%s (%s)", {FormatAmount(total, sym), totalName}));

  lblFxRatio->SetCaption(
      TCustomFormatter::GetInstance()->FormatValue(rate, FormatKind::ExchangeRate, sym));
  const bool foreign = tradeCurrency != baseCurrency;
  lgFxRatio->SetVisible(foreign);
  liFxRatioRemark->SetVisible(foreign);
  if (foreign) lblFxRatioName->SetCaption(text::Format("%s/%s:", {tradeName, baseName}));
  DetectCommNFeeLabelWidth();
}

void TChangeOrderFrame::FeeGridViewCustomDrawCell(ui::TCellDrawArgs& args) {
  if (!args.Canvas) return;
  if (args.Skin.HasSkinPainter) {
    args.Canvas->FillRect(args.Bounds, args.Skin.ContentColor);
    args.Canvas->DrawText(args.Bounds, args.Text,
                          args.Column % 2 == 0 ? ui::TAlign::Right : ui::TAlign::Left);
    args.Handled = true;
  }
  // The last row is a rule between the charges and the totals below.
  if (FeeGrid->RowCount() > 1 && args.Row == FeeGrid->RowCount() - 1) {
    const ui::TRect& r = args.Bounds;
    args.Canvas->FillRect(r, args.Skin.ContentColor);
    const int y = r.Top + FeeGrid->RowHeight() / 2;
    args.Canvas->DrawLine(r.Left, y, r.Left + r.Width, y, args.Skin.SeparatorColor);
    args.Handled = true;
  }
}

void TChangeOrderFrame::DetectCommNFeeLabelWidth() {
  int size = 8;
  switch (FCurrentScale) {
    case 115:
      size = 10;
      break;
    case 125:
      size = 11;
      break;
    case 135:
      size = 12;
      break;
    case 150:
      size = 13;
      break;
    default:
      break;
  }
  const bool withRate = lgFxRatio->Visible();
  auto widest = [&](std::initializer_list<ui::TLabel*> labels, ui::TLabel* rateLabel) {
    int width = 0;
    for (auto* label : labels)
      width = std::max(width, ui::MeasureText(label->Caption(), size, true).Width);
    if (withRate) width = std::max(width, ui::MeasureText(rateLabel->Caption(), size, true).Width);
    return width + 20;
  };
  const int valueWidth = widest({lblOrderAmount, lblTotalAmount, lblTotalCharges}, lblFxRatio);
  for (auto* label : {lblOrderAmount, lblTotalAmount, lblTotalCharges, lblFxRatio})
    label->SetWidth(valueWidth);
  const int nameWidth =
      widest({lblOrderAmountName, lblTotalChargesName, lblTotalAmountName}, lblFxRatioName);
  for (auto* label : {lblOrderAmountName, lblTotalChargesName, lblTotalAmountName, lblFxRatioName})
    label->SetWidth(nameWidth);
}
