// How the change-order frame shows an order, and its entry operations.
#include <algorithm>

#include "confirm/ChangeOrderFrame.h"
#include "confirm/SettingKeys.h"
#include "host/Config.h"
#include "host/EditorManager.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/LookAndFeel.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/SymbolInfo.h"
#include "host/TakeActionRecord.h"
#include "platform/DisplayFormat.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

namespace {

constexpr double kMaxQuantity = 2000000000.0;

bool IsReadOnlyMode(TOrderOperatorMode mode) {
  return mode == TOrderOperatorMode::oomCancel || mode == TOrderOperatorMode::oomActivate ||
         mode == TOrderOperatorMode::oomInactivate || mode == TOrderOperatorMode::oomGeneric;
}

bool ShowsOrderNumber(TOrderOperatorMode mode) {
  return mode == TOrderOperatorMode::oomChange || IsReadOnlyMode(mode);
}

std::string FormatPrice(double price, const std::string& symbol) {
  return TCustomFormatter::GetInstance()->FormatValue(price, FormatKind::Price, symbol);
}

// `count` digits of a text at a position as a number; -1 when they are not all
// digits or the text ends before them.
int Digits(const std::string& s, std::size_t pos, std::size_t count) {
  if (pos > s.size() || s.size() - pos < count) return -1;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string TChangeOrderFrame::SpecialPriceText(const TCustomOrder& order) {
  const std::string key = symbol::NoOwnPriceKey(order);
  return key.empty() ? std::string() : ResText(key);
}

void TChangeOrderFrame::ShowOrderNumber(TCustomClientOrder* order) {
  if (order->OrderProperties() & OrderProperty::Request)
    lblOrderNo->SetCaption(ResText("Res_RequestNum") + ": " + order->RequestNo());
  else
    lblOrderNo->SetCaption(ResText("Res_OrderNo") + ": " + order->OrderNo());
  lblRemainQty->SetCaption(ResText("Res_RemainQuantity") + ":");
  lblRemainQtyvalue->SetCaption(TCustomFormatter::GetInstance()->FormatValue(
      order->RemainQty(), FormatKind::Quantity, order->Symbol()));
}

void TChangeOrderFrame::ShowSide(TCustomClientOrder* order) {
  const bool buy = order->Side() == OrderSide::Buy;
  lblSide->SetCaption(ResText(buy ? "Res_Side_Buy" : "Res_Side_Sell"));
  lblSide->SetFontColor(
      TCustomLookAndFeelService::GetInstance()->GetColor(buy ? COLOR_BUY : COLOR_SELL, 0));
}

void TChangeOrderFrame::ShowSymbolAndCurrency(TCustomClientOrder* order) {
  lblSymbolName->SetCaption(text::DoubleAmpersands(
      TCustomMarketAdapter::GetInstance()->GetSymbolName(order->Symbol(), 3)));
  edtSymbol->SetText(order->Symbol());
  edtCurrency->SetText(CurrencyName(symbol::CurrencyCode(*order)));
}

void TChangeOrderFrame::ShowTypeRow(TCustomClientOrder* order) {
  if (!edtStop->Enabled()) {
    lblType->SetCaption(ResText("Res_Conf_OrderType"));
    lblTypeValue->SetCaption(GetOrderType(order));
  } else {
    lblType->SetCaption(ResText("Res_Conf_StopPx"));
    edtStopPropertiesChange();
  }
}

void TChangeOrderFrame::SetRemarkText(const std::string& remark) {
  lblRemarkValue->SetCaption(remark);
  lblRemarkValue->SetHint(remark);
  lgRemark->SetVisible(!remark.empty());
}

void TChangeOrderFrame::ShowRemark(TCustomClientOrder* order) {
  std::string remark = TCustomOrderAdapter::GetInstance()->GetOrderRemark(*order);
  const std::string investor = order->GetAttribute("CCOGInvestorID");
  if (!investor.empty()) {
    const std::string investorText = ResText("Res_CCOGID") + ":" + investor;
    remark = remark.empty() ? investorText : text::Format("%s;%s", {remark, investorText});
  }
  SetRemarkText(remark);
}

void TChangeOrderFrame::AssignOrderInfo(TCustomClientOrder* order) {
  if (!order) return;
  const TOrderOperatorMode mode = FOrderOperatorMode;
  const std::string& sym = order->Symbol();

  // 1. Rows only some orders use start hidden again; nothing of the previous
  // order may carry over into this one.
  lgCommNFee->SetVisible(false);
  liFxRatioRemark->SetVisible(false);
  lgGainPrice->SetVisible(false);
  lgLossPrice->SetVisible(false);
  liExpire->SetVisible(false);
  liIOWSLevel->SetVisible(false);
  lgTimeToSend->SetVisible(false);
  lgTimeToSend->SetEnabled(true);
  liEnablePrice->SetVisible(false);
  cbEnablePrice->SetChecked(false);
  edtPrice->ClearBounds();

  // 2.
  auto* editors = TEditorManager::GetInstance();
  editors->SetPriceSymbol(edtPrice, sym);
  editors->SetPriceSymbol(edtStop, sym);
  editors->SetQuantitySymbol(edtQuantity, sym);

  // 4. The account is shown, not chosen (an odd-lot booking of an earlier
  // order may have left the box editable, bound and holding its choice).
  if (FAccountEditorRegistered) {
    editors->RemoveAccountEditor(edtAcct);
    FAccountEditorRegistered = false;
  }
  liAcct->SetEnabled(false);
  edtAcct->SetReadOnly(true);
  edtAcct->SetHint("");
  edtAcct->SetText(order->Account());

  // 5.
  const bool bookedTrade = (order->OrderFlags() & OrderFlag::BookedTrade) != 0;
  lgTIFHint->SetVisible(!bookedTrade);
  liTIF->SetVisible(!bookedTrade);
  liTIFValue->SetVisible(!bookedTrade);
  lblTIF->SetVisible(!bookedTrade);
  lblTIFValue->SetVisible(!bookedTrade);

  // 6.
  const int marketType = symbol::MarketType(sym);
  lgOrderAmountHint->SetVisible(marketType != 2 && marketType != 3);

  // 7.-9.
  ShowSide(order);
  ShowSymbolAndCurrency(order);

  // 10. Bounds go first so that an earlier order's maximum cannot clip this
  // order's quantity.
  edtQuantity->ClearBounds();
  edtQuantity->SetValue(order->Quantity());
  edtQuantity->SetIncrement(std::max(symbol::LotSize(sym), 1));
  edtQuantity->SetMinValue(1);
  lblQtyValue->SetCaption(edtQuantity->Text());
  edtQuantity->SetMaxValue(kMaxQuantity);

  // 11.
  if (order->OrderProperties() & OrderProperty::WorkChild) {
    auto* parent = TCustomOrderAdapter::GetInstance()->FindOrder(order->ParentOrderNo());
    if (parent && (parent->OrderProperties() & OrderProperty::WorkParent)) {
      edtQuantity->SetMaxValue(GetWorkParentOrderAvailableQty(parent) + order->Quantity());
      liEnablePrice->SetVisible(true);
      cbEnablePrice->SetChecked(num::Greater(parent->Price(), 0.0));
    }
  }

  // 12.
  liQty->SetEnabled(!IsReadOnlyMode(mode));

  // 13.
  edtPrice->SetValue(symbol::PriceToDisplay(sym, order->Price()));
  edtStop->SetValue(symbol::PriceToDisplay(sym, order->StopPrice()));

  // 14.
  const int type = order->OrderOptions() & OrderOption::TypeMask;
  const bool stopOrder =
      type == OrderOption::TypeStopMarket || (order->OrderOptions() & OrderOption::Stop);
  liStop->SetEnabled(stopOrder && !IsReadOnlyMode(mode));

  // 15.-16.
  const std::string special = SpecialPriceText(*order);
  liPrice->SetEnabled(special.empty() && !IsReadOnlyMode(mode));
  if (!edtPrice->Enabled() && !special.empty())
    lblPriceValue->SetCaption(special);
  else
    lblPriceValue->SetCaption(FormatPrice(order->Price(), edtSymbol->Text()));

  // 17.
  const bool numbered = ShowsOrderNumber(mode);
  liOrderNo->SetVisible(numbered);
  lgRemainQtyHint->SetVisible(numbered);
  if (numbered) ShowOrderNumber(order);

  // 18.
  liNoConfirm->SetVisible(mode != TOrderOperatorMode::oomChange &&
                          mode != TOrderOperatorMode::oomGeneric);
  cbNoConfirm->SetChecked(false);

  // 19.-21.
  ShowTypeRow(order);
  lblTIFValue->SetCaption(GetOrderTIF(order));
  lblRefIDValue->SetHint(order->UserRef());
  lblRefIDValue->SetCaption(text::DoubleAmpersands(order->UserRef()));

  // 22.
  ShowRemark(order);

  // 23.
  auto* config = TCustomConfigManager::GetInstance();
  const std::string user = config->GetUserSection();
  const std::string bcan = config->ReadBool(user, setting::HideConfirmationBCAN)
                               ? std::string()
                               : order->GetAttribute("BCAN");
  lblBCANValue->SetCaption(bcan);
  lgBCAN->SetVisible(!bcan.empty());

  // 24.-25.
  ResetNoConfirmBox();
  UpdateOrderAmount(order);

  // 26. The limit is applied only once the order's own date is in.
  if ((order->OrderOptions() & OrderOption::HasExpiry) && !order->ExpireDate().empty() &&
      mode == TOrderOperatorMode::oomChange) {
    liExpire->SetVisible(true);
    FGTDRange = 0;
    edtExpire->SetDate(dfmt::ParseDate("yyyy/mm/dd", order->ExpireDate()));
    FGTDRange = text::ToIntDef(config->ReadString(user, setting::GTDDateAmountLimit), 0);
  }

  // 27.
  ShowInstructionTags(order);
}

void TChangeOrderFrame::ShowInstructionTags(TCustomClientOrder* order) {
  if (!(order->OrderProperties() & OrderProperty::HasInstruction)) return;
  const std::string instr = order->GetFieldText(OrderField::Instruction);
  if (instr.empty()) return;
  const bool change = FOrderOperatorMode == TOrderOperatorMode::oomChange;

  if (const auto p = instr.find("MO"); p != std::string::npos) {
    liPrice->SetEnabled(false);
    edtPrice->SetValue(0);
    if (change) {
      liIOWSLevel->SetVisible(true);
      const int level = Digits(instr, p + 9, 1);
      cmbIOWSLevel->SetItemIndex(level >= 1 ? level - 1 : 0);
    }
  }

  const auto q = instr.find("TTS");
  if (q == std::string::npos || !change) return;
  lgTimeToSend->SetVisible(true);
  const int year = Digits(instr, q + 12, 4), month = Digits(instr, q + 16, 2),
            day = Digits(instr, q + 18, 2);
  TDate date{year, month, day};
  // An unreadable stored date or time shows as now: the user sees it and can
  // correct it, and a time to send in the past is refused on OK.
  const TDateTime now = clk::Now();
  edtDate->SetDate(year >= 0 && date.IsValid() ? date : now.Date);
  const auto t = instr.find("ACTTIME");
  TTime time = now.Time;
  time.Msec = 0;
  if (t != std::string::npos) {
    const int h = Digits(instr, t + 8, 2), m = Digits(instr, t + 10, 2),
              s = Digits(instr, t + 12, 2);
    if (h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60) time = TTime{h, m, s, 0};
  }
  edtTime->SetTime(time);
  lgTimeToSend->SetEnabled(!(order->Status() == 1 && num::Greater(order->WorkingQty(), 0.0)));
}

std::string TChangeOrderFrame::GetOrderType(TCustomClientOrder* order) {
  if (!(order->OrderFlags() & OrderFlag::BookedTrade))
    return text::DoubleAmpersands(TCustomOrderAdapter::GetInstance()->GetOrderTypeText(*order));
  const std::string bookTrade = ResText("Res_BTBookTrade");
  const std::string bookType = order->GetAttribute("BookType");
  if (bookType.empty()) return bookTrade;
  const std::string name = TCustomLanguageManager::GetInstance()->GetText("BookType", bookType);
  if (name.empty()) return bookTrade;
  return text::Format("%s (%s)", {bookTrade, name});
}

std::string TChangeOrderFrame::GetOrderTIF(TCustomClientOrder* order) {
  return TCustomOrderAdapter::GetInstance()->GetOrderTIFText(*order);
}

void TChangeOrderFrame::DisplayAlgoOrderInfo(TCustomClientOrder* order) {
  if (!(order->OrderProperties() & OrderProperty::HasInstruction)) return;
  const std::string instr = order->GetFieldText(OrderField::Instruction);
  if (instr.empty()) return;
  const auto colon = instr.find(':');
  const std::string algo = colon == std::string::npos ? std::string() : instr.substr(0, colon);
  if (algo == "BBO") DisplayBullBearOrderInfo(order);
}

void TChangeOrderFrame::DisplayBullBearOrderInfo(TCustomClientOrder* order) {
  liPrice->SetEnabled(false);
  lgCommNFee->SetVisible(false);
  lgGainPrice->SetVisible(true);
  lgLossPrice->SetVisible(true);
  lblTypeValue->SetCaption(text::DoubleAmpersands(ResText("Res_OrderType_BullBear")));
  const double gain = text::ToFloatDef(order->GetAttribute("STOPGAIN"), 0);
  const double loss = text::ToFloatDef(order->GetAttribute("STOPLOSS"), 0);
  const bool buy = order->Side() == OrderSide::Buy;
  const double gainPrice = buy ? order->Price() + gain : order->Price() - gain;
  const double lossPrice = buy ? order->Price() - loss : order->Price() + loss;
  lblGainPriceValue->SetCaption(FormatPrice(gainPrice, order->Symbol()));
  lblLossPriceValue->SetCaption(FormatPrice(lossPrice, order->Symbol()));
}

void TChangeOrderFrame::AssignAddOrderInfo(TCustomClientOrder* order) {
  FOrderOperatorMode = TOrderOperatorMode::oomAdd;
  FMyOrder = order;
  if (!order) return;
  AssignOrderInfo(order);
  if (edtQuantity->IsEmpty() || edtQuantity->IntValue() == 0) {
    edtQuantity->SetValue(edtQuantity->MinValue());
    lblQtyValue->SetCaption(edtQuantity->Text());
  }
  DisplayCommNFee(order);
  DisplayAlgoOrderInfo(order);
}

void TChangeOrderFrame::DropWorkingCopy() {
  if (FWorkingCopy && FMyOrder == FWorkingCopy.get()) FMyOrder = nullptr;
  FWorkingCopy.reset();
}

void TChangeOrderFrame::ChangeOrder(TCustomClientOrder* order) {
  DropWorkingCopy();
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomChange;
  if (order && IsModelessChange()) {
    // The modeless window edits its own copy and submits that copy itself.
    FWorkingCopy = TCustomOrderAdapter::GetInstance()->NewOrder();
    FWorkingCopy->AssignFrom(*order);
    FMyOrder = FWorkingCopy.get();
  }
  AssignOrderInfo(FMyOrder);
}

void TChangeOrderFrame::AddOrder(TCustomClientOrder* order, int sourceViewId) {
  AssignAddOrderInfo(order);
  if (sourceViewId == VIEW_ORDER_TICKET &&
      text::IsSwitchOff(UserSetting(setting::EnablePriceAndQuantityEditor)))
    DisableEditor();
}

void TChangeOrderFrame::CancelOrder(TCustomClientOrder* order) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomCancel;
  AssignOrderInfo(order);
}

void TChangeOrderFrame::ClosePosition(TCustomClientOrder* order) {
  // Shown exactly as a new order; the mode then decides which confirmation
  // setting the no-confirm box writes.
  AssignAddOrderInfo(order);
  FOrderOperatorMode = TOrderOperatorMode::oomClosePosition;
}

void TChangeOrderFrame::BookOddLogOrder(TCustomClientOrder* order) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomBookOddLot;
  if (!order) return;
  AssignOrderInfo(order);
  liQty->SetEnabled(false);
  liPrice->SetEnabled(false);
  liStop->SetEnabled(false);
  liNoConfirm->SetVisible(false);
  liAcct->SetEnabled(true);
  edtAcct->SetEnabled(true);
  edtAcct->SetReadOnly(false);
  if (!FAccountEditorRegistered) {
    TEditorManager::GetInstance()->RegisterAccountEditor(edtAcct, "", false, true);
    FAccountEditorRegistered = true;
  }
}

void TChangeOrderFrame::ActivateOrder(TCustomClientOrder* order) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomActivate;
  AssignOrderInfo(order);
}

void TChangeOrderFrame::InactivateOrder(TCustomClientOrder* order) {
  FMyOrder = order;
  FOrderOperatorMode = TOrderOperatorMode::oomInactivate;
  AssignOrderInfo(order);
}

double GetWorkParentOrderAvailableQty(TCustomOrder* order) {
  if (!order) return 0;
  const TCustomOrder* parent = TCustomOrderAdapter::GetInstance()->FindOrder(order->OrderNo());
  if (!parent) return 0;
  double used = 0;
  if (parent->OrderProperties() & OrderProperty::WorkParent) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
      const TCustomOrder* child = parent->GetChild(i);
      if (!child) continue;
      const int status = child->Status();
      const bool finished = status == 3 || status == 4 || status == 7 || status == -1;
      used += finished ? child->FilledQty() : child->Quantity();
    }
  } else {
    used = parent->FilledQty() + parent->WorkingQty();
  }
  return std::max(parent->Quantity() - used, 0.0);
}
