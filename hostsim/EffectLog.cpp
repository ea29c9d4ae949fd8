/*
 * Records what the simulated host observed, such as order actions, message boxes, settings,
 * broadcasts, subscriptions and host calls. Each effect is kept as a TEffect, and the log can
 * filter them by kind and render them as text lines. Snapshot gives an order action its own copy
 * of the order, so later changes to the live order leave the log unchanged.
 */
#include "hostsim/EffectLog.h"

#include <cstdio>

#include "platform/Text.h"

namespace hostsim {

namespace {

const char* BoxName(TBoxKind kind) {
  switch (kind) {
    case TBoxKind::Message:
      return "message";
    case TBoxKind::Info:
      return "info";
    case TBoxKind::Text:
      return "text";
    case TBoxKind::ErrorCode:
      return "errorcode";
    case TBoxKind::Confirm:
      return "confirm";
    // None, and any value outside the listed kinds, falls out of the switch and reads "none".
    case TBoxKind::None:
      break;
  }
  return "none";
}

std::string Number(double value) {
  char buffer[32];
  // %.10g prints up to ten significant digits without trailing zeros: 2.5 gives "2.5", 100 gives
  // "100" and 1e12 gives "1e+12".
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

std::string OrderSummary(const TCustomOrder& order) {
  // An empty order number prints as "-", so the fields keep their positions. The side prints as
  // its integer, for example 0 or 1.
  return text::Format("order %s %s %s side=%s qty=%s price=%s",
                      {order.OrderNo().empty() ? std::string("-") : order.OrderNo(),
                       order.Account(), order.Symbol(), std::to_string(order.Side()),
                       Number(order.Quantity()), Number(order.Price())});
}

}  // namespace

std::shared_ptr<const TCustomClientOrder> Snapshot(const TCustomOrder* order) {
  if (!order) return nullptr;
  // A fresh client order is filled with AssignFrom, so the snapshot does not share state with the
  // order passed in.
  auto copy = std::make_shared<TCustomClientOrder>();
  copy->AssignFrom(*order);
  return copy;
}

std::vector<const TEffect*> TEffectLog::OfKind(TEffectKind kind) const {
  std::vector<const TEffect*> result;
  // The effects come back in the order they were logged, as pointers into the log's own storage.
  for (const TEffect& effect : FEffects) {
    if (effect.Kind == kind) result.push_back(&effect);
  }
  return result;
}

std::vector<int> TEffectLog::ActionCodes() const {
  std::vector<int> codes;
  for (const TEffect* effect : Actions()) codes.push_back(effect->Code);
  return codes;
}

std::vector<std::string> TEffectLog::BoxTexts() const {
  std::vector<std::string> texts;
  for (const TEffect* effect : Boxes()) texts.push_back(effect->Text);
  return texts;
}

const TEffect* TEffectLog::Last(TEffectKind kind) const {
  // Scanning from the end finds the most recent effect of the kind. When there is none the result
  // is null.
  for (auto it = FEffects.rbegin(); it != FEffects.rend(); ++it) {
    if (it->Kind == kind) return &*it;
  }
  return nullptr;
}

std::string TEffectLog::Describe(const TEffect& effect) {
  switch (effect.Kind) {
    case TEffectKind::OrderAction:
      return text::Format("action %s (%s) %s",
                          {std::to_string(effect.Code), effect.Accepted ? "accepted" : "refused",
                           effect.Order ? OrderSummary(*effect.Order) : std::string("no order")});
    case TEffectKind::MessageBox:
      return text::Format("box %s%s: %s",
                          {BoxName(effect.Box),
                           effect.Key.empty() ? std::string() : " " + effect.Key, effect.Text});
    case TEffectKind::SettingWritten:
      return text::Format("setting [%s] %s=%s", {effect.Section, effect.Key, effect.Text});
    case TEffectKind::Broadcast:
      return text::Format(
          "broadcast %s%s",
          {std::to_string(effect.Code),
           effect.HasRecord
               ? text::Format(" action=%s accepted=%s", {std::to_string(effect.Record.Action),
                                                         effect.Record.Accepted ? "true" : "false"})
               : std::string()});
    case TEffectKind::Subscribe:
      return "subscribe " + std::to_string(effect.Code);
    case TEffectKind::Unsubscribe:
      return "unsubscribe " + std::to_string(effect.Code);
    case TEffectKind::HostCall:
      return "call " + effect.Text + (effect.Key.empty() ? std::string() : " " + effect.Key);
  }
  // This is reached only for a kind value outside the enumerators.
  return {};
}

void TEffectLog::AddHostCall(const std::string& call, const std::string& detail) {
  TEffect effect;
  effect.Kind = TEffectKind::HostCall;
  // The call name goes in Text and the detail in Key, which Describe prints as "call name detail".
  effect.Text = call;
  effect.Key = detail;
  Add(std::move(effect));
}

std::string TEffectLog::Describe() const {
  std::string out;
  // Every line ends with a newline, and an empty log gives an empty string.
  for (const TEffect& effect : FEffects) out += Describe(effect) + "\n";
  return out;
}

}  // namespace hostsim
