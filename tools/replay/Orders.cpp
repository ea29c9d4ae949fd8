/*
 * Turns scenario JSON into orders and orders back into transcript lines, all through one
 * name-keyed table of the order's members built from the order's own member lists.
 * ReadScenarioOrder checks every key against that table and test-sets each value on a throwaway
 * client order, so a bad value fails while the scenario is read; it keeps only the raw JSON.
 * ApplyScenarioOrder later runs those values through the same setters onto a real order and
 * recurses into sub-items. DescribeOrder walks the members in list order through the table's
 * getters, which return empty for unset values, so only set members get a line.
 */
#include "tools/replay/Orders.h"

#include <cstdio>
#include <functional>

namespace replay {

namespace {

// Small values in decimal; bit sets (options, properties, flags) read better
// in hexadecimal.
std::string IntText(std::int32_t value) {
  // From -9999 to 9999 the value prints in decimal; anything else, negatives included, prints as
  // its 32-bit two's-complement pattern in hexadecimal: 12345 gives "0x3039" and -10000 gives
  // "0xFFFFD8F0".
  if (value >= -9999 && value <= 9999) return std::to_string(value);
  // "0x", at most eight hexadecimal digits and the terminator fit in 16 bytes.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned int>(value));
  return buffer;
}

enum class TMemberKind { Text, Float, Int };

// One member's kind, a setter that converts the JSON through AsText, AsFloat or AsInt (so a wrong
// value fails with its place) and a getter that gives the transcript's text.
struct TMember {
  TMemberKind Kind;
  std::function<void(TCustomOrder&, const json&, const std::string&)> Set;
  std::function<std::string(const TCustomOrder&)> Get;  // empty when unset
};

// Every member of the order, by name, from the order's own member lists, so
// that a member added to the order is known here too.
const std::map<std::string, TMember>& Members() {
  // Built once, on the first call, by a lambda that initializes the static; each list macro
  // expands the helper once per member name N, giving the key "N" and the calls SetN and N().
  static const std::map<std::string, TMember> members = [] {
    std::map<std::string, TMember> m;
#define REPLAY_TEXT(N)                                                                           \
  m[#N] = {TMemberKind::Text,                                                                    \
           [](TCustomOrder& o, const json& v, const std::string& w) { o.Set##N(AsText(v, w)); }, \
           [](const TCustomOrder& o) { return o.N(); }};
// Float and int getters treat zero as unset and return empty, so a number member set to 0 is never
// described; a text member counts as unset only when it is empty.
#define REPLAY_FLOAT(N)                                                                           \
  m[#N] = {TMemberKind::Float,                                                                    \
           [](TCustomOrder& o, const json& v, const std::string& w) { o.Set##N(AsFloat(v, w)); }, \
           [](const TCustomOrder& o) { return o.N() == 0 ? std::string() : NumberText(o.N()); }};
#define REPLAY_INT(N)                                                                           \
  m[#N] = {TMemberKind::Int,                                                                    \
           [](TCustomOrder& o, const json& v, const std::string& w) { o.Set##N(AsInt(v, w)); }, \
           [](const TCustomOrder& o) { return o.N() == 0 ? std::string() : IntText(o.N()); }};
    // Texts first, then floats, then ints; m[#N] assigns, so a name in two lists would keep only
    // its last kind.
    ORDERDESK_ORDER_TEXT_MEMBERS(REPLAY_TEXT)
    ORDERDESK_ORDER_FLOAT_MEMBERS(REPLAY_FLOAT)
    ORDERDESK_ORDER_INT_MEMBERS(REPLAY_INT)
#undef REPLAY_TEXT
#undef REPLAY_FLOAT
#undef REPLAY_INT
    return m;
  }();
  return members;
}

// Member names in the order of the order's own lists (the map is by name).
const std::vector<std::string>& MemberOrder() {
  // The same three lists in the same order, so DescribeOrder prints members in the lists' order
  // instead of the map's alphabetical one.
  static const std::vector<std::string> names = {
#define REPLAY_NAME(N) #N,
      ORDERDESK_ORDER_TEXT_MEMBERS(REPLAY_NAME) ORDERDESK_ORDER_FLOAT_MEMBERS(REPLAY_NAME)
          ORDERDESK_ORDER_INT_MEMBERS(REPLAY_NAME)
#undef REPLAY_NAME
  };
  return names;
}

// The only names taken under "display_texts"; the error message below repeats them, so the two
// change together.
const char* const DisplayTextNames[] = {"Type",     "TIF",    "Status",      "Side",
                                        "Currency", "Remark", "PromptRemark"};

}  // namespace

// %.10g keeps up to ten significant digits and drops trailing zeros: 12.5 gives "12.5" and 0.1 +
// 0.2 gives "0.3".
std::string NumberText(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

// Walks every key once: the four collection keys are skipped here and read after the loop, "ref"
// and "display_texts" are taken only when the caller allows them, and when not allowed they fall
// through to the member lookup like any other key.
TScenarioOrder ReadScenarioOrder(const json& value, const std::string& where, bool storeOrder,
                                 bool allowRef) {
  const TReader reader(value, where);
  TScenarioOrder given;
  given.Where = where;
  for (const auto& [key, member] : value.items()) {
    if (key == "fields" || key == "attributes" || key == "children" || key == "sub_items") continue;
    if (key == "ref" && allowRef) {
      given.Ref = AsText(member, reader.Where(key));
      continue;
    }
    if (key == "display_texts" && storeOrder) {
      const TReader texts(member, reader.Where(key));
      for (const auto& [name, text] : member.items()) {
        bool known = false;
        // A linear search of the seven allowed names.
        for (const char* n : DisplayTextNames) known = known || name == n;
        if (!known)
          throw TScenarioError(reader.Where(key) + ": unknown display text \"" + name +
                               "\" (Type, TIF, Status, Side, Currency, Remark, PromptRemark)");
        // A text for every language, or {"en": "...", "zh": "..."}.
        if (text.is_object()) {
          // Each value must be text (TextMap) and each key is converted by LanguageId; a plain
          // text instead is stored under language 0, which stands for every language.
          for (const auto& [language, value] : texts.TextMap(name.c_str()))
            given.DisplayTexts[name][LanguageId(language, texts.Where(name))] = value;
        } else {
          given.DisplayTexts[name][0] = AsText(text, texts.Where(name));
        }
      }
      continue;
    }
    auto it = Members().find(key);
    if (it == Members().end())
      throw TScenarioError(where + ": unknown field \"" + key +
                           "\" (an order has its members by name, e.g. \"Quantity\", and "
                           "\"fields\", \"attributes\", \"children\", \"sub_items\"" +
                           (allowRef ? ", \"ref\"" : "") + ")");
    // Checked now, so that a wrong value stops the scenario before it runs.
    TCustomClientOrder probe;
    // The setter runs on a throwaway client order only for its conversion; the raw JSON is what is
    // kept, and ApplyScenarioOrder converts it again onto the real order.
    it->second.Set(probe, member, reader.Where(key));
    given.Members[key] = member;
  }
  // Read through the reader after the loop, so their errors name the "fields" or "attributes"
  // place.
  given.Fields = reader.FieldMap("fields");
  given.Attributes = reader.TextMap("attributes");
  // A null entry is a child the parent lists but the store does not have.
  if (reader.Has("children")) {
    // Each entry is an order number or null, and null becomes an empty string: ["O1", null] gives
    // {"O1", ""}, which ResolveOrder turns into a null child.
    const json& children = AsArray(value.at("children"), reader.Where("children"));
    for (std::size_t i = 0; i < children.size(); ++i)
      given.Children.push_back(
          children[i].is_null()
              ? std::string()
              : AsText(children[i], reader.Where("children") + "[" + std::to_string(i) + "]"));
  }
  if (reader.Has("sub_items")) {
    const json& items = AsArray(value.at("sub_items"), reader.Where("sub_items"));
    // Sub-items recurse with storeOrder and allowRef both false, so at any depth they take neither
    // "display_texts" nor "ref"; places grow as where.sub_items[0].sub_items[1].
    for (std::size_t i = 0; i < items.size(); ++i)
      given.SubItems.push_back(ReadScenarioOrder(
          items[i], reader.Where("sub_items") + "[" + std::to_string(i) + "]", false, false));
  }
  return given;
}

// Members are set in the map's order, which is alphabetical by name, each with its place in case
// the setter throws. Children are not touched here; each sub-item is one new order handed to
// AddSubItem, so applying the same given twice adds its sub-items twice.
void ApplyScenarioOrder(const TScenarioOrder& given, TCustomOrder& order) {
  for (const auto& [name, value] : given.Members)
    Members().at(name).Set(order, value, given.Where + "." + name);
  for (const auto& [id, text] : given.Fields) order.SetFieldText(id, text);
  for (const auto& [key, text] : given.Attributes) order.SetAttribute(key, text);
  for (const TScenarioOrder& itemOrder : given.SubItems) {
    // The unique_ptr hands the new order over; the returned pointer is used to fill it in.
    TCustomOrder* item = order.AddSubItem(std::make_unique<TCustomOrder>());
    ApplyScenarioOrder(itemOrder, *item);
  }
}

// Only non-empty texts get a line, so a field or attribute holding an empty text is not listed.
// Children share one comma-separated line, a null child as "(missing)": "children: O2, (missing)".
// Sub-items are numbered from 1 and described recursively two spaces deeper.
std::vector<std::string> DescribeOrder(const TCustomOrder& order, const std::string& indent) {
  std::vector<std::string> lines;
  for (const std::string& name : MemberOrder()) {
    const std::string text = Members().at(name).Get(order);
    if (!text.empty()) lines.push_back(indent + name + ": " + text);
  }
  for (const auto& [id, text] : order.FieldTexts())
    if (!text.empty()) lines.push_back(indent + "field " + std::to_string(id) + ": " + text);
  for (const auto& [key, text] : order.Attributes())
    if (!text.empty()) lines.push_back(indent + "attribute " + key + ": " + text);
  if (order.ChildCount() > 0) {
    std::string children;
    for (int i = 0; i < order.ChildCount(); ++i) {
      const TCustomOrder* child = order.GetChild(i);
      children += (i ? ", " : "") + (child ? child->OrderNo() : std::string("(missing)"));
    }
    lines.push_back(indent + "children: " + children);
  }
  for (int i = 0; i < order.SubItemCount(); ++i) {
    lines.push_back(indent + "sub-item " + std::to_string(i + 1) + ":");
    // A null sub-item keeps its heading line but gets no lines under it.
    if (const TCustomOrder* item = order.GetSubItem(i))
      for (std::string& line : DescribeOrder(*item, indent + "  ")) lines.push_back(line);
  }
  return lines;
}

// "(new)" stands for an order with no number, and account and symbol are added only when set:
// number O1 with symbol 0005.HK but no account gives "O1 0005.HK".
std::string OrderHeadline(const TCustomOrder& order) {
  std::string headline = order.OrderNo().empty() ? "(new)" : order.OrderNo();
  if (!order.Account().empty()) headline += " " + order.Account();
  if (!order.Symbol().empty()) headline += " " + order.Symbol();
  return headline;
}

}  // namespace replay
