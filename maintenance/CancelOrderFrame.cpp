/*
 * Builds and fills a confirmation dialog for cancelling an order or a booked trade. CancelOrder or
 * CancelTrade sets the trade flag, resets the view, refreshes captions and, given an order, fills
 * the rows through AssignOrderInfo from the adapter, look-and-feel and formatter singletons.
 * LinesFor picks captions and visible rows from the order flags, instrument class and side. OK and
 * Cancel only end the dialog with the matching result; the no-confirm box's setting key follows
 * the trade flag.
 */
#include "maintenance/CancelOrderFrame.h"

#include "confirm/SettingKeys.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/LookAndFeel.h"
#include "host/MarketAdapter.h"
#include "host/OrderAdapter.h"
#include "host/SymbolInfo.h"
#include "platform/Text.h"
#include "platform/ui/LayoutBuilder.h"

namespace {

// Placeholder shown in every empty caption after ResetView.
constexpr const char* kNothing = "--";

// What the price and quantity lines say and which rows an order shows.
struct TCancelLines {
  const char* PriceCaption = "Res_OrderPrice";
  const char* QtyCaption = "Res_OrderQty";
  bool ShowPrice = true;
  bool ShowQty = true;
  bool ShowInstrument = true;  // name, symbol and currency
};

// Worked cases: a fund buy (side 0) shows "Res_FundAmount" and hides the quantity row. A fund sell
// (side 1) hides the price row and shows "Res_FundUnit". An amount-style order shows "Res_Amount"
// and hides the quantity, name, symbol and currency rows. A bond labels quantity "Res_ParValue".
// The PriceHidden flag hides the price row in every case.
TCancelLines LinesFor(const TCustomOrder& order) {
  const bool priceHidden = (order.OrderFlags() & OrderFlag::PriceHidden) != 0;
  const bool amountOrder = (order.OrderFlags() & OrderFlag::AmountStyle) != 0;
  const symbol::TInstrumentClass kind = symbol::InstrumentClass(order.Symbol());
  const bool fund = kind == symbol::TInstrumentClass::Fund;
  TCancelLines lines;
  // Amount style takes precedence over fund for the price caption.
  if (amountOrder)
    lines.PriceCaption = "Res_Amount";
  else if (fund)
    lines.PriceCaption = "Res_FundAmount";
  if (fund)
    lines.QtyCaption = "Res_FundUnit";
  else if (kind == symbol::TInstrumentClass::Bond)
    lines.QtyCaption = "Res_ParValue";
  // A fund is bought by amount and sold by units: each side shows only its
  // own line.
  lines.ShowPrice = !priceHidden && !(fund && order.Side() == 1);
  lines.ShowQty = !amountOrder && !(fund && order.Side() == 0);
  lines.ShowInstrument = !amountOrder;
  return lines;
}

}  // namespace

TCancelOrderFrame::TCancelOrderFrame() : TDialogFrame("CancelOrderFrame") {
  BuildLayout();
  // The key is chosen each time the box asks for it, so it follows FIsTrade as CancelOrder or
  // CancelTrade last set it.
  BindNoConfirmBox(cbx_NoConf, [this]() -> std::string {
    return FIsTrade ? setting::ConfirmationCancelBookedTrade : setting::ConfirmationCancelOrd;
  });
  SetDialogButtons(btn_OK, btn_Cancel);
  btn_OK->OnClick = [this] { btn_OKClick(); };
  btn_Cancel->OnClick = [this] { btn_CancelClick(); };
  // Resetting before captioning opens the dialog with placeholders and all rows visible;
  // SetLanguage does not read its argument.
  ResetView();
  SetLanguage(3);
}

TCancelOrderFrame::~TCancelOrderFrame() = default;

void TCancelOrderFrame::BuildLayout() {
  using Dir = ui::TLayoutDirection;
  ui::TLayoutBuilder L(*this, lcMain);
  auto* lgMessage = L.Group("lgMessage", L.Root(), Dir::Horizontal);
  lgMessage->SetAlignment(ui::TAlign::Center);
  L.Bare(li_Image, "li_Image", lgMessage, cxImage1, "cxImage1");
  L.Bare(li_Message, "li_Message", lgMessage, lbl_Message, "lbl_Message");

  auto* lgHeader = L.Group("lgHeader", L.Root());
  L.Bare(li_OrderNo, "li_OrderNo", lgHeader, lbl_OrderNo, "lbl_OrderNo");
  L.Bare(li_SymbolName, "li_SymbolName", lgHeader, lbl_SymbolName, "lbl_SymbolName");
  auto* lgCodes = L.Group("lgCodes", lgHeader, Dir::Horizontal);
  L.Bare(li_Account, "li_Account", lgCodes, txt_Account, "txt_Account");
  L.Bare(li_Symbol, "li_Symbol", lgCodes, txt_Symbol, "txt_Symbol");
  L.Bare(li_Currency, "li_Currency", lgCodes, txt_Currency, "txt_Currency");

  auto* lgInfo = L.Group("lgInfo", L.Root());
  L.Bare(li_Side, "li_Side", lgInfo, lbl_Side, "lbl_Side");
  L.Bare(li_Price, "li_Price", lgInfo, lbl_Price, "lbl_Price");
  L.Bare(li_Qty, "li_Qty", lgInfo, lbl_Qty, "lbl_Qty");

  auto* lgButtons = L.Group("lgButtons", L.Root(), Dir::Horizontal);
  L.Bare(li_NoConf, "li_NoConf", lgButtons, cbx_NoConf, "cbx_NoConf");
  auto* lgOKCancel = L.Group("lgOKCancel", lgButtons, Dir::Horizontal);
  lgOKCancel->SetAlignment(ui::TAlign::Right);
  L.Bare(li_OK, "li_OK", lgOKCancel, btn_OK, "btn_OK");
  L.Bare(li_Cancel, "li_Cancel", lgOKCancel, btn_Cancel, "btn_Cancel");

  cxImage1->SetStockImage(ui::TStockImage::Warning);
  lbl_OrderNo->SetAlignment(ui::TAlign::Center);
  lbl_SymbolName->SetAlignment(ui::TAlign::Center);
  lbl_SymbolName->SetEllipsis(true);
  // Account, symbol and currency sit in disabled edit boxes, so the user cannot change them.
  for (ui::TTextEdit* box : {txt_Account, txt_Symbol, txt_Currency}) box->SetEnabled(false);
  lbl_Side->SetAlignment(ui::TAlign::Center);
  lbl_Side->SetFontSize(16);
  lbl_Side->SetBold(true);
  lbl_Price->SetAlignment(ui::TAlign::Center);
  lbl_Qty->SetAlignment(ui::TAlign::Center);
}

bool TCancelOrderFrame::SetLanguage(int) {
  cbx_NoConf->SetCaption(ResText("Res_NoCxlConf"));
  btn_OK->SetCaption(ResText("Res_OK_Btn"));
  btn_Cancel->SetCaption(ResText("Res_Cancel_Btn"));
  // A language switch while a trade is shown keeps the trade's hint.
  lbl_Message->SetCaption(ResText(FIsTrade ? "Res_CancelTradeHint" : "Res_CancelOrderHint"));
  return true;
}

void TCancelOrderFrame::CancelOrder(TCustomClientOrder* order) {
  // Set before SetLanguage, which picks the hint text from this flag.
  FIsTrade = false;
  ResetView();
  SetLanguage(3);
  // A null order leaves the reset view of placeholders, and FMyOrder stays null.
  if (order) AssignOrderInfo(order);
}

void TCancelOrderFrame::CancelTrade(TCustomClientOrder* order) {
  FIsTrade = true;
  ResetView();
  SetLanguage(3);
  if (order) AssignOrderInfo(order);
  // This must run after AssignOrderInfo, which writes the order number into the same label; the
  // trade number then replaces it. It is skipped when no order was given.
  if (FMyOrder) lbl_OrderNo->SetCaption(FMyOrder->GetFieldText(OrderField::TradeNo));
}

void TCancelOrderFrame::ResetView() {
  // Clearing the pointer makes Order() return null until AssignOrderInfo sets it again.
  FMyOrder = nullptr;
  lbl_OrderNo->SetCaption(kNothing);
  lbl_SymbolName->SetCaption(kNothing);
  lbl_SymbolName->SetHint({});
  txt_Account->SetText({});
  txt_Symbol->SetText({});
  txt_Currency->SetText({});
  lbl_Side->SetCaption(kNothing);
  lbl_Price->SetCaption(kNothing);
  lbl_Qty->SetCaption(kNothing);
  // Rows that a previous order hid come back, so a reset or a null order shows the full layout.
  for (ui::TLayoutItem* item : {li_SymbolName, li_Symbol, li_Currency, li_Price, li_Qty})
    item->SetVisible(true);
  ResetNoConfirmBox();
}

void TCancelOrderFrame::AssignOrderInfo(TCustomClientOrder* order) {
  // Starts from a clean view, so no field of a previous order remains.
  ResetView();
  if (!order) return;
  FMyOrder = order;

  auto* orders = TCustomOrderAdapter::GetInstance();
  // Fetched once and used both in the currency box and in brackets after the price.
  const std::string currency = orders->GetOrderCurrency(*order);
  lbl_OrderNo->SetCaption(order->OrderNo());
  txt_Account->SetText(order->Account());
  txt_Symbol->SetText(order->Symbol());
  txt_Currency->SetText(currency);

  const std::string name = TCustomMarketAdapter::GetInstance()->GetSymbolName(order->Symbol(), 3);
  lbl_SymbolName->SetHint(name);
  // The hint keeps the name as it is; the caption gets the name with its ampersands doubled.
  lbl_SymbolName->SetCaption(text::DoubleAmpersands(name));

  lbl_Side->SetCaption(orders->GetSideText(*order));
  lbl_Side->SetFontColor(TCustomLookAndFeelService::GetInstance()->GetColor(
      order->Side() != 0 ? COLOR_SELL : COLOR_BUY, 0));

  const TCancelLines lines = LinesFor(*order);
  auto* formatter = TCustomFormatter::GetInstance();
  // Reads as the caption, the formatted price, then the currency in brackets, such as "(HKD)" for
  // a HKD order; the text is filled even when the row is hidden afterwards.
  lbl_Price->SetCaption(text::Format(
      "%s: %s(%s)",
      {ResText(lines.PriceCaption),
       formatter->FormatValue(order->Price(), FormatKind::Price, order->Symbol(), true, 0),
       currency}));
  lbl_Qty->SetCaption(text::Format(
      "%s: %s",
      {ResText(lines.QtyCaption),
       formatter->FormatValue(order->Quantity(), FormatKind::Quantity, order->Symbol(), true, 0)}));
  // Visibility is set last and for every row, so what shows depends only on this order.
  li_Price->SetVisible(lines.ShowPrice);
  li_Qty->SetVisible(lines.ShowQty);
  for (ui::TLayoutItem* item : {li_SymbolName, li_Symbol, li_Currency})
    item->SetVisible(lines.ShowInstrument);
}

void TCancelOrderFrame::btn_OKClick() {
  // Only ends the dialog; the caller acts on the result.
  EndDialog(ui::mrOk);
}

void TCancelOrderFrame::btn_CancelClick() {
  EndDialog(ui::mrCancel);
}
