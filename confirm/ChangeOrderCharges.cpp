// Money in the change-order frame: the order-amount row and the
// commission-and-fee group of a new order.
#include <algorithm>

#include "confirm/ChangeOrderFrame.h"
#include "confirm/ChargeTotals.h"
#include "confirm/ScaleStep.h"
#include "host/CurrencyAdapter.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/SymbolInfo.h"
#include "platform/Text.h"

namespace {

// The four fee-grid columns are tagged 200 to 203. Each is 90 wide at 100% scale, and
// FitFeeColumns scales that width as its minimum.
constexpr int kNameColumnTag = 200;
constexpr int kFeeColumnWidth = 90;
// Ids above 3000 are the generic charges and ids below it the standard ones; id 3000 belongs to
// neither set, so it is never shown.
constexpr int kGenericChargeBase = 3000;

std::string FormatAmount(double value, const std::string& symbol) {
  return TCustomFormatter::GetInstance()->FormatValue(value, FormatKind::Amount, symbol);
}

// Eight charge ids have their own accessors. Any other id is read from the order's field text of
// that id, and is 0 when that text does not parse.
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
  // The four columns form two name/amount pairs. Even columns hold names aligned right and odd
  // columns hold amounts aligned left, so each name sits against its amount.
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
  // Cleared first, so that a null order leaves the row empty rather than showing the previous
  // order's amount.
  lblAmountValue->SetCaption(FEmptyString);
  if (!order) return;
  // The amount row asks the subscription for a fresh record (flag 1).
  constexpr int kFreshRecord = 1;
  const std::string& sym = order->Symbol();
  std::string currency = symbol::CurrencyCode(*order, kFreshRecord);
  if (!currency.empty()) currency = CurrencyName(currency);
  // The editor shows the display form of the price, so it is converted back before multiplying.
  // For example, a price of 10.5 and quantity 200 give 2,100, captioned as 2,100 with the currency
  // name in parentheses.
  const double price = symbol::PriceFromDisplay(sym, edtPrice->Value(), kFreshRecord);
  const double quantity = edtQuantity->Value();
  std::string amount = TCustomFormatter::GetInstance()->FormatValue(
      price * quantity, FormatKind::Amount, sym, false, 0);
  if (!currency.empty()) amount = text::Format("%s(%s)", {amount, currency});
  // Orders without their own price show no amount at all.
  lblAmountValue->SetCaption(symbol::HasNoOwnPrice(*order) ? FEmptyString : amount);
}

void TChangeOrderFrame::DisplayCommNFee(TCustomClientOrder* order) {
  // Nothing is rebuilt unless calculation is on; the lists and rows are cleared only after that
  // check.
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
  // The keys of the section CHARGES_<market> are the charge ids to show, in the order the section
  // lists them.
  language->GetSectionKeys(section, FCommNFeeIDList);
  if (FCommNFeeIDList.empty()) return;
  for (const auto& key : FCommNFeeIDList) {
    const int id = text::ToIntDef(key, -1);
    // Keys that do not parse as a number become -1 and are skipped.
    if (id < 0) continue;
    const bool generic = id > kGenericChargeBase;
    const bool standard = id < kGenericChargeBase;
    if (FCommNFeeGenericMode ? generic : standard) FCommNFeeTagList.push_back(id);
  }
  if (FCommNFeeTagList.empty()) return;

  lgCommNFee->SetVisible(true);
  const int n = static_cast<int>(FCommNFeeTagList.size());
  // The charges sit two to a row, and one row is added for the rule. For example, 5 charges give 2
  // + 1 + 1 = 4 rows, and the grid height is 4 row heights plus 6.
  const int rows = n / 2 + n % 2 + 1;  // the charges, two a row, and the closing row
  FeeGrid->SetRowCount(rows);
  FeeGrid->SetHeight(rows * FeeGrid->RowHeight() + 6);

  auto* currencies = TCustomCurrencyAdapter::GetInstance();
  TChargeModel model;
  model.Generic = FCommNFeeGenericMode;
  model.ChargesInTradeCurrency = currencies->ChargesInTradeCurrency();
  model.SettlesInTradeCurrency = currencies->SettlesInTradeCurrency(tradeCurrency);
  const std::string baseCurrency = currencies->GetBaseCurrency();
  const std::string tradeName = CurrencyName(tradeCurrency);
  const std::string baseName = CurrencyName(baseCurrency);
  auto nameOf = [&](TMoneyCurrency currency) {
    return currency == TMoneyCurrency::Base ? baseName : tradeName;
  };
  // Every charge amount is captioned in the single currency the charge model picks, which is
  // either the base or the trade currency.
  const std::string chargeName = nameOf(ChargeCurrency(model));

  double charges = 0;
  for (int i = 0; i < n; ++i) {
    const int id = FCommNFeeTagList[i];
    // Charge i goes to row i / 2 with its name in column 0 or 2. For example, i = 3 goes to row 1,
    // with its name in column 2 and its amount in column 3.
    const int row = i / 2, column = (i % 2) * 2;
    FeeGrid->SetCell(row, column, language->GetText(section, std::to_string(id)) + ":");
    const double amount = ChargeAmount(*order, id);
    charges += amount;
    FeeGrid->SetCell(row, column + 1,
                     text::Format(" %s (%s)", {FormatAmount(amount, sym), chargeName}));
  }
  FitFeeColumns();
  lblTotalCharges->SetCaption(text::Format("%s (%s)", {FormatAmount(charges, sym), chargeName}));

  double orderAmount = 0;
  if (symbol::HasNoOwnPrice(*order)) {
    lblOrderAmount->SetCaption(FEmptyString);
  } else {
    // Orders without their own price keep an order amount of 0, so the total is built from the
    // charges alone.
    orderAmount = order->Price() * order->Quantity();
    lblOrderAmount->SetCaption(
        text::Format("%s (%s)", {FormatAmount(orderAmount, sym), tradeName}));
  }

  const double rate = currencies->GetRate(tradeCurrency);
  const TMoney total =
      TotalAmount(model, order->Side() == OrderSide::Buy, charges, orderAmount, rate);
  lblTotalAmount->SetCaption(
      text::Format("%s (%s)", {FormatAmount(total.Amount, sym), nameOf(total.Currency)}));

  lblFxRatio->SetCaption(
      TCustomFormatter::GetInstance()->FormatValue(rate, FormatKind::ExchangeRate, sym));
  // The exchange-rate rows appear only when the trade currency differs from the base currency.
  const bool foreign = tradeCurrency != baseCurrency;
  lgFxRatio->SetVisible(foreign);
  liFxRatioRemark->SetVisible(foreign);
  if (foreign) lblFxRatioName->SetCaption(text::Format("%s/%s:", {tradeName, baseName}));
  DetectCommNFeeLabelWidth();
}

void TChangeOrderFrame::FeeGridViewCustomDrawCell(ui::TCellDrawArgs& args) {
  if (!args.Canvas) return;
  // With a skin painter the cell is painted here, background and text, using the same alignment
  // rule as the columns.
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
  // The labels' own font, when larger than the step's, decides: no total
  // may be cut.
  const int size = std::max(ScaleFontSizes(FCurrentScale).Label, lblOrderAmount->FontSize());
  const bool withRate = lgFxRatio->Visible();
  // Each set of labels gets one common width: the widest caption plus 20. The rate label counts
  // only while the exchange-rate row is visible.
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

void TChangeOrderFrame::ShowChargeGroupCaption() {
  std::string caption = ResText("Res_CommNFee");
  // Ampersands are doubled so that an & in the text shows as itself and not as a shortcut marker.
  if (FChargesOutOfDate) caption += " " + ResText("Res_CommNFeeOutOfDate");
  lgCommNFee->SetCaption(text::DoubleAmpersands(caption));
}

void TChangeOrderFrame::EnableChargeFigures(bool on) {
  ui::TControl* figures[] = {FeeGrid, lblTotalCharges, lblOrderAmount, lblTotalAmount, lblFxRatio};
  for (ui::TControl* part : figures) part->SetEnabled(on);
}

void TChangeOrderFrame::MarkChargesCurrent() {
  EnableChargeFigures(true);
  FChargesOutOfDate = false;
  FRecalculationID.clear();
  liRecalculate->SetVisible(false);
  ShowChargeGroupCaption();
}

void TChangeOrderFrame::MarkChargesOutOfDate() {
  // The figures were calculated for the order as shown; after an edit of
  // its quantity or price they are greyed and say so.
  if (FChargesOutOfDate || !lgCommNFee->Visible()) return;
  FChargesOutOfDate = true;
  ShowChargeGroupCaption();
  // The figures grey out; the offer to calculate them again stays usable.
  EnableChargeFigures(false);
  liRecalculate->SetVisible(true);
}

void TChangeOrderFrame::btnRecalculateClick() {
  if (!FMyOrder) return;
  TSubmitValues values;
  if (!ReadSubmitValues(*FMyOrder, values)) return;
  auto* orders = TCustomOrderAdapter::GetInstance();
  // The calculate listener is added once per frame and stays for every later request.
  if (!FRecalculationListened) {
    orders->AddCalculateListener([this](void*, void* data) { RecalculationAnswered(data); }, this);
    FRecalculationListened = true;
  }
  // FRecalculated keeps the edited copy for the answer to update. The request sent is a separate
  // copy that carries the request id.
  FRecalculated = orders->NewOrder();
  FRecalculated->AssignFrom(*FMyOrder);
  FRecalculated->SetQuantity(values.Quantity);
  FRecalculated->SetPrice(values.Price);
  FRecalculated->SetStopPrice(values.Stop);
  // The view's requests are numbered; this frame's carry an "R" and the view
  // name, so neither answers the other's.
  FRecalculationID = text::Format("%s-R%s%s", {FMyOrder->GetAttribute("CalculateID"), GetViewName(),
                                               std::to_string(++FRecalculationCount)});
  auto request = orders->NewOrder();
  request->AssignFrom(*FRecalculated);
  request->SetAttribute("CalculateID", FRecalculationID);
  // When the action cannot be sent, the id is cleared so that no later answer is taken for it.
  if (!TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, request.get(),
                                                               OrderAction::Calculate, true))
    FRecalculationID.clear();
}

void TChangeOrderFrame::RecalculationAnswered(void* data) {
  auto* result = AsClientOrder(static_cast<TCustomOrder*>(data));
  // Answers that carry another id, or arrive with no request pending, are ignored.
  if (!result || FRecalculationID.empty() || !FRecalculated ||
      result->GetAttribute("CalculateID") != FRecalculationID)
    return;
  FRecalculated->ApplyUpdate("update|" + result->GetUpdateText());
  // The figures are shown from the recalculated copy; FMyOrder itself is not changed.
  DisplayCommNFee(FRecalculated.get());
  MarkChargesCurrent();
}

void TChangeOrderFrame::FitFeeColumns() {
  // Every name and amount readable at every scale step: a column is as wide
  // as its widest text, and never narrower than the standard width.
  const int size = std::max(ScaleFontSizes(FCurrentScale).RowHeight, FeeGrid->FontSize());
  // The minimum follows the scale; for example, at 150% it is 90 * 150 / 100 = 135. Each text is
  // measured with 12 added for padding.
  const int least = kFeeColumnWidth * FCurrentScale / 100;
  for (int column = 0; column < FeeGrid->ColumnCount(); ++column) {
    int width = least;
    for (int row = 0; row < FeeGrid->RowCount(); ++row)
      width = std::max(width, ui::MeasureText(FeeGrid->Cell(row, column), size).Width + 12);
    FeeGrid->SetColumnWidth(column, width);
  }
}

// The sum of all column widths as they stand after FitFeeColumns.
int TChangeOrderFrame::FeeGridWidth() const {
  int width = 0;
  for (int column = 0; column < FeeGrid->ColumnCount(); ++column)
    width += FeeGrid->ColumnWidth(column);
  return width;
}
