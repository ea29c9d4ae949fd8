/*
 * Tests the reason dialog the shell opens for approve, reject and submit-approval actions. It
 * checks the captions and buttons shown for each action code, how the chosen or typed reason is
 * joined onto the order's message or error text with a semicolon, and when the action is sent and
 * reported accepted. It also covers how reasons from the query are listed by language and sent in
 * the user's code page. Requests arriving while a dialog is up are covered as well:
 * submit-approvals queue and show in order, while approve and reject are declined. Each test
 * scripts the user with OnDialog or OnReason, then calls Raise, whose result carries Accepted.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/Language.h"
#include "host/OrderActionManager.h"
#include "host/TextConversion.h"
#include "shell/ApproveFrame.h"
#include "tests/shell/ShellFixture.h"

namespace {

// "同意" and "價格不符" are in both code pages; "这" (simplified) is not in
// Big5.
const std::string kAgreeZh = "\xE5\x90\x8C\xE6\x84\x8F";
// This is the Chinese text of SetUp's REJECT row, as kAgreeZh is that of the first APPROVAL row.
const std::string kPriceZh = "\xE5\x83\xB9\xE6\xA0\xBC\xE4\xB8\x8D\xE7\xAC\xA6";
// Used only to check that a reason the default user's code page cannot carry is refused.
const std::string kSimplified = "\xE8\xBF\x99";

class ApprovalTest : public ShellTest {
 protected:
  // Each row is given as kind, Chinese text, English text. The second APPROVAL row has no Chinese
  // text, so the Chinese list shows only kAgreeZh while the English list shows two rows.
  void SetUp() override {
    ShellTest::SetUp();
    host.Query.AddReasonRow("APPROVAL", kAgreeZh, "Checked");
    host.Query.AddReasonRow("APPROVAL", "", "Known client");
    host.Query.AddReasonRow("REJECT", kPriceZh, "Price off");
    host.Query.AddReasonRow("PEND_APPROVAL", "", "Large order");
  }

  static TApproveFrame& Frame(ui::TForm& form) {
    return *dynamic_cast<TApproveFrame*>(form.Frame());
  }
  static std::vector<std::string> Listed(ui::TForm& form) { return Frame(form).lbReason->Items(); }
  static std::string OkCaption(ui::TForm& form) { return Frame(form).btnOK->Caption(); }
  // The anyway button as the user sees it: its item shown.
  static bool AnywayShown(ui::TForm& form) { return Frame(form).liAnyway->Visible(); }

  // The scripted user picks or types a reason and presses a button.
  void OnReason(const std::string& pick, const std::string& typed, const std::string& button) {
    // Arguments are captured by value because the script runs later, when the dialog opens. Empty
    // strings skip their step, and the button is clicked last.
    OnDialog([=](ui::TRobot& robot, ui::TForm&) {
      if (!pick.empty()) robot.Choose("lbReason", pick);
      if (!typed.empty()) robot.Type("edtReason", typed);
      robot.Click(button);
    });
  }
};

TEST_F(ApprovalTest, ApproveSendsTheChosenReasonAfterTheMessage) {
  auto& order = Limit("O1");
  order.SetMessage("A");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // The approve caption ends with the order number.
    EXPECT_EQ(form.Caption(), Res("Res_Conf_ApproveOrder") + " - O1");
    EXPECT_EQ(OkCaption(form), Res("Res_Approve"));
    EXPECT_FALSE(AnywayShown(form));
    EXPECT_FALSE(Frame(form).liMessage->Visible());
    // Only the English texts of the APPROVAL rows are listed; the REJECT and PEND_APPROVAL rows
    // belong to other actions.
    EXPECT_EQ(Listed(form), (std::vector<std::string>{"Checked", "Known client"}));
    robot.Choose("lbReason", "Known client");
    // Choosing a listed reason copies it into the reason editor.
    EXPECT_EQ(Frame(form).edtReason->Text(), "Known client");
    robot.Click("btnOK");
  });
  auto record = Raise(&order, OrderAction::Approve);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Approve}) << Effects();
  // The reason is appended to the existing message "A" after a semicolon.
  EXPECT_EQ(LastAction()->Order->Message(), "A;Known client");
  EXPECT_TRUE(record.Accepted);

  // Without a reason the texts stay and the approval still goes out; the
  // server's refusal is what the sender hears.
  ClearEffects();
  // From here the server refuses approvals.
  host.Server.SetAnswer(OrderAction::Approve, false);
  order.SetMessage("A");
  OnReason("", "", "btnOK");
  EXPECT_FALSE(Raise(&order, OrderAction::Approve, 0, true).Accepted);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Approve});
  // With no reason the message stays "A", with no trailing separator.
  EXPECT_EQ(LastAction()->Order->Message(), "A");
  // Two dialogs were shown but the reasons were queried once.
  EXPECT_EQ(host.Query.ExecutedCount("GetRejectReason"), 1);
}

TEST_F(ApprovalTest, RejectAppendsTheReasonToTheErrorTextOnce) {
  struct Case {
    std::string before, after;
  } cases[] = {{"X;", "X;Y"}, {"X", "X;Y"}, {"", "Y"}};
  for (const auto& c : cases) {
    ClearEffects();
    // A distinct order number per case keeps the orders apart.
    auto& order = Limit("O-" + c.before);
    order.SetErrorText(c.before);
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(OkCaption(form), Res("Res_Reject"));
      EXPECT_EQ(Listed(form), std::vector<std::string>{"Price off"});
      robot.Type("edtReason", "Y");
      robot.Click("btnOK");
    });
    Raise(&order, OrderAction::Reject);
    ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Reject}) << Effects();
    EXPECT_EQ(LastAction()->Order->ErrorText(), c.after) << c.before;
  }

  // Cancel: nothing sent, nothing written.
  ClearEffects();
  auto& order = Limit("O2");
  order.SetErrorText("X");
  // The user picks a reason and then cancels, so nothing is sent and the error text stays "X".
  OnReason("Price off", "", "btnCancel");
  Raise(&order, OrderAction::Reject);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(order.ErrorText(), "X");
}

TEST_F(ApprovalTest, EachSubmitApprovalCodeHasItsCaptionAndSendsItsCode) {
  struct Case {
    int action;
    const char* okKey;
    std::string reason;
  } cases[] = {
      {27, "Res_SubmitApprove", "Large order"},
      {28, "Res_SubmitDirect", ""},
      {29, "Res_Confirm", "typed"},
      {30, "Res_SubmitOddLot", ""},
  };
  for (const auto& c : cases) {
    ClearEffects();
    auto& order = Limit("S" + std::to_string(c.action));
    order.SetMessage("M");
    // The approval message field fills the message editor, which this dialog shows and the approve
    // dialog hides.
    order.SetFieldText(OrderField::ApprovalMessage, "Needs a second look");
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(form.Caption(), Res("Res_Conf_SubmitApprove"));
      EXPECT_EQ(OkCaption(form), Res(c.okKey));
      EXPECT_FALSE(AnywayShown(form));  // "SubmitAnywayOn" is off
      EXPECT_TRUE(Frame(form).liMessage->Visible());
      EXPECT_EQ(Frame(form).edtMessage->Text(), "Needs a second look");
      // Submit-approvals list the PEND_APPROVAL rows.
      EXPECT_EQ(Listed(form), std::vector<std::string>{"Large order"});
      if (!c.reason.empty()) robot.Type("edtReason", c.reason);
      robot.Click("btnOK");
    });
    EXPECT_TRUE(Raise(&order, c.action).Accepted) << c.action;
    ASSERT_EQ(ActionCodes(), std::vector<int>{c.action}) << Effects();
    // An empty reason leaves "M" alone; a typed or chosen one is appended after ";".
    EXPECT_EQ(LastAction()->Order->Message(), c.reason.empty() ? "M" : "M;" + c.reason);
  }
}

TEST_F(ApprovalTest, SubmitApprovalRefusedOrCancelledIsNotAccepted) {
  auto& order = Limit("O1");
  // The server refuses code 27, so the dialog completes but Raise reports it not accepted.
  host.Server.SetAnswer(27, false);
  OnReason("", "", "btnOK");
  EXPECT_FALSE(Raise(&order, 27, 0, true).Accepted);
  EXPECT_EQ(ActionCodes(), std::vector<int>{27});

  ClearEffects();
  OnReason("Large order", "", "btnCancel");
  // Cancelling sends nothing, and Raise reports the request not accepted.
  EXPECT_FALSE(Raise(&order, 28, 0, true).Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(order.Message(), "");
}

TEST_F(ApprovalTest, SubmitAnywayIsOfferedForOddLotsWhenSwitchedOnAndSends31) {
  host.Config.SetUserSetting("SubmitAnywayOn", "Y");
  auto& order = Limit("O1");
  // Even with the switch on, code 27 does not offer the anyway button.
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_FALSE(AnywayShown(form));  // not for 27
    robot.Click("btnOK");
  });
  Raise(&order, 27);

  ClearEffects();
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    ASSERT_TRUE(AnywayShown(form));
    EXPECT_EQ(Frame(form).btnAnyway->Caption(), Res("Res_SubmitAnyway"));
    robot.Type("edtReason", "urgent");
    // The anyway button sends SubmitAnyway instead of the raised 30, and the reason alone becomes
    // the message because the message was empty.
    robot.Click("btnAnyway");
  });
  EXPECT_TRUE(Raise(&order, 30).Accepted);
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::SubmitAnyway}) << Effects();
  EXPECT_EQ(LastAction()->Order->Message(), "urgent");

  // Refused by the server: not reported as accepted.
  ClearEffects();
  host.Server.SetAnswer(OrderAction::SubmitAnyway, false);
  OnReason("", "", "btnAnyway");
  EXPECT_FALSE(Raise(&Limit("O2"), 30, 0, true).Accepted);
  EXPECT_EQ(ActionCodes(), std::vector<int>{OrderAction::SubmitAnyway});
}

TEST_F(ApprovalTest, ReasonsArrivingAfterTheDialogOpenedAreListedKeepingTheTypedReason) {
  // Deferred: the query holds its rows until DeliverPending, so the dialog opens with an empty
  // list.
  host.Query.SetDeferred(true);
  auto& order = Limit("O1");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_TRUE(Listed(form).empty());  // not loaded yet: the user may type
    robot.Type("edtReason", "my own");
    // Rows delivered mid-dialog fill the list without clearing what the user typed.
    host.Query.DeliverPending();
    EXPECT_EQ(Listed(form), (std::vector<std::string>{"Checked", "Known client"}));
    EXPECT_EQ(Frame(form).edtReason->Text(), "my own");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Approve);
  EXPECT_EQ(LastAction()->Order->Message(), "my own");

  // The store is loaded once and serves later dialogs.
  ClearEffects();
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(Listed(form), std::vector<std::string>{"Price off"});
    robot.Click("btnCancel");
  });
  Raise(&order, OrderAction::Reject);
  // The reject dialog is filled from the stored rows; the query count stays at 1.
  EXPECT_EQ(host.Query.ExecutedCount("GetRejectReason"), 1);
}

TEST_F(ApprovalTest, ReasonsNeverDeliveredLeaveTheListEmpty) {
  host.Query.SetDeferred(true);
  auto& order = Limit("O1");
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_TRUE(Listed(form).empty());
    // Switching language with no rows loaded leaves the list empty rather than failing.
    robot.Tick("btnChinese");
    EXPECT_TRUE(Listed(form).empty());
    robot.Type("edtReason", "typed");
    robot.Click("btnOK");
  });
  EXPECT_TRUE(Raise(&order, 27).Accepted);
  EXPECT_EQ(LastAction()->Order->Message(), "typed");
  // Rows coming after the view is gone reach nothing.
  view.reset();
  host.Query.DeliverPending();
}

TEST_F(ApprovalTest, TheReasonLanguageSwitchRefillsTheListInBothHostLanguages) {
  // Captions follow the host language through Res, while the listed reasons follow the dialog's
  // own language buttons, in both host languages.
  for (int language : {LANG_ENGLISH, LANG_CHINESE}) {
    host.SetLanguage(language);
    ClearEffects();
    auto& order = Limit("O" + std::to_string(language));
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      auto& frame = Frame(form);
      EXPECT_EQ(frame.lgLanguage->Caption(), Res("Res_Language"));
      EXPECT_EQ(frame.lblChinese->Caption(), Res("Res_Chinese"));
      EXPECT_EQ(frame.btnCancel->Caption(), Res("Res_Cancel_Btn"));
      EXPECT_EQ(OkCaption(form), Res("Res_Approve"));
      robot.Type("edtReason", "gone on switch");
      // Ticking Chinese refills the list with Chinese rows and clears the typed reason.
      robot.Tick("btnChinese");
      EXPECT_EQ(Listed(form), std::vector<std::string>{kAgreeZh});
      EXPECT_EQ(frame.edtReason->Text(), "");
      // Clicking a language's label selects its button, as a user could do.
      robot.Click("lblEnglish");
      EXPECT_TRUE(frame.btnEnglish->Checked());
      EXPECT_EQ(Listed(form), (std::vector<std::string>{"Checked", "Known client"}));
      robot.Click("lblChinese");
      robot.Choose("lbReason", kAgreeZh);
      robot.Click("btnOK");
    });
    Raise(&order, OrderAction::Approve);
    ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Approve}) << Effects();
    // The Chinese reason becomes the whole message, since the order had none.
    EXPECT_EQ(LastAction()->Order->Message(), kAgreeZh);
  }
}

TEST_F(ApprovalTest, HostLanguageChangeWhileUpRecaptionsWithoutTouchingTheReason) {
  auto& order = Limit("O1");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    robot.Choose("lbReason", "Large order");
    host.SetLanguage(LANG_CHINESE);
    // With both the host and the view switched while the dialog is up, the captions are re-read
    // but the chosen reason and the English list stay.
    View().SetLanguage(0, LANG_CHINESE);
    EXPECT_EQ(OkCaption(form), Res("Res_SubmitDirect"));
    EXPECT_EQ(Frame(form).lblEnglish->Caption(), Res("Res_LangEng"));
    EXPECT_EQ(Frame(form).edtReason->Text(), "Large order");
    EXPECT_EQ(Listed(form), std::vector<std::string>{"Large order"});
    robot.Click("btnOK");
  });
  Raise(&order, 28);
  EXPECT_EQ(LastAction()->Order->Message(), "Large order");
}

TEST_F(ApprovalTest, ChineseReasonsGoOutInTheUsersCodePage) {
  for (bool gb : {false, true}) {
    // The same Chinese reason is sent for a Big5 user and for a GB user.
    host.Users.SetGBEncoding(gb);
    ClearEffects();
    auto& order = Limit(gb ? "GB" : "BIG5");
    OnDialog([](ui::TRobot& robot, ui::TForm&) {
      robot.Tick("btnChinese");
      robot.Choose("lbReason", kPriceZh);
      robot.Click("btnOK");
    });
    Raise(&order, OrderAction::Reject);
    ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Reject}) << Effects();
    // In both cases the logged error text compares equal to the same UTF-8 string.
    EXPECT_EQ(LastAction()->Order->ErrorText(), kPriceZh) << gb;
  }
}

TEST_F(ApprovalTest, AReasonThatCannotGoOutFaithfullyIsRefusedAndTheDialogStays) {
  auto& order = Limit("O1");
  order.SetMessage("A");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // A reason containing ';' is refused, because ';' is the separator appended reasons are split
    // on.
    robot.Type("edtReason", "late;wrong price");
    robot.Click("btnOK");
    EXPECT_EQ(LastBox()->Text, Res("Res_ReasonHasSeparator"));
    // mrNone means the dialog stays open for another try.
    EXPECT_EQ(form.ModalResult(), ui::mrNone);
    robot.Type("edtReason", "ok " + kSimplified);  // Big5 user
    robot.Click("btnOK");
    EXPECT_EQ(LastBox()->Text, Res("Res_ReasonNotInCodePage"));
    EXPECT_EQ(form.ModalResult(), ui::mrNone);
    EXPECT_TRUE(ActionCodes().empty()) << Effects();
    // With a comma in place of the semicolon, the same words are accepted.
    robot.Type("edtReason", "late, wrong price");
    robot.Click("btnOK");
  });
  EXPECT_TRUE(Raise(&order, 29).Accepted);
  ASSERT_EQ(ActionCodes(), std::vector<int>{29}) << Effects();
  EXPECT_EQ(LastAction()->Order->Message(), "A;late, wrong price");
  // Exactly the two refusal boxes were shown, and none on success.
  EXPECT_EQ(BoxTexts().size(), 2u);
}

TEST_F(ApprovalTest, AServerReasonThatDoesNotDecodeIsNotSentGarbled) {
  // This row's reason text does not decode.
  host.Query.AddRow("GetRejectReason", {{230, "APPROVAL"}, {250, "bad \xFF\xFE"}});
  // A blank row must not add a list entry.
  host.Query.AddRow("GetRejectReason", {{230, " "}, {240, " "}, {250, ""}});  // blank row
  auto& order = Limit("O1");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // Three entries: SetUp's two APPROVAL rows plus the undecodable one; the blank row adds
    // nothing.
    ASSERT_EQ(Listed(form).size(), 3u);
    robot.Choose("lbReason", Listed(form)[2]);
    robot.Click("btnOK");
    EXPECT_EQ(LastBox()->Text, Res("Res_ReasonNotInCodePage"));
    // After the refusal the user cancels, so nothing is sent and the message stays empty.
    robot.Click("btnCancel");
  });
  Raise(&order, OrderAction::Approve);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(order.Message(), "");
}

TEST_F(ApprovalTest, SubmitApprovalsRaisedWhileUpAreAnsweredAtOnceAndShownInOrder) {
  auto& first = Limit("Q1");
  auto& second = Limit("Q2");
  auto& third = Limit("Q3");
  auto& fourth = Limit("Q4");
  std::vector<std::string> shown;
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    shown.push_back(OkCaption(form));
    robot.Type("edtReason", "first");
    for (auto [order, action] : {std::pair{&second, 28}, {&third, 29}, {&fourth, 30}}) {
      // dialogs counts the dialogs shown so far; it must not grow while one is up.
      const int before = dialogs;
      // A queued request is reported accepted at once, before its dialog shows.
      EXPECT_TRUE(Raise(order, action).Accepted) << action;
      EXPECT_EQ(dialogs, before);  // nothing shown now
    }
    // A queued request is a copy: what the sender does to its order
    // afterwards does not change what was asked.
    second.SetMessage("changed later");
    // The dialog on screen is untouched by the queued requests.
    EXPECT_EQ(OkCaption(form), Res("Res_SubmitApprove"));
    EXPECT_EQ(Frame(form).edtReason->Text(), "first");
    robot.Click("btnOK");
  });
  // Three more scripts are queued for the three queued requests and run in order after the first
  // dialog closes.
  for (int i = 0; i < 3; ++i) {
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      shown.push_back(OkCaption(form));
      robot.Click("btnOK");
    });
  }
  second.SetMessage("as asked");
  // Only Q1 is raised from outside; the other three are raised from inside its dialog.
  EXPECT_TRUE(Raise(&first, 27).Accepted);
  EXPECT_EQ(shown, (std::vector<std::string>{Res("Res_SubmitApprove"), Res("Res_SubmitDirect"),
                                             Res("Res_Confirm"), Res("Res_SubmitOddLot")}));
  ASSERT_EQ(ActionCodes(), (std::vector<int>{27, 28, 29, 30})) << Effects();
  const auto actions = Log().Actions();
  EXPECT_EQ(actions[1]->Order->OrderNo(), "Q2");
  // The message set just before queueing is sent, not the one set afterwards.
  EXPECT_EQ(actions[1]->Order->Message(), "as asked");
  EXPECT_EQ(actions[3]->Order->OrderNo(), "Q4");
}

TEST_F(ApprovalTest, AFailureInsideOneSubmitApprovalStillStartsTheNext) {
  auto& first = Limit("Q1");
  auto& second = Limit("Q2");
  // Sending code 27 throws inside the server.
  host.Server.SetScript(27, [](TCustomOrder&) -> bool { throw std::runtime_error("link down"); });
  OnDialog([&](ui::TRobot& robot, ui::TForm&) {
    // Raised while the failing request's dialog is up, so code 28 is queued behind it.
    EXPECT_TRUE(Raise(&second, 28).Accepted);
    robot.Click("btnOK");
  });
  OnReason("", "", "btnOK");
  // The exception propagates out of Raise, yet the queued 28 is still sent after the failed 27.
  EXPECT_THROW(Raise(&first, 27), std::runtime_error);
  EXPECT_EQ(ActionCodes(), (std::vector<int>{27, 28})) << Effects();

  // Nothing is left marked as on screen: the next request shows at once.
  ClearEffects();
  OnReason("", "", "btnOK");
  EXPECT_TRUE(Raise(&second, 29).Accepted);
  EXPECT_EQ(ActionCodes(), std::vector<int>{29});
}

TEST_F(ApprovalTest, TheReasonDialogIsNeverTakenOverWhileUp) {
  auto& order = Limit("O1");
  auto& other = Limit("O2");
  // Approve or reject while a submit-approval is up: declined, the dialog as
  // it was.
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    robot.Choose("lbReason", "Large order");
    robot.Type("edtReason", "kept");
    // Approve and reject are declined while a submit-approval dialog is up.
    EXPECT_FALSE(Raise(&other, OrderAction::Approve, 0, true).Accepted);
    EXPECT_FALSE(Raise(&other, OrderAction::Reject, 0, true).Accepted);
    EXPECT_EQ(form.Caption(), Res("Res_Conf_SubmitApprove"));
    EXPECT_EQ(OkCaption(form), Res("Res_SubmitApprove"));
    EXPECT_EQ(Listed(form), std::vector<std::string>{"Large order"});
    EXPECT_EQ(Frame(form).edtReason->Text(), "kept");
    robot.Click("btnOK");
  });
  Raise(&order, 27);
  EXPECT_EQ(ActionCodes(), std::vector<int>{27}) << Effects();

  // A submit-approval while an approval is up waits for it, then shows.
  ClearEffects();
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // A submit-approval raised during an approval is accepted and waits; the dialog on screen is
    // unchanged.
    EXPECT_TRUE(Raise(&other, 27).Accepted);
    EXPECT_EQ(OkCaption(form), Res("Res_Approve"));
    EXPECT_EQ(Listed(form), (std::vector<std::string>{"Checked", "Known client"}));
    robot.Click("btnOK");
  });
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(OkCaption(form), Res("Res_SubmitApprove"));
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::Approve);
  // Approve goes out as code 26, followed by the queued 27.
  EXPECT_EQ(ActionCodes(), (std::vector<int>{26, 27})) << Effects();
}

TEST_F(ApprovalTest, OpensOnTheReasonOrTheChosenButtonAndGrowsWithTheScaleStep) {
  auto& order = Limit("O1");
  int width100 = 0;
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // By default the dialog opens with the focus on the reason editor.
    EXPECT_EQ(form.FocusedControl(), Frame(form).edtReason);
    width100 = form.ClientWidth();
    EXPECT_GE(width100, 450);
    robot.Click("btnCancel");
  });
  Raise(&order, OrderAction::Approve);

  host.Config.SetUserSetting("FocusedButtonMode", "1");
  // The view is rebuilt because the focus mode is read when the dialog is built.
  view.reset();  // the mode is read when the dialog is built
  // A scale of 150 is expected to widen the client area to at least 1.5 times the unscaled width.
  host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", "150");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.FocusedControl(), Frame(form).btnOK);
    EXPECT_GE(form.ClientWidth(), width100 * 3 / 2);
    robot.Click("btnCancel");
  });
  Raise(&order, OrderAction::Approve);
}

TEST_F(ApprovalTest, AnOrderThatIsNotAClientOrderOpensNothing) {
  TCustomOrder plain;
  // For each of these codes, a plain order is reported accepted with no dialog shown and nothing
  // sent.
  for (int action : {4, 26, 27, 30}) {
    EXPECT_TRUE(Raise(&plain, action, 0, true).Accepted) << action;
  }
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(ActionCodes().empty());
}

}  // namespace
