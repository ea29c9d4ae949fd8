/*
 * Tests two prompts the host raises through its channel: MSG_ORDER_PROMPT opens a stay-on-top,
 * non-blocking window for each event, and MSG_RISK_PROMPT opens a modal risk alert whose answer is
 * written back into the record's Accepted field. For an order prompt the header, caption and
 * visible rows depend on the order's status, the record's option and action, and the instrument
 * records, and Rows reads them top to bottom. Quote prompts send an AgreeQuote or Cancel action
 * from a copy of what was shown and then close. Both prompt kinds follow the scale setting and a
 * language switch, and destroying the view closes every order prompt.
 */
#include <gmock/gmock.h>

#include "host/Channel.h"
#include "host/OrderActionManager.h"
#include "shell/OrderPromptFrame.h"
#include "shell/RPQAlertFrame.h"
#include "tests/shell/ShellFixture.h"

using ::testing::ElementsAre;

namespace {

class PromptsTest : public ShellTest {
 protected:
  // The host raising an order prompt; the prompt's window, or null when none
  // opened.
  ui::TForm* Prompt(TCustomOrder* order, int action = 0, int option = 0) {
    // The view is built before the count, so the only window that can be new afterwards is one
    // opened by the raise.
    View();
    const std::size_t before = ui::TForm::OpenForms().size();
    TOrderTakeActionRecord record;
    record.Order = order;
    record.Action = action;
    record.Option = option;
    host.Channel.Raise(MSG_ORDER_PROMPT, &record);
    auto forms = ui::TForm::OpenForms();
    // The newest window is taken to be the last in the open-form list; null means the raise opened
    // nothing.
    return forms.size() > before ? forms.back() : nullptr;
  }
  static TOrderPromptFrame& PromptFrame(ui::TForm& form) {
    return *dynamic_cast<TOrderPromptFrame*>(form.Frame());
  }
  static std::string Caption(ui::TForm& form, const std::string& name) {
    return dynamic_cast<ui::TLabel&>(ui::TRobot(&form).Find(name)).Caption();
  }
  // The rows the user sees, top to bottom.
  static std::vector<std::string> Rows(ui::TForm& form) {
    TOrderPromptFrame& f = PromptFrame(form);
    std::vector<std::string> rows;
    for (ui::TLayoutGroup* row : {f.lgOrderNum, f.lgAccount, f.lgSide, f.lgSymbol, f.lgCurrency,
                                  f.lgQty, f.lgPrice, f.lgFillQty, f.lgFillPrice})
      if (row->ActuallyVisible()) rows.push_back(row->Name());
    if (f.liRemark->ActuallyVisible()) rows.push_back("liRemark");
    if (f.liCancel->ActuallyVisible()) rows.push_back("liCancel");
    return rows;
  }
  std::size_t OpenWindows() const { return ui::TForm::OpenForms().size(); }
};

TEST_F(PromptsTest, FilledOrderShowsFillRowsStatusHeaderAndNoRemark) {
  auto& order = Limit("O1", 0, 400, 10);
  // Status 3 with fills shows the fill rows; the header comes from the host's status text, and the
  // error text gets no remark row.
  order.SetStatus(3);
  order.SetFilledQty(400);
  order.SetFilledPrice(9.95);
  order.SetErrorText("ignored for a fill");
  host.Orders.SetOrderText("O1", hostsim::TOrderText::Status, "Filled");
  ui::TForm* form = Prompt(&order);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Caption(), Res("Res_OrderPrompt"));
  EXPECT_TRUE(form->StayOnTop());
  // The order prompt has a client width of 300.
  EXPECT_EQ(form->ClientWidth(), 300);
  EXPECT_EQ(Caption(*form, "lblHeader"), "Filled");
  EXPECT_THAT(Rows(*form),
              ElementsAre("lgOrderNum", "lgAccount", "lgSide", "lgSymbol", "lgCurrency", "lgQty",
                          "lgPrice", "lgFillQty", "lgFillPrice"));
  EXPECT_EQ(Caption(*form, "lblOrderNumValue"), "O1");
  EXPECT_EQ(Caption(*form, "lblFillQtyValue"), "400");
  EXPECT_EQ(Caption(*form, "lblCurrencyvalue"), "HKD");
  EXPECT_EQ(Caption(*form, "lblOrderNum"), Res("Res_OrderNo") + ":");
  EXPECT_EQ(dynamic_cast<ui::TButton&>(ui::TRobot(form).Find("btnOK")).Caption(),
            Res("Res_OK_Btn"));
}

TEST_F(PromptsTest, HeaderFollowsTheStatus) {
  struct Case {
    int status;
    const char* orderNo;
    bool statusText;
  };
  // The host's status text is shown for -1 and 3 whatever the number, and for 5 only with a
  // number; status 1 and status 5 without a number show the error header.
  for (const Case& c : {Case{-1, "O1", true}, Case{3, "", true}, Case{5, "O1", true},
                        Case{5, "", false}, Case{1, "", false}, Case{1, "O1", false}}) {
    TCustomClientOrder order;
    order.SetOrderNo(c.orderNo);
    order.SetStatus(c.status);
    order.SetSymbol(kSymbol);
    ui::TForm* form = Prompt(&order);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Caption(*form, "lblHeader"),
              c.statusText ? host.Orders.GetOrderStatusText(order) : Res("Res_OrderError"))
        << c.status << "/" << c.orderNo;
    // An empty number hides its row.
    EXPECT_EQ(PromptFrame(*form).lgOrderNum->Visible(), *c.orderNo != 0);
  }
}

TEST_F(PromptsTest, KindsShowTheirRows) {
  auto& order = Limit("O1");
  order.SetRequestNo("R-5");
  order.SetErrorText("Price out of range");
  order.SetStatus(1);

  // Option 2 makes an error prompt with only the order number and the remark, which prefixes the
  // error text with the Remark label.
  ui::TForm* error = Prompt(&order, 0, 2);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(Caption(*error, "lblHeader"), Res("Res_OrderError"));
  EXPECT_THAT(Rows(*error), ElementsAre("lgOrderNum", "liRemark"));
  EXPECT_EQ(dynamic_cast<ui::TMemo&>(ui::TRobot(error).Find("edtRemark")).Text(),
            Res("Res_Remark") + ": Price out of range");

  // Options 1 and 3 both make a request prompt, numbered by the request number instead of the
  // order number.
  for (int option : {1, 3}) {
    ui::TForm* request = Prompt(&order, 0, option);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Caption(), Res("Res_RequestPrompt")) << option;
    EXPECT_EQ(Caption(*request, "lblOrderNum"), Res("Res_RequestNum") + ":");
    EXPECT_EQ(Caption(*request, "lblOrderNumValue"), "R-5");
    EXPECT_THAT(Rows(*request), ElementsAre("lgOrderNum", "lgAccount", "lgSide", "lgSymbol",
                                            "lgCurrency", "lgQty", "lgPrice", "liRemark"));
  }

  // AgreeQuote shows the quote header, a cancel item and an Agree button in place of OK.
  ui::TForm* quote = Prompt(&order, OrderAction::AgreeQuote, 2);
  ASSERT_NE(quote, nullptr);
  EXPECT_EQ(quote->Caption(), Res("Res_OrderPrompt"));
  EXPECT_EQ(Caption(*quote, "lblHeader"), Res("Res_PriceQuote_Quoted"));
  EXPECT_THAT(Rows(*quote), ElementsAre("lgOrderNum", "lgAccount", "lgSide", "lgSymbol",
                                        "lgCurrency", "lgQty", "lgPrice", "liCancel"));
  EXPECT_EQ(dynamic_cast<ui::TButton&>(ui::TRobot(quote).Find("btnOK")).Caption(),
            Res("Res_Agree"));
  // Every event its own window, the same order too.
  EXPECT_EQ(OpenWindows(), 4u);
}

TEST_F(PromptsTest, AgreeAndDeclineSendACopyOfWhatWasShownAndClose) {
  auto* order = new TCustomClientOrder;
  order->SetOrderNo("Q1");
  order->SetSymbol(kSymbol);
  order->SetQuantity(1000);
  order->SetPrice(20.5);
  ui::TForm* agree = Prompt(order, OrderAction::AgreeQuote);
  ui::TForm* decline = Prompt(order, OrderAction::AgreeQuote);
  ASSERT_TRUE(agree && decline);
  // The host changes, then frees, its order after the event.
  order->SetPrice(99);
  delete order;

  ui::TRobot(agree).Click("btnOK");
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::AgreeQuote}) << Effects();
  EXPECT_EQ(LastAction()->Order->OrderNo(), "Q1");
  // The agreed price is the 20.5 that was shown, not the later 99.
  EXPECT_DOUBLE_EQ(LastAction()->Order->Price(), 20.5);
  EXPECT_EQ(OpenWindows(), 1u);

  // The decline sends Cancel, and the window closes without a message even though the server
  // refuses it.
  host.Server.SetAnswer(OrderAction::Cancel, false);
  ui::TRobot(decline).Click("btnCancel");
  EXPECT_EQ(ActionCodes(), (std::vector<int>{OrderAction::AgreeQuote, OrderAction::Cancel}));
  EXPECT_DOUBLE_EQ(LastAction()->Order->Price(), 20.5);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(OpenWindows(), 0u);  // closed although refused
}

TEST_F(PromptsTest, OkOnAnOrderPromptOnlyClosesIt) {
  auto& order = Limit("O1");
  ui::TForm* form = Prompt(&order);
  ASSERT_NE(form, nullptr);
  ui::TRobot(form).Click("btnOK");
  // OK on a plain order prompt sends nothing and also removes it from the view's prompt count.
  EXPECT_EQ(OpenWindows(), 0u);
  EXPECT_EQ(View().OpenPromptCount(), 0u);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  // The close box too.
  form = Prompt(&order);
  ASSERT_NE(form, nullptr);
  form->Close();
  EXPECT_EQ(OpenWindows(), 0u);
}

TEST_F(PromptsTest, FundRowsSymbolNameAndCurrencyFallbacks) {
  // The instrument has no currency of its own argument but carries one in its record, plus a
  // display name with an ampersand.
  AddInstrument("F.HK", "HKEX", "", 1, {{22, "10"}, {1508, "1"}, {23, "USD"}}, "A&B Fund");
  auto& order = AddOrder("O1", "ACC1", "F.HK", 0, 100, 2000);
  ui::TForm* form = Prompt(&order);
  ASSERT_NE(form, nullptr);
  // With side 0 the fund prompt hides the quantity row and shows the price row under the fund
  // amount label.
  EXPECT_FALSE(PromptFrame(*form).lgQty->Visible());
  EXPECT_TRUE(PromptFrame(*form).lgPrice->Visible());
  EXPECT_EQ(Caption(*form, "lblPrice"), Res("Res_FundAmount") + ": ");
  // The caption doubles the ampersand, while the hint keeps the plain name.
  EXPECT_EQ(Caption(*form, "lblSymbolValue"), "F.HK(A&&B Fund)");
  EXPECT_EQ(ui::TRobot(form).Find("lblSymbolValue").Hint(), "A&B Fund");
  // Neither the order nor the market record has a currency: the instrument
  // record's, by its display name when the host has one.
  EXPECT_EQ(Caption(*form, "lblCurrencyvalue"), "USD");
  host.Language.SetText("Currency", "USD", "US Dollar");
  order.SetSide(1);
  // With side 1 it shows quantity under the fund unit label and hides price, and the currency now
  // uses the host's display name.
  form = Prompt(&order);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(PromptFrame(*form).lgQty->Visible());
  EXPECT_FALSE(PromptFrame(*form).lgPrice->Visible());
  EXPECT_EQ(Caption(*form, "lblQty"), Res("Res_FundUnit") + ": ");
  EXPECT_EQ(Caption(*form, "lblCurrencyvalue"), "US Dollar");
}

TEST_F(PromptsTest, InstrumentWithoutRecordAndEventWithoutOrder) {
  TCustomClientOrder order;
  order.SetOrderNo("O9");
  order.SetSymbol("NONE.XX");
  ui::TForm* form = Prompt(&order);
  ASSERT_NE(form, nullptr);
  // An unknown symbol shows bare with an empty currency, and the quantity row stays.
  EXPECT_EQ(Caption(*form, "lblSymbolValue"), "NONE.XX");
  EXPECT_EQ(Caption(*form, "lblCurrencyvalue"), "");
  EXPECT_TRUE(PromptFrame(*form).lgQty->Visible());

  // A null order, or a null record on the channel, opens no window, and the one already open
  // stays.
  EXPECT_EQ(Prompt(nullptr), nullptr);
  View();
  host.Channel.Raise(MSG_ORDER_PROMPT, nullptr);
  EXPECT_EQ(OpenWindows(), 1u);
}

TEST_F(PromptsTest, LanguageSwitchRelanguagesEveryOpenPromptAndKeepsItsKind) {
  auto& order = Limit("O1");
  order.SetRequestNo("R-5");
  order.SetStatus(1);
  order.SetErrorText("Rejected");
  ui::TForm* request = Prompt(&order, 0, 1);
  ui::TForm* error = Prompt(&order, 0, 2);
  ui::TForm* quote = Prompt(&order, OrderAction::AgreeQuote);
  ASSERT_TRUE(request && error && quote);

  host.SetLanguage(LANG_CHINESE);
  View().SetLanguage(0, LANG_CHINESE);
  EXPECT_EQ(request->Caption(), Res("Res_RequestPrompt"));
  EXPECT_EQ(Caption(*request, "lblOrderNum"), Res("Res_RequestNum") + ":");
  EXPECT_EQ(Caption(*request, "lblOrderNumValue"), "R-5");
  EXPECT_EQ(Caption(*request, "lblAccount"), Res("Res_Account") + ":");
  EXPECT_EQ(error->Caption(), Res("Res_OrderPrompt"));
  EXPECT_EQ(Caption(*error, "lblHeader"), Res("Res_OrderError"));
  EXPECT_THAT(Rows(*error), ElementsAre("lgOrderNum", "liRemark"));
  EXPECT_EQ(Caption(*quote, "lblHeader"), Res("Res_PriceQuote_Quoted"));
  EXPECT_EQ(dynamic_cast<ui::TButton&>(ui::TRobot(quote).Find("btnOK")).Caption(),
            Res("Res_Agree"));
  // Confirms the Chinese text differs from the English, so the checks above cannot pass on
  // unchanged text.
  EXPECT_NE(Res("Res_Agree"), "Agree");
}

TEST_F(PromptsTest, DestroyingTheViewClosesEveryPrompt) {
  auto& order = Limit("O1");
  Prompt(&order);
  Prompt(&order, OrderAction::AgreeQuote);
  ASSERT_EQ(OpenWindows(), 2u);
  view.reset();
  // Dropping the view closes both prompts without sending anything.
  EXPECT_EQ(OpenWindows(), 0u);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

// The risk alert.

class RiskAlertTest : public ShellTest {
 protected:
  // Accepted is seeded by the caller so a test can show the alert overwrites it and does not leave
  // the incoming value.
  TOrderTakeActionRecord RaiseRisk(const std::string& text, bool accepted = false) {
    View();
    TOrderTakeActionRecord record;
    record.Caption = text;
    record.Accepted = accepted;
    host.Channel.Raise(MSG_RISK_PROMPT, &record);
    return record;
  }
  static ui::TButton& Button(ui::TRobot& robot, const std::string& name) {
    return dynamic_cast<ui::TButton&>(robot.Find(name));
  }
};

TEST_F(RiskAlertTest, OkOnlyWhileTickedAndAcceptedExactlyOnOk) {
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), Res("Res_RiskAlert"));
    EXPECT_EQ(dynamic_cast<ui::TLabel&>(robot.Find("lblMsg")).Caption(), "Leveraged product");
    EXPECT_FALSE(Button(robot, "btnOK").Enabled());
    // OK starts disabled, and the robot throws when asked to click a disabled button.
    EXPECT_THROW(robot.Click("btnOK"), ui::TRobotError);
    robot.Tick("cbRead");
    EXPECT_TRUE(Button(robot, "btnOK").Enabled());
    // Unticking disables OK again, so OK follows the current tick state.
    robot.Tick("cbRead");
    EXPECT_FALSE(Button(robot, "btnOK").Enabled());
    robot.Tick("cbRead");
    robot.Click("btnOK");
  });
  EXPECT_TRUE(RaiseRisk("Leveraged product").Accepted);

  // Reused: the box starts clear again. Cancel, Escape and the close box
  // each answer false.
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    // The checkbox is cleared each time the alert is shown.
    EXPECT_FALSE(dynamic_cast<ui::TCheckBox&>(robot.Find("cbRead")).Checked());
    robot.Tick("cbRead");
    robot.Click("btnCancel");
  });
  // Seeded true, yet Cancel, Escape and the close box each leave Accepted false.
  EXPECT_FALSE(RaiseRisk("again", true).Accepted);
  OnDialog([](ui::TRobot& robot, ui::TForm&) {
    robot.Tick("cbRead");
    robot.PressEscape();
  });
  EXPECT_FALSE(RaiseRisk("again", true).Accepted);
  OnDialog([](ui::TRobot&, ui::TForm& form) { form.Close(); });
  EXPECT_FALSE(RaiseRisk("again", true).Accepted);
  EXPECT_TRUE(ActionCodes().empty());
}

TEST_F(RiskAlertTest, ASecondAlertWhileUpDoesNotTakeItsAnswer) {
  TOrderTakeActionRecord nested;
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    nested.Caption = "second";
    nested.Accepted = true;
    // A second raise while the alert is up neither opens a dialog nor replaces the shown message.
    host.Channel.Raise(MSG_RISK_PROMPT, &nested);
    EXPECT_EQ(dynamic_cast<ui::TLabel&>(robot.Find("lblMsg")).Caption(), "first");
    robot.Tick("cbRead");
    robot.Click("btnOK");
  });
  EXPECT_TRUE(RaiseRisk("first").Accepted);
  // The nested record was seeded true and comes back false, so only the first raise receives the
  // OK.
  EXPECT_FALSE(nested.Accepted);
  EXPECT_EQ(dialogs, 1);
}

TEST_F(RiskAlertTest, WidthGrowsWithTheScaleStepAndNoDataIsIgnored) {
  struct Case {
    const char* scale;
    int points;
  };
  int lastWidth = 0;
  for (const Case& c :
       {Case{"100", 8}, Case{"110", 10}, Case{"125", 11}, Case{"135", 12}, Case{"150", 13}}) {
    host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", c.scale);
    EXPECT_EQ(TRPQAlertFrame::FontSizeForScale(std::stoi(c.scale)), c.points);
    const std::string text = "Structured products carry risks you must read";
    OnDialog([&](ui::TRobot&, ui::TForm& form) {
      const int needed = std::max(ui::MeasureText(text, c.points).Width,
                                  ui::MeasureText(Res("Res_ReadAndAcceptRisk"), c.points).Width);
      // The width is the wider of the message and the checkbox text, measured at that font size,
      // plus 60.
      EXPECT_EQ(form.ClientWidth(), needed + 60) << c.scale;
      EXPECT_GT(form.ClientWidth(), lastWidth) << c.scale;
      lastWidth = form.ClientWidth();
      form.Close();
    });
    RaiseRisk(text);
  }
  View();
  // A raise with a null record is ignored, so the count stays at five, one per scale step.
  host.Channel.Raise(MSG_RISK_PROMPT, nullptr);
  EXPECT_EQ(dialogs, 5);
}

}  // namespace
