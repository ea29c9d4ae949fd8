#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The members an order carries, by kind. One list drives the accessors,
// AssignFrom and the update text, so a member cannot be forgotten in a copy.
// clang-format off
#define ORDERDESK_ORDER_TEXT_MEMBERS(X)                                                   \
  X(Account) X(Symbol) X(Currency) X(Market) X(Broker) X(OrderNo) X(ParentOrderNo)        \
  X(RequestNo) X(UserRef) X(Message) X(ErrorText) X(ExpireDate) X(GTDRecord) X(Operator)  \
  X(OrderKey) X(AttrName) X(AttrValue)
#define ORDERDESK_ORDER_FLOAT_MEMBERS(X)                                                  \
  X(Quantity) X(Price) X(StopPrice) X(FilledQty) X(FilledPrice) X(WorkingQty)             \
  X(RemainQty) X(AccruedInterest) X(Charge100) X(Charge402) X(Charge403) X(Charge404)     \
  X(Charge405) X(Charge421) X(Charge422) X(Charge423)
#define ORDERDESK_ORDER_INT_MEMBERS(X)                                                    \
  X(Status) X(Side) X(OrderOptions) X(OrderProperties) X(OrderFlags) X(ErrorCode)         \
  X(ErrorSubCode) X(ActionKind)
// clang-format on

// Bits of OrderOptions.
namespace OrderOption {
inline constexpr std::int32_t TypeMask = 0x1F;
inline constexpr std::int32_t TypeMarket = 1;
inline constexpr std::int32_t TypeStopMarket = 4;
inline constexpr std::int32_t FillAndKill = 0x80;
inline constexpr std::int32_t FillOrKill = 0x100;
inline constexpr std::int32_t Auction = 0x200;
inline constexpr std::int32_t Stop = 0x800;
inline constexpr std::int32_t ReversingTrade = 0x1000;
inline constexpr std::int32_t HasExpiry = 0x100000;
}  // namespace OrderOption

// Bits of OrderProperties.
namespace OrderProperty {
inline constexpr std::int32_t Request = 0x400;
inline constexpr std::int32_t MovedToDealer = 0x40000;
inline constexpr std::int32_t CalculationMark = 0x1000000;
inline constexpr std::int32_t HasInstruction = 0x8000000;
inline constexpr std::int32_t WorkParent = 0x10000000;
inline constexpr std::int32_t WorkChild = 0x20000000;
}  // namespace OrderProperty

// Bits of OrderFlags.
namespace OrderFlag {
inline constexpr std::int32_t AmountStyle = 1;
inline constexpr std::int32_t PriceHidden = 2;
inline constexpr std::int32_t MarketOnOpen = 0x4000;
inline constexpr std::int32_t MarketOnClose = 0x8000;
inline constexpr std::int32_t BookedTrade = 0x40000000;
}  // namespace OrderFlag

// Numbered text fields.
namespace OrderField {
inline constexpr int ExchangeOrderNo = 7;
inline constexpr int TradeNo = 8;
inline constexpr int SourceOrderNo = 15;
inline constexpr int Instruction = 440;
inline constexpr int ApprovalMessage = 99999;
}  // namespace OrderField

class TCustomOrder {
 public:
  TCustomOrder() = default;
  virtual ~TCustomOrder();
  TCustomOrder(const TCustomOrder&) = delete;
  TCustomOrder& operator=(const TCustomOrder&) = delete;

  // Every member by name, for knowing which members the order holds.
  enum class TMember : int {
#define ORDERDESK_MEMBER_ID(N) N,
    ORDERDESK_ORDER_TEXT_MEMBERS(ORDERDESK_MEMBER_ID)
        ORDERDESK_ORDER_FLOAT_MEMBERS(ORDERDESK_MEMBER_ID)
            ORDERDESK_ORDER_INT_MEMBERS(ORDERDESK_MEMBER_ID)
#undef ORDERDESK_MEMBER_ID
                Count
  };
  // Whether the member was ever set (by a setter, a copy or an update).
  bool Holds(TMember member) const {
    return FHeld.test(static_cast<std::size_t>(member));
  }

#define ORDERDESK_DECLARE_TEXT(N)         \
  const std::string& N() const {          \
    return F##N;                          \
  }                                       \
  void Set##N(const std::string& value) { \
    F##N = value;                         \
    Hold(TMember::N);                     \
  }
#define ORDERDESK_DECLARE_FLOAT(N) \
  double N() const {               \
    return F##N;                   \
  }                                \
  void Set##N(double value) {      \
    F##N = value;                  \
    Hold(TMember::N);              \
  }
#define ORDERDESK_DECLARE_INT(N)    \
  std::int32_t N() const {          \
    return F##N;                    \
  }                                 \
  void Set##N(std::int32_t value) { \
    F##N = value;                   \
    Hold(TMember::N);               \
  }
  ORDERDESK_ORDER_TEXT_MEMBERS(ORDERDESK_DECLARE_TEXT)
  ORDERDESK_ORDER_FLOAT_MEMBERS(ORDERDESK_DECLARE_FLOAT)
  ORDERDESK_ORDER_INT_MEMBERS(ORDERDESK_DECLARE_INT)
#undef ORDERDESK_DECLARE_TEXT
#undef ORDERDESK_DECLARE_FLOAT
#undef ORDERDESK_DECLARE_INT

  // Numbered text fields; empty when unset.
  std::string GetFieldText(int id) const;
  void SetFieldText(int id, const std::string& text);
  const std::map<int, std::string>& FieldTexts() const {
    return FFieldTexts;
  }

  // Named attributes; empty when unset.
  std::string GetAttribute(const std::string& key) const;
  void SetAttribute(const std::string& key, const std::string& value);
  const std::map<std::string, std::string>& Attributes() const {
    return FAttributes;
  }

  // Child orders of a work parent. The order store owns the children; the
  // parent only lists them.
  int ChildCount() const {
    return static_cast<int>(FChildren.size());
  }
  TCustomOrder* GetChild(int index) const;
  void AddChild(TCustomOrder* child) {
    FChildren.push_back(child);
  }
  void ClearChildren() {
    FChildren.clear();
  }

  // Exchange orders of an order and, one level down, the trades of an
  // exchange order. Owned by the order.
  int SubItemCount() const {
    return static_cast<int>(FSubItems.size());
  }
  TCustomOrder* GetSubItem(int index) const;
  TCustomOrder* AddSubItem(std::unique_ptr<TCustomOrder> item);

  // Copies every member, sub-items deeply, children as the same list.
  virtual void AssignFrom(const TCustomOrder& source);
  // Back to a new, empty order.
  virtual void Reset();

  // The order's changes as one text: the members it holds (set at some
  // point, also to an empty or zero value), its field texts and attributes;
  // and applying such a text (optionally behind "update|"), which changes
  // only what the text names. Sub-items and children are not part of it.
  std::string GetUpdateText() const;
  void ApplyUpdate(const std::string& text);

 private:
  void Hold(TMember member) {
    FHeld.set(static_cast<std::size_t>(member));
  }

  std::bitset<static_cast<std::size_t>(TMember::Count)> FHeld;
#define ORDERDESK_FIELD_TEXT(N) std::string F##N;
#define ORDERDESK_FIELD_FLOAT(N) double F##N = 0.0;
#define ORDERDESK_FIELD_INT(N) std::int32_t F##N = 0;
  ORDERDESK_ORDER_TEXT_MEMBERS(ORDERDESK_FIELD_TEXT)
  ORDERDESK_ORDER_FLOAT_MEMBERS(ORDERDESK_FIELD_FLOAT)
  ORDERDESK_ORDER_INT_MEMBERS(ORDERDESK_FIELD_INT)
#undef ORDERDESK_FIELD_TEXT
#undef ORDERDESK_FIELD_FLOAT
#undef ORDERDESK_FIELD_INT
  std::map<int, std::string> FFieldTexts;
  std::map<std::string, std::string> FAttributes;
  std::vector<TCustomOrder*> FChildren;
  std::vector<std::unique_ptr<TCustomOrder>> FSubItems;
};

// The orders the client works with; events carry these, and only these are
// acted on.
class TCustomClientOrder : public TCustomOrder {
 public:
  TCustomClientOrder() = default;
};

// The order as a client order, or null.
inline TCustomClientOrder* AsClientOrder(TCustomOrder* order) {
  return dynamic_cast<TCustomClientOrder*>(order);
}
