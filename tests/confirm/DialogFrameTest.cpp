/*
 * Drives TNoteFrame through shown forms. A static modal driver on ui::TForm stands in for the
 * user: it runs a robot script on the shown form and returns the form's result. Each test can then
 * check focus, keys, the no-confirm setting and closing without an event loop.
 */
#include <gtest/gtest.h>

#include "NoteFrame.h"
#include "platform/ui/Robot.h"
#include "support/HostFixture.h"

namespace {

class DialogFrameTest : public HostFixture {
 protected:
  // The modal driver is static, so clearing it keeps one test's script from answering another
  // test's dialogs.
  void TearDown() override { ui::TForm::SetModalDriver({}); }

  // Shows the frame modally; the script acts as the user.
  int ShowModal(TNoteFrame& frame, const std::function<void(ui::TRobot&)>& user) {
    ui::TForm form("NoteForm");
    form.SetFrame(&frame);
    // The scripts inspect focus while the form is up, so the default focus is placed from OnShow
    // rather than after ShowModal returns.
    form.OnShow = [&frame] { frame.SetDefaultFocus(); };
    ui::TForm::SetModalDriver([&](ui::TForm& shown) {
      ui::TRobot robot(&shown);
      user(robot);
      return shown.ModalResult();
    });
    return form.ShowModal();
  }
};

TEST_F(DialogFrameTest, DefaultFocusFollowsTheSettingAndNeverLandsOnTheNoConfirmBox) {
  struct Row {
    const char* mode;
    const char* focused;
  };
  // An empty mode focuses the note field, "1" the OK button and "2" Cancel. Each script clicks
  // Cancel so the dialog ends with a result.
  for (const Row& row : {Row{"", "edtNote"}, Row{"1", "btnOK"}, Row{"2", "btnCancel"}}) {
    host.Config.SetUserSetting(setting::FocusedButtonMode, row.mode);
    TNoteFrame frame;
    ShowModal(frame, [&](ui::TRobot& robot) {
      ASSERT_NE(robot.Form().FocusedControl(), nullptr) << row.mode;
      EXPECT_EQ(robot.Form().FocusedControl()->Name(), row.focused) << row.mode;
      robot.Click("btnCancel");
    });
  }
  // With the note hidden the first field would be the box: the focus goes to
  // OK instead.
  host.Config.SetUserSetting(setting::FocusedButtonMode, "");
  TNoteFrame frame;
  frame.liNote->SetVisible(false);
  ShowModal(frame, [&](ui::TRobot& robot) {
    EXPECT_EQ(robot.Form().FocusedControl(), frame.btnOK);
    robot.Click("btnCancel");
  });
}

TEST_F(DialogFrameTest, EnterPressesOkAndEscapeCancels) {
  TNoteFrame frame;
  EXPECT_EQ(ShowModal(frame,
                      [](ui::TRobot& robot) {
                        robot.Type("edtNote", "late fill");
                        robot.PressEnter("edtNote");
                      }),
            ui::mrOk);
  // The same frame is shown a second time, so a frame must stay usable after its dialog has ended.
  EXPECT_EQ(ShowModal(frame, [](ui::TRobot& robot) { robot.PressEscape(); }), ui::mrCancel);
}

TEST_F(DialogFrameTest, TheNoConfirmBoxWritesItsSettingAtEachClickUnlessForced) {
  TNoteFrame frame;
  frame.ResetNoConfirmBox();
  ShowModal(frame, [](ui::TRobot& robot) {
    // Ticking the box writes ConfirmationCancelOrd=N and unticking writes Y, once per click. Three
    // clicks from the reset, unticked state therefore log N, Y, N.
    robot.Tick("cbNoConfirm");
    robot.Tick("cbNoConfirm");
    robot.Tick("cbNoConfirm");
    robot.Click("btnCancel");
  });
  std::vector<std::string> written;
  for (const auto& effect : Log().All())
    if (effect.Kind == hostsim::TEffectKind::SettingWritten)
      written.push_back(effect.Key + "=" + effect.Text);
  EXPECT_EQ(written, (std::vector<std::string>{"ConfirmationCancelOrd=N", "ConfirmationCancelOrd=Y",
                                               "ConfirmationCancelOrd=N"}));

  // The next use starts unticked; a forced confirmation cannot be switched off.
  host.Config.SetUserSetting(setting::ForceConfirmBox, "Y");
  frame.ResetNoConfirmBox();
  EXPECT_FALSE(frame.cbNoConfirm->Checked());
  EXPECT_FALSE(frame.cbNoConfirm->Enabled());
}

TEST_F(DialogFrameTest, EndDialogClosesAModelessWindowInsteadOfSettingAResult) {
  TNoteFrame frame;
  ui::TForm form("NoteForm");
  form.SetFrame(&frame);
  // With a modeless host, EndDialog from the OK click closes the form and fires OnClose, instead
  // of storing a modal result, which stays mrNone.
  frame.SetModelessHost(true);
  bool closed = false;
  form.OnClose = [&](ui::TCloseAction&) { closed = true; };
  form.Show();
  ui::TRobot robot(&form);
  robot.Click("btnOK");
  EXPECT_TRUE(closed);
  EXPECT_FALSE(form.IsShowing());
  EXPECT_EQ(form.ModalResult(), ui::mrNone);
}

}  // namespace
