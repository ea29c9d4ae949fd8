/*
 * Exercises the fund variant of the change-order dialog, where side 0 is a subscription and side 1
 * a redemption. Each test builds a fund order with FundOrder and scripts the dialog with OnDialog
 * or OnDialogPress, or drives a modeless window through View(). It then calls Raise with an order
 * action and reads what the host recorded through ActionCodes, LastAction and Sent. A
 * subscription's amount travels in the price field with a quantity of 1, while a redemption's
 * units are the quantity. The fee travels as the TRANSFEE attribute in both cases. The dialog
 * callback is registered before Raise and runs while the dialog that Raise shows is open.
 */
#include <gmock/gmock.h>

#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "tests/confirm/FundBondFixture.h"

namespace {

// Calls the base fixture's SetUp first and then AddFund, so each test in this suite begins with
// that fund setup in place.
class FundFrameTest : public FundBondTest {
 protected:
  void SetUp() override {
    FundBondTest::SetUp();
    AddFund();
  }
};

// The order's 5000 appears as the fund amount and 1.5 as the fee, and edits show up in the summary
// labels as they are typed. On OK the amount goes out in the price field with a quantity of 1, and
// the fee goes out in the TRANSFEE attribute.
TEST_F(FundFrameTest, SubscriptionShowsAmountAndFeeAndWritesTheEdits) {
  auto& order = FundOrder("O1", 0, 5000, "1.5");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // Shown fetches the frame the dialog hosts; the view name FundView tells it apart from the
    // default frame.
    auto& frame = Shown<TChangeFundOrderFrame>(form);
    EXPECT_EQ(frame.GetViewName(), "FundView");
    // Captioned from the first dialog on, not only after a language switch.
    EXPECT_EQ(frame.liFundAmount->Caption(), Res("Res_FundAmount"));
    EXPECT_EQ(frame.liTransFee->Caption(), Res("Res_TransactionFee") + "(%)");
    EXPECT_EQ(Caption(robot, "lblSide"), Res("Res_FundSubscription"));
    EXPECT_EQ(Caption(robot, "lblQty"), Res("Res_FundAmount") + ": ");
    // Amounts are shown with thousands grouping and two decimals, so 5000 becomes 5,000.00.
    EXPECT_EQ(Caption(robot, "lblQtyValue"), "5,000.00");
    EXPECT_EQ(Caption(robot, "lblPrice"), Res("Res_TransactionFee") + ": ");
    EXPECT_EQ(Caption(robot, "lblPriceValue"), "1.5%");
    // Quantity, price and the summary rows funds do not use are not shown.
    for (auto* gone : {frame.liQty, frame.liNoConfirm})
      EXPECT_FALSE(gone->ActuallyVisible()) << gone->Name();
    // Streaming Name() into the failure message names whichever control is still visible.
    for (auto* gone : {frame.lgPrice, frame.lgOrderAmountHint, frame.lgRemainQtyHint,
                       frame.lgTypeHint, frame.lgTIFHint, frame.lgRefIDHint})
      EXPECT_FALSE(gone->ActuallyVisible()) << gone->Name();

    // Typing updates the summary at once: 8000.5 is shown as 8,000.50, and the fee 1.25 is shown
    // as 1.25%.
    robot.Type("edtFundAmount", "8000.5");
    EXPECT_EQ(Caption(robot, "lblQtyValue"), "8,000.50");
    robot.Type("edtTransFee", "1.25");
    EXPECT_EQ(Caption(robot, "lblPriceValue"), "1.25%");
    robot.Click("btnOK");
  });
  // Raise shows the dialog and runs the callback above while it is open; the record it returns
  // tells whether the action was accepted.
  auto record = Raise(&order, OrderAction::Change);
  // ASSERT rather than EXPECT, because without a recorded action the LastAction() calls below
  // would have nothing to read. Effects() in the message shows what the host did instead.
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_TRUE(record.Accepted);
  // A subscription sends one unit priced at the amount, here 1 × 8000.5.
  EXPECT_EQ(LastAction()->Order->Quantity(), 1);
  EXPECT_EQ(LastAction()->Order->Price(), 8000.5);
  EXPECT_EQ(Sent(LastAction(), "TRANSFEE"), "1.25");
}

// A redemption shows its 300 as units, which are edited and sent as the quantity. The price
// written is 1 even though the book holds 0.
TEST_F(FundFrameTest, RedemptionShowsUnitsAndWritesPriceOne) {
  auto& order = FundOrder("O1", 1, 300, "");
  order.SetPrice(0);  // as the order book may hold it
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    auto& frame = Shown<TChangeFundOrderFrame>(form);
    EXPECT_EQ(Caption(robot, "lblSide"), Res("Res_FundRedemption"));
    EXPECT_EQ(frame.liFundAmount->Caption(), Res("Res_FundUnit"));
    EXPECT_EQ(Caption(robot, "lblQty"), Res("Res_FundUnit") + ": ");
    EXPECT_EQ(Spin(robot, "edtFundAmount").Value(), 300);
    EXPECT_EQ(Caption(robot, "lblPriceValue"), "0%");  // no fee attribute
    // Editing the units to 250 changes only the quantity that is sent.
    robot.Type("edtFundAmount", "250");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Quantity(), 250);
  EXPECT_EQ(LastAction()->Order->Price(), 1);
  // An order without a fee attribute sends its fee as 0.
  EXPECT_EQ(Sent(LastAction(), "TRANSFEE"), "0");
}

// Pressing OK with nothing edited must record no action and leave the order's update text
// untouched. This holds for both sides, and also for a fee that reads as 0 both when it is shown
// and when it is compared.
TEST_F(FundFrameTest, UnchangedOrdersSendNothing) {
  struct TCase {
    const char* Name;
    int Side;
    std::string Fee;
  };
  const TCase cases[] = {{"subscription", 0, "1.5"},
                         {"redemption", 1, "1.5"},
                         {"fee that is no number counts as 0", 0, "abc"}};
  for (const auto& c : cases) {
    // Cleared for each case, so ActionCodes only holds what this case recorded.
    ClearEffects();
    // Each case gets its own order number, so no order from an earlier case is shown again.
    auto& order = FundOrder(std::string("O-") + c.Name, c.Side, 5000, c.Fee);
    // The update text is captured so the check below can prove the dialog wrote nothing into the
    // order.
    const std::string before = order.GetUpdateText();
    // OnDialogPress answers the dialog by pressing OK without touching any editor.
    OnDialogPress("btnOK");
    Raise(&order, OrderAction::Change);
    EXPECT_TRUE(ActionCodes().empty()) << c.Name << "\n" << Effects();
    EXPECT_EQ(order.GetUpdateText(), before) << c.Name;
  }
}

// Changing the fee alone, from 1.50 to 1.25, is enough to send a change. The untouched amount goes
// out as it was, 5000.
TEST_F(FundFrameTest, OnlyTheFeeChangedIsAChange) {
  auto& order = FundOrder("O1", 0, 5000, "1.50");
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    robot.Type("edtTransFee", "1.25");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(Sent(LastAction(), "TRANSFEE"), "1.25");
  EXPECT_EQ(LastAction()->Order->Price(), 5000);
}

// A fee update the host makes while the dialog is open is kept. The user only edited the amount,
// so 6000 is sent with the host's fee of 2 rather than the 1.5 the dialog opened with.
TEST_F(FundFrameTest, AnUpdateWhileOpenIsNotReverted) {
  auto& order = FundOrder("O1", 0, 5000, "1.5");
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    order.SetAttribute("TRANSFEE", "2");  // the host updates the order meanwhile
    robot.Type("edtFundAmount", "6000");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Price(), 6000);
  EXPECT_EQ(Sent(LastAction(), "TRANSFEE"), "2");

  // An update of the amount itself: the dialog shows the order again, as the
  // change dialog does, and sends nothing the user has not seen.
  ClearEffects();
  // The first OK meets the price the host changed: a message box appears and the editor is
  // reloaded to 7000. The second OK then finds nothing edited.
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    order.SetPrice(7000);
    robot.Click("btnOK");
    // An ASSERT inside the lambda leaves only the callback, not the whole test.
    ASSERT_NE(LastBox(), nullptr) << Effects();
    EXPECT_EQ(LastBox()->Text, Res("Res_OrderChangedWhileOpen"));
    EXPECT_EQ(Spin(robot, "edtFundAmount").Value(), 7000);
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Change);
  // Nothing is recorded, and the order keeps the host's 7000.
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(order.Price(), 7000);
}

// 3e9 exceeds the amount editor's limit, so the editor shows 2e9. Because the amount is not
// edited, the order's 3e9 is sent unchanged, and only the fee change to 1 makes this a change at
// all.
TEST_F(FundFrameTest, AnAmountBeyondTheEditorsRangeIsNotCut) {
  auto& order = FundOrder("O1", 0, 3e9, "1.5");
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    EXPECT_EQ(Spin(robot, "edtFundAmount").Value(), 2e9);
    robot.Type("edtTransFee", "1");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Price(), 3e9) << "not edited: sent as it came";
  EXPECT_EQ(Sent(LastAction(), "TRANSFEE"), "1");
}

// The instrument's field 3605 decides, per side, whether the fee editor is read-only. As the table
// checks: no field, 0 and 38 open both sides; 34 opens only the buy side and 36 only the sell
// side. 32, 16, 18 and 1 open neither side, text that is no number counts as 0, and 50 opens the
// buy side only.
TEST_F(FundFrameTest, FeeModeDecidesWhetherTheFeeIsEditable) {
  struct TCase {
    const char* Mode;  // field 3605; null: the record has none
    bool BuyEdits, SellEdits;
  };
  const TCase cases[] = {
      {nullptr, true, true}, {"0", true, true},    {"38", true, true},    // 0x26
      {"34", true, false},   {"36", false, true},  {"32", false, false},  // 0x22 0x24 0x20
      {"16", false, false},  {"18", false, false}, {"1", false, false},   // 0x10 0x12 0x01
      {"abc", true, true},   {"50", true, false},  // not a number: 0; 0x32: per side wins
  };
  for (const auto& c : cases) {
    // The instrument is added again for every case, with or without the field, so the previous
    // case's mode does not carry over.
    if (c.Mode)
      host.Market.AddInstrument(kFund, {{20, "FUNDS"}, {23, "HKD"}, {3605, c.Mode}});
    else
      host.Market.AddInstrument(kFund, {{20, "FUNDS"}, {23, "HKD"}});
    for (int side : {0, 1}) {
      auto& order = FundOrder("O" + std::to_string(side), side, 100);
      // Set from inside the callback, which runs before Raise returns, and read by the check after
      // it.
      bool readOnly = false;
      OnDialog([&](ui::TRobot& robot, ui::TForm&) {
        readOnly = Spin(robot, "edtTransFee").ReadOnly();
        // Cancel closes the dialog; only the read-only state is under test here.
        robot.Click("btnCancel");
      });
      Raise(&order, OrderAction::Change);
      // The editor counts as editable when it is not read-only. Side 0 is compared with the buy
      // column and side 1 with the sell column.
      EXPECT_EQ(!readOnly, side == 0 ? c.BuyEdits : c.SellEdits)
          << "mode " << (c.Mode ? c.Mode : "none") << ", side " << side;
    }
  }
}

// User type 2 overrides the fee mode. Even under 38, which opens both sides, the fee stays
// read-only, and the account row group is hidden.
TEST_F(FundFrameTest, UserOfType2NeverEditsTheFeeAndSeesNoAccountRow) {
  host.Users.SetUserType(2);
  host.Market.AddInstrument(kFund, {{20, "FUNDS"}, {3605, "38"}});  // free for both sides
  auto& order = FundOrder("O1", 0, 100);
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_TRUE(Spin(robot, "edtTransFee").ReadOnly());
    EXPECT_FALSE(Shown<TChangeFundOrderFrame>(form).lgAcctQty->ActuallyVisible());
    robot.Click("btnCancel");
  });
  Raise(&order, OrderAction::Change);
}

// Activate and Inactivate only show the order: both editors are disabled, yet OK still records
// each action.
TEST_F(FundFrameTest, ReadOnlyModesDisableBothEditors) {
  auto& order = FundOrder("O1", 0, 100);
  for (int action : {OrderAction::Activate, OrderAction::Inactivate}) {
    OnDialog([&](ui::TRobot& robot, ui::TForm&) {
      EXPECT_FALSE(robot.Find("edtFundAmount").Enabled()) << action;
      EXPECT_FALSE(robot.Find("edtTransFee").Enabled()) << action;
      robot.Click("btnOK");
    });
    Raise(&order, action);
  }
  // What the caller sends is the order as it came.
  ASSERT_EQ(ActionCodes(), (std::vector<int>{OrderAction::Activate, OrderAction::Inactivate}));
  // The price sent is the order's own 100, untouched by the dialog.
  EXPECT_EQ(LastAction()->Order->Price(), 100);
}

// With EnablePriceAndQuantityEditor set to N, an order from source 401 opens with both editors
// disabled, while source 0 leaves them enabled. Either way, OK accepts the new order.
TEST_F(FundFrameTest, OrderTicketCanForbidEditingANewOrder) {
  host.Config.SetUserSetting("EnablePriceAndQuantityEditor", "N");
  auto& order = FundOrder("N1", 0, 100);
  for (int source : {401, 0}) {
    OnDialog([&](ui::TRobot& robot, ui::TForm&) {
      EXPECT_EQ(robot.Find("edtFundAmount").Enabled(), source != 401) << source;
      EXPECT_EQ(robot.Find("edtTransFee").Enabled(), source != 401) << source;
      robot.Click("btnOK");
    });
    EXPECT_TRUE(Raise(&order, OrderAction::NewOrder, source).Accepted);
  }
}

// Enter only moves on from an amount that is set. With 0 the focus stays, and with 200 it moves to
// the fee. Enter on the fee presses OK, so 200 is sent.
TEST_F(FundFrameTest, EnterWalksFromAmountToFeeAndPressesOK) {
  auto& order = FundOrder("O1", 0, 100);
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    robot.Type("edtFundAmount", "0");
    robot.PressEnter("edtFundAmount");
    EXPECT_TRUE(robot.Find("edtFundAmount").Focused()) << "no amount: Enter stays";
    robot.Type("edtFundAmount", "200");
    robot.PressEnter("edtFundAmount");
    EXPECT_TRUE(robot.Find("edtTransFee").Focused());
    robot.PressEnter("edtTransFee");  // the end of the chain presses OK
  });
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Price(), 200);
}

// In modeless mode, Raise opens a window that is found by order number. The window edits its own
// copy: 6000 is sent while the caller's order keeps 5000, and the window closes after OK.
TEST_F(FundFrameTest, ModelessWindowSubmitsItsCopyAndCloses) {
  Modeless();
  auto& order = FundOrder("O1", 0, 5000);
  Raise(&order, OrderAction::Change);
  TChangeOrderFrm* form = View().ModelessForm("O1");
  ASSERT_NE(form, nullptr);
  ui::TRobot robot(form);
  // ChangeFrame returns the frame the window hosts; the dynamic_cast checks that it is the fund
  // frame.
  EXPECT_NE(dynamic_cast<TChangeFundOrderFrame*>(form->ChangeFrame()), nullptr);
  robot.Type("edtFundAmount", "6000");
  robot.Click("btnOK");
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Price(), 6000);
  EXPECT_EQ(order.Price(), 5000) << "the window edits its own copy";
  EXPECT_EQ(View().ModelessForm("O1"), nullptr);

  // Nothing changed: the window just closes.
  ClearEffects();
  // Reopened and closed with OK and no edits, the window sends nothing and still closes.
  Raise(&order, OrderAction::Change);
  ui::TRobot(View().ModelessForm("O1")).Click("btnOK");
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(View().ModelessForm("O1"), nullptr);
}

// Booking an odd lot checks the typed account. An unknown account shows a message box with its key
// and leaves ModalResult at mrNone, so the dialog stays open for another try. The chosen entry's
// account code ACC2 is then written, and the booking goes out as a new order for the same 300.
TEST_F(FundFrameTest, OddLotBookingTakesTheAccountPicked) {
  auto& order = FundOrder("O1", 1, 300);
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    robot.Type("edtAcct", "NOPE");
    robot.Click("btnOK");
    ASSERT_NE(LastBox(), nullptr) << Effects();
    EXPECT_EQ(LastBox()->Key, "DC10013002");
    EXPECT_EQ(form.ModalResult(), ui::mrNone);
    robot.Choose("edtAcct", "ACC2 - Account Two");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::BookOddLot);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::NewOrder}) << Effects();
  EXPECT_EQ(LastAction()->Order->Account(), "ACC2");
  EXPECT_EQ(LastAction()->Order->Quantity(), 300);
}

// After both the host and the window switch to Chinese, each row keeps the text for what it shows.
// Here that is a redemption's units and its fee, rather than a default caption.
TEST_F(FundFrameTest, LanguageSwitchKeepsEachRowItsOwnText) {
  Modeless();
  auto& order = FundOrder("O1", 1, 300, "2");
  Raise(&order, OrderAction::Change);
  host.SetLanguage(LANG_CHINESE);
  View().SetLanguage(0, LANG_CHINESE);
  ui::TRobot robot(View().ModelessForm("O1"));
  auto& frame = Shown<TChangeFundOrderFrame>(robot.Form());
  EXPECT_EQ(Caption(robot, "lblSide"), Res("Res_FundRedemption"));
  EXPECT_EQ(Caption(robot, "lblQty"), Res("Res_FundUnit") + ": ");
  EXPECT_EQ(Caption(robot, "lblQtyValue"), "300.00");
  EXPECT_EQ(Caption(robot, "lblPrice"), Res("Res_TransactionFee") + ": ");
  EXPECT_EQ(Caption(robot, "lblPriceValue"), "2%");
  EXPECT_EQ(frame.liFundAmount->Caption(), Res("Res_FundUnit"));
  EXPECT_EQ(frame.liTransFee->Caption(), Res("Res_TransactionFee") + "(%)");
  robot.Click("btnCancel");
}

// Base-frame edits the fund frame does not submit, such as the expiry, are shown but disabled. The
// robot throws when asked to type into the disabled editor, and the expiry is sent as the order
// had it.
TEST_F(FundFrameTest, BaseEditsTheFrameDoesNotSubmitAreGreyed) {
  auto& order = FundOrder("O1", 0, 5000);
  order.SetOrderOptions(OrderOption::HasExpiry);
  order.SetExpireDate("2024/01/20");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    auto& frame = Shown<TChangeFundOrderFrame>(form);
    EXPECT_TRUE(frame.liExpire->ActuallyVisible());
    EXPECT_FALSE(frame.liExpire->ActuallyEnabled());
    EXPECT_THROW(robot.Type("edtExpire", "2024/01/25"), ui::TRobotError);
    robot.Type("edtFundAmount", "6000");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->ExpireDate(), "2024/01/20");
}

}  // namespace
