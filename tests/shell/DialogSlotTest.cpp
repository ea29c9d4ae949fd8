/*
 * Checks TDialogSlot, which builds its frame on first use and reuses it across modal runs. It
 * takes language switches from its TDialogSlots list and frees the frame on ReleaseAll or on its
 * own destruction. TNoteFrame::Alive counts live frames, and User scripts the modal loop so that
 * RunModal returns whichever button the script clicks.
 */
#include <gtest/gtest.h>

#include "../confirm/NoteFrame.h"
#include "platform/ui/Robot.h"
#include "shell/DialogSlot.h"
#include "support/HostFixture.h"

namespace {

class DialogSlotTest : public HostFixture {
 protected:
  // Alive is static, so it is reset before each test.
  void SetUp() override { TNoteFrame::Alive = 0; }
  // Removes the driver so a script cannot run in a later test.
  void TearDown() override { ui::TForm::SetModalDriver({}); }

  // The scripted user of the next modal dialogs, one script per dialog.
  void User(std::function<void(ui::TRobot&, ui::TForm&)> user) {
    ui::TForm::SetModalDriver([user](ui::TForm& form) {
      ui::TRobot robot(&form);
      user(robot, form);
      return form.ModalResult();
    });
  }

  TDialogSlots slots;
};

TEST_F(DialogSlotTest, BuiltOnFirstUseReusedAndFreedWithTheList) {
  TDialogSlot<TNoteFrame> slot(&slots);
  EXPECT_FALSE(slot.Built());
  EXPECT_EQ(TNoteFrame::Alive, 0);
  slots.SetLanguage(3);  // nothing built: nothing to switch

  User([](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), "Note");
    EXPECT_EQ(robot.Form().FocusedControl()->Name(), "edtNote");
    robot.Type("edtNote", "first");
    robot.Click("btnOK");
  });
  // The setup callback empties the editor, so the text read back afterwards is what the script
  // typed.
  const int first = RunModal(slot, "Note", [&](TNoteFrame& frame) {
    frame.edtNote->SetText({});
    EXPECT_FALSE(frame.IsModelessHost());
  });
  EXPECT_EQ(first, ui::mrOk);
  EXPECT_EQ(slot.Frame().edtNote->Text(), "first");
  EXPECT_FALSE(slot.Form().IsShowing());
  EXPECT_FALSE(slot.Busy());

  TNoteFrame* built = &slot.Frame();
  User([](ui::TRobot& robot, ui::TForm&) { robot.Click("btnCancel"); });
  EXPECT_EQ(RunModal(slot, "Note"), ui::mrCancel);
  // The second run reuses the same frame instead of building another.
  EXPECT_EQ(&slot.Frame(), built);
  EXPECT_EQ(TNoteFrame::Alive, 1);

  const int languages = built->Languages;
  // Once a frame exists, the list passes the language switch on to it.
  slots.SetLanguage(1);
  EXPECT_EQ(built->Languages, languages + 1);

  slots.ReleaseAll();
  EXPECT_EQ(TNoteFrame::Alive, 0);
  EXPECT_FALSE(slot.Built());
}

TEST_F(DialogSlotTest, ASecondRequestWhileTheDialogIsUpIsRefusedAndLeavesItAlone) {
  TDialogSlot<TNoteFrame> slot(&slots);
  int nested = -1;
  User([&](ui::TRobot& robot, ui::TForm& form) {
    robot.Type("edtNote", "mine");
    // Another event reaches the view through the modal loop.
    nested = RunModal(slot, "Other", [](TNoteFrame& frame) { frame.edtNote->SetText("theirs"); });
    EXPECT_EQ(form.Caption(), "Note");
    EXPECT_EQ(slot.Frame().edtNote->Text(), "mine");
    robot.Click("btnOK");
  });
  // The nested call returns mrNone and neither retitles the form nor replaces the text typed into
  // it.
  EXPECT_EQ(RunModal(slot, "Note"), ui::mrOk);
  EXPECT_EQ(nested, ui::mrNone);
  EXPECT_EQ(slot.Frame().edtNote->Text(), "mine");
}

TEST_F(DialogSlotTest, ASlotGoneBeforeItsListLeavesTheListUsable) {
  {
    // A slot destroyed before its list frees its frame and leaves the list, so later list calls do
    // not reach it.
    TDialogSlot<TNoteFrame> slot(&slots);
    slot.Frame();
    EXPECT_EQ(TNoteFrame::Alive, 1);
  }
  EXPECT_EQ(TNoteFrame::Alive, 0);
  slots.SetLanguage(1);
  slots.ReleaseAll();
}

}  // namespace
