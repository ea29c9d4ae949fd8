/*
 * Drives the bond change dialog through a UI robot on the fund-and-bond fixture and checks what
 * the dialog shows and what it sends. Each test adds a bond with chosen fields, makes an order,
 * raises the change action and then acts inside the dialog as the user would. Afterwards the
 * recorded action codes, the last action's order and sent fields, and any message box show what
 * went out. The cases cover amounts, the price display factor, the par-value grid and its
 * snapping, the Enter order, fee editability and a modeless window.
 */
#include <gmock/gmock.h>

#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "platform/DateTime.h"
#include "tests/confirm/FundBondFixture.h"

namespace {

class BondFrameTest : public FundBondTest {
 protected:
  // Formats a percent the way the host's formatter writes the value, with "%" after it, so the
  // expectations follow the host's number format.
  std::string Rate(double percent) { return host.Formatter.FormatValue(percent, 1, "") + "%"; }
  // Shows the order in the change dialog and hands the dialog to the user.
  void Change(TCustomClientOrder& order, const TUser& user) {
    OnDialog(user);
    Raise(&order, OrderAction::Change);
  }
};

TEST_F(BondFrameTest, AccruedInterestGrossAndOrderAmount) {
  struct TCase {
    const char* Name;
    std::map<int, std::string> Fields;
    double Price;
    const char* Interest;
    const char* Amount;
  };
  // Gross is par times price, 100000 × 0.985 = 98,500.00, and the order amount adds the interest:
  // 98,500.00 + 833.33 = 99,333.33. A 365-day basis scales the interest by 360/365 to 821.92, and
  // a date that cannot be read drops the interest to 0.00.
  const TCase cases[] = {
      {"basis 360 by default", {}, 0.985, "833.33", "99,333.33"},
      {"basis 0 counts as 360", {{3405, "0"}}, 0.985, "833.33", "99,333.33"},
      {"basis no number counts as 360", {{3405, "x"}}, 0.985, "833.33", "99,333.33"},
      {"basis 365", {{3405, "365"}}, 0.985, "821.92", "99,321.92"},
      {"a date that does not read gives no interest",
       {{3404, "2024/01/01"}},
       0.985,
       "0.00",
       "98,500.00"},
      {"display factor 100", {{1504, "100"}}, 0.985, "833.33", "99,333.33"},
  };
  for (const auto& c : cases) {
    AddBond(c.Fields);
    auto& order = BondOrder("O1", 100000, c.Price);
    Change(order, [&](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(Shown<TChangeBondOrderFrame>(form).GetViewName(), "BondView");
      EXPECT_EQ(Caption(robot, "lblQty"), Res("Res_ParValue") + ": ");
      EXPECT_EQ(Caption(robot, "lblQtyValue"), "100000 (HKD)") << c.Name;
      EXPECT_EQ(Caption(robot, "lblPrice"), Res("Res_PriceRate") + ":");
      EXPECT_EQ(Caption(robot, "lblPriceValue"), Rate(98.5)) << c.Name;
      EXPECT_EQ(Caption(robot, "lblType"), Res("Res_TransactionFee") + ": ");
      EXPECT_EQ(Caption(robot, "lblTypeValue"), "0.1%");
      EXPECT_EQ(Caption(robot, "lblGainPrice"), Res("Res_AccruedInterest") + ": ");
      EXPECT_EQ(Caption(robot, "lblGainPriceValue"), std::string(c.Interest) + " (HKD)") << c.Name;
      EXPECT_EQ(Caption(robot, "lblLossPrice"), Res("Res_GrossAmount") + ": ");
      EXPECT_EQ(Caption(robot, "lblLossPriceValue"), "98,500.00 (HKD)") << c.Name;
      EXPECT_EQ(Caption(robot, "lblTIF"), Res("Res_OrderAmt") + ": ");
      EXPECT_EQ(Caption(robot, "lblTIFValue"), std::string(c.Amount) + " (HKD)") << c.Name;
      robot.Click("btnCancel");
    });
  }
}

TEST_F(BondFrameTest, GrossAmountFollowsTheEdits) {
  AddBond();
  auto& order = BondOrder("O1", 100000, 0.985);
  Change(order, [&](ui::TRobot& robot, ui::TForm&) {
    robot.Type("edtPriceRate", "1.01");
    EXPECT_EQ(Caption(robot, "lblPriceValue"), Rate(101));
    EXPECT_EQ(Caption(robot, "lblLossPriceValue"), "101,000.00 (HKD)");
    robot.Type("edtParValue", "200000");
    // The par value takes effect on leaving the editor. Gross is then 200000 × 1.01 = 202,000.00,
    // the interest doubles with the par to 1,666.67, and the amount is their sum, 203,666.67.
    robot.Leave("edtParValue");
    EXPECT_EQ(Caption(robot, "lblQtyValue"), "200000 (HKD)");
    EXPECT_EQ(Caption(robot, "lblGainPriceValue"), "1,666.67 (HKD)");
    EXPECT_EQ(Caption(robot, "lblLossPriceValue"), "202,000.00 (HKD)");
    EXPECT_EQ(Caption(robot, "lblTIFValue"), "203,666.67 (HKD)");
    robot.Type("edtTransFee", "0.25");
    EXPECT_EQ(Caption(robot, "lblTypeValue"), "0.25%");
    EXPECT_EQ(Caption(robot, "lblTIFValue"), "203,666.67 (HKD)") << "the fee is not in it";
    robot.Click("btnOK");
  });
  // Exactly one change goes out, carrying the edited price, par and fee.
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Price(), 1.01);
  EXPECT_EQ(LastAction()->Order->Quantity(), 200000);
  EXPECT_EQ(Sent(LastAction(), "TRANSFEE"), "0.25");
}

TEST_F(BondFrameTest, DisplayFactorBothWays) {
  struct TCase {
    const char* Factor;
    double Price;
    double Shown;
    const char* Typed;
    double Sent;
  };
  // Shown is the price times the factor, and Sent is the typed value divided by it; a factor that
  // cannot be read and a zero factor both leave the price as it is.
  const TCase cases[] = {
      {"100", 0.985, 98.5, "98.6", 0.986},
      {"abc", 0.985, 0.985, "0.986", 0.986},  // does not read: 1
      {"0", 0.97, 0.97, "0.98", 0.98},        // 0 is not divided by, nor multiplied
  };
  for (const auto& c : cases) {
    AddBond({{1504, c.Factor}});
    auto& order = BondOrder(std::string("O") + c.Factor, 100000, c.Price);
    // Unchanged first: the price is neither lost nor changed on its way.
    ClearEffects();
    Change(order, [&](ui::TRobot& robot, ui::TForm&) {
      EXPECT_DOUBLE_EQ(Spin(robot, "edtPriceRate").Value(), c.Shown) << c.Factor;
      robot.Click("btnOK");
    });
    // Pressing OK with nothing edited sends nothing, which shows that the displayed value converts
    // back to exactly the order's price.
    EXPECT_TRUE(ActionCodes().empty()) << c.Factor << "\n" << Effects();
    Change(order, [&](ui::TRobot& robot, ui::TForm&) {
      robot.Type("edtPriceRate", c.Typed);
      robot.Click("btnOK");
    });
    ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << c.Factor << Effects();
    EXPECT_DOUBLE_EQ(LastAction()->Order->Price(), c.Sent) << c.Factor;
  }
}

TEST_F(BondFrameTest, ParValueOffTheGridIsRefusedWithMinimumAndStep) {
  AddBond();
  auto& order = BondOrder("O1", 3000, 0.985);
  Change(order, [&](ui::TRobot& robot, ui::TForm& form) {
    // 2500 falls between steps of 1000; once typed and left it stays as typed, and OK refuses it
    // instead.
    robot.Type("edtParValue", "2500");
    robot.Leave("edtParValue");
    EXPECT_EQ(Spin(robot, "edtParValue").Value(), 2500) << "typed and left: kept";
    robot.Click("btnOK");
    ASSERT_NE(LastBox(), nullptr) << Effects();
    EXPECT_EQ(LastBox()->Text, "The par value must be at least 1000 and in multiples of 1000.");
    // The refusal keeps the dialog open and the order untouched, so the user can correct the value
    // in place.
    EXPECT_EQ(form.ModalResult(), ui::mrNone) << "the dialog stays open";
    EXPECT_EQ(order.Quantity(), 3000);
    robot.Type("edtParValue", "4000");
    robot.Click("btnOK");
  });
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Quantity(), 4000);
}

TEST_F(BondFrameTest, AParBelowTheMinimumIsNotRaisedUnasked) {
  AddBond();
  auto& order = BondOrder("O1", 500, 0.985);
  Change(order, [&](ui::TRobot& robot, ui::TForm&) {
    // The editor cannot show less than its minimum, yet the order's 500 goes out unchanged because
    // only the fee was edited.
    EXPECT_EQ(Spin(robot, "edtParValue").Value(), 1000) << "the editor's minimum";
    robot.Type("edtTransFee", "0.2");
    robot.Click("btnOK");
  });
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Quantity(), 500);
  EXPECT_EQ(Sent(LastAction(), "TRANSFEE"), "0.2");
}

TEST_F(BondFrameTest, ParValueSnapsDownWhenTheOrderIsShown) {
  struct TCase {
    const char* Minimum;
    const char* Step;
    double Par;
    double Shown;  // and sent when it differs from Par
  };
  // These cases mirror the grid table of the arithmetic test. A value off its grid is shown
  // snapped down, and OK then sends the snapped value; a value already on the grid, or one with no
  // step, sends nothing.
  const TCase cases[] = {
      {"1000", "1000", 2500, 2000}, {"1000", "1000", 3000, 3000}, {"0.1", "0.1", 0.3, 0.3},
      {"0.1", "0.1", 0.35, 0.3},    {"1000", "0", 2500, 2500},  // no step: no grid
      {"0", "0.25", 1.3, 1.25},
  };
  for (const auto& c : cases) {
    AddBond({{3401, c.Minimum}, {3402, c.Step}});
    auto& order = BondOrder("O1", c.Par, 0.985);
    ClearEffects();
    const std::string name = std::string(c.Minimum) + "/" + c.Step + ": " + std::to_string(c.Par);
    Change(order, [&](ui::TRobot& robot, ui::TForm&) {
      EXPECT_EQ(Spin(robot, "edtParValue").Value(), c.Shown) << name;
      robot.Click("btnOK");
    });
    if (c.Shown == c.Par) {
      EXPECT_TRUE(ActionCodes().empty()) << name << "\n" << Effects();
    } else {
      ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << name << Effects();
      EXPECT_EQ(LastAction()->Order->Quantity(), c.Shown) << name;
    }
    order.SetQuantity(c.Par);  // the sender's order again for the next case
  }
}

TEST_F(BondFrameTest, KeysTypedWithin300msAreNotSnapped) {
  AddBond();
  struct TCase {
    std::uint64_t Elapsed;  // from each key press to the change it makes
    const char* Typed;
    double Kept;
  };
  // Each case types a value of its own: the frame remembers the par value
  // the user last left the editor with, and that one never snaps.
  const TCase cases[] = {{301, "2500", 2000}, {300, "3500", 3500}, {0, "4500", 4500}};
  for (const TCase& c : cases) {
    auto& order = BondOrder("O1", 3000, 0.985);
    Change(order, [&](ui::TRobot& robot, ui::TForm&) {
      std::uint64_t now = 1000;
      // Each read of the clock returns the current tick and then advances it by Elapsed, so the
      // reads around each key press are that many ms apart. Above 300 ms the typed 2500 snaps to
      // 2000; at 300 or below the value stays as typed.
      clk::SetTickSource([&] {
        const std::uint64_t tick = now;
        now += c.Elapsed;
        return tick;
      });
      robot.Type("edtParValue", c.Typed);
      clk::SetTickSource({});
      EXPECT_EQ(Spin(robot, "edtParValue").Value(), c.Kept) << c.Elapsed << " ms";
      robot.Click("btnCancel");
    });
  }
}

TEST_F(BondFrameTest, EnterWalksRateParFeeAndPressesOK) {
  AddBond();
  auto& order = BondOrder("O1", 3000, 0.985);
  Change(order, [&](ui::TRobot& robot, ui::TForm&) {
    // A zero rate keeps focus on the rate editor when Enter is pressed. With a rate, Enter moves
    // to par, then to fee, and Enter on the fee presses OK, which sends the 0.99.
    robot.Type("edtPriceRate", "0");
    robot.PressEnter("edtPriceRate");
    EXPECT_TRUE(robot.Find("edtPriceRate").Focused()) << "no rate: Enter stays";
    robot.Type("edtPriceRate", "0.99");
    robot.PressEnter("edtPriceRate");
    EXPECT_TRUE(robot.Find("edtParValue").Focused());
    robot.PressEnter("edtParValue");
    EXPECT_TRUE(robot.Find("edtTransFee").Focused());
    robot.PressEnter("edtTransFee");  // the end of the chain presses OK
  });
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Price(), 0.99);
}

TEST_F(BondFrameTest, FeeModeAppliesToBonds) {
  AddBond({{3605, "34"}});  // 0x22: buy only
  for (int side : {0, 1}) {
    auto& order = BondOrder("O" + std::to_string(side), 3000, 0.985);
    order.SetSide(side);
    Change(order, [&](ui::TRobot& robot, ui::TForm&) {
      // Under this bond's fee mode, the fee editor is editable for side 0 and read-only for side
      // 1.
      EXPECT_EQ(Spin(robot, "edtTransFee").ReadOnly(), side != 0) << side;
      robot.Click("btnCancel");
    });
  }
}

TEST_F(BondFrameTest, ModelessWindowKeepsItsRowsThroughALanguageSwitchAndSubmits) {
  // In modeless mode the raise opens a window of the view instead of a modal dialog, and the
  // window is looked up by "O1".
  Modeless();
  AddBond();
  auto& order = BondOrder("O1", 100000, 0.985);
  Raise(&order, OrderAction::Change);
  // Switching both the host and the view to Chinese relabels the window without losing the value
  // rows, and the currency shows as CurrencyName's text.
  host.SetLanguage(LANG_CHINESE);
  View().SetLanguage(0, LANG_CHINESE);
  ui::TRobot robot(View().ModelessForm("O1"));
  EXPECT_EQ(Caption(robot, "lblType"), Res("Res_TransactionFee") + ": ");
  EXPECT_EQ(Caption(robot, "lblTypeValue"), "0.1%");
  EXPECT_EQ(Caption(robot, "lblTIF"), Res("Res_OrderAmt") + ": ");
  const std::string currency = CurrencyName("HKD");
  EXPECT_EQ(Caption(robot, "lblTIFValue"), "99,333.33 (" + currency + ")");
  EXPECT_EQ(Caption(robot, "lblGainPrice"), Res("Res_AccruedInterest") + ": ");
  EXPECT_EQ(Caption(robot, "lblQty"), Res("Res_ParValue") + ": ");

  robot.Type("edtParValue", "200000");
  robot.Click("btnOK");
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Quantity(), 200000);
  // The submitted order carries 200000, the sender's order keeps 100000, and the window closes
  // once it has submitted.
  EXPECT_EQ(order.Quantity(), 100000) << "the window edits its own copy";
  EXPECT_EQ(View().ModelessForm("O1"), nullptr);
}

}  // namespace
