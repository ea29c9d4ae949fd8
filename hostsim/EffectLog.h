#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Order.h"
#include "host/TakeActionRecord.h"

namespace hostsim {

// What the module did that a user or the server would see, in the order it
// happened.
enum class TEffectKind {
  OrderAction,     // Code: action code; Order: the order as sent; Accepted: the answer;
                   // Key, Text: the error code and text of a refusal that carries them
  MessageBox,      // Box: which box; Text: the text shown; Key: the error code for ErrorCode
  SettingWritten,  // Section, Key, Text: the value
  Broadcast,       // Code: message id; Record/Order: a copy of the record, if it carries one
  Subscribe,       // Code: message id
  Unsubscribe,     // Code: message id
  HostCall,        // Text: the call ("AddCalculateListener"); Key: what it names, if anything
};

enum class TBoxKind { None, Message, Info, Text, ErrorCode, Confirm };

struct TEffect {
  TEffectKind Kind = TEffectKind::OrderAction;
  int Code = 0;
  TBoxKind Box = TBoxKind::None;
  std::string Section;
  std::string Key;
  std::string Text;
  bool Accepted = false;  // order actions: what the server answered
  int Answer = 0;         // confirmations: what the user answered
  // A snapshot taken when the effect happened: later changes to the caller's
  // order do not reach it. Null when there was no order.
  std::shared_ptr<const TCustomClientOrder> Order;
  // Broadcast of a take-order-action record: its fields (Record.Order is
  // null; the order is in Order).
  bool HasRecord = false;
  TOrderTakeActionRecord Record;
};

// A deep copy of the order (members, fields, attributes, sub-items; children
// as the same list).
std::shared_ptr<const TCustomClientOrder> Snapshot(const TCustomOrder* order);

class TEffectLog {
 public:
  // The index of the new entry: an entry may be completed later (the answer
  // to an action), after further effects were added.
  std::size_t Add(TEffect effect) {
    FEffects.push_back(std::move(effect));
    return FEffects.size() - 1;
  }
  TEffect& At(std::size_t index) { return FEffects.at(index); }
  const std::vector<TEffect>& All() const { return FEffects; }
  std::size_t Size() const { return FEffects.size(); }
  void Clear() { FEffects.clear(); }

  // Effects of one kind, in order.
  std::vector<const TEffect*> OfKind(TEffectKind kind) const;
  // Order actions sent, in order; and the action codes alone.
  std::vector<const TEffect*> Actions() const { return OfKind(TEffectKind::OrderAction); }
  std::vector<int> ActionCodes() const;
  // Message boxes shown, in order; and their texts alone.
  std::vector<const TEffect*> Boxes() const { return OfKind(TEffectKind::MessageBox); }
  std::vector<std::string> BoxTexts() const;
  // The last effect of the kind, or null.
  const TEffect* Last(TEffectKind kind) const;

  // One line per effect, for failure messages and transcripts.
  std::string Describe() const;
  static std::string Describe(const TEffect& effect);

  // A call the module made into a host service (a listener added, an editor
  // bound, a form scaled), recorded in order with the other effects.
  void AddHostCall(const std::string& call, const std::string& detail = {});

 private:
  std::vector<TEffect> FEffects;
};

// A host service whose calls the module makes are recorded in the effect log
// once the host attaches one.
class TCallRecorder {
 public:
  void RecordCallsIn(TEffectLog* log) { FCallLog = log; }

 protected:
  void RecordCall(const std::string& call, const std::string& detail = {}) const {
    if (FCallLog) FCallLog->AddHostCall(call, detail);
  }

 private:
  TEffectLog* FCallLog = nullptr;
};

}  // namespace hostsim
