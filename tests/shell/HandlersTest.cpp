/*
 * Checks the order view's action handlers one at a time through scripted dialogs. They cover the
 * change dialog and its edited order, the caption and outcome of each simple confirming handler,
 * and the frame's operator mode. They also cover the two legs of a bull/bear order, the odd-lot
 * caption and account editor, exchange-order changes and the form state left behind. Raise passes
 * an order, an action code, a source view and an initial Accepted flag, and the log then shows
 * which codes were sent. The last tests check that a nested request is refused while a dialog is
 * up and that many confirmations share one built dialog.
 */
#include <gmock/gmock.h>

#include "host/OrderActionManager.h"
#include "tests/shell/ShellFixture.h"

using ::testing::HasSubstr;

namespace {

class HandlersTest : public ShellTest {};

TEST_F(HandlersTest, OrderBookChangeSendsTheEditedOrder) {
  auto& order = Limit("O1");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), Res("Res_Conf_ChangeOrder"));
    // CurrentChangeView points at the frame only while the dialog is up.
    EXPECT_EQ(View().CurrentChangeView(), &FrameOf(form));
    robot.Type("edtQuantity", "800");
    robot.Click("btnOK");
  });
  auto record = Raise(&order, OrderAction::Change);
  // OK sends code 2 with the typed quantity in place of the one Limit gave.
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 800);
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");
  EXPECT_TRUE(record.Accepted);
  EXPECT_EQ(View().CurrentChangeView(), nullptr);
}

TEST_F(HandlersTest, ChangeRefusedByServerOrCancelled) {
  auto& order = Limit("O1");
  host.Server.SetAnswer(OrderAction::Change, false);
  OnDialog([](ui::TRobot& robot, ui::TForm&) {
    robot.Type("edtQuantity", "500");
    robot.Click("btnOK");
  });
  // A server refusal turns Accepted false even though the change was sent.
  EXPECT_FALSE(Raise(&order, OrderAction::Change, 0, true).Accepted);
  EXPECT_EQ(ActionCodes(), std::vector<int>{2});

  ClearEffects();
  OnDialogPress("btnCancel");
  // Cancel sends nothing and leaves Accepted as passed.
  EXPECT_TRUE(Raise(&order, OrderAction::Change, 0, true).Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

// One row per confirming handler: the action and source view raised, the caption key expected, the
// code logged after OK, and the Accepted value expected after Cancel.
struct ConfirmCase {
  const char* name;
  int action;
  int sourceView;
  const char* captionKey;
  int sentCode;
  bool acceptedAfterCancel;  // the event was sent with Accepted true
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ConfirmCase& c, std::ostream* os) {
  *os << c.name;
}

class ConfirmHandlersTest : public HandlersTest,
                            public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmHandlersTest, ShowsCaptionSubmitsOnOkAndNothingOnCancel) {
  const ConfirmCase& c = GetParam();
  auto& order = Limit("O1");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), Res(c.captionKey));
    robot.Click("btnOK");
  });
  auto record = Raise(&order, c.action, c.sourceView);
  ASSERT_EQ(ActionCodes(), std::vector<int>{c.sentCode}) << Effects();
  EXPECT_TRUE(record.Accepted);
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");

  ClearEffects();
  OnDialogPress("btnCancel");
  // The ticket-add cases turn Accepted false on Cancel; the activate, inactivate, market monitor
  // and close-position cases keep it true.
  EXPECT_EQ(Raise(&order, c.action, c.sourceView, true).Accepted, c.acceptedAfterCancel);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

// Test names come from the case names, through the last argument.
INSTANTIATE_TEST_SUITE_P(
    Handlers, ConfirmHandlersTest,
    ::testing::Values(ConfirmCase{"Activate", 7, 0, "Res_Conf_ActivateOrder_Captioin", 7, true},
                      ConfirmCase{"Inactivate", 39, 0, "Res_Conf_InactivateOrder_Caption", 39,
                                  true},
                      ConfirmCase{"TicketAdd", 1, 401, "Res_Conf_Caption", 1, false},
                      ConfirmCase{"TicketAdd37", 37, 0, "Res_Conf_Caption", 37, false},
                      ConfirmCase{"TicketAdd38", 38, 0, "Res_Conf_Caption", 38, false},
                      ConfirmCase{"MarketMonitor", 1, 501, "Res_Conf_Caption", 1, true},
                      ConfirmCase{"ClosePosition602", 1, 602, "Res_Conf_ClosePos", 1, true},
                      ConfirmCase{"ClosePosition604", 1, 604, "Res_Conf_ClosePos", 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandlersTest, FrameModeFollowsTheHandler) {
  auto& order = Limit("O1");
  const std::vector<std::pair<int, TOrderOperatorMode>> cases = {
      {7, TOrderOperatorMode::oomActivate},
      {39, TOrderOperatorMode::oomInactivate},
      {2, TOrderOperatorMode::oomChange},
  };
  for (const auto& [action, mode] : cases) {
    // mode is copied by init-capture, as a structured binding cannot be captured directly before
    // C++20.
    OnDialog([&, mode = mode](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(FrameOf(form).OperatorMode(), mode);
      EXPECT_EQ(FrameOf(form).MyOrder(), &order);
      robot.Click("btnCancel");
    });
    // The frame's operator mode follows the handler chosen by the code.
    Raise(&order, action);
  }
}

TEST_F(HandlersTest, BullBearSendsEntryAndExitLegs) {
  // Side 1, quantity 400 and price 10.125; the key and the attributes show which of them each leg
  // keeps.
  auto& order = Limit("O1", 1, 400, 10.125);
  order.SetOrderKey("K1");
  order.SetAttribute("STOPGAIN", "11");
  order.SetAttribute("TOLER", "0.5");
  OnDialogPress("btnOK");
  auto record = Raise(&order, OrderAction::BullBear, 0, true);

  const auto actions = Log().Actions();
  ASSERT_EQ(actions.size(), 2u) << Effects();
  const auto& entry = *actions[0]->Order;
  const auto& exit = *actions[1]->Order;
  EXPECT_EQ(actions[0]->Code, 1);
  EXPECT_EQ(actions[1]->Code, 1);
  // The entry leg keeps the side and appends TRIGGER=1 to the empty instruction; both legs drop
  // the order key.
  EXPECT_EQ(entry.GetFieldText(OrderField::Instruction), ",TRIGGER=1");
  EXPECT_EQ(entry.OrderKey(), "");
  EXPECT_EQ(entry.Side(), 1);
  // The exit leg takes the opposite side, TRIGGER=0 and the stop settings, with STOPLOSS empty
  // because it was not set, and it keeps the order price in BBOOrigPx.
  EXPECT_EQ(exit.GetFieldText(OrderField::Instruction),
            ",TRIGGER=0,STOPGAIN=11,STOPLOSS=,TOLER=0.5");
  EXPECT_EQ(exit.Side(), 0);
  EXPECT_EQ(exit.GetAttribute("BBOOrigPx"), "10.125");
  EXPECT_EQ(exit.OrderKey(), "");
  EXPECT_TRUE(record.Accepted);
  // The confirmed order itself is left as the sender gave it.
  EXPECT_EQ(order.OrderKey(), "K1");
  EXPECT_EQ(order.GetFieldText(OrderField::Instruction), "");
}

TEST_F(HandlersTest, BullBearExitGoesOutEvenWhenEntryIsRefused) {
  auto& order = Limit("O1", 0);
  order.SetFieldText(OrderField::Instruction, "A=1");
  int calls = 0;
  // The script refuses only the first new order, which is the entry leg.
  host.Server.SetScript(OrderAction::NewOrder, [&](TCustomOrder&) { return ++calls != 1; });
  OnDialogPress("btnOK");
  auto record = Raise(&order, OrderAction::BullBear, 0, true);
  const auto actions = Log().Actions();
  ASSERT_EQ(actions.size(), 2u) << Effects();
  // The existing instruction comes first, and side 0 gives an exit leg of side 1.
  EXPECT_EQ(actions[0]->Order->GetFieldText(OrderField::Instruction), "A=1,TRIGGER=1");
  EXPECT_EQ(actions[1]->Order->Side(), 1);
  // One refused leg makes the whole action not accepted.
  EXPECT_FALSE(record.Accepted);

  ClearEffects();
  OnDialogPress("btnCancel");
  // Cancel on a bull/bear order also returns Accepted false and sends nothing.
  EXPECT_FALSE(Raise(&order, OrderAction::BullBear, 0, true).Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

TEST_F(HandlersTest, BookOddLotComposesCaptionAndReleasesAccountEditor) {
  auto& order = Limit("O1");
  order.SetFieldText(OrderField::SourceOrderNo, "S77");
  order.SetBroker("BRK");
  ui::TPopupEdit* accountEditor = nullptr;
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // The caption joins the odd-lot title, the source order number and the broker.
    EXPECT_EQ(form.Caption(), Res("Res_BookOddLot") + ", " + Res("Res_RefNo") + ":S77, " +
                                  Res("Res_Broker") + ":BRK");
    accountEditor = FrameOf(form).AccountEditor();
    // The account editor is registered with the host while the dialog is up and is no longer
    // registered after it closes.
    EXPECT_TRUE(host.Editors.IsAccountEditor(accountEditor));
    robot.Click("btnOK");
  });
  auto record = Raise(&order, OrderAction::BookOddLot);
  ASSERT_EQ(ActionCodes(), std::vector<int>{1}) << Effects();
  EXPECT_TRUE(record.Accepted);
  EXPECT_FALSE(host.Editors.IsAccountEditor(accountEditor));
}

TEST_F(HandlersTest, ExchangeOrderChangeShowsExchangeNumberAndRestoresOwn) {
  auto& order = Limit("O1");
  order.SetFieldText(OrderField::ExchangeOrderNo, "EX9");
  for (const char* button : {"btnOK", "btnCancel"}) {
    ClearEffects();
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(form.Caption(), Res("Res_Conf_ChangeOrder"));
      // The label shows the exchange order number while the dialog is up.
      EXPECT_THAT(dynamic_cast<ui::TLabel*>(FrameOf(form).FindControl("lblOrderNo"))->Caption(),
                  HasSubstr("EX9"));
      EXPECT_EQ(View().CurrentChangeView(), &FrameOf(form));
      robot.Type("edtQuantity", "500");
      robot.Click(button);
    });
    auto record = Raise(&order, OrderAction::ChangeExchOrder);
    // Whichever button is clicked, the order has its own number back afterwards.
    EXPECT_EQ(order.OrderNo(), "O1") << button;
    EXPECT_EQ(View().CurrentChangeView(), nullptr);
    if (std::string(button) == "btnOK") {
      // OK sends code 73 under the order's own number.
      ASSERT_EQ(ActionCodes(), std::vector<int>{73}) << Effects();
      EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");
      EXPECT_TRUE(record.Accepted);
    } else {
      EXPECT_TRUE(ActionCodes().empty()) << Effects();
    }
  }
}

TEST_F(HandlersTest, AlgoEntryExchangeChangeLeavesTheOrderAlone) {
  auto& order = Limit("O1");
  order.SetFieldText(OrderField::ExchangeOrderNo, "EX9");
  order.SetAttribute("Original", "AlgoEntry");
  // An AlgoEntry order gets no dialog and keeps both its number and Accepted as passed.
  auto record = Raise(&order, OrderAction::ChangeExchOrder, 0, true);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(order.OrderNo(), "O1");
  EXPECT_TRUE(record.Accepted);
}

TEST_F(HandlersTest, NoShowHandlerOutlivesItsDialog) {
  auto& order = Limit("O1");
  for (int action : {1, 2, 73, 46}) {
    OnDialogPress("btnCancel");
    Raise(&order, action, 401);
    TChangeOrderFrm* form = nullptr;
    TChangeOrderFrame* frame = nullptr;
    // GetChangeEntry gives the form and frame the view uses for this order.
    ASSERT_TRUE(View().GetChangeEntry(&order, form, frame));
    // After its dialog has closed, no handler leaves an OnShow hook on the form.
    EXPECT_FALSE(form->OnShow) << "action " << action;
    EXPECT_FALSE(form->IsShowing());
  }
}

TEST_F(HandlersTest, NestedRequestForTheDialogOnScreenIsRefused) {
  auto& first = Limit("O1");
  auto& second = Limit("O2");
  TOrderTakeActionRecord nested;
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // Another view asks for a change while this one is up.
    nested.Order = &second;
    nested.Action = OrderAction::Activate;
    nested.Accepted = true;
    // Raised inside the modal loop while the change dialog shows the first order.
    host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &nested);
    EXPECT_EQ(FrameOf(form).MyOrder(), &first);
    EXPECT_EQ(form.Caption(), Res("Res_Conf_ChangeOrder"));
    robot.Type("edtQuantity", "600");
    robot.Click("btnOK");
  });
  Raise(&first, OrderAction::Change);
  // The nested request gets no dialog, keeps Accepted as passed and leaves the second order
  // unchanged, while the open dialog keeps the first order and its caption.
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(nested.Accepted);
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 600);
  EXPECT_DOUBLE_EQ(second.Quantity(), 400);

  // Once it is closed the form serves the next request again.
  OnDialogPress("btnOK");
  // Once closed, the same form serves the activation.
  Raise(&second, OrderAction::Activate);
  EXPECT_EQ(ActionCodes(), (std::vector<int>{2, 7}));
}

TEST_F(HandlersTest, ThousandConfirmationsBuildTheDialogOnce) {
  auto& order = Limit("O1");
  for (int i = 0; i < 1000; ++i) {
    OnDialogPress("btnOK");
    // Alternates codes 38 and 37, both from view 401.
    Raise(&order, i % 2 ? 37 : 38, 401);
  }
  EXPECT_EQ(ActionCodes().size(), 1000u);
  // The default frame is built once and added to the view once, however many dialogs are shown.
  EXPECT_EQ(TDefaultFrame::Built, 1);
  EXPECT_EQ(View().AddedViewCount(), 1);
}

}  // namespace
