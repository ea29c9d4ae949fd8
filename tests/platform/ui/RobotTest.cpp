/*
 * Checks the robot that drives a form as a person would. It finds controls by name, and it refuses
 * with a TRobotError naming the control and form when a user could not act: hidden, disabled,
 * read-only, an unknown item or control, or a form that is not showing. Otherwise it clicks, types
 * or presses Enter for real. The fixture's constructor wires a click counter, fills the combo box
 * and shows the form, so every test starts on screen.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace {

struct RobotTest : ::testing::Test {
  uitest::TDialog Dialog;
  ui::TButton* Ok = Dialog.Frame.Make<ui::TButton>("btnOK");
  ui::TSpinEdit* Price = Dialog.Frame.Make<ui::TSpinEdit>("edtPrice");
  ui::TTextEdit* Symbol = Dialog.Frame.Make<ui::TTextEdit>("edtSymbol");
  ui::TComboBox* Level = Dialog.Frame.Make<ui::TComboBox>("cmbIOWSLevel");
  // Counts OnClick calls, so refusal tests can prove that no click reached the handler.
  int Clicks = 0;

  RobotTest() {
    Ok->OnClick = [this] { ++Clicks; };
    Level->SetItems({"Level 1", "Level 2"});
    Dialog.Form.Show();
  }

  // Passes only if the action throws TRobotError and its text contains the fragment. A normal
  // return is recorded as a failure and the test goes on; any other exception type propagates.
  void ExpectRefused(const std::function<void()>& action, const std::string& fragment) {
    try {
      action();
      ADD_FAILURE() << "not refused: " << fragment;
    } catch (const ui::TRobotError& e) {
      EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
    }
  }
};

TEST_F(RobotTest, RefusesWhatAPersonCannotDo) {
  ui::TRobot robot(&Dialog.Form);
  Ok->SetVisible(false);
  // The fragment includes the control's quoted name and the form name TDialog gives, "TestForm".
  ExpectRefused([&] { robot.Click("btnOK"); }, "\"btnOK\" in form \"TestForm\": it is hidden");
  Ok->SetVisible(true);
  Ok->SetEnabled(false);
  ExpectRefused([&] { robot.Click("btnOK"); }, "it is disabled");
  EXPECT_EQ(Clicks, 0);

  Symbol->SetReadOnly(true);
  ExpectRefused([&] { robot.Type("edtSymbol", "X"); },
                "\"edtSymbol\" in form \"TestForm\": it is read-only");
  // The text is still empty, so the refusal comes before any key is typed.
  EXPECT_EQ(Symbol->Text(), "");
  Price->SetEnabled(false);
  ExpectRefused([&] { robot.Type("edtPrice", "1"); }, "it is disabled");
  ExpectRefused([&] { robot.Choose("cmbIOWSLevel", "Level 3"); }, "has no item \"Level 3\"");
  // -1 means no selection: the refused Choose selected nothing.
  EXPECT_EQ(Level->ItemIndex(), -1);
  ExpectRefused([&] { robot.Click("btnNope"); }, "form \"TestForm\" has no control \"btnNope\"");
}

TEST_F(RobotTest, RefusesAFormThatIsNotShowing) {
  Dialog.Form.Hide();
  ExpectRefused([&] { ui::TRobot(&Dialog.Form).Click("btnOK"); }, "the form is not showing");
}

TEST_F(RobotTest, ClicksAnEnabledButtonWithTheMouse) {
  ui::TRobot(&Dialog.Form).Click("btnOK");
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(Ok->Focused());  // a click moves the focus, as it does for a person
}

TEST_F(RobotTest, EnterPressesTheFocusedButton) {
  ui::TRobot robot(&Dialog.Form);
  Ok->SetFocus();
  robot.PressEnter("btnOK");
  EXPECT_EQ(Clicks, 1);
  Ok->SetEnabled(false);
  // Enter on a disabled button is refused, and the count stays at the earlier 1.
  EXPECT_THROW(robot.PressEnter("btnOK"), ui::TRobotError);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(RobotTest, FindsControlsOfTheActiveFormByName) {
  // With no form given, the robot takes the active form, which is the one the fixture showed.
  ui::TRobot robot;
  EXPECT_EQ(&robot.Form(), &Dialog.Form);
  EXPECT_EQ(&robot.Find("edtPrice"), Price);
}

}  // namespace
