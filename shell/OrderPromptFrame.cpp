/*
 * A dialog frame that tells the user about one order: a status header, number, account, side,
 * symbol, currency, quantity and price, fills, and a remark. Each Prompt entry point calls Begin,
 * which keeps a private copy of the order and hides the fill rows. It then shows the rows its kind
 * needs and calls AssignOrderInfo, which fills every caption from that copy. SetLanguage redraws
 * the captions and keeps the kind. In a price-quote prompt, the OK and Cancel buttons submit an
 * agree or a cancel action on a fresh copy before they close.
 */
#include "shell/OrderPromptFrame.h"
#include "shell/Submit.h"

#include "confirm/ScaleStep.h"
#include "host/BaseView.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/MarketAdapter.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/SymbolInfo.h"
#include "platform/Text.h"
#include "platform/ui/LayoutBuilder.h"

namespace {

constexpr int StatusAll = -1;
constexpr int StatusCancelled = 5;

// If the resource text is "Account", the label reads "Account:".
std::string Caption(const std::string& key) {
  return ResText(key) + ":";
}

}  // namespace

// SetLanguage runs last, once the layout exists; no order is held yet, so only the fixed labels
// get text.
TOrderPromptFrame::TOrderPromptFrame() : TDialogFrame("OrderPromptFrame") {
  BuildLayout();
  SetDialogButtons(btnOK, btnCancel);
  btnOK->OnClick = [this] { btnOKClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  lblHeader->SetFontSize(20);
  SetLanguage(3);
}

TOrderPromptFrame::~TOrderPromptFrame() = default;

void TOrderPromptFrame::BuildLayout() {
  using Dir = ui::TLayoutDirection;
  ui::TLayoutBuilder L(*this, lcMain);
  auto* root = L.Root();
  L.Bare("liHeader", root, lblHeader, "lblHeader");
  L.Pair(lgOrderNum, "lgOrderNum", root, "liOrderNum", lblOrderNum, "lblOrderNum",
         "liOrderNumValue", lblOrderNumValue, "lblOrderNumValue");
  L.Pair(lgAccount, "lgAccount", root, "liAccount", lblAccount, "lblAccount", "liAccountValue",
         lblAccountValue, "lblAccountValue");
  L.Pair(lgSide, "lgSide", root, "liSide", lblSide, "lblSide", "liSideValue", lblSideValue,
         "lblSideValue");
  L.Pair(lgSymbol, "lgSymbol", root, "liSymbol", lblSymbol, "lblSymbol", "liSymbolValue",
         lblSymbolValue, "lblSymbolValue");
  L.Pair(lgCurrency, "lgCurrency", root, "liCurrency", lblCurrency, "lblCurrency",
         "liCurrencyvalue", lblCurrencyvalue, "lblCurrencyvalue");
  L.Pair(lgQty, "lgQty", root, "liQty", lblQty, "lblQty", "liQtyValue", lblQtyValue, "lblQtyValue");
  L.Pair(lgPrice, "lgPrice", root, "liPrice", lblPrice, "lblPrice", "liPriceValue", lblPriceValue,
         "lblPriceValue");
  L.Pair(lgFillQty, "lgFillQty", root, "liFillQty", lblFillQty, "lblFillQty", "liFillQtyValue",
         lblFillQtyValue, "lblFillQtyValue");
  L.Pair(lgFillPrice, "lgFillPrice", root, "liFillPrice", lblFillPrice, "lblFillPrice",
         "liFillPriceValue", lblFillPriceValue, "lblFillPriceValue");
  // The remark and cancel rows start hidden. AssignOrderInfo shows the remark row when there is a
  // remark, and only the price-quote prompt shows Cancel.
  L.Bare(liRemark, "liRemark", root, edtRemark, "edtRemark");
  L.Group(lgButton, "lgButton", root, Dir::Horizontal);
  lgButton->SetAlignment(ui::TAlign::Right);
  L.Bare("liOK", lgButton, btnOK, "btnOK");
  L.Bare(liCancel, "liCancel", lgButton, btnCancel, "btnCancel");

  lblHeader->SetAlignment(ui::TAlign::Center);
  lblHeader->SetWordWrap(true);
  for (ui::TLabel* name : {lblOrderNum, lblAccount, lblSide, lblSymbol, lblCurrency, lblQty,
                           lblPrice, lblFillQty, lblFillPrice})
    name->SetAlignment(ui::TAlign::Right);
  lblSymbolValue->SetEllipsis(true);
  edtRemark->SetReadOnly(true);
  edtRemark->SetHeight(100);
  liRemark->SetVisible(false);
  liCancel->SetVisible(false);
}

void TOrderPromptFrame::Begin(const TCustomOrder* order, bool request, bool error) {
  FIsRequest = request;
  FIsError = error;
  // The old copy is dropped first, so a null order leaves FMyOrder empty and AssignOrderInfo does
  // nothing.
  FMyOrder.reset();
  if (order) {
    FMyOrder = TCustomOrderAdapter::GetInstance()->NewOrder();
    FMyOrder->AssignFrom(*order);
  }
  // Every prompt starts with the fill rows hidden; only PromptOrder shows them, and only for a
  // filled order.
  lgFillQty->SetVisible(false);
  lgFillPrice->SetVisible(false);
}

void TOrderPromptFrame::PromptOrder(const TCustomOrder* order) {
  Begin(order, false, false);
  const bool filled = FMyOrder && FMyOrder->Status() == OrderStatus::Filled;
  lgFillQty->SetVisible(filled);
  lgFillPrice->SetVisible(filled);
  AssignOrderInfo(false);
}

void TOrderPromptFrame::PromptError(const TCustomOrder* order) {
  Begin(order, false, true);
  for (ui::TLayoutGroup* row : {lgAccount, lgSide, lgSymbol, lgQty, lgPrice, lgCurrency})
    row->SetVisible(false);
  AssignOrderInfo(true);
}

void TOrderPromptFrame::PromptRequest(const TCustomOrder* order) {
  Begin(order, true, false);
  lblOrderNum->SetCaption(Caption("Res_RequestNum"));
  AssignOrderInfo(false);
}

// The action is set before PromptOrder, so AssignOrderInfo picks the quote header and skips the
// remark.
void TOrderPromptFrame::PromptPriceQuoteOrder(const TCustomOrder* order) {
  FOrderAction = OrderAction::AgreeQuote;
  liCancel->SetVisible(true);
  btnOK->SetCaption(ResText("Res_Agree"));
  PromptOrder(order);
}

void TOrderPromptFrame::AssignOrderInfo(bool isError) {
  if (!FMyOrder) return;
  const TCustomOrder& order = *FMyOrder;
  auto* orders = TCustomOrderAdapter::GetInstance();

  std::string header;
  // The quote header wins, then the error header. Otherwise a filled order or StatusAll shows the
  // status text. A StatusCancelled order shows the status text only when it has an order number,
  // and every other status gets the error text.
  if (FOrderAction == OrderAction::AgreeQuote)
    header = ResText("Res_PriceQuote_Quoted");
  else if (isError)
    header = ResText("Res_OrderError");
  else if (order.Status() == StatusAll || order.Status() == OrderStatus::Filled ||
           (order.Status() == StatusCancelled && !order.OrderNo().empty()))
    header = orders->GetOrderStatusText(order);
  else
    header = ResText("Res_OrderError");
  // Ampersands are doubled so they show as written in the label.
  lblHeader->SetCaption(text::DoubleAmpersands(header));

  // Request prompts show the request number, and the number row hides when the number is empty.
  const std::string number = FIsRequest ? order.RequestNo() : order.OrderNo();
  lblOrderNumValue->SetCaption(text::DoubleAmpersands(number));
  lgOrderNum->SetVisible(!number.empty());

  lblAccountValue->SetCaption(text::DoubleAmpersands(order.Account()));
  lblSideValue->SetCaption(text::DoubleAmpersands(orders->GetSideText(order)));

  auto* language = TCustomLanguageManager::GetInstance();
  // Without a language manager the symbol name is taken in English.
  const std::string name = TCustomMarketAdapter::GetInstance()->GetSymbolName(
      order.Symbol(), language ? language->GetLanguage() : LANG_ENGLISH);
  lblSymbolValue->SetHint(name);
  // Symbol S with name N reads "S(N)"; with no name it reads just S, and the hint is then empty.
  lblSymbolValue->SetCaption(text::DoubleAmpersands(
      name.empty() ? order.Symbol() : text::Format("%s(%s)", {order.Symbol(), name})));

  // A fund is bought by amount and sold by units: each side shows only its
  // own row. An error prompt keeps both hidden.
  if (symbol::InstrumentClass(order.Symbol()) == symbol::TInstrumentClass::Fund) {
    lblQty->SetCaption(ResText("Res_FundUnit") + ": ");
    lblPrice->SetCaption(ResText("Res_FundAmount") + ": ");
    if (!FIsError) {
      // For a fund, side 0 shows only the amount row, under the price label; any other side shows
      // only the units row, under the quantity label.
      lgQty->SetVisible(order.Side() != 0);
      lgPrice->SetVisible(order.Side() == 0);
    }
  }

  auto* formatter = TCustomFormatter::GetInstance();
  const std::string& sym = order.Symbol();
  lblQtyValue->SetCaption(formatter->FormatValue(order.Quantity(), FormatKind::Quantity, sym));
  lblPriceValue->SetCaption(formatter->FormatValue(order.Price(), FormatKind::Price, sym));
  lblFillQtyValue->SetCaption(formatter->FormatValue(order.FilledQty(), FormatKind::Quantity, sym));
  lblFillPriceValue->SetCaption(
      formatter->FormatValue(order.FilledPrice(), FormatKind::FillPrice, sym));

  lblCurrencyvalue->SetCaption(text::DoubleAmpersands(CurrencyName(symbol::CurrencyCode(order))));

  liRemark->SetVisible(false);
  std::string remark;
  // A remark appears only for orders that are not filled and not quotes. A remark r reads "remark
  // text: r", and the remark row shows only when r is not empty.
  if (order.Status() != OrderStatus::Filled && FOrderAction != OrderAction::AgreeQuote) {
    remark = orders->GetPromptRemark(order);
    if (!remark.empty()) {
      remark = text::Format("%s: %s", {ResText("Res_Remark"), remark});
      liRemark->SetVisible(true);
    }
  }
  edtRemark->SetText(remark);
}

bool TOrderPromptFrame::SetLanguage(int) {
  // The number label follows the prompt kind, so a request prompt keeps "Request no."-style text
  // after a language switch.
  lblOrderNum->SetCaption(Caption(FIsRequest ? "Res_RequestNum" : "Res_OrderNo"));
  lblAccount->SetCaption(Caption("Res_Account"));
  lblSide->SetCaption(Caption("Res_Side"));
  lblSymbol->SetCaption(Caption("Res_Symbol"));
  lblCurrency->SetCaption(Caption("Res_Currency"));
  lblQty->SetCaption(Caption("Res_OrderQty"));
  lblPrice->SetCaption(Caption("Res_OrderPrice"));
  lblFillQty->SetCaption(Caption("Res_FilledQty"));
  lblFillPrice->SetCaption(Caption("Res_FilledPrice"));
  btnOK->SetCaption(ResText(FOrderAction == OrderAction::AgreeQuote ? "Res_Agree" : "Res_OK_Btn"));
  btnCancel->SetCaption(ResText("Res_Cancel_Btn"));
  // The prompt stays the kind it was opened as; only its language changes.
  AssignOrderInfo(FIsError);
  return true;
}

int TOrderPromptFrame::GetClientWidth() {
  // The width is scaled by the ratio of the current scale step's PPI to the 100% PPI, multiplied
  // before dividing. For example, 400 at a step with 1.5 times the base PPI gives 600.
  return Width * ScalePPIOfStep(ReadScaleStep()) / ScalePPI_100;
}

void TOrderPromptFrame::Reply(int action) {
  if (!FMyOrder) return;
  // The reply is submitted on a fresh copy, so the order the prompt shows stays as it was.
  auto copy = TCustomOrderAdapter::GetInstance()->NewOrder();
  copy->AssignFrom(*FMyOrder);
  // A refused reply is not shown: the server tells the user through its own
  // order prompt.
  Submit(*copy, action);
}

void TOrderPromptFrame::btnOKClick() {
  // The reply is submitted before the dialog ends; prompts of other kinds just close with mrOk.
  if (FOrderAction == OrderAction::AgreeQuote) Reply(OrderAction::AgreeQuote);
  EndDialog(ui::mrOk);
}

void TOrderPromptFrame::btnCancelClick() {
  if (FOrderAction == OrderAction::AgreeQuote) Reply(OrderAction::Cancel);
  EndDialog(ui::mrCancel);
}
