/*
 * Tests the cancel confirmation shown when MSG_TAKE_ORDER_ACTION asks to cancel an order, a booked
 * trade or an exchange order. Each test scripts the dialog with OnDialog or OnDialogPress before
 * Raise sends the request. The handler inspects the form through the robot and closes it. The
 * effect log then shows which action, if any, reached the server and which confirmation setting
 * was written. Visible rows and captions follow the instrument's class and the order's flags.
 */
#include <gmock/gmock.h>

#include "confirm/SettingKeys.h"
#include "host/Channel.h"
#include "host/LookAndFeel.h"
#include "host/OrderActionManager.h"
#include "maintenance/CancelOrderFrame.h"
#include "tests/shell/ShellFixture.h"

namespace {

class CancelOrderTest : public ShellTest {
 protected:
  // Casts the frame of the form handed to an OnDialog handler to the cancel frame.
  static TCancelOrderFrame& CancelFrame(ui::TForm& form) {
    return *dynamic_cast<TCancelOrderFrame*>(form.Frame());
  }
  // Reads a named control's text whether it is a label or a text edit, and records a failure for
  // any other control.
  static std::string Shown(ui::TRobot& robot, const std::string& name) {
    ui::TControl& control = robot.Find(name);
    if (auto* label = dynamic_cast<ui::TLabel*>(&control)) return label->Caption();
    if (auto* edit = dynamic_cast<ui::TTextEdit*>(&control)) return edit->Text();
    ADD_FAILURE() << name << " shows no text";
    return {};
  }
};

TEST_F(CancelOrderTest, OrderBookCancelShowsTheOrderAndSendsItOnOk) {
  // A sell of 400 at 10, so the price line shows 10.000 with its currency and the side label takes
  // the sell colour set next.
  auto& order = Limit("O1", 1, 400, 10);
  host.Colors.SetColor(COLOR_SELL, 0xCC0000);
  host.Market.SetSymbolName(kSymbol, "HSBC");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), Res("Res_Conf_CxlOrder"));
    EXPECT_EQ(Shown(robot, "lbl_Message"), Res("Res_CancelOrderHint"));
    EXPECT_EQ(Shown(robot, "lbl_OrderNo"), "O1");
    EXPECT_EQ(Shown(robot, "lbl_SymbolName"), "HSBC");
    EXPECT_EQ(Shown(robot, "txt_Account"), "ACC1");
    EXPECT_EQ(Shown(robot, "txt_Symbol"), kSymbol);
    EXPECT_EQ(Shown(robot, "txt_Currency"), "HKD");
    EXPECT_FALSE(robot.Find("txt_Account").Enabled());
    EXPECT_EQ(Shown(robot, "lbl_Side"), Res("Res_Side_Sell"));
    EXPECT_EQ(robot.Find("lbl_Side").FontColor(), 0xCC0000u);
    EXPECT_EQ(Shown(robot, "lbl_Price"), Res("Res_OrderPrice") + ": 10.000(HKD)");
    EXPECT_EQ(Shown(robot, "lbl_Qty"), Res("Res_OrderQty") + ": 400");
    // The form must be at least as tall as the frame's own client height.
    EXPECT_GE(form.ClientHeight(), CancelFrame(form).GetClientHeight());
    robot.Click("btn_OK");
  });
  auto record = Raise(&order, OrderAction::Cancel);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Cancel}) << Effects();
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");
  EXPECT_TRUE(record.Accepted);
}

TEST_F(CancelOrderTest, CancelSendsNothingAndARefusalIsAccepted_false) {
  auto& order = Limit("O1");
  OnDialogPress("btn_Cancel");
  // Closing with Cancel sends no action and the record still reads accepted; with OK and the
  // server refusing, the record comes back false.
  EXPECT_TRUE(Raise(&order, OrderAction::Cancel, 0, true).Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();

  host.Server.SetAnswer(OrderAction::Cancel, false);
  OnDialogPress("btn_OK");
  EXPECT_FALSE(Raise(&order, OrderAction::Cancel, 0, true).Accepted);
  EXPECT_EQ(ActionCodes(), std::vector<int>{OrderAction::Cancel});
}

TEST_F(CancelOrderTest, BookedTradeShowsTheTradeNumberAndSends84) {
  // A side 0 order with a trade number: the dialog shows that number and the booked-trade caption.
  auto& order = Limit("O1", 0);
  order.SetFieldText(OrderField::TradeNo, "T-77");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), Res("Res_Conf_CxlBookedTrade"));
    EXPECT_EQ(Shown(robot, "lbl_OrderNo"), "T-77");
    EXPECT_EQ(Shown(robot, "lbl_Message"), Res("Res_CancelTradeHint"));
    // Ticking the box writes the setting that is checked after the dialog.
    robot.Tick("cbx_NoConf");
    // The host switches language while the trade is shown: still the trade.
    host.SetLanguage(LANG_CHINESE);
    View().SetLanguage(0, LANG_CHINESE);
    EXPECT_EQ(Shown(robot, "lbl_Message"), Res("Res_CancelTradeHint"));
    robot.Click("btn_OK");
  });
  EXPECT_TRUE(Raise(&order, OrderAction::CancelBookedTrade).Accepted);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::CancelBookedTrade}) << Effects();
  ASSERT_NE(LastSetting(), nullptr);
  EXPECT_EQ(LastSetting()->Key, setting::ConfirmationCancelBookedTrade);

  // The next order cancel starts with the order hint and its own setting.
  ClearEffects();
  // The box starts unticked again, and ticking it now writes the order cancel setting rather than
  // the booked-trade one.
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    EXPECT_EQ(Shown(robot, "lbl_Message"), Res("Res_CancelOrderHint"));
    EXPECT_EQ(Shown(robot, "lbl_OrderNo"), "O1");
    EXPECT_FALSE(dynamic_cast<ui::TCheckBox&>(robot.Find("cbx_NoConf")).Checked());
    robot.Tick("cbx_NoConf");
    robot.Click("btn_Cancel");
  });
  Raise(&order, OrderAction::Cancel);
  ASSERT_NE(LastSetting(), nullptr) << Effects();
  EXPECT_EQ(LastSetting()->Key, setting::ConfirmationCancelOrd);
}

TEST_F(CancelOrderTest, ExchangeOrderShowsItsNumberAndTheSenderKeepsItsOwn) {
  auto& order = Limit("O1");
  // The dialog shows the exchange number, yet the logged action and the order itself still carry
  // O1.
  order.SetFieldText(OrderField::ExchangeOrderNo, "X-9");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), Res("Res_Conf_CxlOrder"));
    EXPECT_EQ(Shown(robot, "lbl_OrderNo"), "X-9");
    robot.Click("btn_OK");
  });
  EXPECT_TRUE(Raise(&order, OrderAction::CancelExchOrder).Accepted);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::CancelExchOrder}) << Effects();
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");
  EXPECT_EQ(order.OrderNo(), "O1");

  // Cancelled, refused by the server, or a robot error thrown from inside the
  // dialog: the number comes back each time.
  OnDialogPress("btn_Cancel");
  Raise(&order, OrderAction::CancelExchOrder);
  EXPECT_EQ(order.OrderNo(), "O1");
  host.Server.SetAnswer(OrderAction::CancelExchOrder, false);
  OnDialogPress("btn_OK");
  EXPECT_FALSE(Raise(&order, OrderAction::CancelExchOrder).Accepted);
  EXPECT_EQ(order.OrderNo(), "O1");
  // Clicking a control that does not exist throws out of the dialog and out of Raise.
  OnDialog([](ui::TRobot& robot, ui::TForm&) { robot.Click("btnNoSuchButton"); });
  EXPECT_ANY_THROW(Raise(&order, OrderAction::CancelExchOrder));
  EXPECT_EQ(order.OrderNo(), "O1");
}

// One row of the table below: the instrument record, the order's side and flags, and which lines
// the dialog should show.
struct LinesCase {
  const char* name;
  std::map<int, std::string> record;  // instrument type and fund flag
  int side;
  int flags;
  const char* price;  // caption key, or null when the line is hidden
  const char* qty;
  bool instrument;  // name, symbol and currency shown
};

void PrintTo(const LinesCase& c, std::ostream* os) {
  *os << c.name;
}

class CancelLinesTest : public CancelOrderTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(CancelLinesTest, CaptionsAndRowsFollowTheInstrumentAndTheFlags) {
  const LinesCase& c = GetParam();
  // Every case builds the same symbol and order, varying only the record, side and flags.
  AddInstrument("F.HK", "HKEX", "HKD", 1, c.record, "Fund One");
  auto& order = AddOrder("O1", "ACC1", "F.HK", c.side, 100, 2);
  order.SetOrderFlags(c.flags);
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    TCancelOrderFrame& frame = CancelFrame(form);
    // A null caption key means the line must be hidden.
    EXPECT_EQ(frame.li_Price->Visible(), c.price != nullptr);
    EXPECT_EQ(frame.li_Qty->Visible(), c.qty != nullptr);
    if (c.price) {
      EXPECT_THAT(Shown(robot, "lbl_Price"), ::testing::StartsWith(Res(c.price) + ": "));
    }
    if (c.qty) {
      EXPECT_THAT(Shown(robot, "lbl_Qty"), ::testing::StartsWith(Res(c.qty) + ": "));
    }
    EXPECT_EQ(frame.li_SymbolName->Visible(), c.instrument);
    EXPECT_EQ(frame.li_Symbol->Visible(), c.instrument);
    EXPECT_EQ(frame.li_Currency->Visible(), c.instrument);
    EXPECT_TRUE(frame.li_Account->Visible());
    robot.Click("btn_Cancel");
  });
  Raise(&order, OrderAction::Cancel);
}

// These follow the type and flag pairs of the symbol test: "10" with the flag is a fund, and "6"
// with a space-padded flag is a bond.
const std::map<int, std::string> kFund = {{22, "10"}, {1508, "1"}};
const std::map<int, std::string> kBond = {{22, "6"}, {1508, " 1"}};

// A fund buy shows its amount and no quantity, and a fund sell its units and no price. A bond
// shows its par value, and a non-numeric type counts as plain. The amount style hides the name,
// symbol and currency rows, fund or not, and a hidden price removes only the price line.
INSTANTIATE_TEST_SUITE_P(
    Cancel, CancelLinesTest,
    ::testing::Values(
        LinesCase{"Plain", {}, 0, 0, "Res_OrderPrice", "Res_OrderQty", true},
        LinesCase{"FundBuy", kFund, 0, 0, "Res_FundAmount", nullptr, true},
        LinesCase{"FundSell", kFund, 1, 0, nullptr, "Res_FundUnit", true},
        LinesCase{"Bond", kBond, 1, 0, "Res_OrderPrice", "Res_ParValue", true},
        LinesCase{"TypeNotANumber",
                  {{22, "x"}, {1508, "1"}},
                  0,
                  0,
                  "Res_OrderPrice",
                  "Res_OrderQty",
                  true},
        LinesCase{"AmountOrder", {}, 0, OrderFlag::AmountStyle, "Res_Amount", nullptr, false},
        LinesCase{"AmountFund", kFund, 0, OrderFlag::AmountStyle, "Res_Amount", nullptr, false},
        LinesCase{"PriceHidden", {}, 0, OrderFlag::PriceHidden, nullptr, "Res_OrderQty", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CancelOrderTest, AmpersandShownOnceWithTheFullNameAsHintAndNoRecordFallsBack) {
  AddInstrument("AB.HK", "HKEX", "HKD", 1, {}, "A&B Holdings");
  auto& order = AddOrder("O1", "ACC1", "AB.HK", 0, 100, 2);
  // An order on a symbol with no instrument record, used below for the fallback.
  auto& bare = AddOrder("O2", "ACC1", "NONE.XX", 1, 5, 1.5);
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    // The label doubles the ampersand so it is drawn once; the hint carries the name as is.
    EXPECT_EQ(Shown(robot, "lbl_SymbolName"), "A&&B Holdings");
    EXPECT_EQ(robot.Find("lbl_SymbolName").Hint(), "A&B Holdings");
    robot.Click("btn_Cancel");
  });
  Raise(&order, OrderAction::Cancel);
  // No instrument record, no market, no name: neither fund nor bond, nothing
  // to show for the name and currency.
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(Shown(robot, "lbl_SymbolName"), "");
    EXPECT_EQ(Shown(robot, "txt_Currency"), "");
    EXPECT_THAT(Shown(robot, "lbl_Qty"), ::testing::StartsWith(Res("Res_OrderQty")));
    EXPECT_TRUE(CancelFrame(form).li_Price->Visible());
    robot.Click("btn_OK");
  });
  EXPECT_TRUE(Raise(&bare, OrderAction::Cancel).Accepted);
}

TEST_F(CancelOrderTest, NoConfirmBoxWritesAtEachClickAndIsLockedByForceConfirmBox) {
  auto& order = Limit("O1");
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    // Each tick writes at once, "N" when ticked and "Y" when unticked again, even though the
    // dialog is then cancelled.
    robot.Tick("cbx_NoConf");
    ASSERT_NE(LastSetting(), nullptr);
    EXPECT_EQ(LastSetting()->Text, "N");
    robot.Tick("cbx_NoConf");
    robot.Click("btn_Cancel");
  });
  Raise(&order, OrderAction::Cancel);
  const auto settings = Log().OfKind(hostsim::TEffectKind::SettingWritten);
  ASSERT_EQ(settings.size(), 2u) << Effects();
  EXPECT_EQ(settings[1]->Key, setting::ConfirmationCancelOrd);
  EXPECT_EQ(settings[1]->Text, "Y");

  ClearEffects();
  // With the forced confirmation setting on, the box is disabled, a robot tick on it throws, and
  // nothing is written.
  host.Config.SetUserSetting(setting::ForceConfirmBox, "1");
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    EXPECT_FALSE(robot.Find("cbx_NoConf").Enabled());
    EXPECT_THROW(robot.Tick("cbx_NoConf"), ui::TRobotError);
    robot.Click("btn_Cancel");
  });
  Raise(&order, OrderAction::Cancel);
  EXPECT_EQ(LastSetting(), nullptr) << Effects();
}

TEST_F(CancelOrderTest, DefaultFocusByFocusedButtonModeNeverOnTheBox) {
  struct Case {
    const char* mode;
    const char* focused;
  };
  // Mode 2 focuses Cancel; modes 1, 0 and 3 focus OK, and no case expects the box to hold focus.
  for (const Case& c :
       {Case{"1", "btn_OK"}, Case{"2", "btn_Cancel"}, Case{"0", "btn_OK"}, Case{"3", "btn_OK"}}) {
    // The mode is read when the dialog is built: a new view each time.
    view.reset();
    host.Config.SetUserSetting(setting::FocusedButtonMode, c.mode);
    auto& order = Limit("O1");
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      ui::TControl* focused = form.FocusedControl();
      ASSERT_NE(focused, nullptr) << c.mode;
      EXPECT_EQ(focused->Name(), c.focused) << "mode " << c.mode;
      robot.Click("btn_Cancel");
    });
    Raise(&order, OrderAction::Cancel);
  }
}

TEST_F(CancelOrderTest, ASecondRequestWhileUpDoesNotTakeOverTheDialog) {
  auto& first = Limit("O1");
  auto& second = Limit("O2");
  TOrderTakeActionRecord nested;
  // A second request raised while this dialog is open must neither replace its order nor open
  // another dialog.
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    nested.Order = &second;
    nested.Action = OrderAction::CancelBookedTrade;
    nested.Accepted = true;
    host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &nested);
    EXPECT_EQ(CancelFrame(form).Order(), &first);
    EXPECT_EQ(Shown(robot, "lbl_OrderNo"), "O1");
    robot.Click("btn_OK");
  });
  EXPECT_TRUE(Raise(&first, OrderAction::Cancel).Accepted);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Cancel}) << Effects();
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");
  EXPECT_TRUE(nested.Accepted);  // left as sent: nothing was shown or sent for it
  // dialogs counts the dialogs shown, and only the first request opened one.
  EXPECT_EQ(dialogs, 1);
}

TEST_F(CancelOrderTest, NonClientOrderGetsNoDialog) {
  // A TCustomOrder that is not a client order is accepted with no dialog for both cancel kinds and
  // keeps its number.
  TCustomOrder plain;
  plain.SetOrderNo("P1");
  EXPECT_TRUE(Raise(&plain, OrderAction::Cancel, 0, true).Accepted);
  EXPECT_TRUE(Raise(&plain, OrderAction::CancelExchOrder, 0, true).Accepted);
  EXPECT_EQ(plain.OrderNo(), "P1");
  EXPECT_EQ(dialogs, 0);
}

}  // namespace
