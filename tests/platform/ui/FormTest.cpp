/*
 * Checks ui::TForm's modal loop and close path using a fixture dialog whose OK and Cancel buttons
 * set the modal result. ShowModal runs until a result is set, then hides the form and returns that
 * result. uitest::TScriptedModal supplies a callback that acts as the user once a form is modal.
 * On close, the action OnClose leaves decides whether the form hides, stays open or is freed.
 * Action shortcuts and scaling by screen PPI are checked as well.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <memory>

#include "UiTestSupport.h"

namespace {

struct FormTest : ::testing::Test {
  uitest::TDialog Dialog;
  // Members are set up in declaration order, so Dialog exists before these buttons are made on its
  // frame.
  ui::TButton* Ok = Dialog.Frame.Make<ui::TButton>("btnOK");
  ui::TButton* Cancel = Dialog.Frame.Make<ui::TButton>("btnCancel");

  FormTest() {
    Ok->OnClick = [this] { Dialog.Form.SetModalResult(ui::mrOk); };
    Cancel->OnClick = [this] { Dialog.Form.SetModalResult(ui::mrCancel); };
    // Marks Cancel as the button that Escape presses.
    Cancel->SetCancel(true);
  }
};

TEST_F(FormTest, ShowModalReturnsWhatTheScriptedUserChoseAndLeavesTheFormHidden) {
  bool sawModal = false;
  uitest::TScriptedModal user([&](ui::TForm& form) {
    // Checked inside the callback, because once ShowModal returns the form is neither modal nor
    // showing.
    sawModal = form.IsModal() && form.IsShowing() && ui::TForm::ActiveForm() == &form;
    ui::TRobot(&form).Click("btnOK");
  });
  EXPECT_EQ(Dialog.Form.ShowModal(), ui::mrOk);
  EXPECT_TRUE(sawModal);
  EXPECT_FALSE(Dialog.Form.IsShowing());
  EXPECT_FALSE(Dialog.Form.IsModal());
  // The closed modal form is gone from the list of open forms.
  EXPECT_TRUE(ui::TForm::OpenForms().empty());
}

TEST_F(FormTest, EscapePressesTheCancelButtonOnlyWhileItCanBePressed) {
  uitest::TScriptedModal user([](ui::TForm& form) { ui::TRobot(&form).PressEscape(); });
  EXPECT_EQ(Dialog.Form.ShowModal(), ui::mrCancel);
  Cancel->SetEnabled(false);
  // With Cancel disabled, Escape presses nothing and ShowModal returns mrNone.
  EXPECT_EQ(Dialog.Form.ShowModal(), ui::mrNone);
}

TEST_F(FormTest, QtModalLoopEndsWhenTheModalResultIsSet) {
  // The click is queued on the Qt event loop, so it can only run inside the loop that ShowModal
  // starts.
  QTimer::singleShot(0, [this] { ui::TRobot(&Dialog.Form).Click("btnOK"); });
  EXPECT_EQ(Dialog.Form.ShowModal(), ui::mrOk);
  EXPECT_FALSE(Dialog.Form.IsShowing());
}

TEST_F(FormTest, CloseHandlerRunsOnceWhenTheModalLoopEnds) {
  int closes = 0;
  Dialog.Form.OnClose = [&](ui::TCloseAction&) { ++closes; };
  uitest::TScriptedModal user([](ui::TForm& form) { form.Close(); });
  // Closing a modal form ends its loop with mrCancel.
  EXPECT_EQ(Dialog.Form.ShowModal(), ui::mrCancel);
  EXPECT_EQ(closes, 1);
}

TEST_F(FormTest, CloseWithFreeHandsTheFormToItsOwnerEvenFromItsOwnButton) {
  auto dialog = std::make_unique<uitest::TDialog>();
  auto* close = dialog->Frame.Make<ui::TButton>("btnClose");
  ui::TForm* form = &dialog->Form;
  // The form is freed while its own button's click is being handled. The test passes only if
  // nothing touches the destroyed dialog afterwards.
  close->OnClick = [form] { form->Close(); };
  form->OnClose = [](ui::TCloseAction& action) { action = ui::TCloseAction::Free; };
  // OnFreeRequest passes the form to its owner to destroy; here the owner is the unique_ptr.
  form->OnFreeRequest = [&dialog](ui::TForm*) { dialog.reset(); };
  form->Show();
  ui::TRobot(form).Click("btnClose");
  EXPECT_EQ(dialog, nullptr);
  EXPECT_TRUE(ui::TForm::OpenForms().empty());
}

TEST_F(FormTest, CloseBoxTakesTheClosePathAndHidesByDefault) {
  ui::TCloseAction seen = ui::TCloseAction::None;
  Dialog.Form.OnClose = [&](ui::TCloseAction& action) { seen = action; };
  Dialog.Form.Show();
  Dialog.Form.Widget()->close();
  // The Qt close box goes through OnClose, with Hide as the default action.
  EXPECT_EQ(seen, ui::TCloseAction::Hide);
  EXPECT_FALSE(Dialog.Form.IsShowing());
  Dialog.Form.OnClose = [](ui::TCloseAction& action) { action = ui::TCloseAction::None; };
  Dialog.Form.Show();
  Dialog.Form.Close();
  // Setting the action to None keeps the form open.
  EXPECT_TRUE(Dialog.Form.IsShowing());
}

TEST_F(FormTest, ScriptedUserActsOnTheMostRecentForm) {
  uitest::TDialog second;
  second.Frame.Make<ui::TButton>("btnOK")->OnClick = [&] { second.Form.SetModalResult(ui::mrYes); };
  std::int64_t secondId = 0;
  uitest::TScriptedModal user([&](ui::TForm& form) {
    if (&form == &Dialog.Form) {
      // This is opened inside the first dialog's callback, so the second dialog runs its own modal
      // loop while the first is still modal.
      EXPECT_EQ(second.Form.ShowModal(), ui::mrYes);  // opened from the first dialog
      // A robot made without a form acts on the active form, which is the first dialog again once
      // the second has closed.
      ui::TRobot().Click("btnOK");
    } else {
      secondId = ui::TForm::ActiveForm()->Identity();
      // Both forms are open here, the first beneath the second.
      EXPECT_EQ(ui::TForm::OpenForms().size(), 2u);
      ui::TRobot().Click("btnOK");
    }
  });
  EXPECT_EQ(Dialog.Form.ShowModal(), ui::mrOk);
  EXPECT_EQ(secondId, second.Form.Identity());
  EXPECT_NE(Dialog.Form.Identity(), second.Form.Identity());
}

TEST_F(FormTest, ActionShortcutRunsWhileTheFormHasFocus) {
  auto* edit = Dialog.Frame.Make<ui::TTextEdit>("edtRef");
  ui::TActionList actions(&Dialog.Form);
  ui::TAction* submit = actions.Add("actSubmit");
  submit->SetShortcut("Ctrl+Return");
  EXPECT_EQ(submit->Shortcut(), "Ctrl+Return");
  int runs = 0;
  submit->OnExecute = [&] { ++runs; };
  ui::TAction* none = actions.Add("actNone");
  none->OnExecute = [&] { runs += 100; };
  Dialog.Form.Show();
  ui::TRobot robot(&Dialog.Form);
  // The shortcut runs while focus is in the edit, and the keys are not typed into it.
  robot.PressKeys("Ctrl+Return", "edtRef");
  EXPECT_EQ(runs, 1);
  // With no control named it runs from the form itself. actNone has no shortcut, so its +100 never
  // happens.
  robot.PressKeys("Ctrl+Return");
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(edit->Text(), "");
}

TEST_F(FormTest, ScaleForPpiScalesFontsAndSizesByTheRatio) {
  auto* side = Dialog.Frame.Make<ui::TLabel>("lblSide");
  side->SetFontSize(20);
  Ok->SetWidth(80);
  Dialog.Form.SetClientWidth(400);
  Dialog.Form.SetClientHeight(300);
  EXPECT_EQ(Dialog.Form.CurrentPPI(), 96);
  // Scaling uses the ratio 144/96 = 1.5: font 20 becomes 30, width 80 becomes 120, and the client
  // area 400x300 becomes 600x450.
  Dialog.Form.ScaleForPPI(144);
  EXPECT_EQ(side->FontSize(), 30);
  EXPECT_EQ(Ok->Width(), 120);
  EXPECT_EQ(Dialog.Form.ClientWidth(), 600);
  EXPECT_EQ(Dialog.Form.ClientHeight(), 450);
  EXPECT_EQ(Dialog.Form.CurrentPPI(), 144);
}

TEST_F(FormTest, AFramePlacedIntoAScaledFormTakesItsScale) {
  ui::TForm form("Scaled");
  form.ScaleForPPI(144);
  ui::TFrame frame("Late");
  auto* side = frame.Make<ui::TLabel>("lblSide");
  side->SetFontSize(20);
  auto* ok = frame.Make<ui::TButton>("btnOK");
  ok->SetWidth(80);
  // A frame placed into a form scaled to 144 PPI takes the same 1.5 ratio.
  form.SetFrame(&frame);
  EXPECT_EQ(side->FontSize(), 30);
  EXPECT_EQ(ok->Width(), 120);
  // Moving it back to a form at 100 % undoes the scale.
  ui::TForm plain("Plain");
  plain.SetFrame(&frame);
  EXPECT_EQ(side->FontSize(), 20);
  EXPECT_EQ(ok->Width(), 80);
  // plain is declared after frame and so is destroyed first; the frame is taken out of it before
  // then.
  plain.SetFrame(nullptr);
}

}  // namespace
