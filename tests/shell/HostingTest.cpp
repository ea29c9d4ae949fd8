/*
 * Exercises how the shell hosts the change-order dialog, driven through the host simulator that
 * ShellTest provides. The modal path picks a frame class from the OrderEntryMarketMap setting and
 * falls back to the default view, while the modeless path keeps at most one window per order
 * number and opens nothing when the map names an unknown view. Tests track frames through the
 * TDefaultFrame::Built and TDefaultFrame::Alive counters, open forms and config listener counts,
 * so closing a window can be seen to free it and unsubscribe it. Later tests cover submit-shortcut
 * routing, scale snapping on TChangeOrderFrm and a language switch reaching frames that already
 * exist.
 */
#include "host/OrderActionManager.h"
#include "tests/shell/ShellFixture.h"

namespace {

class HostingTest : public ShellTest {
 protected:
  // Registers TFundFrame after the base setup so that a market map value of FundView can resolve;
  // NoRegisteredFrameNoDialog clears these registrations again to show what happens with none.
  void SetUp() override {
    ShellTest::SetUp();
    RegisterChangeOrderEntryClass<TFundFrame>();
  }
  // The view name of the modal change dialog chosen for the order.
  std::string ModalViewFor(TCustomOrder& order) {
    // The default view is built before the lookup. GetChangeEntry must fill form and frame through
    // its arguments, since both are read afterwards, and a false return is reported as the text
    // none rather than a view name.
    View().CreateDefaultView();
    TChangeOrderFrm* form = nullptr;
    TChangeOrderFrame* frame = nullptr;
    if (!View().GetChangeEntry(&order, form, frame)) return "none";
    // The frame handed back must be the one hosted by the returned form, otherwise the view name
    // would describe a frame the user never sees.
    EXPECT_EQ(form->ChangeFrame(), frame);
    return frame->GetViewName();
  }
  // Per ShowModelSetting, only N and no among the tried values switch the change dialog to
  // modeless windows.
  void Modeless() { host.Config.SetUserSetting("ChangeOrderShowModel", "N"); }
};

// Limit orders sit on HKEX here, which is why the map entry is keyed on HKEX.
TEST_F(HostingTest, MarketMapChoosesTheModalDialog) {
  auto& order = Limit("O1");
  EXPECT_EQ(ModalViewFor(order), "DefaultView");
  // Leading and trailing spaces and lower case still resolve to FundView, so the value is trimmed
  // and matched without regard to case.
  host.Config.SetSetting("OrderEntryMarketMap", "HKEX", "  fundview ");
  EXPECT_EQ(ModalViewFor(order), "FundView");
  // An unknown view name does not block the modal dialog; it falls back to DefaultView.
  host.Config.SetSetting("OrderEntryMarketMap", "HKEX", "NoSuchView");
  EXPECT_EQ(ModalViewFor(order), "DefaultView");
}

TEST_F(HostingTest, MarketCodeFallsBackToMarketRecordThenSymbolRecord) {
  host.Config.SetSetting("OrderEntryMarketMap", "FUNDS", "FundView");
  // F1 gets a market record under FUNDS, the first place the market code is looked for.
  AddInstrument("F1", "FUNDS");
  auto& order = AddOrder("O1", "ACC1", "F1", 0, 100, 1);
  EXPECT_EQ(ModalViewFor(order), "FundView");  // from the market record

  // F2 has only a symbol record, so the market code must come from that record's field.
  host.Market.AddInstrument("F2", {{20, "FUNDS"}});
  auto& noMarketRecord = AddOrder("O2", "ACC1", "F2", 0, 100, 1);
  EXPECT_EQ(ModalViewFor(noMarketRecord), "FundView");  // from field 20

  // A symbol with no record at all leaves no market code, so the default view is used.
  auto& unknown = AddOrder("O3", "ACC1", "NOPE", 0, 100, 1);
  EXPECT_EQ(ModalViewFor(unknown), "DefaultView");
}

TEST_F(HostingTest, NoRegisteredFrameNoDialog) {
  ClearChangeOrderEntryClasses();
  auto& order = Limit("O1");
  EXPECT_EQ(ModalViewFor(order), "none");
  // Without a frame class no dialog appears, yet both the known action and the unlisted code 99
  // come back accepted and the dialog counter stays at zero.
  EXPECT_TRUE(Raise(&order, OrderAction::Activate, 0, true).Accepted);
  EXPECT_TRUE(Raise(&order, 99, 0, true).Accepted);
  EXPECT_EQ(dialogs, 0);
}

TEST_F(HostingTest, ShowModelSetting) {
  // Anything other than N or no, including an empty string and a stray letter, keeps the modal
  // dialog.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true}, {"Y", true}, {"yes", true}, {"x", true}, {"N", false}, {"no", false}};
  for (const auto& [text, modal] : cases) {
    host.Config.SetUserSetting("ChangeOrderShowModel", text);
    // The view is dropped on each round so View() builds a fresh one, which picks up the setting
    // just written.
    view.reset();
    EXPECT_EQ(View().IsChangeOrderShowModalView(), modal) << '"' << text << '"';
  }
}

TEST_F(HostingTest, ModelessChangeOpensOneWindowPerOrder) {
  Modeless();
  auto& order = Limit("O1");
  // In modeless mode Raise returns at once: no modal dialog is counted, the record is accepted and
  // no action goes out until the user presses OK in the window.
  auto record = Raise(&order, OrderAction::Change, 0, true, 1);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(record.Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  TChangeOrderFrm* form = View().ModelessForm("O1");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->IsShowing());
  EXPECT_TRUE(form->StayOnTop());
  EXPECT_EQ(form->Caption(), Res("Res_Conf_ChangeOrder"));
  auto& frame = *form->ChangeFrame();
  EXPECT_TRUE(frame.IsModelessHost());
  // The window just opened becomes the current change view, which is where the host's shortcut
  // call lands.
  EXPECT_EQ(View().CurrentChangeView(), &frame);
  // The window edits its own copy.
  EXPECT_NE(frame.MyOrder(), &order);

  // A second change for the same order number reuses the open window instead of adding one.
  Raise(&order, OrderAction::Change);
  EXPECT_EQ(View().ModelessCount(), 1u);
  EXPECT_EQ(View().ModelessForm("O1"), form);
  // One modal default frame and one modeless frame.
  EXPECT_EQ(TDefaultFrame::Built, 2);
}

TEST_F(HostingTest, ModelessFollowsTheMarketMapButNeverFallsBack) {
  Modeless();
  auto& order = Limit("O1");
  host.Config.SetSetting("OrderEntryMarketMap", "HKEX", " fundView");
  Raise(&order, OrderAction::Change);
  ASSERT_NE(View().ModelessForm("O1"), nullptr);
  EXPECT_EQ(View().ModelessForm("O1")->ChangeFrame()->GetViewName(), "FundView");

  // Unlike the modal path, an unknown view name makes the modeless path open nothing for O2,
  // leaving only O1's window.
  host.Config.SetSetting("OrderEntryMarketMap", "HKEX", "NoSuchView");
  auto& other = Limit("O2");
  Raise(&other, OrderAction::Change);
  EXPECT_EQ(View().ModelessForm("O2"), nullptr);
  EXPECT_EQ(View().ModelessCount(), 1u);
}

TEST_F(HostingTest, ModelessAlgoEntryOpensNothing) {
  Modeless();
  auto& order = Limit("O1");
  // An order marked with the Original attribute AlgoEntry gets no modeless window, even when
  // CreateNonShowModelView is called directly.
  order.SetAttribute("Original", "AlgoEntry");
  TOrderTakeActionRecord record;
  record.Order = &order;
  record.Action = OrderAction::Change;
  View().CreateDefaultView();
  View().CreateNonShowModelView(record);
  EXPECT_EQ(View().ModelessCount(), 0u);
}

TEST_F(HostingTest, ClosingModelessWindowsFreesThemWhicheverWayTheyGo) {
  Modeless();
  auto& a = Limit("A");
  auto& b = Limit("B");
  auto& c = Limit("C");
  Raise(&a, OrderAction::Change);
  Raise(&b, OrderAction::Change);
  Raise(&c, OrderAction::Change);
  // Four live frames are the three modeless windows plus the modal default frame built while
  // choosing the view.
  EXPECT_EQ(TDefaultFrame::Alive, 4);

  // Each window is freed as soon as its close is over, frame and form.
  const auto openForms = [] { return ui::TForm::OpenForms().size(); };
  // Recorded so the total drop can be checked once all three windows are gone.
  const std::size_t listeners = host.Config.ListenerCount();
  // The close box.
  View().ModelessForm("A")->Close();
  EXPECT_EQ(View().ModelessForm("A"), nullptr);
  EXPECT_EQ(TDefaultFrame::Alive, 3);
  EXPECT_EQ(openForms(), 2u);
  // Escape presses Cancel.
  ui::TRobot(View().ModelessForm("B")).PressEscape();
  EXPECT_EQ(View().ModelessForm("B"), nullptr);
  EXPECT_EQ(TDefaultFrame::Alive, 2);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  // OK with a change: the window submits its own copy.
  ui::TRobot robot(View().ModelessForm("C"));
  // Only the window's copy is edited, so the sent order carries 700 while c itself keeps its
  // original 400.
  robot.Type("edtQuantity", "700");
  robot.Click("btnOK");
  EXPECT_EQ(View().ModelessForm("C"), nullptr);
  EXPECT_EQ(TDefaultFrame::Alive, 1);
  EXPECT_EQ(openForms(), 0u);
  // Three frames and three forms stopped listening to the settings.
  EXPECT_EQ(host.Config.ListenerCount(), listeners - 6);
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 700);
  EXPECT_DOUBLE_EQ(c.Quantity(), 400);
  // With the last window gone there is no current change view left for the shortcut call to act
  // on.
  EXPECT_EQ(View().CurrentChangeView(), nullptr);

  // A closed order opens a fresh window again.
  Raise(&a, OrderAction::Change);
  // Alive returns to two: the modal default frame plus the new window for A.
  EXPECT_EQ(TDefaultFrame::Alive, 2);
  EXPECT_EQ(View().ModelessCount(), 1u);
  // Dropping the view frees the modal frame along with any open window, bringing Alive to zero.
  view.reset();
  EXPECT_EQ(TDefaultFrame::Alive, 0);
}

TEST_F(HostingTest, SubmitShortcutActsOnTheWindowItWasPressedIn) {
  Modeless();
  // The shortcut is bound under id 0, the same id ExecuteShortcutAction(0) uses further down.
  host.Shortcuts.AddShortcut(ChangeOrderViewID, "Res_SubmitChangeOrder", 0, "Ctrl+Return");
  auto& first = Limit("O1");
  auto& second = Limit("O2");
  Raise(&first, OrderAction::Change);
  Raise(&second, OrderAction::Change);
  TChangeOrderFrm* firstForm = View().ModelessForm("O1");
  ASSERT_NE(firstForm, nullptr);
  EXPECT_EQ(firstForm->SubmitAction()->Shortcut(), "Ctrl+Return");
  // The second window opened last and is the current change view.
  EXPECT_EQ(View().CurrentChangeView(), View().ModelessForm("O2")->ChangeFrame());

  ui::TRobot robot(firstForm);
  robot.Type("edtQuantity", "900");
  // The key is pressed in the first window while the second is current, so the submit must follow
  // the window that had the key, not the current change view.
  robot.PressKeys("Ctrl+Return", "edtQuantity");
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 900);
  EXPECT_EQ(View().ModelessForm("O1"), nullptr);
  EXPECT_NE(View().ModelessForm("O2"), nullptr);
  // The window the key closed is gone already (one modal, one modeless left).
  EXPECT_EQ(TDefaultFrame::Alive, 2);

  // The host's own call presses OK in the current change window.
  ClearEffects();
  ui::TRobot(View().ModelessForm("O2")).Type("edtQuantity", "500");
  // The host's call carries no window, so it acts on the current change view, which is O2's
  // window.
  View().ExecuteShortcutAction(0);
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O2");
  EXPECT_EQ(View().CurrentChangeView(), nullptr);
  EXPECT_EQ(TDefaultFrame::Alive, 1);
  // Nothing left to press.
  ClearEffects();
  // With no change window open the call does nothing and sends nothing.
  View().ExecuteShortcutAction(0);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

TEST_F(HostingTest, SubmitShortcutInModalChangeDialog) {
  // The same binding reaches the modal dialog through its form's submit action.
  host.Shortcuts.AddShortcut(ChangeOrderViewID, "Res_SubmitChangeOrder", 0, "Ctrl+Return");
  auto& order = Limit("O1");
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(static_cast<TChangeOrderFrm&>(form).SubmitAction()->Shortcut(), "Ctrl+Return");
    robot.Type("edtQuantity", "300");
    robot.PressKeys("Ctrl+Return", "edtQuantity");
  });
  EXPECT_TRUE(Raise(&order, OrderAction::Change).Accepted);
  ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 300);

  // The add-order confirmation on the same form is not a change dialog: the
  // key does not submit it.
  ClearEffects();
  OnDialog([](ui::TRobot& robot, ui::TForm&) {
    robot.PressKeys("Ctrl+Return");
    robot.Click("btnCancel");
  });
  Raise(&order, 38, 401);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

// With no binding, the submit action exists but carries an empty shortcut.
TEST_F(HostingTest, NoBoundShortcutLeavesSubmitActionWithoutKey) {
  auto& order = Limit("O1");
  OnDialog([](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(static_cast<TChangeOrderFrm&>(form).SubmitAction()->Shortcut(), "");
    robot.Click("btnCancel");
  });
  Raise(&order, OrderAction::Change);
}

TEST_F(HostingTest, ScaleSteps) {
  // The scale is read from OMS_TRADEPLATFORM ScaleSize when the form is built: 120 gives 125, and
  // later 200 gives 150 and 90 gives 100, so values snap to a step from 100 to 150.
  host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", "120");
  const std::size_t listenersBefore = host.Config.ListenerCount();
  {
    TChangeOrderFrm form;
    EXPECT_EQ(form.CurrentScale(), 125);
    EXPECT_EQ(form.CurrentPPI(), 125);
    // A live form adds one settings listener, which is how it follows later ScaleSize changes
    // without being rebuilt.
    EXPECT_EQ(host.Config.ListenerCount(), listenersBefore + 1);
    host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", "200");
    EXPECT_EQ(form.CurrentScale(), 150);
    EXPECT_EQ(form.CurrentPPI(), 150);
    host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", "90");
    EXPECT_EQ(form.CurrentScale(), 100);
    // At 100 the form's PPI is ScalePPI_100 instead of the bare scale number.
    EXPECT_EQ(form.CurrentPPI(), ScalePPI_100);
  }
  // Destroying the form removes its listener again.
  EXPECT_EQ(host.Config.ListenerCount(), listenersBefore);

  host.Config.SetSetting("OMS_TRADEPLATFORM", "ScaleSize", "100");
  TChangeOrderFrm unscaled;
  EXPECT_EQ(unscaled.CurrentScale(), 100);
  EXPECT_EQ(unscaled.CurrentPPI(), ScalePPI_100);
}

TEST_F(HostingTest, LanguageReachesModalAndModelessFrames) {
  Modeless();
  auto& order = Limit("O1");
  Raise(&order, OrderAction::Change);
  const std::string english = View().ModelessForm("O1")->Caption();
  host.SetLanguage(LANG_CHINESE);
  // The view reports true when it applies the new language.
  EXPECT_TRUE(View().SetLanguage(0, LANG_CHINESE));
  EXPECT_EQ(View().ModelessForm("O1")->Caption(), Res("Res_Conf_ChangeOrder"));
  // Compared with the caption taken before the switch, so the check fails if the text did not
  // actually change.
  EXPECT_NE(View().ModelessForm("O1")->Caption(), english);
  auto okCaption = [](ui::TForm& form) {
    return dynamic_cast<ui::TButton&>(ui::TRobot(&form).Find("btnOK")).Caption();
  };
  EXPECT_EQ(okCaption(*View().ModelessForm("O1")), Res("Res_OK_Btn"));
  // The modal change dialog, built before the switch, speaks it too.
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(okCaption(form), Res("Res_OK_Btn"));
    robot.Click("btnCancel");
  });
  // Activate opens the modal change dialog, whose frame was built under the old language.
  Raise(&order, OrderAction::Activate);
}

}  // namespace
