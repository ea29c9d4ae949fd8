#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Order.h"
#include "tools/replay/Json.h"

namespace replay {

// An order as a scenario writes it: the order's members by their own names
// ("Account", "Quantity", "OrderOptions"), "fields" (texts by field id),
// "attributes", "children" (order numbers of store orders) and "sub_items"
// (exchange orders, each with its own sub-items: trades). With "ref" it names
// an order of the store, and the other members are written over it.
struct TScenarioOrder {
  std::string Ref;
  std::map<std::string, json> Members;  // checked against the order's members
  std::map<int, std::string> Fields;
  std::map<std::string, std::string> Attributes;
  std::vector<std::string> Children;  // an empty entry: a child the store does not have
  std::vector<TScenarioOrder> SubItems;
  // Store orders only: display text name -> language (0: every language) -> text.
  std::map<std::string, std::map<int, std::string>> DisplayTexts;
  std::string Where;
};

// Reads and checks an order; extra fields are allowed for store orders
// ("display_texts") and references ("ref").
TScenarioOrder ReadScenarioOrder(const json& value, const std::string& where, bool storeOrder,
                                 bool allowRef);
// Writes the given's members, fields, attributes and sub-items into the order
// (children are the caller's: they name other orders).
void ApplyScenarioOrder(const TScenarioOrder& given, TCustomOrder& order);

// One line per member that is set (texts non-empty, numbers non-zero), then
// fields, attributes, children and sub-items; indented by `indent`.
std::vector<std::string> DescribeOrder(const TCustomOrder& order, const std::string& indent);
// "O1 ACC1 0005.HK" or similar: the order in a few words.
std::string OrderHeadline(const TCustomOrder& order);

// A number as the transcript writes it: up to ten significant digits.
std::string NumberText(double value);

}  // namespace replay
