#include "host/OrderActionManager.h"
#include "tests/shell/ShellFixture.h"

namespace {

class DispatchTest : public ShellTest {};

TEST_F(DispatchTest, CodesWithoutHandlerGetTheGenericConfirmation) {
  auto& order = Limit("O1");
  for (int code : {0, -1, -42, 6, 99, 1000}) {
    ClearEffects();
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(form.Caption(), "Why not");
      EXPECT_EQ(FrameOf(form).MyOrder(), &order);
      robot.Click("btnOK");
    });
    auto record = Raise(&order, code, 0, false, 0, "Why not");
    ASSERT_EQ(ActionCodes(), std::vector<int>{code}) << Effects();
    EXPECT_TRUE(record.Accepted) << code;
    EXPECT_EQ(ActionHandlerName(code), "ConfirmAction");
  }
}

TEST_F(DispatchTest, GenericConfirmationCancelledOrRefused) {
  auto& order = Limit("O1");
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    // No caption from the host: the window and its heading still say what
    // is confirmed.
    EXPECT_EQ(form.Caption(), Res("Res_Conf_Caption"));
    EXPECT_EQ(FrameOf(form).lblAction->Caption(), "Confirm order action 99");
    robot.Click("btnCancel");
  });
  EXPECT_TRUE(Raise(&order, 99, 0, true).Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();

  host.Server.SetAnswer(99, false);
  OnDialogPress("btnOK");
  EXPECT_FALSE(Raise(&order, 99, 0, true).Accepted);
}

TEST_F(DispatchTest, TableNamesTheHandlerOfEveryCode) {
  const std::vector<std::pair<int, std::string>> table = {
      {1, "NewOrderAction"},
      {2, "OrderBookChangeOrder"},
      {3, "OrderBookCancelOrder"},
      {4, "RejectOrder"},
      {5, "ChangeUserRef"},
      {7, "OrderBookActivateOrder"},
      {19, "BookOddLotOrder"},
      {26, "ApproveOrder"},
      {27, "SubmitApprove"},
      {30, "SubmitApprove"},
      {37, "OrderTicketAddOrder"},
      {38, "OrderTicketAddOrder"},
      {39, "OrderBookInactivateOrder"},
      {42, "AddWorkOrder"},
      {43, "AddWorkOddLot"},
      {46, "OrderTicketAddBullBearOrder"},
      {55, "TransferOrder"},
      {56, "AllocateOrder"},
      {61, "EditCustomInfo"},
      {62, "EditMessage"},
      {71, "PassOrder"},
      {72, "SplitOrder"},
      {73, "ChangeExchOrder"},
      {74, "CancelExchOrder"},
      {81, "TransferToTrader"},
      {84, "CancelBookedTrade"},
      {85, "KORUOrderAmend"},
      {86, "KORUTradeAmend"},
      {6, "ConfirmAction"},
      {31, "ConfirmAction"},
      {50, "ConfirmAction"},
  };
  for (const auto& [code, handler] : table) EXPECT_EQ(ActionHandlerName(code), handler) << code;
}

TEST_F(DispatchTest, AlgoEntryOrdersAreNotConfirmedAgain) {
  auto& order = Limit("O1");
  order.SetAttribute("Original", "AlgoEntry");
  for (int code : {1, 2, 37, 38, 42}) {
    for (bool sent : {false, true}) {
      EXPECT_EQ(Raise(&order, code, 0, sent).Accepted, sent) << code;
      EXPECT_EQ(Raise(&order, code, 501, sent).Accepted, sent) << code;
    }
  }
  // Work odd lot is not filtered here: it reaches its own handler, which
  // declines the order without a dialog.
  EXPECT_EQ(ActionHandlerName(43), "AddWorkOddLot");
  EXPECT_TRUE(Raise(&order, 43, 0, true).Accepted);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();

  // Handlers without the test still confirm such an order.
  OnDialogPress("btnOK");
  EXPECT_TRUE(Raise(&order, 7).Accepted);
  EXPECT_EQ(ActionCodes(), std::vector<int>{7});
}

TEST_F(DispatchTest, NoDataOrNoClientOrderDoesNothing) {
  View();
  host.Channel.Raise(MSG_TAKE_ORDER_ACTION, nullptr);
  TCustomOrder plain;
  for (int code : {1, 2, 7, 46, 73, 99}) EXPECT_TRUE(Raise(&plain, code, 0, true).Accepted);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

}  // namespace
