/*
 * Checks how TIChangeOrder dispatches MSG_TAKE_ORDER_ACTION by action code. FindActionRoute maps a
 * code to a handler method. A code with no route falls to ConfirmAction, a generic confirmation
 * captioned with the host's text and sent under the same code. The tests also cover how Cancel and
 * a server refusal set Accepted, AlgoEntry orders that skip confirmation, and events with no data
 * or no client order.
 */
#include "host/OrderActionManager.h"
#include "tests/shell/ShellFixture.h"

namespace {

class DispatchTest : public ShellTest {};

TEST_F(DispatchTest, CodesWithoutHandlerGetTheGenericConfirmation) {
  auto& order = Limit("O1");
  // Zero, negative and unused codes all lack a route.
  for (int code : {0, -1, -42, 6, 99, 1000}) {
    ClearEffects();
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(form.Caption(), "Why not");
      EXPECT_EQ(FrameOf(form).MyOrder(), &order);
      robot.Click("btnOK");
    });
    // The last argument is the caption the host passes with the event.
    auto record = Raise(&order, code, 0, false, 0, "Why not");
    ASSERT_EQ(ActionCodes(), std::vector<int>{code}) << Effects();
    EXPECT_TRUE(record.Accepted) << code;
    EXPECT_EQ(FindActionRoute(code), nullptr) << code;
  }
}

TEST_F(DispatchTest, GenericConfirmationCancelledOrRefused) {
  auto& order = Limit("O1");
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    // No caption from the host: the window and its heading still say what
    // is confirmed.
    EXPECT_EQ(form.Caption(), Res("Res_Conf_Caption"));
    // With no caption passed, the heading is built from the code.
    EXPECT_EQ(FrameOf(form).lblAction->Caption(), "Confirm order action 99");
    robot.Click("btnCancel");
  });
  // Cancel sends nothing and leaves Accepted as passed.
  EXPECT_TRUE(Raise(&order, 99, 0, true).Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();

  // A refusal from the server turns Accepted false.
  host.Server.SetAnswer(99, false);
  OnDialogPress("btnOK");
  EXPECT_FALSE(Raise(&order, 99, 0, true).Accepted);
}

TEST_F(DispatchTest, TableNamesTheHandlerOfEveryCode) {
  using V = TIChangeOrder;
  using THandler = void (V::*)(TOrderTakeActionRecord&);
  // nullptr: the code has no handler of its own and gets ConfirmAction.
  const std::vector<std::pair<int, THandler>> table = {
      {1, &V::NewOrderAction},
      {2, &V::OrderBookChangeOrder},
      {3, &V::OrderBookCancelOrder},
      {4, &V::RejectOrder},
      {5, &V::ChangeUserRef},
      {7, &V::OrderBookActivateOrder},
      {19, &V::BookOddLotOrder},
      {26, &V::ApproveOrder},
      {27, &V::SubmitApprove},
      {30, &V::SubmitApprove},
      {37, &V::OrderTicketAddOrder},
      {38, &V::OrderTicketAddOrder},
      {39, &V::OrderBookInactivateOrder},
      {42, &V::AddWorkOrder},
      {43, &V::AddWorkOddLot},
      {46, &V::OrderTicketAddBullBearOrder},
      {55, &V::TransferOrder},
      {56, &V::AllocateOrder},
      {61, &V::EditCustomInfo},
      {62, &V::EditMessage},
      {71, &V::PassOrder},
      {72, &V::SplitOrder},
      {73, &V::ChangeExchOrder},
      {74, &V::CancelExchOrder},
      {81, &V::TransferToTrader},
      {84, &V::CancelBookedTrade},
      {85, &V::KORUOrderAmend},
      {86, &V::KORUTradeAmend},
      {6, nullptr},
      {31, nullptr},
      {50, nullptr},
  };
  // Codes 27 and 30 share a handler, as do 37 and 38; a code paired with null must have no route
  // at all.
  for (const auto& [code, handler] : table) {
    const TActionRoute* route = FindActionRoute(code);
    if (!handler) {
      EXPECT_EQ(route, nullptr) << code;
      continue;
    }
    ASSERT_NE(route, nullptr) << code;
    EXPECT_TRUE(route->Method == handler) << code;
  }
}

TEST_F(DispatchTest, AlgoEntryOrdersAreNotConfirmedAgain) {
  auto& order = Limit("O1");
  order.SetAttribute("Original", "AlgoEntry");
  // For these codes an AlgoEntry order gets no dialog and is not sent, and Accepted comes back as
  // passed whatever the source view.
  for (int code : {1, 2, 37, 38, 42}) {
    for (bool sent : {false, true}) {
      EXPECT_EQ(Raise(&order, code, 0, sent).Accepted, sent) << code;
      EXPECT_EQ(Raise(&order, code, 501, sent).Accepted, sent) << code;
    }
  }
  // Work odd lot is not filtered here: it reaches its own handler, which
  // declines the order without a dialog.
  EXPECT_TRUE(FindActionRoute(43)->Method == &TIChangeOrder::AddWorkOddLot);
  EXPECT_TRUE(Raise(&order, 43, 0, true).Accepted);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();

  // Handlers without the test still confirm such an order.
  OnDialogPress("btnOK");
  // Code 7 has no AlgoEntry check, so its confirmation shows and the order is sent.
  EXPECT_TRUE(Raise(&order, 7).Accepted);
  EXPECT_EQ(ActionCodes(), std::vector<int>{7});
}

TEST_F(DispatchTest, NoDataOrNoClientOrderDoesNothing) {
  // Builds the view so a listener exists for the raw event below.
  View();
  // An event with no data is ignored.
  host.Channel.Raise(MSG_TAKE_ORDER_ACTION, nullptr);
  TCustomOrder plain;
  for (int code : {1, 2, 7, 46, 73, 99}) EXPECT_TRUE(Raise(&plain, code, 0, true).Accepted);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

}  // namespace
