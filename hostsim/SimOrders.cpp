/*
 * Simulates the host's order store and order server. The store owns live orders and links work
 * parents to their children. It composes display texts from resource strings unless a per-order
 * override was set, and builds the remark from tags in the order's instruction field. Free helpers
 * attach exchange orders and trades as sub-items that copy their parent's identifying fields. The
 * server logs each action as an effect before deciding its answer, then settles it from the
 * default, the per-action answer, the per-request answer and a script, each later one winning, and
 * stores the final answer in the logged effect.
 */
#include "hostsim/SimOrders.h"

#include <algorithm>

#include "host/Language.h"
#include "host/SymbolInfo.h"
#include "platform/DisplayFormat.h"
#include "platform/Text.h"

namespace hostsim {

namespace {

// The instruction tags the order book turns into remark texts.
constexpr const char* kIOWSTag = "MO:Level=";
constexpr const char* kTimeToSendDate = "ACTDATE=";
constexpr const char* kTimeToSendTime = "ACTTIME=";

// Reads the single character right after the tag as the level; a missing tag, or a tag at the very
// end of the text, gives an empty remark. For "MO:Level=3" the result is the Res_IOWS text, then
// "[", the Res_IOWS_Level text, a space, "3" and "]".
std::string IOWSRemark(const std::string& instruction) {
  const std::size_t pos = instruction.find(kIOWSTag);
  if (pos == std::string::npos) return {};
  const std::size_t digit = pos + std::char_traits<char>::length(kIOWSTag);
  if (digit >= instruction.size()) return {};
  return text::Format("%s[%s %s]", {ResText("Res_IOWS"), ResText("Res_IOWS_Level"),
                                    std::string(1, instruction[digit])});
}

// Returns up to length characters after the first occurrence of the tag; substr stops at the end
// of the text, so a shorter value is returned as it is.
std::string TagValue(const std::string& instruction, const char* tag, std::size_t length) {
  const std::size_t pos = instruction.find(tag);
  if (pos == std::string::npos) return {};
  return instruction.substr(pos + std::char_traits<char>::length(tag), length);
}

// A date that does not parse as yyyymmdd gives no remark at all, while a missing or unparsable
// time leaves a remark with the date alone.
std::string TimeToSendRemark(const std::string& instruction) {
  const auto date = dfmt::ParseDate("yyyymmdd", TagValue(instruction, kTimeToSendDate, 8));
  if (!date) return {};
  const auto time = dfmt::ParseTime("hhmmss", TagValue(instruction, kTimeToSendTime, 6));
  if (!time)
    return text::Format("%s:<%s>;",
                        {ResText("Res_TimeToSend"), dfmt::FormatDate("yyyy/mm/dd", *date)});
  return text::Format("%s:<%s> <%s>;",
                      {ResText("Res_TimeToSend"), dfmt::FormatDate("yyyy/mm/dd", *date),
                       dfmt::FormatTime("hh:mm:ss", *time)});
}

}  // namespace

// The number is set before the order is stored, so FindOrder can find it at once.
TCustomClientOrder& TSimOrderStore::AddOrder(const std::string& orderNo) {
  auto order = std::make_unique<TCustomClientOrder>();
  order->SetOrderNo(orderNo);
  return AddOrder(std::move(order));
}

// Orders are held through unique_ptr, so references to stored orders stay valid as more are added.
TCustomClientOrder& TSimOrderStore::AddOrder(std::unique_ptr<TCustomClientOrder> order) {
  FOrders.push_back(std::move(order));
  return *FOrders.back();
}

// The child is stored here and the parent keeps only a pointer to it; RemoveOrder on the child
// also drops it from the parent's list.
TCustomClientOrder& TSimOrderStore::AddChildOrder(TCustomClientOrder& parent,
                                                  const std::string& childNo) {
  TCustomClientOrder& child = AddOrder(childNo);
  child.SetParentOrderNo(parent.OrderNo());
  child.SetOrderProperties(child.OrderProperties() | OrderProperty::WorkChild);
  parent.SetOrderProperties(parent.OrderProperties() | OrderProperty::WorkParent);
  parent.AddChild(&child);
  return child;
}

// Parents are unlinked first so that no order still points at the order once erase_if destroys it.
// Every stored order with that number is removed, along with its text overrides.
void TSimOrderStore::RemoveOrder(const std::string& orderNo) {
  // Parents that list the order stop listing it.
  for (const auto& order : FOrders) {
    if (order->OrderNo() == orderNo) continue;
    std::vector<TCustomOrder*> kept;
    bool listed = false;
    for (int i = 0; i < order->ChildCount(); ++i) {
      TCustomOrder* child = order->GetChild(i);
      if (child->OrderNo() == orderNo)
        listed = true;
      else
        kept.push_back(child);
    }
    if (!listed) continue;
    // Rebuilding through ClearChildren and AddChild keeps the remaining children in their earlier
    // order.
    order->ClearChildren();
    for (TCustomOrder* child : kept) order->AddChild(child);
  }
  std::erase_if(FOrders, [&](const auto& order) { return order->OrderNo() == orderNo; });
  FTexts.erase(orderNo);
}

void TSimOrderStore::SetOrderText(const std::string& orderNo, TOrderText which,
                                  const std::string& text, int language) {
  FTexts[orderNo][which][language] = text;
}

// Tries the text for the manager's current language first, then the language-0 text that stands
// for every language; with no manager only the language-0 text counts. False tells the caller to
// compose the text itself.
bool TSimOrderStore::Override(const TCustomOrder& order, TOrderText which,
                              std::string& text) const {
  auto it = FTexts.find(order.OrderNo());
  if (it == FTexts.end()) return false;
  auto textIt = it->second.find(which);
  if (textIt == it->second.end()) return false;
  const auto& byLanguage = textIt->second;
  TCustomLanguageManager* languages = TCustomLanguageManager::GetInstance();
  auto chosen = languages ? byLanguage.find(languages->GetLanguage()) : byLanguage.end();
  if (chosen == byLanguage.end()) chosen = byLanguage.find(0);
  if (chosen == byLanguage.end()) return false;
  text = chosen->second;
  return true;
}

std::unique_ptr<TCustomClientOrder> TSimOrderStore::NewOrder() {
  ++FNewOrders;
  return std::make_unique<TCustomClientOrder>();
}

// An empty number never matches, even when a stored order has an empty number; otherwise the first
// stored order with that number is returned.
TCustomClientOrder* TSimOrderStore::FindOrder(const std::string& orderNo) {
  if (orderNo.empty()) return nullptr;
  for (const auto& order : FOrders) {
    if (order->OrderNo() == orderNo) return order.get();
  }
  return nullptr;
}

// The checks run by priority: market-on-open, market-on-close, auction, then the type bits. Any
// type other than market or stop-market reads as limit.
std::string TSimOrderStore::GetOrderTypeText(const TCustomOrder& order) {
  std::string text;
  if (Override(order, TOrderText::Type, text)) return text;
  if (order.OrderFlags() & OrderFlag::MarketOnOpen) return ResText("Res_OrderType_MOO");
  if (order.OrderFlags() & OrderFlag::MarketOnClose) return ResText("Res_OrderType_MOC");
  if (order.OrderOptions() & OrderOption::Auction) return ResText("Res_OrderType_AO");
  switch (order.OrderOptions() & OrderOption::TypeMask) {
    case OrderOption::TypeMarket:
      return ResText("Res_OrderType_Market");
    case OrderOption::TypeStopMarket:
      return ResText("Res_OrderType_StopMarket");
    default:
      return ResText("Res_OrderType_Limit");
  }
}

// Fill-and-kill is checked before fill-or-kill, and an expiry flag without a date falls back to
// the day text.
std::string TSimOrderStore::GetOrderTIFText(const TCustomOrder& order) {
  std::string text;
  if (Override(order, TOrderText::TIF, text)) return text;
  if (order.OrderOptions() & OrderOption::FillAndKill) return ResText("Res_TIF_FAK");
  if (order.OrderOptions() & OrderOption::FillOrKill) return ResText("Res_TIF_FOK");
  // A good-till-date order reads as its expiry date.
  if ((order.OrderOptions() & OrderOption::HasExpiry) && !order.ExpireDate().empty())
    return order.ExpireDate();
  return ResText("Res_TIF_Day");
}

// When ResText answers with the key itself, as it does for an unregistered text, the bare number
// is shown: status 5 with no Res_OrderStatus_5 reads "5".
std::string TSimOrderStore::GetOrderStatusText(const TCustomOrder& order) {
  std::string text;
  if (Override(order, TOrderText::Status, text)) return text;
  const std::string key = "Res_OrderStatus_" + std::to_string(order.Status());
  const std::string registered = ResText(key);
  return registered == key ? std::to_string(order.Status()) : registered;
}

// Side 0 reads as buy and every other value as sell.
std::string TSimOrderStore::GetSideText(const TCustomOrder& order) {
  std::string text;
  if (Override(order, TOrderText::Side, text)) return text;
  return ResText(order.Side() == 0 ? "Res_Side_Buy" : "Res_Side_Sell");
}

std::string TSimOrderStore::GetOrderCurrency(const TCustomOrder& order) {
  std::string text;
  if (Override(order, TOrderText::Currency, text)) return text;
  return symbol::CurrencyCode(order);
}

// Only orders with the instruction property get a remark. When both the IOWS part and the
// time-to-send part exist, they are joined by one space.
std::string TSimOrderStore::GetOrderRemark(const TCustomOrder& order) {
  std::string text;
  if (Override(order, TOrderText::Remark, text)) return text;
  if (!(order.OrderProperties() & OrderProperty::HasInstruction)) return {};
  const std::string instruction = order.GetFieldText(OrderField::Instruction);
  std::string remark = IOWSRemark(instruction);
  const std::string timeToSend = TimeToSendRemark(instruction);
  if (!timeToSend.empty()) remark += (remark.empty() ? "" : " ") + timeToSend;
  return remark;
}

// An error text on the order takes precedence over the composed remark.
std::string TSimOrderStore::GetPromptRemark(const TCustomOrder& order) {
  std::string text;
  if (Override(order, TOrderText::PromptRemark, text)) return text;
  return order.ErrorText().empty() ? GetOrderRemark(order) : order.ErrorText();
}

// The sub-item copies the order's number, account, symbol and side so it reads as part of that
// order; the order owns it through AddSubItem.
TCustomOrder& AddExchangeOrder(TCustomOrder& order, const std::string& exchangeOrderNo) {
  TCustomOrder* item = order.AddSubItem(std::make_unique<TCustomOrder>());
  item->SetFieldText(OrderField::ExchangeOrderNo, exchangeOrderNo);
  item->SetOrderNo(order.OrderNo());
  item->SetAccount(order.Account());
  item->SetSymbol(order.Symbol());
  item->SetSide(order.Side());
  return *item;
}

// The trade also carries its exchange order's number, so it holds both its trade number and its
// exchange order number.
TCustomOrder& AddTrade(TCustomOrder& exchangeOrder, const std::string& tradeNo) {
  TCustomOrder* item = exchangeOrder.AddSubItem(std::make_unique<TCustomOrder>());
  item->SetFieldText(OrderField::TradeNo, tradeNo);
  item->SetFieldText(OrderField::ExchangeOrderNo,
                     exchangeOrder.GetFieldText(OrderField::ExchangeOrderNo));
  item->SetOrderNo(exchangeOrder.OrderNo());
  item->SetAccount(exchangeOrder.Account());
  item->SetSymbol(exchangeOrder.Symbol());
  item->SetSide(exchangeOrder.Side());
  return *item;
}

// The request counter rises on every call, whether or not an answer is scripted, so request n is
// the n-th action overall. The error code and text are written to the order and the logged effect
// only for a refusal that carries a code or a text. A script for the action then decides the
// answer regardless of the earlier answers.
bool TSimOrderServer::DoOrderAction(void*, TCustomOrder* order, int action, bool) {
  TEffect effect;
  effect.Kind = TEffectKind::OrderAction;
  effect.Code = action;
  // The snapshot is taken before any script runs or any error is written, so the log shows the
  // order as it was sent.
  effect.Order = Snapshot(order);
  const std::size_t index = FLog.Add(std::move(effect));

  bool accepted = FDefaultAnswer;
  if (auto it = FAnswers.find(action); it != FAnswers.end()) accepted = it->second;
  if (auto it = FRequestAnswers.find(++FRequests); it != FRequestAnswers.end()) {
    const TRequestAnswer& answer = it->second;
    accepted = answer.Accepted;
    if (!accepted && order && (answer.ErrorCode != 0 || !answer.ErrorText.empty())) {
      order->SetErrorCode(answer.ErrorCode);
      order->SetErrorText(answer.ErrorText);
      FLog.At(index).Key = std::to_string(answer.ErrorCode);
      FLog.At(index).Text = answer.ErrorText;
    }
  }
  if (auto it = FScripts.find(action); it != FScripts.end() && it->second && order) {
    // Copy: the script may replace itself.
    TScript script = it->second;
    accepted = script(*order);
  }
  // The logged answer is set last so that it reflects a script's result.
  FLog.At(index).Accepted = accepted;
  return accepted;
}

}  // namespace hostsim
