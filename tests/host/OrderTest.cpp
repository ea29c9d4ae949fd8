/*
 * Checks that an order's update text, a "|"-separated list of name=value entries, carries every
 * member, field text and attribute exactly through ApplyUpdate. It also checks that AssignFrom and
 * Reset copy or clear all of an order. FillOrder sets each member to a non-default value. kAwkward
 * supplies texts and numbers with separators, escapes, line breaks and extreme doubles, so every
 * round trip is tried on each of them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "host/Order.h"

namespace {

// Every member, field and attribute set to something other than its default.
void FillOrder(TCustomOrder& order, const std::string& text, double number) {
  order.SetAccount(text);
  order.SetSymbol(text + "S");
  order.SetCurrency("HKD");
  order.SetMarket("HKEX");
  order.SetBroker(text);
  order.SetOrderNo("O1");
  order.SetParentOrderNo("P1");
  order.SetRequestNo("R1");
  order.SetUserRef(text);
  order.SetMessage(text);
  order.SetErrorText(text);
  order.SetExpireDate("2024/01/31");
  order.SetGTDRecord("a,b,c,d,e");
  order.SetOperator("U1");
  order.SetOrderKey("K1");
  order.SetAttrName("PASS");
  order.SetAttrValue(text);
  order.SetQuantity(number);
  order.SetPrice(number / 3);
  order.SetStopPrice(-number);
  order.SetFilledQty(1);
  order.SetFilledPrice(0.1);
  order.SetWorkingQty(2);
  order.SetRemainQty(3);
  order.SetAccruedInterest(4.25);
  order.SetCharge100(100);
  order.SetCharge402(402);
  order.SetCharge403(403);
  order.SetCharge404(404);
  order.SetCharge405(405);
  order.SetCharge421(421);
  order.SetCharge422(422);
  order.SetCharge423(423);
  order.SetStatus(5);
  order.SetSide(1);
  order.SetOrderOptions(0x100881);
  // Sets the sign bit, so a negative 32-bit value must survive the text form.
  order.SetOrderProperties(static_cast<std::int32_t>(0x80000400u));
  order.SetOrderFlags(-1);
  order.SetErrorCode(7);
  order.SetErrorSubCode(-8);
  order.SetActionKind(2);
  order.SetFieldText(440, text);
  order.SetFieldText(99999, text + text);
  order.SetAttribute(text, text);
  // An attribute value holding "|" and "=" must be escaped in the update text to come back intact.
  order.SetAttribute("CCOGInvestorID", "X=1|Y=2");
}

struct AwkwardValue {
  const char* Name;
  std::string Text;
  double Number;
};

// gtest prints a failing parameter through PrintTo. Printing only the name keeps long, multi-line
// and non-ASCII texts out of the failure output.
void PrintTo(const AwkwardValue& value, std::ostream* os) {
  *os << value.Name;
}

const AwkwardValue kAwkward[] = {
    {"plain", "ABC", 100},
    {"empty", "", 0},
    {"separators", "a|b=c|=|", 1e-9},
    {"line breaks", "line1\nline2\r\nline3\n", 123456789.123456789},
    {"escapes", "\\p\\e\\\\n\\", -0.1},
    {"update prefix", "update|Account=X", 0.30000000000000004},
    {"chinese", "中文備註|備=註", std::numeric_limits<double>::max()},
    {"blank edges", "  padded  ", std::numeric_limits<double>::denorm_min()},
};

class OrderRoundTrip : public ::testing::TestWithParam<AwkwardValue> {};

TEST_P(OrderRoundTrip, UpdateTextCarriesEveryMemberExactly) {
  TCustomClientOrder source;
  FillOrder(source, GetParam().Text, GetParam().Number);
  const std::string text = source.GetUpdateText();

  TCustomClientOrder copy;
  copy.ApplyUpdate(text);
  EXPECT_EQ(copy.GetUpdateText(), text);
  EXPECT_EQ(copy.Account(), GetParam().Text);
  // Exact equality checks that doubles such as 0.30000000000000004 or the smallest denormal are
  // written with full precision.
  EXPECT_EQ(copy.Quantity(), GetParam().Number);  // bit-exact, not within 1e-7
  EXPECT_EQ(copy.Price(), GetParam().Number / 3);
  EXPECT_EQ(copy.OrderProperties(), source.OrderProperties());
  EXPECT_EQ(copy.FieldTexts(), source.FieldTexts());
  EXPECT_EQ(copy.Attributes(), source.Attributes());

  TCustomClientOrder prefixed;
  // A leading "update|" is accepted and not kept, so the re-read text matches the original.
  prefixed.ApplyUpdate("update|" + text);
  EXPECT_EQ(prefixed.GetUpdateText(), text);
}

TEST_P(OrderRoundTrip, AssignFromCopiesEveryMember) {
  TCustomClientOrder source;
  FillOrder(source, GetParam().Text, GetParam().Number);
  TCustomClientOrder copy;
  // FillOrder never sets field 1, so the FieldTexts comparison below proves it is gone after
  // AssignFrom.
  copy.SetFieldText(1, "stale");  // replaced, not merged
  copy.AssignFrom(source);
  EXPECT_EQ(copy.GetUpdateText(), source.GetUpdateText());
  EXPECT_EQ(copy.FieldTexts(), source.FieldTexts());
}

INSTANTIATE_TEST_SUITE_P(AwkwardValues, OrderRoundTrip, ::testing::ValuesIn(kAwkward),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so spaces
                           // in the case names become underscores.
                           std::string name = info.param.Name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST(Order, ApplyUpdateChangesOnlyWhatItNames) {
  TCustomClientOrder order;
  order.SetAccount("A1");
  order.SetQuantity(100);
  order.SetFieldText(7, "E1");
  // In update text "\e" stands for "=", "F<number>" names a field text and "A.<name>" an
  // attribute. The unknown Bogus entry and the unreadable Price are skipped.
  order.ApplyUpdate("update|Quantity=300|F440=MO:Level\\e3|A.DLR=D1|Bogus=1|Price=abc");
  EXPECT_EQ(order.Account(), "A1");
  EXPECT_EQ(order.Quantity(), 300);
  EXPECT_EQ(order.Price(), 0);  // a malformed number leaves the member alone
  EXPECT_EQ(order.GetFieldText(7), "E1");
  EXPECT_EQ(order.GetFieldText(440), "MO:Level=3");
  EXPECT_EQ(order.GetAttribute("DLR"), "D1");
}

TEST(Order, UpdateTextCarriesOnlyWhatTheOrderHolds) {
  // A calculation result that carries only its charges must not blank the
  // order it is applied to.
  TCustomClientOrder result;
  result.SetCharge100(12.5);
  result.SetSide(0);  // set to zero: still held
  result.SetAttribute("CalculateID", "C1");
  TCustomClientOrder confirmed;
  confirmed.SetSymbol("0005.HK");
  confirmed.SetAccount("ACC1");
  confirmed.SetQuantity(1000);
  confirmed.SetSide(1);
  confirmed.ApplyUpdate("update|" + result.GetUpdateText());
  EXPECT_EQ(confirmed.Symbol(), "0005.HK");
  EXPECT_EQ(confirmed.Account(), "ACC1");
  EXPECT_EQ(confirmed.Quantity(), 1000);
  EXPECT_EQ(confirmed.Charge100(), 12.5);
  EXPECT_EQ(confirmed.Side(), 0);
  EXPECT_EQ(confirmed.GetAttribute("CalculateID"), "C1");
  // Only members that were set appear, in this order, so applying a charges-only result leaves the
  // confirmed order's symbol, account and quantity alone. Side set to 0 still counts as set.
  EXPECT_EQ(result.GetUpdateText(), "Charge100=12.5|Side=0|A.CalculateID=C1");
}

TEST(Order, AssignFromCopiesSubItemsDeeplyAndChildrenAsTheSameList) {
  TCustomClientOrder child;
  TCustomClientOrder source;
  // Children are held as pointers and copied as the same pointers. Sub-items are owned and cloned
  // deeply, so changing the source's grandchild leaves the copy's alone.
  source.AddChild(&child);
  auto exchange = std::make_unique<TCustomOrder>();
  exchange->SetFieldText(7, "E1");
  auto trade = std::make_unique<TCustomOrder>();
  trade->SetFieldText(8, "T1");
  exchange->AddSubItem(std::move(trade));
  source.AddSubItem(std::move(exchange));

  TCustomClientOrder copy;
  copy.AssignFrom(source);
  ASSERT_EQ(copy.ChildCount(), 1);
  EXPECT_EQ(copy.GetChild(0), &child);
  ASSERT_EQ(copy.SubItemCount(), 1);
  ASSERT_NE(copy.GetSubItem(0), source.GetSubItem(0));
  ASSERT_EQ(copy.GetSubItem(0)->SubItemCount(), 1);
  EXPECT_EQ(copy.GetSubItem(0)->GetSubItem(0)->GetFieldText(8), "T1");

  source.GetSubItem(0)->GetSubItem(0)->SetFieldText(8, "changed");
  EXPECT_EQ(copy.GetSubItem(0)->GetSubItem(0)->GetFieldText(8), "T1");

  // Assigning from one of its own sub-items must not read freed memory.
  TCustomOrder* own = copy.GetSubItem(0);
  // own points into copy's sub-items, which AssignFrom replaces, so the source has to be read
  // before the old sub-items are freed.
  copy.AssignFrom(*own);
  EXPECT_EQ(copy.GetFieldText(7), "E1");
  ASSERT_EQ(copy.SubItemCount(), 1);
  EXPECT_EQ(copy.GetSubItem(0)->GetFieldText(8), "T1");
}

TEST(Order, OutOfRangeChildAndSubItemAreNull) {
  TCustomClientOrder order;
  // Index 0 on an empty list and index -1 give null instead of failing.
  EXPECT_EQ(order.GetChild(0), nullptr);
  EXPECT_EQ(order.GetSubItem(-1), nullptr);
  order.AddSubItem(std::make_unique<TCustomOrder>());
  EXPECT_NE(order.GetSubItem(0), nullptr);
  EXPECT_EQ(order.GetSubItem(1), nullptr);
}

TEST(Order, ResetMakesANewEmptyOrder) {
  TCustomClientOrder order;
  FillOrder(order, "X", 5);
  order.AddSubItem(std::make_unique<TCustomOrder>());
  order.Reset();
  // Comparing with a freshly built order requires Reset to clear every member as well as the
  // sub-items and attributes.
  EXPECT_EQ(order.GetUpdateText(), TCustomClientOrder().GetUpdateText());
  EXPECT_EQ(order.SubItemCount(), 0);
  EXPECT_TRUE(order.Attributes().empty());
}

}  // namespace
