/*
 * Implements the order's numbered fields, attributes, owned sub-items, deep copy and reset, and a
 * text form of its changes. GetUpdateText writes held members, field texts and attributes as
 * escaped name=value entries joined by '|'. ApplyUpdate splits that text back and routes each
 * entry through the public setters, so applied members become held. Numbers are written in the
 * shortest form that reads back the same, and bad numbers leave the member unchanged.
 */
#include "host/Order.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/Text.h"

namespace {

// The update text is "name=value" entries joined by "|". Names and values are
// escaped so that "|", "=", line breaks and the escape itself survive.
constexpr char kEscape = '\\';
constexpr const char* kUpdatePrefix = "update|";
constexpr const char* kFieldPrefix = "F";
constexpr const char* kAttributePrefix = "A.";

// Each special character becomes two characters, so a|b=c turns into a\pb\ec. Escaped text then
// never contains a raw '|' or '=' that the split in ApplyUpdate could cut at.
std::string Escape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case kEscape:
        out += "\\\\";
        break;
      case '|':
        out += "\\p";
        break;
      case '=':
        out += "\\e";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has nothing after it and is kept as it is. Any other backslash
    // consumes the next character, and an unknown one such as x in \x yields just x.
    if (s[i] != kEscape || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    switch (s[++i]) {
      case 'p':
        out += '|';
        break;
      case 'e':
        out += '=';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        out += s[i];
    }
  }
  return out;
}

// Shortest text that reads back as the same double.
std::string FloatText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<double> FloatOf(const std::string& s) {
  // NaN marks a failed parse, so a text that itself parses to NaN is also treated as malformed.
  const double value = text::ToFloatDef(s, std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> IntOf(const std::string& s) {
  // Parsing as 64-bit first separates out-of-range text: 3000000000 parses but is above the 32-bit
  // maximum, so it yields nullopt instead of a wrapped value.
  constexpr auto kNone = std::numeric_limits<std::int64_t>::min();
  const std::int64_t value = text::ToInt64Def(s, kNone);
  if (value == kNone || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

void AddEntry(std::string& out, const std::string& name, const std::string& value) {
  if (!out.empty()) out += '|';
  out += Escape(name);
  out += '=';
  out += Escape(value);
}

}  // namespace

TCustomOrder::~TCustomOrder() = default;

std::string TCustomOrder::GetFieldText(int id) const {
  auto it = FFieldTexts.find(id);
  return it == FFieldTexts.end() ? std::string() : it->second;
}

void TCustomOrder::SetFieldText(int id, const std::string& text) {
  FFieldTexts[id] = text;
}

std::string TCustomOrder::GetAttribute(const std::string& key) const {
  auto it = FAttributes.find(key);
  return it == FAttributes.end() ? std::string() : it->second;
}

void TCustomOrder::SetAttribute(const std::string& key, const std::string& value) {
  FAttributes[key] = value;
}

TCustomOrder* TCustomOrder::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return FChildren[static_cast<std::size_t>(index)];
}

TCustomOrder* TCustomOrder::GetSubItem(int index) const {
  if (index < 0 || index >= SubItemCount()) return nullptr;
  return FSubItems[static_cast<std::size_t>(index)].get();
}

TCustomOrder* TCustomOrder::AddSubItem(std::unique_ptr<TCustomOrder> item) {
  if (!item) return nullptr;
  FSubItems.push_back(std::move(item));
  return FSubItems.back().get();
}

void TCustomOrder::AssignFrom(const TCustomOrder& source) {
  if (&source == this) return;
  // Sub-items are copied first into a new list: the source may be one of this
  // order's own sub-items, which the assignment replaces.
  std::vector<std::unique_ptr<TCustomOrder>> subItems;
  subItems.reserve(source.FSubItems.size());
  for (const auto& item : source.FSubItems) {
    std::unique_ptr<TCustomOrder> copy;
    // Each sub-item keeps its dynamic type. A client-order sub-item is copied into a new
    // TCustomClientOrder, and the copy recurses through that item's own sub-items.
    if (dynamic_cast<const TCustomClientOrder*>(item.get()))
      copy = std::make_unique<TCustomClientOrder>();
    else
      copy = std::make_unique<TCustomOrder>();
    copy->AssignFrom(*item);
    subItems.push_back(std::move(copy));
  }
#define ORDERDESK_COPY_MEMBER(N) F##N = source.F##N;
  ORDERDESK_ORDER_TEXT_MEMBERS(ORDERDESK_COPY_MEMBER)
  ORDERDESK_ORDER_FLOAT_MEMBERS(ORDERDESK_COPY_MEMBER)
  ORDERDESK_ORDER_INT_MEMBERS(ORDERDESK_COPY_MEMBER)
#undef ORDERDESK_COPY_MEMBER
  FHeld = source.FHeld;
  FFieldTexts = source.FFieldTexts;
  FAttributes = source.FAttributes;
  // Children are not owned, so only the pointers are copied, and both orders then list the same
  // child objects.
  FChildren = source.FChildren;
  FSubItems = std::move(subItems);
}

void TCustomOrder::Reset() {
#define ORDERDESK_RESET_TEXT(N) F##N.clear();
#define ORDERDESK_RESET_NUMBER(N) F##N = 0;
  // Numbers become 0 and texts become empty. With the held bits also reset, a reset order's
  // GetUpdateText returns empty text.
  ORDERDESK_ORDER_TEXT_MEMBERS(ORDERDESK_RESET_TEXT)
  ORDERDESK_ORDER_FLOAT_MEMBERS(ORDERDESK_RESET_NUMBER)
  ORDERDESK_ORDER_INT_MEMBERS(ORDERDESK_RESET_NUMBER)
#undef ORDERDESK_RESET_TEXT
#undef ORDERDESK_RESET_NUMBER
  FHeld.reset();
  FFieldTexts.clear();
  FAttributes.clear();
  FChildren.clear();
  FSubItems.clear();
}

// Entries come in a fixed order: held text, float and int members in list order, then field texts
// by ascending id, then attributes by key. For example, a held Symbol of X plus field 7 of Y gives
// Symbol=X|F7=Y.
std::string TCustomOrder::GetUpdateText() const {
  std::string out;
#define ORDERDESK_UPDATE_TEXT(N) \
  if (Holds(TMember::N)) AddEntry(out, #N, F##N);
#define ORDERDESK_UPDATE_FLOAT(N) \
  if (Holds(TMember::N)) AddEntry(out, #N, FloatText(F##N));
#define ORDERDESK_UPDATE_INT(N) \
  if (Holds(TMember::N)) AddEntry(out, #N, std::to_string(F##N));
  ORDERDESK_ORDER_TEXT_MEMBERS(ORDERDESK_UPDATE_TEXT)
  ORDERDESK_ORDER_FLOAT_MEMBERS(ORDERDESK_UPDATE_FLOAT)
  ORDERDESK_ORDER_INT_MEMBERS(ORDERDESK_UPDATE_INT)
#undef ORDERDESK_UPDATE_TEXT
#undef ORDERDESK_UPDATE_FLOAT
#undef ORDERDESK_UPDATE_INT
  for (const auto& [id, value] : FFieldTexts)
    AddEntry(out, kFieldPrefix + std::to_string(id), value);
  for (const auto& [key, value] : FAttributes) AddEntry(out, kAttributePrefix + key, value);
  return out;
}

void TCustomOrder::ApplyUpdate(const std::string& text) {
  std::string body = text;
  if (body.rfind(kUpdatePrefix, 0) == 0)
    body.erase(0, std::char_traits<char>::length(kUpdatePrefix));
  std::size_t start = 0;
  // The <= makes the loop also visit the piece after the last '|', and run once on an empty body.
  // An empty piece has no '=' and is skipped.
  while (start <= body.size()) {
    std::size_t end = body.find('|', start);
    if (end == std::string::npos) end = body.size();
    const std::string entry = body.substr(start, end - start);
    start = end + 1;
    const std::size_t eq = entry.find('=');
    // Entries this order does not know, and malformed numbers, leave the
    // order as it is: an update names only what it changes.
    if (eq == std::string::npos) continue;
    const std::string name = Unescape(entry.substr(0, eq));
    const std::string value = Unescape(entry.substr(eq + 1));
    if (name.rfind(kAttributePrefix, 0) == 0) {
      FAttributes[name.substr(std::char_traits<char>::length(kAttributePrefix))] = value;
      continue;
    }
#define ORDERDESK_APPLY_TEXT(N) \
  if (name == #N) {             \
    Set##N(value);              \
    continue;                   \
  }
#define ORDERDESK_APPLY_FLOAT(N)                             \
  if (name == #N) {                                          \
    if (const auto number = FloatOf(value)) Set##N(*number); \
    continue;                                                \
  }
#define ORDERDESK_APPLY_INT(N)                             \
  if (name == #N) {                                        \
    if (const auto number = IntOf(value)) Set##N(*number); \
    continue;                                              \
  }
    // A matching member name calls the setter, which marks the member held, and moves on to the
    // next entry. An unparsable number moves on without setting anything.
    ORDERDESK_ORDER_TEXT_MEMBERS(ORDERDESK_APPLY_TEXT)
    ORDERDESK_ORDER_FLOAT_MEMBERS(ORDERDESK_APPLY_FLOAT)
    ORDERDESK_ORDER_INT_MEMBERS(ORDERDESK_APPLY_INT)
#undef ORDERDESK_APPLY_TEXT
#undef ORDERDESK_APPLY_FLOAT
#undef ORDERDESK_APPLY_INT
    constexpr int kNoID = std::numeric_limits<int>::min();
    // Only names that matched no member reach this line, so members such as FilledQty never land
    // in the field map. F12 gives id 12, and Fx is dropped.
    const int id = name.rfind(kFieldPrefix, 0) == 0 ? text::ToIntDef(name.substr(1), kNoID) : kNoID;
    if (id != kNoID) FFieldTexts[id] = value;
  }
}
