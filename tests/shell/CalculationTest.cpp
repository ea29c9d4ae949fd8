/*
 * Checks the calculate round trip of the order view. With the Calculate setting on, a new order is
 * not sent at once: it goes out as a calculate request (code 21), which stamps the order with a
 * CalculateID, keeps a pending entry and registers one result listener. When host.Orders pushes a
 * result whose ID matches a pending entry, the view opens the confirmation chosen by the request's
 * source view. On OK it sends code 1 with the calculation state stripped, and it broadcasts
 * MSG_CALCULATED_ORDER whichever button is clicked. Result builds those server answers, and the
 * tests cover ID numbering, answers queued behind a modal dialog, duplicates, refusal, unknown
 * IDs, option 8 and listener lifetime.
 */
#include "host/OrderActionManager.h"
#include "tests/shell/ShellFixture.h"

namespace {

// 2024-03-10 10:25:41: the stamp reads month, second, minute; the view's
// first request is number 1.
constexpr TDateTime kNow{{2024, 3, 10}, {10, 25, 41, 0}};
constexpr const char* kCalculateID = "WS01-U1-034125-1";
// The fields the server fills while calculating.
constexpr int kCalculationFields[] = {95, 458, 459, 461, 502, 503, 1109, 1118};

class CalculationTest : public ShellTest {
 protected:
  // The fixed clock makes every CalculateID below predictable: the stamp comes from kNow and the
  // last part counts requests, so the first request gets -1 and the second -2.
  void SetUp() override {
    ShellTest::SetUp();
    host.Config.SetUserSetting("Calculate", "1");
    host.SetNow(kNow);
  }

  // What the server sends back for a calculation request: the order with the
  // calculated charges, its error state and calculation marks.
  std::unique_ptr<TCustomClientOrder> Result(const std::string& id, double charge,
                                             const TCustomOrder* asked = nullptr) {
    // The answer starts as a copy of the given order, or of the order in the last logged action,
    // so it refers to that order.
    auto result = std::make_unique<TCustomClientOrder>();
    result->AssignFrom(asked ? *asked : *LastAction()->Order);
    result->SetAttribute("CalculateID", id);
    result->SetCharge100(charge);
    // The error state, the calculation fields and the CalculationMark property are filled so the
    // send test can show each one is reset before the order goes out, while Instruction must
    // survive.
    result->SetErrorCode(5);
    result->SetErrorSubCode(6);
    result->SetErrorText("calc");
    for (int id : kCalculationFields) result->SetFieldText(id, "calc" + std::to_string(id));
    result->SetFieldText(OrderField::Instruction, "TAG=1");
    result->SetOrderProperties(OrderProperty::CalculationMark | OrderProperty::Request);
    return result;
  }
};

TEST_F(CalculationTest, RoundTripFromRequestToBroadcast) {
  auto& order = Limit("O1");
  auto record = Raise(&order, OrderAction::NewOrder, VIEW_POSITION_2, true);
  // At raise time only the calculate request goes out; the order itself waits for the answer, and
  // record.Accepted stays as passed in.
  ASSERT_EQ(ActionCodes(), std::vector<int>{21}) << Effects();
  EXPECT_EQ(LastAction()->Order->GetAttribute("CalculateID"), kCalculateID);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(record.Accepted);
  // The view has one listener, registered by its first request.
  EXPECT_EQ(host.Orders.CalculateListenerCount(), 1u);

  auto result = Result(kCalculateID, 12.5);
  // The user changes the order in the book meanwhile: the dialog shows the
  // copy taken when the calculation was asked for, with the server's answer.
  order.SetQuantity(999);
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), Res("Res_Conf_ClosePos"));
    auto* shown = FrameOf(form).MyOrder();
    // The dialog edits its own copy, which is neither the book order, whose quantity is now 999,
    // nor the pushed result.
    EXPECT_NE(shown, &order);
    EXPECT_NE(shown, result.get());
    // 400 is the quantity Limit gives, so the 999 set on the book order after the request does not
    // reach the dialog, while the charge of 12.5 from the answer does.
    EXPECT_DOUBLE_EQ(shown->Quantity(), 400);
    EXPECT_DOUBLE_EQ(shown->Charge100(), 12.5);
    robot.Click("btnOK");
  });
  // Drops the code-21 entry so the log below holds only what the answer caused.
  ClearEffects();
  host.Orders.PushCalculateResult(*result);

  const auto actions = Log().Actions();
  ASSERT_EQ(actions.size(), 1u) << Effects();
  const auto& sent = *actions[0]->Order;
  // On OK the answer goes out as a new order (code 1), with its error state, CalculateID and
  // calculation fields emptied.
  EXPECT_EQ(actions[0]->Code, 1);
  EXPECT_EQ(sent.ErrorCode(), 0);
  EXPECT_EQ(sent.ErrorSubCode(), 0);
  EXPECT_EQ(sent.ErrorText(), "");
  EXPECT_EQ(sent.GetAttribute("CalculateID"), "");
  for (int id : kCalculationFields) EXPECT_EQ(sent.GetFieldText(id), "") << id;
  // Other fields travel as calculated.
  EXPECT_EQ(sent.GetFieldText(OrderField::Instruction), "TAG=1");
  // Only the CalculationMark bit is cleared; Request stays set.
  EXPECT_EQ(sent.OrderProperties(), OrderProperty::Request);

  const auto* broadcast = Log().Last(hostsim::TEffectKind::Broadcast);
  ASSERT_NE(broadcast, nullptr) << Effects();
  // The broadcast reports the original request: its action, its source view and its Accepted flag.
  // Its order still carries the CalculateID that the sent order lost.
  EXPECT_EQ(broadcast->Code, MSG_CALCULATED_ORDER);
  ASSERT_TRUE(broadcast->HasRecord);
  EXPECT_EQ(broadcast->Record.Action, 1);
  EXPECT_EQ(broadcast->Record.SourceViewID, VIEW_POSITION_2);
  EXPECT_TRUE(broadcast->Record.Accepted);
  EXPECT_EQ(broadcast->Order->GetAttribute("CalculateID"), kCalculateID);
  // The pending entry is removed once its answer is handled.
  EXPECT_EQ(View().PendingCalculationCount(), 0u);
}

TEST_F(CalculationTest, ResultRoutesByTheRequestsSourceView) {
  // Position views get the close-position caption; the market monitor and the order ticket get the
  // generic one.
  const std::vector<std::pair<int, std::string>> cases = {
      {VIEW_MARKET_MONITOR, "Res_Conf_Caption"},
      {VIEW_POSITION, "Res_Conf_ClosePos"},
      {VIEW_ORDER_TICKET, "Res_Conf_Caption"},
  };
  for (const auto& [source, caption] : cases) {
    // A fresh order for each view, so each request gets its own ID and pending entry.
    auto& order = Limit("O" + std::to_string(source));
    Raise(&order, OrderAction::NewOrder, source);
    auto result = Result(order.GetAttribute("CalculateID"), 1);
    // The init-capture copies the caption, since a lambda cannot capture a structured binding
    // before C++20.
    OnDialog([&, caption = caption](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(form.Caption(), Res(caption));
      robot.Click("btnCancel");
    });
    host.Orders.PushCalculateResult(*result);
    const auto* broadcast = Log().Last(hostsim::TEffectKind::Broadcast);
    ASSERT_NE(broadcast, nullptr);
    EXPECT_EQ(broadcast->Record.SourceViewID, source);
    // Cancel still broadcasts, with Accepted false and the request's source view.
    EXPECT_FALSE(broadcast->Record.Accepted);
  }
}

TEST_F(CalculationTest, RequestsInTheSameInstantEachGetTheirOwnAnswer) {
  // A basket, or a fast double click, under a fixed clock.
  auto& first = Limit("O1");
  auto& second = Limit("O2");
  Raise(&first, OrderAction::NewOrder, 501);
  Raise(&second, OrderAction::NewOrder, 604);
  // Under the same clock the two IDs differ only in the counting suffix.
  EXPECT_EQ(first.GetAttribute("CalculateID"), "WS01-U1-034125-1");
  EXPECT_EQ(second.GetAttribute("CalculateID"), "WS01-U1-034125-2");
  EXPECT_EQ(View().PendingCalculationCount(), 2u);

  auto firstResult = Result("WS01-U1-034125-1", 3, &first);
  auto secondResult = Result("WS01-U1-034125-2", 4, &second);
  // Scripts are used in order: the answer for view 501 shows the generic caption, and the answer
  // for view 604 shows the close-position caption.
  for (const char* caption : {"Res_Conf_Caption", "Res_Conf_ClosePos"})
    OnDialog([&, caption](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(form.Caption(), Res(caption));
      robot.Click("btnOK");
    });
  ClearEffects();
  host.Orders.PushCalculateResult(*firstResult);
  host.Orders.PushCalculateResult(*secondResult);
  const auto actions = Log().Actions();
  ASSERT_EQ(actions.size(), 2u) << Effects();
  // Each answer sends its own order with its own charge.
  EXPECT_EQ(actions[0]->Order->OrderNo(), "O1");
  EXPECT_EQ(actions[0]->Order->Charge100(), 3);
  EXPECT_EQ(actions[1]->Order->OrderNo(), "O2");
  EXPECT_EQ(actions[1]->Order->Charge100(), 4);
}

TEST_F(CalculationTest, ResultsArrivingUnderAModalDialogAreShownAfterItInArrivalOrder) {
  auto& first = Limit("O1");
  auto& second = Limit("O2");
  Raise(&first, OrderAction::NewOrder, 501);
  Raise(&second, OrderAction::NewOrder, 604);
  auto firstResult = Result("WS01-U1-034125-1", 3, &first);
  auto secondResult = Result("WS01-U1-034125-2", 4, &second);
  auto& changed = Limit("O3");
  std::vector<std::string> shown;
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // The answers come in while the user looks at a change dialog; the first
    // one twice.
    host.Orders.PushCalculateResult(*firstResult);
    host.Orders.PushCalculateResult(*secondResult);
    host.Orders.PushCalculateResult(*firstResult);
    shown.push_back(form.Caption());
    robot.Click("btnCancel");
  });
  // These two scripts serve the result dialogs. Those dialogs open only after the change dialog
  // closes, and in arrival order; the repeated first answer gets no third dialog.
  for (int i = 0; i < 2; ++i)
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      shown.push_back(form.Caption() + " " + FrameOf(form).MyOrder()->OrderNo());
      robot.Click("btnOK");
    });
  ClearEffects();
  Raise(&changed, OrderAction::Change);
  EXPECT_EQ(shown,
            (std::vector<std::string>{Res("Res_Conf_ChangeOrder"), Res("Res_Conf_Caption") + " O1",
                                      Res("Res_Conf_ClosePos") + " O2"}));
  // The change was cancelled, so only the two confirmed results are sent.
  EXPECT_EQ(ActionCodes(), (std::vector<int>{1, 1})) << Effects();
  EXPECT_EQ(Log().OfKind(hostsim::TEffectKind::Broadcast).size(), 2u);
  EXPECT_EQ(View().PendingCalculationCount(), 0u);
}

TEST_F(CalculationTest, RefusedCalculationDropsTheRequest) {
  auto& order = Limit("O1");
  // The server turns down the calculate request, so no pending entry is kept.
  host.Server.SetAnswer(OrderAction::Calculate, false);
  auto record = Raise(&order, OrderAction::NewOrder, 401, true);
  EXPECT_TRUE(record.Accepted);
  EXPECT_EQ(View().PendingCalculationCount(), 0u);
  // An answer carrying the ID that request got is then ignored: no dialog and no broadcast follow.
  auto result = Result(kCalculateID, 1);
  host.Orders.PushCalculateResult(*result);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(Log().Last(hostsim::TEffectKind::Broadcast), nullptr);
}

TEST_F(CalculationTest, RepeatedResultOpensOneConfirmationAndSendsOnce) {
  auto& order = Limit("O1");
  Raise(&order, OrderAction::NewOrder, 401);
  auto result = Result(kCalculateID, 2);
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    // The same answer arrives again while the confirmation is up.
    host.Orders.PushCalculateResult(*result);
    robot.Click("btnOK");
  });
  ClearEffects();
  // The copy pushed inside the dialog and the one pushed after it find no fresh entry, so there is
  // one dialog, one send and one broadcast.
  host.Orders.PushCalculateResult(*result);
  host.Orders.PushCalculateResult(*result);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(ActionCodes(), std::vector<int>{1}) << Effects();
  EXPECT_EQ(Log().OfKind(hostsim::TEffectKind::Broadcast).size(), 1u);
}

TEST_F(CalculationTest, UnknownOrMissingIDShowsNothing) {
  auto& order = Limit("O1");
  Raise(&order, OrderAction::NewOrder, 401);
  // An empty ID, an unmatched ID and an order that is not a client order are all ignored, and the
  // pending request stays in place.
  for (const char* id : {"", "WS01-U1-999999"}) {
    auto result = Result(id, 1);
    host.Orders.PushCalculateResult(*result);
  }
  TCustomOrder notClient;
  host.Orders.PushCalculateResult(notClient);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(View().PendingCalculationCount(), 1u);
}

TEST_F(CalculationTest, OptionEightAndNonClientOrders) {
  TCustomOrder plain;
  // A non-client order is not handled: Accepted stays as passed and nothing is sent.
  EXPECT_TRUE(Raise(&plain, OrderAction::NewOrder, 401, true).Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();

  // Drops the view so the next View() builds one with option 8 set, under which calculation is off
  // even though the setting is on.
  view.reset();
  host.Config.SetOption(8, true);
  EXPECT_FALSE(View().IsCalculate());
  auto& order = Limit("O1");
  OnDialogPress("btnOK");
  Raise(&order, OrderAction::NewOrder, 604);
  // With calculation off, confirming sends code 1 straight away, without a calculate request.
  EXPECT_EQ(ActionCodes(), std::vector<int>{1}) << Effects();
}

TEST_F(CalculationTest, ListenerRemovedWithTheView) {
  auto& order = Limit("O1");
  Raise(&order, OrderAction::NewOrder, 401);
  EXPECT_EQ(host.Orders.CalculateListenerCount(), 1u);
  // A second request does not add a listener.
  Raise(&order, OrderAction::NewOrder, 401);
  EXPECT_EQ(host.Orders.CalculateListenerCount(), 1u);
  // Destroying the view removes its listener.
  view.reset();
  EXPECT_EQ(host.Orders.CalculateListenerCount(), 0u);
}

}  // namespace
