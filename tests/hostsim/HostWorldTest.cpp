/*
 * Tests the simulated host's data services as a module would use them. These are the formatter,
 * language texts, the reject-reason query, order text composition, order trees, and the editor
 * manager that binds spin and popup edits to symbols and accounts. Data is set up through the
 * host's members and the fixture's helpers, then read back through the GetInstance singletons.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "host/DBTransaction.h"
#include "host/EditorManager.h"
#include "host/Formatter.h"
#include "host/Language.h"
#include "host/OrderAdapter.h"
#include "host/TextConversion.h"
#include "platform/ui/Edits.h"
#include "support/HostFixture.h"

namespace {

class HostWorld : public HostFixture {};

TEST_F(HostWorld, FormatsEachKind) {
  // The symbol's two price decimals apply only to Price. Without a symbol, Price uses three
  // decimals and FillPrice shows 65.125 in full. Amount rounds to two decimals, ExchangeRate to
  // four (0.12345678 gives 0.1235), and FeeRate is not grouped.
  host.Formatter.SetPriceDecimals("0005.HK", 2);
  struct Case {
    double Value;
    int Kind;
    const char* Symbol;
    const char* Expected;
  };
  const Case cases[] = {
      {1234.5, FormatKind::Price, "0005.HK", "1,234.50"},
      {1234.5, FormatKind::Price, "", "1,234.500"},
      {65.125, FormatKind::FillPrice, "0005.HK", "65.125"},
      {-9950, FormatKind::Amount, "", "-9,950.00"},
      {12000, FormatKind::Quantity, "0005.HK", "12,000"},
      {0.12345678, FormatKind::ExchangeRate, "", "0.1235"},
      {1234.125, FormatKind::FeeRate, "", "1234.125"},
  };
  auto* formatter = TCustomFormatter::GetInstance();
  for (const Case& c : cases) {
    EXPECT_EQ(formatter->FormatValue(c.Value, c.Kind, c.Symbol, true, 0), c.Expected)
        << "kind " << c.Kind << " value " << c.Value;
  }
  // Decimals -1 keeps only the digits the value needs (2500, 1000.25); the last flag turns on
  // thousands grouping.
  EXPECT_EQ(formatter->FormatNumber(2500, -1, false), "2500");
  EXPECT_EQ(formatter->FormatNumber(1000.25, -1, true), "1,000.25");
  EXPECT_EQ(formatter->FormatNumber(3, 2, false), "3.00");
}

TEST_F(HostWorld, TextsComeFromTheBundledFilesUnderTestOverrides) {
  // Both language files must load before any text is compared; the streamed error tells why one
  // failed.
  ASSERT_TRUE(host.Language.Loaded(LANG_ENGLISH)) << host.Language.LoadError(LANG_ENGLISH);
  ASSERT_TRUE(host.Language.Loaded(LANG_CHINESE)) << host.Language.LoadError(LANG_CHINESE);
  const std::string english = ResText("Res_Side_Buy");
  EXPECT_NE(english, "Res_Side_Buy");
  host.SetLanguage(LANG_CHINESE);
  EXPECT_NE(ResText("Res_Side_Buy"), english);
  host.SetLanguage(LANG_ENGLISH);

  host.Language.SetText(LANG_ENGLISH, Const_ResourceStringTag, "Res_Side_Buy", "Purchase");
  EXPECT_EQ(ResText("Res_Side_Buy"), "Purchase");
  // A key with no text comes back as the key itself.
  EXPECT_EQ(ResText("Res_NoSuchKey"), "Res_NoSuchKey");

  host.Language.SetText("CHARGES_TEST", "402", "Stamp duty");
  host.Language.SetText("CHARGES_TEST", "100", "Commission");
  host.Language.SetText("CHARGES_TEST", "402", "Stamp");  // keeps its place
  std::vector<std::string> keys{"stale"};
  // GetSectionKeys replaces the vector's contents, dropping "stale", and lists keys in the order
  // they were first set.
  TCustomLanguageManager::GetInstance()->GetSectionKeys("CHARGES_TEST", keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"402", "100"}));
}

TEST_F(HostWorld, ReasonQueryGivesEncodedRowsThenAFinalNull) {
  // With GB encoding on, the reason text in field 240 arrives GB18030-encoded, so the row decodes
  // it before comparing.
  host.Users.SetGBEncoding(true);
  host.Query.AddReasonRow("APPROVAL", "價格不符", "Price mismatch");
  std::vector<std::string> rows;
  int nulls = 0;
  // The callback gets each row, then one null to mark the end of the results.
  auto onRow = [&](const TCustomAttrData* row) {
    if (!row) {
      ++nulls;
      return;
    }
    rows.push_back(row->GetRecordField(230) + "/" +
                   DecodeString(row->GetRecordField(240), CP_GB18030) + "/" +
                   row->GetRecordField(250));
  };
  TCustomDBTransaction::GetInstance()->ExecuteQuery("GetRejectReason", {}, {}, onRow, 0, 0);
  EXPECT_EQ(rows, (std::vector<std::string>{"APPROVAL/價格不符/Price mismatch"}));
  EXPECT_EQ(nulls, 1);

  // Deferred queries hold their rows and the final null until DeliverPending, which then adds one
  // more row and one more null.
  host.Query.SetDeferred(true);
  TCustomDBTransaction::GetInstance()->ExecuteQuery("GetRejectReason", {}, {}, onRow, 0, 0);
  EXPECT_EQ(nulls, 1);
  host.Query.DeliverPending();
  EXPECT_EQ(nulls, 2);
  EXPECT_EQ(rows.size(), 2u);
}

TEST_F(HostWorld, OrderTextsAreComposedFromResourceTextsUnlessSet) {
  AddInstrument("0005.HK", "HKEX", "HKD");
  TCustomClientOrder& order = AddOrder("O1", "ACC1", "0005.HK", 1, 400, 65);
  order.SetOrderProperties(OrderProperty::HasInstruction);
  // The remark is built from this instruction: MO level 3 becomes the IOWS text with its level,
  // and ACTDATE 20240105 with ACTTIME 093000 becomes the time-to-send text <2024/01/05>
  // <09:30:00>.
  order.SetFieldText(OrderField::Instruction, "MO:Level=3,TTS:ACTDATE=20240105,ACTTIME=093000");
  auto* orders = TCustomOrderAdapter::GetInstance();
  // Side 1 reads as sell; the limit type and day TIF come from how AddOrder builds the order.
  EXPECT_EQ(orders->GetSideText(order), ResText("Res_Side_Sell"));
  EXPECT_EQ(orders->GetOrderTypeText(order), ResText("Res_OrderType_Limit"));
  EXPECT_EQ(orders->GetOrderTIFText(order), ResText("Res_TIF_Day"));
  EXPECT_EQ(orders->GetOrderCurrency(order), "HKD");
  EXPECT_EQ(orders->GetOrderRemark(order), ResText("Res_IOWS") + "[" + ResText("Res_IOWS_Level") +
                                               " 3] " + ResText("Res_TimeToSend") +
                                               ":<2024/01/05> <09:30:00>;");

  // Text set on the host for this order number replaces the composed remark.
  host.Orders.SetOrderText("O1", hostsim::TOrderText::Remark, "custom remark");
  EXPECT_EQ(orders->GetOrderRemark(order), "custom remark");
}

TEST_F(HostWorld, ChildrenAndTradesHangUnderTheirOrders) {
  TCustomClientOrder& parent = AddOrder("P1", "ACC1", "0005.HK", 0, 1000, 65);
  // Adding a child marks the parent WorkParent and gives the child the parent's number; the
  // exchange order and trade hang below the child as sub items.
  TCustomClientOrder& child = host.Orders.AddChildOrder(parent, "C1");
  TCustomOrder& exchange = hostsim::AddExchangeOrder(child, "E1");
  hostsim::AddTrade(exchange, "T1").SetQuantity(200);
  ASSERT_EQ(parent.ChildCount(), 1);
  EXPECT_EQ(parent.GetChild(0), &child);
  EXPECT_TRUE(parent.OrderProperties() & OrderProperty::WorkParent);
  EXPECT_EQ(child.ParentOrderNo(), "P1");
  EXPECT_EQ(child.GetSubItem(0)->GetSubItem(0)->GetFieldText(OrderField::TradeNo), "T1");

  // Removing the child detaches it from its parent and from the adapter's lookup.
  host.Orders.RemoveOrder("C1");
  EXPECT_EQ(parent.ChildCount(), 0);
  EXPECT_EQ(TCustomOrderAdapter::GetInstance()->FindOrder("C1"), nullptr);
}

TEST_F(HostWorld, EditorsFollowTheSymbolsStepsLotsAndAccounts) {
  // Bands run up to 10 with step 0.01, up to 20 with 0.02, and above that with 0.05; the last
  // band's bound is a default TSpreadBand's UpTo.
  host.Market.AddSpreadTable("T1", 1,
                             {{10, 0.01}, {20, 0.02}, {hostsim::TSpreadBand{}.UpTo, 0.05}});
  AddInstrument("0005.HK", "HKEX", "HKD", 400, {{SymbolField::SpreadTableID, "T1"}});
  AddInstrument("0700.HK", "HKEX", "HKD", 100);
  auto* editors = TEditorManager::GetInstance();

  ui::TSpinEdit price(nullptr, "edtPrice");
  ui::TSpinEdit quantity(nullptr, "edtQuantity");
  price.SetValue(15);
  editors->RegisterPriceEditor(&price, "0005.HK");
  editors->RegisterQuantityEditor(&quantity, "0005.HK");
  // Binding at price 15 takes the 10 to 20 band's step, 0.02.
  EXPECT_DOUBLE_EQ(price.Increment(), 0.02);
  EXPECT_EQ(price.Decimals(), 3);
  // Each step takes the table's step at the price then, not at binding time.
  auto press = [&](Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(price.Widget(), &event);
  };
  price.SetValueType(ui::TSpinValueType::Float);
  price.SetValue(25);
  press(Qt::Key_Up);
  // From 25 the top band applies: 25 + 0.05 = 25.05.
  EXPECT_DOUBLE_EQ(price.Value(), 25.05);
  price.SetValue(20);
  press(Qt::Key_Down);  // down from a band's edge: that band's step
  // 20 belongs to the band ending at 20, so stepping down uses 0.02: 20 - 0.02 = 19.98.
  EXPECT_DOUBLE_EQ(price.Value(), 19.98);
  press(Qt::Key_Down);
  EXPECT_DOUBLE_EQ(price.Value(), 19.96);
  // The quantity step is the symbol's lot size, 400 for 0005.HK, and it follows a change of symbol
  // to 0700.HK's 100.
  EXPECT_DOUBLE_EQ(quantity.Increment(), 400);
  editors->SetQuantitySymbol(&quantity, "0700.HK");
  EXPECT_DOUBLE_EQ(quantity.Increment(), 100);
  editors->RemovePriceEditor(&price);
  editors->RemoveQuantityEditor(&quantity);
  price.SetValue(25);
  press(Qt::Key_Up);  // no longer bound: the increment it was left with
  // The last step taken was 0.02, so 25 goes to 25.02.
  EXPECT_DOUBLE_EQ(price.Value(), 25.02);

  AddAccount("ACC1", "Alice");
  AddAccount("ACC2", "Bob");
  ui::TPopupEdit account(nullptr, "edtAcct");
  int frameChanges = 0;
  account.OnChange = [&] { ++frameChanges; };
  // Items read "code - name". A listed entry sets the hint to its code, and any other text becomes
  // the hint as typed.
  editors->RegisterAccountEditor(&account, "", false, true);
  EXPECT_EQ(account.Items(), (std::vector<std::string>{"ACC1 - Alice", "ACC2 - Bob"}));
  account.SetText("ACC2 - Bob");
  EXPECT_EQ(account.Hint(), "ACC2");
  account.SetText("NOPE");
  EXPECT_EQ(account.Hint(), "NOPE");
  EXPECT_EQ(frameChanges, 2);  // the dialog's own handler still runs
  editors->RemoveAccountEditor(&account);
  account.SetText("ACC1 - Alice");
  // Once removed, the manager no longer updates the hint, yet OnChange still counts.
  EXPECT_EQ(account.Hint(), "NOPE");
  EXPECT_EQ(frameChanges, 3);
}

}  // namespace
