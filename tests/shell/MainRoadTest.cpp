// The main road as a dealer and a hostile host walk it: values the user did
// not edit, tagged instruction strings, orders updated while their dialog is
// up, refusals, and what the dealer sees first.
#include "host/OrderActionManager.h"
#include "platform/ui/Measure.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Adds helpers for writing an order instruction, expecting a refused OK, and reading the
// instruction of a sent action.
class MainRoadTest : public ShellTest {
 protected:
  static void SetInstruction(TCustomOrder& order, const std::string& instruction) {
    // The HasInstruction property bit is set along with the text; both are written so the
    // instruction is not only stored but also flagged as present.
    order.SetOrderProperties(order.OrderProperties() | OrderProperty::HasInstruction);
    order.SetFieldText(OrderField::Instruction, instruction);
  }
  // The user presses OK and sees the dialog refuse it: a message, the dialog
  // still up; then cancels.
  void ExpectOKRefused(const std::string& messageStart) {
    // The handler is queued and runs inside the next Raise that opens a dialog, so it must be set
    // up before that Raise.
    OnDialog([this, messageStart](ui::TRobot& robot, ui::TForm& form) {
      robot.Click("btnOK");
      // mrNone shows the dialog stayed open after OK, which is how a refusal looks from outside.
      EXPECT_EQ(form.ModalResult(), ui::mrNone);
      ASSERT_EQ(BoxTexts().size(), 1u) << Effects();
      // rfind with a start of 0 is a starts-with test, so only the opening of the message has to
      // match.
      EXPECT_EQ(BoxTexts()[0].rfind(messageStart, 0), 0u) << BoxTexts()[0];
      robot.Click("btnCancel");
    });
  }
  std::string Instruction(const hostsim::TEffect* action) {
    return action->Order->GetFieldText(OrderField::Instruction);
  }
};

TEST_F(MainRoadTest, ValuesTheDialogCannotShowExactlyAreRefusedUnlessEdited) {
  // HUGE.HK carries an extreme value in one of its instrument fields for the last case.
  AddInstrument("HUGE.HK", "HKEX", "HKD", 100, {{1504, "1e308"}});
  struct TCase {
    const char* Name;
    int Action;
    const char* Symbol;
    double Quantity;
    const char* Message;
  };
  // Quantities of 3e9 and 1.5 cannot sit in the whole-number quantity box, and the messages quote
  // the stored value as 3000000000 and 1.5.
  const TCase cases[] = {
      {"change beyond 32 bits", OrderAction::Change, kSymbol, 3e9,
       "This order's quantity (3000000000)"},
      {"new order beyond 32 bits", OrderAction::NewOrder, kSymbol, 3e9,
       "This order's quantity (3000000000)"},
      {"not whole", OrderAction::Change, kSymbol, 1.5, "This order's quantity (1.5)"},
      {"price multiplier beyond the double range", OrderAction::Change, "HUGE.HK", 400,
       "This order's price (10)"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearEffects();
    // Each case gets a fresh order number so earlier cases leave nothing behind.
    auto& order = AddOrder("O" + std::to_string(++n), "ACC1", c.Symbol, 0, c.Quantity, 10);
    ExpectOKRefused(c.Message);
    Raise(&order, c.Action, VIEW_ORDER_TICKET);
    EXPECT_TRUE(ActionCodes().empty()) << Effects();
    // After the refusal and cancel the order still holds the value the dialog could not show.
    EXPECT_EQ(order.Quantity(), c.Quantity);
  }
  // Once the user enters a quantity of their own, it goes out.
  auto& order = Limit("O9", 0, 3e9);
  OnDialog([](ui::TRobot& robot, ui::TForm&) {
    robot.Type("edtQuantity", "1000");
    robot.Click("btnOK");
  });
  ClearEffects();
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_EQ(LastAction()->Order->Quantity(), 1000);
}

TEST_F(MainRoadTest, GoodTillDateRecordIsRewrittenOnlyWhereTheExpiryIsShown) {
  // None of these actions, the unlisted 99 among them, shows the expiry, so the GTD record must
  // leave exactly as it came even though OK is pressed.
  for (int action : {OrderAction::Activate, OrderAction::Inactivate, OrderAction::NewOrder, 99}) {
    SCOPED_TRACE(action);
    auto& order = Limit("O" + std::to_string(action));
    order.SetOrderOptions(OrderOption::HasExpiry);
    order.SetExpireDate("2024/01/20");
    order.SetGTDRecord("A,B,1,2,3");
    OnDialogPress("btnOK");
    ClearEffects();
    Raise(&order, action, VIEW_ORDER_TICKET);
    ASSERT_EQ(ActionCodes(), std::vector<int>{action}) << Effects();
    EXPECT_EQ(LastAction()->Order->GTDRecord(), "A,B,1,2,3");
  }
}

TEST_F(MainRoadTest, TagNamesInsideOtherValuesAreNoTags) {
  // Each text holds TTS: or a tag name only inside another value, so no time-to-send or level rows
  // may appear and the price stays editable.
  for (const char* text : {"ACCT=DEMO1", "ALGO=MOMENTUM", "NOTE=TTS:X,ACCT=DEMO1"}) {
    SCOPED_TRACE(text);
    auto& order = Limit("O1");
    SetInstruction(order, text);
    OnDialog([](ui::TRobot& robot, ui::TForm& form) {
      auto& frame = FrameOf(form);
      EXPECT_FALSE(frame.liIOWSLevel->ActuallyVisible());
      EXPECT_FALSE(frame.lgTimeToSend->ActuallyVisible());
      EXPECT_TRUE(frame.edtPrice->Enabled());
      robot.Click("btnOK");
      EXPECT_EQ(form.ModalResult(), ui::mrCancel);  // nothing changed
    });
    ClearEffects();
    Raise(&order, OrderAction::Change);
    EXPECT_TRUE(ActionCodes().empty()) << Effects();
    // Pressing OK with nothing edited cancels, so the instruction text is left as it was.
    EXPECT_EQ(order.GetFieldText(OrderField::Instruction), text);
  }
}

TEST_F(MainRoadTest, UnreadableSendTimeIsKeptUnlessTheUserSetsOne) {
  auto& order = Limit("O1");
  // The ACTDATE tag is too short to read as a full date, so the dialog cannot show a send time
  // from it.
  SetInstruction(order, "TTS:ACTDATE=2024,PRIO=HIGH,MO:Level=3");
  // Another edit: the tags go out exactly as they came.
  OnDialog([](ui::TRobot& robot, ui::TForm&) {
    robot.Type("edtQuantity", "500");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_EQ(Instruction(LastAction()), "TTS:ACTDATE=2024,PRIO=HIGH,MO:Level=3");

  // The user sets a time: only the send-time tag's own extent is replaced.
  SetInstruction(order, "TTS:ACTDATE=2024,PRIO=HIGH,MO:Level=3");
  OnDialog([](ui::TRobot& robot, ui::TForm&) {
    robot.Type("edtTime", "11:30:00");
    // Leaving the field commits the typed time before OK is pressed.
    robot.Leave("edtTime");
    robot.Click("btnOK");
  });
  ClearEffects();
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  // ACTDATE is rewritten and ACTTIME added inside the TTS group, while PRIO and the MO group keep
  // their places and text.
  EXPECT_EQ(Instruction(LastAction()), "TTS:ACTDATE=20240110,ACTTIME=113000,PRIO=HIGH,MO:Level=3");
}

TEST_F(MainRoadTest, BullBearValuesThatWouldAddTagsAreRefused) {
  auto& order = Limit("O1");
  SetInstruction(order, "BBO:1");
  order.SetAttribute("STOPGAIN", "2");
  order.SetAttribute("STOPLOSS", "1,TRIGGER=1");
  // The stop-loss value carries a comma and TRIGGER, which would add a tag to the BBO instruction,
  // so the action is refused before any dialog opens.
  const auto record = Raise(&order, 46, VIEW_ORDER_TICKET, true);
  EXPECT_EQ(dialogs, 0);
  EXPECT_FALSE(record.Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  ASSERT_EQ(BoxTexts().size(), 1u) << Effects();
  // The message quotes the offending value so the dealer can see what was rejected.
  EXPECT_NE(BoxTexts()[0].find("1,TRIGGER=1"), std::string::npos);
}

TEST_F(MainRoadTest, CalculationResultWithOnlyChargesKeepsTheOrder) {
  // With Calculate on, a new order first goes out for calculation, and the dialog opens only when
  // a matching result arrives.
  host.Config.SetUserSetting("Calculate", "1");
  auto& order = Limit("O1", 0, 1000);
  Raise(&order, OrderAction::NewOrder, VIEW_ORDER_TICKET);
  TCustomClientOrder result;
  // The result is matched to the order through the same CalculateID.
  result.SetAttribute("CalculateID", order.GetAttribute("CalculateID"));
  result.SetCharge100(12.5);
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    auto& frame = FrameOf(form);
    EXPECT_EQ(frame.edtSymbol->Text(), kSymbol);
    EXPECT_EQ(frame.lblQtyValue->Caption(), "1,000");
    robot.Click("btnOK");
  });
  ClearEffects();
  host.Orders.PushCalculateResult(result);
  ASSERT_EQ(ActionCodes(), std::vector<int>{1}) << Effects();
  // The result holds only charges, so quantity, account and symbol must come from the original
  // order while the charge comes from the result.
  const auto& sent = *LastAction()->Order;
  EXPECT_EQ(sent.Quantity(), 1000);
  EXPECT_EQ(sent.Account(), "ACC1");
  EXPECT_EQ(sent.Symbol(), kSymbol);
  EXPECT_EQ(sent.Charge100(), 12.5);
}

TEST_F(MainRoadTest, QuantityLabelKeepsItsFormatWhileTyping) {
  auto& order = Limit("O1", 0, 1000);
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    // The quantity label shows thousands separators and keeps them as the quantity is typed.
    EXPECT_EQ(FrameOf(form).lblQtyValue->Caption(), "1,000");
    robot.Type("edtQuantity", "1500");
    EXPECT_EQ(FrameOf(form).lblQtyValue->Caption(), "1,500");
    robot.Click("btnCancel");
  });
  Raise(&order, OrderAction::Change);
}

TEST_F(MainRoadTest, ModalChangeOfAnOrderTheHostUpdatedShowsItAgain) {
  auto& order = Limit("O1", 0, 400, 10);
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // The host changes the order while the dialog is up, so the dialog's values are stale when OK
    // is pressed.
    order.SetQuantity(600);
    host.Orders.PushOrderUpdate(order);
    robot.Click("btnOK");
    EXPECT_EQ(form.ModalResult(), ui::mrNone);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res("Res_OrderChangedWhileOpen")});
    // After refusing, the dialog reloads the updated quantity of 600.
    EXPECT_EQ(FrameOf(form).edtQuantity->Value(), 600);
    robot.Click("btnOK");
    // The second OK finds nothing differing from the reloaded order and cancels.
    EXPECT_EQ(form.ModalResult(), ui::mrCancel);  // nothing left to change
  });
  Raise(&order, OrderAction::Change);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(order.Quantity(), 600);
}

TEST_F(MainRoadTest, ModelessWindowNeverSendsAStaleCopyAndKeepsARefusal) {
  host.Config.SetUserSetting("ChangeOrderShowModel", "N");
  auto& order = Limit("O1", 0, 400, 10);
  Raise(&order, OrderAction::Change);
  ASSERT_NE(View().ModelessForm("O1"), nullptr);
  ui::TRobot robot(View().ModelessForm("O1"));

  // The host updates the order while the window is open.
  order.SetPrice(11);
  host.Orders.PushOrderUpdate(order);
  // OK with stale values sends nothing and warns; the window stays open.
  robot.Click("btnOK");
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res("Res_OrderChangedWhileOpen")});
  ASSERT_EQ(View().ModelessCount(), 1u);

  // The server refuses the change: the window stays, and says so.
  host.Server.SetAnswer(OrderAction::Change, false);
  ClearEffects();
  robot.Type("edtQuantity", "500");
  robot.Click("btnOK");
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  // The sent copy carries the host's new price of 11 together with the typed quantity of 500.
  EXPECT_EQ(LastAction()->Order->Price(), 11);
  EXPECT_EQ(LastAction()->Order->Quantity(), 500);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res("Res_ChangeRefused")});
  // A server refusal keeps the window open with a message instead of closing it.
  EXPECT_EQ(View().ModelessCount(), 1u);

  // Accepted the second time: sent and closed.
  host.Server.SetAnswer(OrderAction::Change, true);
  ClearEffects();
  // OK again resends the same values, and acceptance closes the window.
  robot.Click("btnOK");
  EXPECT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_EQ(View().ModelessCount(), 0u);
}

TEST_F(MainRoadTest, EditedQuantityMarksTheChargesOutOfDateUntilRecalculated) {
  host.Config.SetUserSetting("Calculate", "1");
  auto& order = Limit("O1");
  Raise(&order, OrderAction::NewOrder, VIEW_ORDER_TICKET);
  TCustomClientOrder result;
  result.SetAttribute("CalculateID", order.GetAttribute("CalculateID"));
  result.SetCharge100(12.5);
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    auto& frame = FrameOf(form);
    auto& fees = *frame.lgCommNFee;
    ASSERT_TRUE(fees.ActuallyVisible());
    EXPECT_TRUE(frame.FeeGrid->Enabled());
    EXPECT_FALSE(frame.liRecalculate->ActuallyVisible());
    // Editing the quantity after charges arrived greys the fee grid and the total and marks the
    // fee group as out of date.
    robot.Type("edtQuantity", "800");
    // The old figures are greyed and said to be out of date.
    EXPECT_FALSE(frame.FeeGrid->Enabled());
    EXPECT_FALSE(frame.lblTotalAmount->Enabled());
    EXPECT_NE(fees.Caption().find(Res("Res_CommNFeeOutOfDate")), std::string::npos);

    // Recalculated for the order as edited, answered into the same dialog.
    ClearEffects();
    // Recalculate sends a calculation request for the order as edited, with quantity 800.
    robot.Click("btnRecalculate");
    ASSERT_EQ(ActionCodes(), std::vector<int>{21}) << Effects();
    EXPECT_EQ(LastAction()->Order->Quantity(), 800);
    TCustomClientOrder answer;
    // The answer reuses the request's CalculateID so it lands in the dialog already open.
    answer.SetAttribute("CalculateID", LastAction()->Order->GetAttribute("CalculateID"));
    answer.SetCharge100(20);
    host.Orders.PushCalculateResult(answer);
    EXPECT_TRUE(frame.FeeGrid->Enabled());
    EXPECT_EQ(fees.Caption().find(Res("Res_CommNFeeOutOfDate")), std::string::npos);
    EXPECT_NE(frame.FeeGrid->Cell(0, 1).find("20.00"), std::string::npos)
        << frame.FeeGrid->Cell(0, 1);
    // 8,000.00 matches 800 at a price of 10, so the amount is recomputed from the edited quantity.
    EXPECT_NE(frame.lblOrderAmount->Caption().find("8,000.00"), std::string::npos)
        << frame.lblOrderAmount->Caption();
    robot.Click("btnOK");
  });
  host.Orders.PushCalculateResult(result);
  // Two actions go out in order: the recalculation request, then the submitted order.
  ASSERT_EQ(ActionCodes(), (std::vector<int>{21, 1})) << Effects();
  EXPECT_EQ(LastAction()->Order->Quantity(), 800);
}

TEST_F(MainRoadTest, FeesAndWidthAreReadableAtEveryScaleStep) {
  host.Config.SetUserSetting("Calculate", "1");
  int lastWidth = 0;
  for (const char* scale : {"100", "125", "150"}) {
    SCOPED_TRACE(scale);
    // The view is dropped before the scale changes so the next dialog is built at the new step.
    view.reset();
    host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", scale);
    // A large quantity and large charges give the longest cell texts the fee grid has to fit.
    auto& order = Limit(std::string("O") + scale, 0, 1000000, 6655.5);
    Raise(&order, OrderAction::NewOrder, VIEW_ORDER_TICKET);
    TCustomClientOrder result;
    result.SetAttribute("CalculateID", order.GetAttribute("CalculateID"));
    result.SetCharge100(1312345.25);
    result.SetCharge403(196.5);
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      auto& grid = *FrameOf(form).FeeGrid;
      int total = 0;
      for (int column = 0; column < grid.ColumnCount(); ++column) {
        total += grid.ColumnWidth(column);
        for (int row = 0; row < grid.RowCount(); ++row)
          EXPECT_LT(ui::MeasureText(grid.Cell(row, column), grid.FontSize()).Width,
                    grid.ColumnWidth(column))
              << grid.Cell(row, column);
      }
      EXPECT_LE(total, form.ClientWidth());
      // The dialog grows with each step from 100 to 150.
      EXPECT_GT(form.ClientWidth(), lastWidth);
      lastWidth = form.ClientWidth();
      robot.Click("btnCancel");
    });
    host.Orders.PushCalculateResult(result);
  }
}

TEST_F(MainRoadTest, FirstKeyIsSafeAndTabFollowsTheLayout) {
  host.Config.SetUserSetting("FieldSequence", "1");
  for (int action : {OrderAction::Activate, OrderAction::Inactivate}) {
    SCOPED_TRACE(action);
    auto& order = Limit("O" + std::to_string(action));
    OnDialog([](ui::TRobot& robot, ui::TForm& form) {
      auto& frame = FrameOf(form);
      EXPECT_TRUE(frame.lblAction->Visible());
      EXPECT_EQ(form.FocusedControl(), frame.btnOK);
      // Space presses the focused OK button, and no setting may be written as a side effect.
      robot.PressKeys("Space");  // presses OK, writes no setting
    });
    ClearEffects();
    Raise(&order, action);
    EXPECT_EQ(LastSetting(), nullptr) << Effects();
    // Exactly the raised action goes out.
    EXPECT_EQ(ActionCodes(), std::vector<int>{action}) << Effects();
  }
  // With the price beside the account, Tab goes from the price on to the
  // quantity now sitting in the row below.
  auto& order = Limit("O1");
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    // The price loses focus to the quantity, which follows it in the FieldSequence layout.
    robot.PressKeys("Tab", "edtPrice");
    EXPECT_EQ(form.FocusedControl(), FrameOf(form).edtQuantity);
    robot.PressEnter("edtQuantity");              // Enter = OK
    EXPECT_EQ(form.ModalResult(), ui::mrCancel);  // a change with nothing changed
  });
  Raise(&order, OrderAction::Change);
}

}  // namespace
