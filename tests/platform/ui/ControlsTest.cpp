#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace {

struct ControlsTest : ::testing::Test {
  uitest::TDialog Dialog;
  ui::TRobot Robot() {
    if (!Dialog.Form.IsShowing()) Dialog.Form.Show();
    return ui::TRobot(&Dialog.Form);
  }
};

TEST_F(ControlsTest, TextFromCodeFiresOnChangeAsTyping) {
  auto* edit = Dialog.Frame.Make<ui::TTextEdit>("edtRef");
  std::vector<std::string> seen;
  edit->OnChange = [&] { seen.push_back(edit->Text()); };
  edit->SetText("AB");
  Robot().Type("edtRef", "xy");  // replaces the content
  EXPECT_EQ(edit->Text(), "xy");
  EXPECT_EQ(seen, (std::vector<std::string>{"AB", "x", "xy"}));
}

TEST_F(ControlsTest, ComboBoxIndexFromCodeFiresOnChangeAndKeepsNoChoiceUntilSet) {
  auto* combo = Dialog.Frame.Make<ui::TComboBox>("cmbLevel");
  int changes = 0;
  combo->OnChange = [&] { ++changes; };
  combo->SetItems({"Level 1", "Level 2", "Level 3"});
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(changes, 0);
  combo->SetItemIndex(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo->Text(), "Level 3");
  Robot().Choose("cmbLevel", "Level 1");
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, PopupEditTellsTheHostBindingFirstAndTakesTypedOrChosenText) {
  auto* acct = Dialog.Frame.Make<ui::TPopupEdit>("edtAcct");
  std::vector<std::string> calls;
  acct->OnHostChange = [&] { calls.push_back("host:" + acct->Text()); };
  acct->OnChange = [&] { calls.push_back("dialog:" + acct->Text()); };
  acct->SetItems({"A001", "B002"});
  EXPECT_TRUE(calls.empty());
  acct->SetText("Z9");
  EXPECT_EQ(calls, (std::vector<std::string>{"host:Z9", "dialog:Z9"}));
  auto robot = Robot();
  robot.Choose("edtAcct", "B002");
  EXPECT_EQ(acct->Text(), "B002");
  acct->SetReadOnly(true);
  EXPECT_THROW(robot.Type("edtAcct", "C"), ui::TRobotError);
  EXPECT_EQ(acct->Items(), (std::vector<std::string>{"A001", "B002"}));
}

TEST_F(ControlsTest, ListBoxItemIsPickedWithTheMouse) {
  auto* list = Dialog.Frame.Make<ui::TListBox>("lstViews");
  list->SetItems({"one", "two", "three"});
  int clicks = 0;
  list->OnClick = [&] { ++clicks; };
  Robot().Choose("lstViews", "three");
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, CheckBoxClickHandlerRunsForUserClicksOnly) {
  auto* box = Dialog.Frame.Make<ui::TCheckBox>("cbNoConfirm");
  int clicks = 0, changes = 0;
  box->OnClick = [&] { ++clicks; };
  box->OnChange = [&] { ++changes; };
  box->SetChecked(true);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(changes, 1);
  Robot().Tick("cbNoConfirm");
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, DateEditorCanBeEmptyAndReadsTypedDatesOnLeaving) {
  auto* date = Dialog.Frame.Make<ui::TDateEdit>("edtExpire");
  Dialog.Frame.Make<ui::TButton>("btnOK");
  date->SetDisplayFormat("yyyy/mm/dd");
  date->SetEditFormat("yyyy/mm/dd");
  int changes = 0, editValueChanges = 0;
  date->OnChange = [&] { ++changes; };
  date->OnEditValueChanged = [&] { ++editValueChanges; };
  EXPECT_FALSE(date->Date().has_value());
  date->SetDate(TDate{2024, 1, 5});
  EXPECT_EQ(date->Text(), "2024/01/05");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(editValueChanges, 1);

  auto robot = Robot();
  robot.Type("edtExpire", "2024/02/30");  // no such day: the last date stays
  robot.Leave("edtExpire");
  EXPECT_EQ(date->Date(), (TDate{2024, 1, 5}));
  EXPECT_EQ(date->Text(), "2024/01/05");
  robot.Type("edtExpire", "2024/03/01");
  robot.Leave("edtExpire");
  EXPECT_EQ(date->Date(), (TDate{2024, 3, 1}));
  EXPECT_EQ(editValueChanges, 2);
  date->SetDate(std::nullopt);
  EXPECT_EQ(date->Text(), "");
}

TEST_F(ControlsTest, TimeEditorShowsAndReadsHoursMinutesSeconds) {
  auto* time = Dialog.Frame.Make<ui::TTimeEdit>("edtTime");
  time->SetDisplayFormat("hh:mm:ss");
  time->SetTime(TTime{9, 30, 0});
  EXPECT_EQ(time->Text(), "09:30:00");
  auto robot = Robot();
  robot.Type("edtTime", "14:05:09");
  robot.PressEnter("edtTime");
  EXPECT_EQ(time->Time(), (TTime{14, 5, 9}));
}

TEST_F(ControlsTest, KeyPressSeesEnterAsThirteenAndCanSwallowKeys) {
  auto* edit = Dialog.Frame.Make<ui::TTextEdit>("edtRef");
  std::vector<int> keys;
  edit->OnKeyPress = [&](char& key) {
    keys.push_back(key);
    if (key == 'x') key = 0;
  };
  auto robot = Robot();
  robot.Type("edtRef", "axb");
  robot.PressEnter("edtRef");
  EXPECT_EQ(edit->Text(), "ab");
  EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 'b', 13}));
}

TEST_F(ControlsTest, LabelKeepsItsCaptionAndShowsDoubledAmpersandsOnce) {
  auto* label = Dialog.Frame.Make<ui::TLabel>("lblSymbolName");
  label->SetCaption("AT&&T");
  EXPECT_EQ(label->Caption(), "AT&&T");
  const auto extent = ui::MeasureText("AT&T", 9);
  EXPECT_GT(extent.Width, 0);
  EXPECT_GT(ui::MeasureText("AT&T", 18).Width, extent.Width);
}

}  // namespace
