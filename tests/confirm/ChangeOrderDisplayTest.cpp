/*
 * Checks how the default change-order frame shows an order. It covers which items each entry
 * operation shows and enables, and how the summary labels are worded and escaped. It also covers
 * how instrument and market records supply currency, lot step and the amount row, how a work child
 * is bounded by its parent, and that the frame unbinds itself from the host when destroyed. Tests
 * create orders with Limit or AddOrder, show them with one of the frame's entry calls, and read
 * the result through ItemShown, GroupShown, Caption and Ctl. Because Frame() keeps returning the
 * same frame within a test, several tests also check that nothing from one order leaks into the
 * next.
 */
#include <functional>

#include "confirm/ChangeOrderFrame.h"
#include "confirm/ChangeOrderFrameFixture.h"
#include "confirm/ScaleStep.h"
#include "host/Language.h"
#include "platform/Text.h"

namespace {

// One row per entry operation: the call that shows the order and the mode it must set. The flags
// say whether the order-number row is shown, whether the quantity, price and stop editors are
// enabled, whether the no-confirm box is shown and whether the account is editable.
struct ModeRow {
  const char* name;
  std::function<void(TChangeOrderFrame&, TCustomClientOrder*)> show;
  TOrderOperatorMode mode;
  bool orderNo, qty, price, stop, noConfirm, account;
};

}  // namespace

// Quantity, price and stop are editable only for add, change and close. The no-confirm box appears
// for every operation except change, odd-lot booking and the generic confirm, and only the odd-lot
// booking opens the account.
TEST_F(ChangeOrderFrameTest, EachEntryOperationShowsItsMode) {
  using M = TOrderOperatorMode;
  const ModeRow rows[] = {
      {"add", [](auto& f, auto* o) { f.AddOrder(o, 0); }, M::oomAdd, false, true, true, true, true,
       false},
      {"change", [](auto& f, auto* o) { f.ChangeOrder(o); }, M::oomChange, true, true, true, true,
       false, false},
      {"cancel", [](auto& f, auto* o) { f.CancelOrder(o); }, M::oomCancel, true, false, false,
       false, true, false},
      {"close", [](auto& f, auto* o) { f.ClosePosition(o); }, M::oomClosePosition, false, true,
       true, true, true, false},
      {"oddlot", [](auto& f, auto* o) { f.BookOddLogOrder(o); }, M::oomBookOddLot, false, false,
       false, false, false, true},
      {"activate", [](auto& f, auto* o) { f.ActivateOrder(o); }, M::oomActivate, true, false, false,
       false, true, false},
      {"inactivate", [](auto& f, auto* o) { f.InactivateOrder(o); }, M::oomInactivate, true, false,
       false, false, true, false},
      {"generic", [](auto& f, auto* o) { f.GenericOrderConfirm(o, 99); }, M::oomGeneric, true,
       false, false, false, false, false},
  };
  // A stop order, so the type row has a stop price of 9.5 to show.
  auto& order = Limit("O1");
  order.SetOrderOptions(OrderOption::Stop);
  order.SetStopPrice(9.5);
  // One frame for every mode: what one mode changed must not leak into the next.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.show(Frame(), &order);
    EXPECT_EQ(Frame().OperatorMode(), row.mode);
    // MyOrder is the very order passed in, compared by address.
    EXPECT_EQ(Frame().MyOrder(), &order);
    EXPECT_EQ(ItemShown("liOrderNo"), row.orderNo);
    // The remaining-quantity group is shown exactly when the order-number row is.
    EXPECT_EQ(GroupShown("lgRemainQtyHint"), row.orderNo);
    if (row.orderNo) {
      EXPECT_EQ(Caption("lblOrderNo"), Res("Res_OrderNo") + ": O1");
    }
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtQuantity").Enabled(), row.qty);
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtPrice").Enabled(), row.price);
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtStop").Enabled(), row.stop);
    // The type row names the stop price wherever the stop could be edited when
    // the order was shown (an odd-lot booking locks the editors only after).
    const bool stopRow = row.stop || row.mode == M::oomBookOddLot;
    EXPECT_EQ(Caption("lblType"), Res(stopRow ? "Res_Conf_StopPx" : "Res_Conf_OrderType"));
    EXPECT_EQ(Caption("lblTypeValue"), stopRow ? Price(9.5) : host.Orders.GetOrderTypeText(order));
    EXPECT_EQ(ItemShown("liNoConfirm"), row.noConfirm);
    EXPECT_EQ(Frame().liAcct->Enabled(), row.account);
    EXPECT_EQ(Ctl<ui::TPopupEdit>("edtAcct").ReadOnly(), !row.account);
    // The account editor is registered with the host only while it is editable.
    EXPECT_EQ(host.Editors.IsAccountEditor(Frame().AccountEditor()), row.account);
    EXPECT_EQ(Ctl<ui::TTextEdit>("edtSymbol").Text(), kSymbol);
    // The summary quantity stays 400 in every mode.
    EXPECT_EQ(Caption("lblQtyValue"), "400");
  }
}

// Captions double each ampersand so it is shown as a literal character, while the hint keeps the
// raw text. A sell is coloured with host colour (9, 0), and a request shows its request number in
// place of the order number.
TEST_F(ChangeOrderFrameTest, SummaryShowsSideSymbolCurrencyAndRequestNumber) {
  AddInstrument("A&B", "HKEX", "HKD", 100, {}, "A&B Holdings");
  auto& order = AddOrder("O1", "ACC1", "A&B", 1, 400, 10);
  order.SetOrderProperties(OrderProperty::Request);
  order.SetRequestNo("R7");
  order.SetUserRef("me&you");
  Frame().ChangeOrder(&order);
  EXPECT_EQ(Caption("lblSide"), Res("Res_Side_Sell"));
  EXPECT_EQ(Ctl<ui::TLabel>("lblSide").FontColor(), host.Colors.GetColor(9, 0));
  EXPECT_EQ(Caption("lblSymbolName"), "A&&B Holdings");
  EXPECT_EQ(Caption("lblRefIDValue"), "me&&you");
  EXPECT_EQ(Ctl<ui::TLabel>("lblRefIDValue").Hint(), "me&you");
  // The order has no currency: the market record's.
  EXPECT_EQ(Ctl<ui::TTextEdit>("edtCurrency").Text(), "HKD");
  EXPECT_EQ(Caption("lblOrderNo"), Res("Res_RequestNum") + ": R7");
}

// Order kinds without a price of their own disable the price editor, show their kind instead, and
// show -- as the amount. An auction shows AO only when its price is 0; priced at 10, it shows the
// price and an amount of 400 × 10 = 4,000.00.
TEST_F(ChangeOrderFrameTest, OrdersWithoutOwnPriceShowTheirKindInsteadOfAPrice) {
  struct Row {
    const char* name;
    int options, flags;
    double price;
    const char* key;  // null: the formatted price
  } rows[] = {
      {"market", OrderOption::TypeMarket, 0, 10, "Res_OrderType_Market"},
      {"stop market", OrderOption::TypeStopMarket, 0, 10, "Res_OrderType_StopMarket"},
      {"auction no price", OrderOption::Auction, 0, 0, "Res_OrderType_AO"},
      {"auction priced", OrderOption::Auction, 0, 10, nullptr},
      {"market on open", 0, OrderFlag::MarketOnOpen, 10, "Res_OrderType_MOO"},
      {"market on close", 0, OrderFlag::MarketOnClose, 10, "Res_OrderType_MOC"},
      {"limit", 0, 0, 10, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto& order = Limit(std::string("O-") + row.name, 0, 400, row.price);
    order.SetOrderOptions(row.options);
    order.SetOrderFlags(row.flags);
    Frame().ChangeOrder(&order);
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtPrice").Enabled(), row.key == nullptr);
    EXPECT_EQ(Caption("lblPriceValue"), row.key ? Res(row.key) : Price(row.price));
    EXPECT_EQ(Caption("lblAmountValue"), row.key ? "--" : "4,000.00(HKD)");
  }
}

// The number after Level= selects combo index level − 1, so 3 gives 2 and 9 gives 8. 0, text that
// is no number and an empty value all give 0. Every such order disables the price editor and sets
// it to 0.
TEST_F(ChangeOrderFrameTest, IowsLevelComesFromTheInstructionString) {
  struct Row {
    const char* instruction;
    int index;
  } rows[] = {{"MO:Level=3", 2}, {"MO:Level=0", 0}, {"MO:Level=9", 8},
              {"MO:Level=x", 0}, {"MO:Level=5", 4}, {"MO:Level=", 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.instruction);
    auto& order = Limit(std::string("O") + row.instruction);
    SetInstruction(order, row.instruction);
    Frame().ChangeOrder(&order);
    EXPECT_TRUE(ItemShown("liIOWSLevel"));
    EXPECT_EQ(Ctl<ui::TComboBox>("cmbIOWSLevel").ItemIndex(), row.index);
    EXPECT_FALSE(Ctl<ui::TSpinEdit>("edtPrice").Enabled());
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtPrice").Value(), 0);
  }
  // Nine levels, labelled from 1 to 9.
  EXPECT_EQ(Ctl<ui::TComboBox>("cmbIOWSLevel").ItemCount(), 9);
  EXPECT_EQ(Ctl<ui::TComboBox>("cmbIOWSLevel").Items()[0], Res("Res_IOWS_Level") + " 1");
  // Only a change edits the level; the price is locked at 0 in any mode, also
  // in one whose price editor is otherwise open.
  auto& order = Limit("O2");
  SetInstruction(order, "MO:Level=3");
  Frame().AddOrder(&order, 0);
  EXPECT_FALSE(ItemShown("liIOWSLevel"));
  EXPECT_FALSE(Ctl<ui::TSpinEdit>("edtPrice").Enabled());
  EXPECT_EQ(Ctl<ui::TSpinEdit>("edtPrice").Value(), 0);
}

// The send time is read from the instruction's ACTDATE and ACTTIME fields and repeated in the
// remark. The group is disabled while the order is working, here with status 1 and a working
// quantity of 100. A working quantity of 1e-8 counts as none, which enables the group again, and a
// cancel hides the group.
TEST_F(ChangeOrderFrameTest, TimeToSendIsReadFromItsTagAndGreyedWhileWorking) {
  host.SetNow({{2024, 1, 2}, {8, 0, 0, 0}});
  auto& order = Limit("O1");
  SetInstruction(order, "TTS:ACTDATE=20240105,ACTTIME=093000");
  Frame().ChangeOrder(&order);
  EXPECT_TRUE(GroupShown("lgTimeToSend"));
  EXPECT_TRUE(Frame().lgTimeToSend->Enabled());
  EXPECT_EQ(Ctl<ui::TDateEdit>("edtDate").Date(), (TDate{2024, 1, 5}));
  EXPECT_EQ(Ctl<ui::TTimeEdit>("edtTime").Time(), (TTime{9, 30, 0, 0}));
  EXPECT_EQ(Caption("lblRemarkValue"), Res("Res_TimeToSend") + ":<2024/01/05> <09:30:00>;");

  auto& working = Limit("O2");
  SetInstruction(working, "TTS:ACTDATE=20240105,ACTTIME=093000");
  working.SetStatus(1);
  working.SetWorkingQty(100);
  Frame().ChangeOrder(&working);
  EXPECT_TRUE(GroupShown("lgTimeToSend"));
  EXPECT_FALSE(Frame().lgTimeToSend->Enabled());
  // A working quantity within the tolerance of 0 is none.
  working.SetWorkingQty(1e-8);
  Frame().ChangeOrder(&working);
  EXPECT_TRUE(Frame().lgTimeToSend->Enabled());

  Frame().CancelOrder(&order);
  EXPECT_FALSE(GroupShown("lgTimeToSend"));
}

// FieldSequence 1 moves price and its enable box into the account group and quantity into the
// price group, and the layout lists the items in that order.
TEST_F(ChangeOrderFrameTest, FieldSequenceOnePutsPriceBesideTheAccount) {
  host.Config.SetUserSetting("FieldSequence", "1");
  auto& f = Frame();
  EXPECT_EQ(f.liPrice->Group(), f.lgAcctQty);
  EXPECT_EQ(f.liEnablePrice->Group(), f.lgAcctQty);
  EXPECT_EQ(f.liQty->Group(), f.lgPrice);
  std::vector<std::string> order;
  for (auto* item : f.lcMain->Items())
    if (item->Group() == f.lgAcctQty || item->Group() == f.lgPrice) order.push_back(item->Name());
  EXPECT_EQ(order,
            (std::vector<std::string>{"liAcct", "liPrice", "liEnablePrice", "liQty", "liStop"}));
}

TEST_F(ChangeOrderFrameTest, DefaultFieldSequenceKeepsQuantityBesideTheAccount) {
  auto& f = Frame();
  EXPECT_EQ(f.liQty->Group(), f.lgAcctQty);
  EXPECT_EQ(f.liPrice->Group(), f.lgPrice);
}

// The remark and the investor id are joined with a semicolon, and either one may be missing. The
// remark group is hidden only when both are empty.
TEST_F(ChangeOrderFrameTest, RemarkCarriesTheInvestorId) {
  struct Row {
    const char* remark;
    const char* investor;
    std::string expected;
  } rows[] = {{"ABC", "X1", "ABC;" + Res("Res_CCOGID") + ":X1"},
              {"", "X1", Res("Res_CCOGID") + ":X1"},
              {"A&B", "", "A&B"},
              {"", "", ""}};
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected);
    auto& order = Limit("O" + std::to_string(++n));
    host.Orders.SetOrderText(order.OrderNo(), hostsim::TOrderText::Remark, row.remark);
    order.SetAttribute("CCOGInvestorID", row.investor);
    Frame().ChangeOrder(&order);
    EXPECT_EQ(Caption("lblRemarkValue"), row.expected);
    EXPECT_EQ(Ctl<ui::TLabel>("lblRemarkValue").Hint(), row.expected);
    EXPECT_EQ(GroupShown("lgRemark"), !row.expected.empty());
  }
}

// STOPGAIN and STOPLOSS are offsets from the price of 10, applied by side. A buy gains at 12 and
// stops its loss at 9, while a sell does the reverse at 8 and 11. The price editor is locked, and
// the type shows the bull/bear text with its ampersands doubled.
TEST_F(ChangeOrderFrameTest, BullBearOrderShowsGainAndLossPrices) {
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    auto& order = Limit("O" + std::to_string(side), side, 400, 10);
    SetInstruction(order, "BBO:ID=1");
    order.SetAttribute("STOPGAIN", "2");
    order.SetAttribute("STOPLOSS", "1");
    Frame().AddOrder(&order, 0);
    EXPECT_TRUE(GroupShown("lgGainPrice"));
    EXPECT_TRUE(GroupShown("lgLossPrice"));
    EXPECT_FALSE(Ctl<ui::TSpinEdit>("edtPrice").Enabled());
    EXPECT_EQ(Caption("lblTypeValue"), text::DoubleAmpersands(Res("Res_OrderType_BullBear")));
    EXPECT_EQ(Caption("lblGainPriceValue"), Price(side == 0 ? 12 : 8));
    EXPECT_EQ(Caption("lblLossPriceValue"), Price(side == 0 ? 9 : 11));
  }
  // A plain order afterwards shows no gain or loss rows.
  auto& plain = Limit("P");
  Frame().AddOrder(&plain, 0);
  EXPECT_FALSE(GroupShown("lgGainPrice"));
}

// ScaleStepOf rounds a size up to the next of 100, 115, 125, 135 and 150 and keeps the result in
// that range, so −5 gives 100 and 200 gives 150. The fee grid's row height follows the step: the
// default uses font size 9, ScaleSize 120 steps to 125 and uses 12, and 136 steps to 150 and uses
// 14. Each height is the height of Cg measured at that size plus 4.
TEST_F(ChangeOrderFrameTest, ScaleSizeSnapsToStepsAndSizesTheFeeRows) {
  const std::pair<int, int> steps[] = {{-5, 100},  {0, 100},   {100, 100}, {101, 115},
                                       {115, 115}, {116, 125}, {120, 125}, {125, 125},
                                       {126, 135}, {135, 135}, {136, 150}, {200, 150}};
  for (auto [size, step] : steps) EXPECT_EQ(ScaleStepOf(size), step) << size;

  // The frame is built before the setting changes, so the later heights show the same frame
  // reacting to ScaleSize.
  Frame();
  EXPECT_EQ(Frame().FeeGrid->RowHeight(), ui::MeasureText("Cg", 9).Height + 4);
  host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", "120");
  EXPECT_EQ(Frame().FeeGrid->RowHeight(), ui::MeasureText("Cg", 12).Height + 4);
  host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", "136");
  EXPECT_EQ(Frame().FeeGrid->RowHeight(), ui::MeasureText("Cg", 14).Height + 4);
}

// Expiry is shown when changing an order that has the expiry option, and hidden on cancel.
TEST_F(ChangeOrderFrameTest, ExpiryIsShownOnlyWhenChangingAnOrderWithExpiry) {
  auto& order = Limit("O1");
  order.SetOrderOptions(OrderOption::HasExpiry);
  order.SetExpireDate("2024/01/20");
  Frame().ChangeOrder(&order);
  EXPECT_TRUE(ItemShown("liExpire"));
  EXPECT_EQ(Ctl<ui::TDateEdit>("edtExpire").Date(), (TDate{2024, 1, 20}));
  Frame().CancelOrder(&order);
  EXPECT_FALSE(ItemShown("liExpire"));
}

// A booked trade drops the time-in-force group and shows its book type's text after the
// booked-trade text. The plain order afterwards gets the group back.
TEST_F(ChangeOrderFrameTest, BookedTradeHidesTimeInForceAndNamesItsBookType) {
  auto& order = Limit("O1");
  order.SetOrderFlags(OrderFlag::BookedTrade);
  order.SetAttribute("BookType", "ODD");
  Frame().CancelOrder(&order);
  EXPECT_FALSE(GroupShown("lgTIFHint"));
  EXPECT_EQ(Caption("lblTypeValue"),
            Res("Res_BTBookTrade") + " (" + host.Language.GetText("BookType", "ODD") + ")");
  auto& plain = Limit("O2");
  Frame().CancelOrder(&plain);
  EXPECT_TRUE(GroupShown("lgTIFHint"));
}

// The BCAN group shows the attribute's value unless HideConfirmationBCAN is Y, and the setting
// takes effect on the next ChangeOrder.
TEST_F(ChangeOrderFrameTest, BcanRowFollowsTheAttributeAndTheSetting) {
  auto& order = Limit("O1");
  order.SetAttribute("BCAN", "123");
  Frame().ChangeOrder(&order);
  EXPECT_TRUE(GroupShown("lgBCAN"));
  EXPECT_EQ(Caption("lblBCANValue"), "123");
  host.Config.SetUserSetting("HideConfirmationBCAN", "Y");
  Frame().ChangeOrder(&order);
  EXPECT_FALSE(GroupShown("lgBCAN"));
}

// While enable-price is checked, a working child is held to its parent: its price cannot rise
// above the parent's 12. Its quantity maximum is the parent's available quantity plus the child's
// own 100. Unchecking the box lifts the price bound.
TEST_F(ChangeOrderFrameTest, WorkChildQuantityAndPriceAreBoundByItsParent) {
  Limit("X");  // the instrument
  auto& parent = AddOrder("P1", "ACC1", kSymbol, 0, 1000, 12);
  auto& child = host.Orders.AddChildOrder(parent, "C1");
  child.SetSymbol(kSymbol);
  child.SetSide(0);
  child.SetQuantity(100);
  child.SetPrice(10);
  child.SetStatus(2);
  RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&child);
    EXPECT_TRUE(ItemShown("liEnablePrice"));
    EXPECT_TRUE(Ctl<ui::TCheckBox>("cbEnablePrice").Checked());
    // 1000 - 100 working in the child + the child's own 100.
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtQuantity").MaxValue(), 1000);
    robot.Type("edtPrice", "13");
    robot.Leave("edtPrice");
    // Leaving the editor clamps the typed 13 to the parent's 12.
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtPrice").Value(), 12);
    robot.SetChecked("cbEnablePrice", false);
    robot.Type("edtPrice", "13");
    robot.Leave("edtPrice");
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtPrice").Value(), 13);
  });
  // A parent priced below the child: the child's own price is the maximum.
  parent.SetPrice(9);
  Frame().ChangeOrder(&child);
  // The maximum is the higher of the parent's and the child's prices: 9 against 10 gives 10.
  EXPECT_EQ(Frame().GetMaxPrice(&child), 10);
  // A sell child may not go below its parent.
  child.SetSide(1);
  parent.SetPrice(8);
  // For a sell child, the minimum is the lower of the two prices: a parent at 8 gives 8, and a
  // parent at 12 gives the child's own 10. No order gives 0.
  EXPECT_EQ(Frame().GetMinPrice(&child), 8);
  parent.SetPrice(12);
  EXPECT_EQ(Frame().GetMinPrice(&child), 10);
  EXPECT_EQ(Frame().GetMinPrice(nullptr), 0);

  // The next order is not bound by the child's limits.
  auto& big = Limit("O9", 0, 5000, 10);
  Frame().ChangeOrder(&big);
  // 5000 is above the child's maximum of 1000 yet is shown whole, so the child's bound did not
  // stay on the editor.
  EXPECT_EQ(Ctl<ui::TSpinEdit>("edtQuantity").Value(), 5000);
  EXPECT_FALSE(ItemShown("liEnablePrice"));
}

// A work child whose parent cannot be found keeps the editor's default maximum of 2e9 and gets no
// enable-price row.
TEST_F(ChangeOrderFrameTest, MissingWorkParentLeavesTheDefaultLimits) {
  auto& child = Limit("C1");
  child.SetOrderProperties(OrderProperty::WorkChild);
  child.SetParentOrderNo("NOPE");
  Frame().ChangeOrder(&child);
  EXPECT_EQ(Ctl<ui::TSpinEdit>("edtQuantity").MaxValue(), 2000000000.0);
  EXPECT_FALSE(ItemShown("liEnablePrice"));
}

// The available quantity is the parent's quantity less what its children hold: 1000 − 300 for the
// open child − 50 filled by the finished one = 650. The finished child counts only its fill, at
// status −1 as well. When children hold more than the parent, the result is 0, not a negative
// number. An order without children gives its quantity less filled and working, 1000 − 100 − 200 =
// 700, and an order unknown to the host gives 0.
TEST_F(ChangeOrderFrameTest, AvailableQuantityOfAWorkParent) {
  Limit("X");
  auto& parent = AddOrder("P1", "ACC1", kSymbol, 0, 1000, 12);
  auto& open = host.Orders.AddChildOrder(parent, "C1");
  open.SetStatus(2);
  open.SetQuantity(300);
  auto& done = host.Orders.AddChildOrder(parent, "C2");
  done.SetStatus(3);
  done.SetQuantity(400);
  done.SetFilledQty(50);
  EXPECT_EQ(GetWorkParentOrderAvailableQty(&parent), 650);
  done.SetStatus(-1);
  EXPECT_EQ(GetWorkParentOrderAvailableQty(&parent), 650);
  open.SetQuantity(2000);
  EXPECT_EQ(GetWorkParentOrderAvailableQty(&parent), 0);

  auto& plain = AddOrder("P2", "ACC1", kSymbol, 0, 1000, 12);
  plain.SetFilledQty(100);
  plain.SetWorkingQty(200);
  EXPECT_EQ(GetWorkParentOrderAvailableQty(&plain), 700);
  TCustomClientOrder unknown;
  unknown.SetOrderNo("NONE");
  EXPECT_EQ(GetWorkParentOrderAvailableQty(&unknown), 0);
}

// The account typed during an odd-lot booking does not carry over. The next change shows its own
// ACC2 with no hint, read-only, and no longer registered as an account editor.
TEST_F(ChangeOrderFrameTest, OddLotAccountDoesNotCarryIntoTheNextOrder) {
  AddAccount("ACC9");
  auto& odd = Limit("O1");
  auto& next = Limit("O2");
  next.SetAccount("ACC2");
  RunModal([&](ui::TRobot& robot) {
    Frame().BookOddLogOrder(&odd);
    robot.Type("edtAcct", "ACC9");
    EXPECT_EQ(Frame().AccountEditor()->Hint(), "ACC9");
  });
  Frame().ChangeOrder(&next);
  auto& account = Ctl<ui::TPopupEdit>("edtAcct");
  EXPECT_EQ(account.Text(), "ACC2");
  EXPECT_EQ(account.Hint(), "");
  EXPECT_TRUE(account.ReadOnly());
  EXPECT_FALSE(Frame().liAcct->Enabled());
  EXPECT_FALSE(host.Editors.IsAccountEditor(&account));
  EXPECT_TRUE(Ctl<ui::TSpinEdit>("edtQuantity").Enabled());
  EXPECT_TRUE(ItemShown("liNoConfirm") == false);  // a change has no no-confirm box
}

// A new order with quantity 0 starts both the editor and the summary at 1.
TEST_F(ChangeOrderFrameTest, NewOrderWithoutQuantityStartsAtOne) {
  auto& order = Limit("O1", 0, 0, 10);
  Frame().AddOrder(&order, 0);
  EXPECT_EQ(Ctl<ui::TSpinEdit>("edtQuantity").Value(), 1);
  EXPECT_EQ(Caption("lblQtyValue"), "1");
}

// With the editor setting set to no, a new order from source 401 locks quantity, price and stop,
// while one from source 501 leaves them open.
TEST_F(ChangeOrderFrameTest, OrderTicketMayLockTheEditors) {
  auto& order = Limit("O1");
  Frame();
  host.Config.SetUserSetting("EnablePriceAndQuantityEditor", "no");
  Frame().AddOrder(&order, 501);
  EXPECT_TRUE(Ctl<ui::TSpinEdit>("edtQuantity").Enabled());
  Frame().AddOrder(&order, 401);
  EXPECT_FALSE(Ctl<ui::TSpinEdit>("edtQuantity").Enabled());
  EXPECT_FALSE(Ctl<ui::TSpinEdit>("edtPrice").Enabled());
  EXPECT_FALSE(Ctl<ui::TSpinEdit>("edtStop").Enabled());
}

// With FocusedButtonMode 2, focus flag 2 focuses price, 1 focuses quantity and 0 focuses the
// Cancel button. Focus is checked inside RunModal, while the form is shown.
TEST_F(ChangeOrderFrameTest, DefaultFocusFollowsFlagAndButtonMode) {
  host.Config.SetUserSetting("FocusedButtonMode", "2");
  auto& order = Limit("O1");
  RunModal([&](ui::TRobot&) {
    Frame().ChangeOrder(&order);
    Frame().SetDefaultFocusFlag(2);
    Frame().SetDefaultFocus();
    EXPECT_EQ(form->FocusedControl(), Frame().edtPrice);
    Frame().SetDefaultFocusFlag(1);
    Frame().SetDefaultFocus();
    EXPECT_EQ(form->FocusedControl(), Frame().edtQuantity);
    Frame().SetDefaultFocusFlag(0);
    Frame().SetDefaultFocus();
    EXPECT_EQ(form->FocusedControl(), Frame().btnCancel);
  });
}

// The default frame reports view name DefaultView, a client width of 400 and its class name, and
// NewInstance keeps that class. SetLanguage succeeds and fills captions from the resources.
TEST_F(ChangeOrderFrameTest, ViewFacts) {
  auto& f = Frame();
  EXPECT_EQ(f.GetViewName(), "DefaultView");
  EXPECT_EQ(f.GetClientWidth(), 400);
  EXPECT_GT(f.GetClientHeight(), 0);
  EXPECT_EQ(f.ClassName(), "TChangeOrderFrame");
  EXPECT_EQ(f.NewInstance()->ClassName(), "TChangeOrderFrame");
  EXPECT_TRUE(f.SetLanguage(1));
  EXPECT_EQ(Ctl<ui::TButton>("btnOK").Caption(), Res("Res_OK_Btn"));
  EXPECT_EQ(f.liAcct->Caption(), Res("Res_Conf_Acct"));
}

TEST_F(ChangeOrderFrameTest, InstrumentFallbacksForCurrencyLotAndMarketType) {
  // Only one record or the other may know the instrument; a market record
  // without a currency lets the instrument record's currency through, as the
  // amount line below does, so the two never disagree.
  host.Market.AddMarket("M1", TMarketRecord{0, "HKEX", "", "200"});
  host.Market.AddInstrument("M1", {{SymbolField::Currency, "CNY"}, {SymbolField::LotSize, "300"}});
  host.Market
      .AddInstrument("R1", {{SymbolField::Currency, "USD"},
                            {SymbolField::LotSize, "500"},
                            {SymbolField::InstrumentType, "2"}})
      .SetRecordState(0);
  host.Market.AddMarket("L1", TMarketRecord{0, "HKEX", "JPY", "50"});
  host.Market.AddInstrument("L1", {{SymbolField::LotSize, "50"}}).SetRecordState(0);
  host.Market.AddInstrument("X1", {{SymbolField::LotSize, "abc"}});
  struct Row {
    const char* symbol;
    const char* orderCurrency;
    const char* currency;
    double step;
    bool amountRow;
  } rows[] = {
      {"M1", "", "CNY", 300, true},     // filled record's lot wins over the market's
      {"M1", "EUR", "EUR", 300, true},  // the order's own currency first
      {"R1", "", "USD", 1, false},      // record not filled: no lot; its type 2 hides the amount
      {"L1", "", "JPY", 50, true},      // record not filled: the market's lot
      {"X1", "", "", 1, true},          // a lot that is no number counts as 1
      {"NONE", "", "", 1, true},        // nothing known: lot 1, type 0
  };
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.symbol) + "/" + row.orderCurrency);
    auto& order = AddOrder("O" + std::to_string(++n), "ACC1", row.symbol, 0, 400, 10);
    order.SetCurrency(row.orderCurrency);
    // The same frame shows each row's order in turn, so currency, lot step and amount row are
    // taken afresh from each order's records.
    Frame().ChangeOrder(&order);
    EXPECT_EQ(Ctl<ui::TTextEdit>("edtCurrency").Text(), row.currency);
    EXPECT_EQ(Ctl<ui::TSpinEdit>("edtQuantity").Increment(), row.step);
    EXPECT_EQ(GroupShown("lgOrderAmountHint"), row.amountRow);
  }
}

// After a switch to Chinese, every caption is read again from the resources, with the suffix each
// label adds. Labels keep their font size and alignment.
TEST_F(ChangeOrderFrameTest, CaptionsAndLooksFollowTheCurrentLanguage) {
  Frame();
  host.SetLanguage(LANG_CHINESE);
  ASSERT_TRUE(Frame().SetLanguage(LANG_CHINESE));
  auto& f = Frame();
  const std::pair<std::string, std::string> captions[] = {
      {f.liAcct->Caption(), Res("Res_Conf_Acct")},
      {f.liQty->Caption(), Res("Res_Conf_Qty")},
      {f.liPrice->Caption(), Res("Res_Conf_Price")},
      {f.liStop->Caption(), Res("Res_Conf_StopPx")},
      {f.liExpire->Caption(), Res("Res_ExpiryDate")},
      {f.liIOWSLevel->Caption(), Res("Res_IOWS") + Res("Res_IOWS_Level") + ":"},
      {f.liDate->Caption(), Res("Res_TimeToSend") + ":"},
      {Caption("lblQty"), Res("Res_Conf_Qty")},
      {Caption("lblRemainQty"), Res("Res_RemainQuantity") + ":"},
      {Caption("lblPrice"), Res("Res_Conf_Price")},
      {Caption("lblType"), Res("Res_Conf_OrderType")},
      {Caption("lblGainPrice"), Res("Res_StopGainPrice") + ": "},
      {Caption("lblLossPrice"), Res("Res_StopLossPrice") + ": "},
      {Caption("lblTIF"), Res("Res_Conf_TIF")},
      {Caption("lblRefID"), Res("Res_Conf_RefID")},
      {Caption("lblAmount"), Res("Res_OrderAmt") + ": "},
      {Caption("lblRemark"), Res("Res_Remark") + ": "},
      {Caption("lblBCANHint"), Res("Res_BCAN") + ":"},
      {Caption("lblOrderAmountName"), Res("Res_OrderAmt") + ":"},
      {Caption("lblTotalAmountName"), Res("Res_TotalAmt") + ":"},
      {Caption("lblTotalChargesName"), Res("Res_TotalCharges") + ":"},
      {Caption("lblFxRatioRemark"), Res("Res_FxRatioRemark")},
      {f.lgCommNFee->Caption(), text::DoubleAmpersands(Res("Res_CommNFee"))},
      {Ctl<ui::TCheckBox>("cbNoConfirm").Caption(), Res("Res_NoCxlConf")},
      {Ctl<ui::TButton>("btnOK").Caption(), Res("Res_OK_Btn")},
      {Ctl<ui::TButton>("btnCancel").Caption(), Res("Res_Cancel_Btn")},
      {Ctl<ui::TComboBox>("cmbIOWSLevel").Items().back(), Res("Res_IOWS_Level") + " 9"},
  };
  for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);
  EXPECT_NE(Res("Res_Conf_Acct"), "Account");  // the texts really are the Chinese ones

  EXPECT_EQ(Ctl<ui::TLabel>("lblSide").FontSize(), 20);
  for (const char* centred : {"lblOrderNo", "lblSymbolName", "lblSide"})
    EXPECT_EQ(Ctl<ui::TLabel>(centred).Alignment(), ui::TAlign::Center) << centred;
  for (const char* name : {"lblQty", "lblPrice", "lblType", "lblTIF", "lblRefID", "lblRemark"})
    EXPECT_EQ(Ctl<ui::TLabel>(name).Alignment(), ui::TAlign::Right) << name;
  for (const char* value : {"lblQtyValue", "lblPriceValue", "lblTIFValue", "lblRemarkValue"})
    EXPECT_EQ(Ctl<ui::TLabel>(value).Alignment(), ui::TAlign::Left) << value;
}

// Destroying the frame releases what it registered with the host. The price, stop and quantity
// editors lose their symbols, the account editor is unregistered, the config listener count drops
// back, and one more market listener removal is counted. The odd-lot booking is used because it
// also registers the account editor.
TEST_F(ChangeOrderFrameTest, DestroyedFrameLeavesNothingBoundInTheHost) {
  const std::size_t configListeners = host.Config.ListenerCount();
  const int marketListenersRemoved = host.Market.RemovedListenerCount();
  auto& order = Limit("O1");
  Frame().BookOddLogOrder(&order);
  const ui::TSpinEdit* price = Frame().edtPrice;
  const ui::TSpinEdit* stop = Frame().edtStop;
  const ui::TSpinEdit* quantity = Frame().edtQuantity;
  const ui::TPopupEdit* account = Frame().AccountEditor();
  // These ASSERTs confirm the bindings exist first, so the checks after the reset prove they were
  // removed.
  ASSERT_EQ(host.Editors.PriceSymbolOf(price), kSymbol);
  ASSERT_TRUE(host.Editors.IsAccountEditor(account));
  EXPECT_EQ(host.Config.ListenerCount(), configListeners + 1);

  frame.reset();
  EXPECT_EQ(host.Editors.PriceSymbolOf(price), "");
  EXPECT_EQ(host.Editors.PriceSymbolOf(stop), "");
  EXPECT_EQ(host.Editors.QuantitySymbolOf(quantity), "");
  EXPECT_FALSE(host.Editors.IsAccountEditor(account));
  EXPECT_EQ(host.Config.ListenerCount(), configListeners);
  EXPECT_EQ(host.Market.RemovedListenerCount(), marketListenersRemoved + 1);
  // The order it showed is the caller's and is left alone.
  EXPECT_EQ(host.Orders.FindOrder("O1"), &order);
}
