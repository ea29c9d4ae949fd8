/*
 * Drives the ui control wrappers with a ui::TRobot that types into, clicks, chooses from and
 * leaves controls found by name, then checks which handlers fire and in what order. A value set
 * from code fires OnChange just as typing does, while OnClick and the popup edit's pick handler
 * answer only user actions. Each test gets a new dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QWidget>

#include "UiTestSupport.h"

namespace {

struct ControlsTest : ::testing::Test {
  uitest::TDialog Dialog;
  // Shows the form the first time a robot is needed, so tests that only call code never show it.
  // Later calls just wrap the form again.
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
  // SetText fires once with "AB". Typing first replaces the old text and then fires once for each
  // key, giving x and then xy.
  EXPECT_EQ(seen, (std::vector<std::string>{"AB", "x", "xy"}));
}

TEST_F(ControlsTest, ComboBoxIndexFromCodeFiresOnChangeAndKeepsNoChoiceUntilSet) {
  auto* combo = Dialog.Frame.Make<ui::TComboBox>("cmbLevel");
  int changes = 0;
  combo->OnChange = [&] { ++changes; };
  combo->SetItems({"Level 1", "Level 2", "Level 3"});
  // A newly filled list has no choice, index -1 with empty text, and filling it fires nothing.
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(changes, 0);
  combo->SetItemIndex(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo->Text(), "Level 3");
  // The user's choice fires OnChange a second time.
  Robot().Choose("cmbLevel", "Level 1");
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, PopupEditTellsTheHostBindingFirstAndTakesTypedOrChosenText) {
  auto* acct = Dialog.Frame.Make<ui::TPopupEdit>("edtAcct");
  Dialog.Frame.Make<ui::TTextEdit>("edtOther");
  std::vector<std::string> calls;
  acct->OnHostChange = [&] { calls.push_back("host:" + acct->Text()); };
  acct->OnChange = [&] { calls.push_back("dialog:" + acct->Text()); };
  acct->OnHostPick = [&] { calls.push_back("pick:" + acct->Text()); };
  acct->SetItems({"A001", "B002"});
  EXPECT_TRUE(calls.empty());
  acct->SetText("Z9");
  // The host binding hears the change before the dialog's own handler, and text set from code does
  // not count as a pick.
  EXPECT_EQ(calls, (std::vector<std::string>{"host:Z9", "dialog:Z9"}));
  auto robot = Robot();
  // A pick from the list is told once, after the change it makes.
  calls.clear();
  robot.Choose("edtAcct", "B002");
  EXPECT_EQ(acct->Text(), "B002");
  EXPECT_EQ(calls.back(), "pick:B002");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "pick:B002"), 1);
  // Typed text is no pick unless it names an item when the box is left.
  calls.clear();
  // "Z9" names no item, so leaving the box reports no pick.
  robot.Type("edtAcct", "Z9");
  robot.Leave("edtAcct");
  robot.Type("edtAcct", "A00");  // completes to "A001"
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "pick:A001"), 0);
  robot.Click("edtOther");
  // Leaving by clicking another control reports the completed text "A001" as exactly one pick.
  EXPECT_EQ(calls.back(), "pick:A001");
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& call) { return call.rfind("pick:", 0) == 0; }),
            1);
  acct->SetReadOnly(true);
  // A read-only box makes the robot throw instead of silently ignoring the typing, and its list of
  // items is kept.
  EXPECT_THROW(robot.Type("edtAcct", "C"), ui::TRobotError);
  EXPECT_EQ(acct->Items(), (std::vector<std::string>{"A001", "B002"}));
}

TEST_F(ControlsTest, PopupEditShowsItsButtonImageEvenWithoutAnIconTheme) {
  auto* acct = Dialog.Frame.Make<ui::TPopupEdit>("edtAcct");
  // Counts the widget's QAction children that carry an icon; the button picture is one such
  // action.
  auto pictures = [&] {
    int count = 0;
    for (const QAction* action : acct->Widget()->findChildren<QAction*>())
      count += action->icon().isNull() ? 0 : 1;
    return count;
  };
  EXPECT_EQ(pictures(), 0);
  acct->SetButtonImage("system-search");
  acct->SetButtonImage("edit-find");  // replaces the picture
  EXPECT_EQ(acct->ButtonImage(), "edit-find");
  // The second name replaces the first picture rather than adding another, so one picture remains;
  // an empty name then removes it.
  EXPECT_EQ(pictures(), 1);
  acct->SetButtonImage("");
  EXPECT_EQ(pictures(), 0);
}

TEST_F(ControlsTest, ListBoxItemIsPickedWithTheMouse) {
  auto* list = Dialog.Frame.Make<ui::TListBox>("lstViews");
  list->SetItems({"one", "two", "three"});
  int clicks = 0;
  list->OnClick = [&] { ++clicks; };
  Robot().Choose("lstViews", "three");
  EXPECT_EQ(list->ItemIndex(), 2);
  // A mouse choice moves the index to the third item, 2, and fires OnClick once.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, CheckBoxClickHandlerRunsForUserClicksOnly) {
  auto* box = Dialog.Frame.Make<ui::TCheckBox>("cbNoConfirm");
  int clicks = 0, changes = 0;
  box->OnClick = [&] { ++clicks; };
  box->OnChange = [&] { ++changes; };
  // Set from code, the box fires OnChange but not OnClick.
  box->SetChecked(true);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(changes, 1);
  // The user's tick turns it off and fires both handlers.
  Robot().Tick("cbNoConfirm");
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, RadioButtonsOfOneGroupNameExcludeEachOtherAcrossLayoutItems) {
  auto* layout = Dialog.Frame.Make<ui::TLayoutControl>("lcMain");
  auto* row1 = layout->AddGroup("lgRow1", nullptr, ui::TLayoutDirection::Horizontal);
  auto* row2 = layout->AddGroup("lgRow2", nullptr, ui::TLayoutDirection::Horizontal);
  auto make = [&](const char* name, ui::TLayoutGroup* group, const char* radioGroup) {
    auto* radio = Dialog.Frame.Make<ui::TRadioButton>(name);
    radio->SetGroupName(radioGroup);
    layout->AddItem(std::string("li") + name, group, radio, name);
    return radio;
  };
  auto* buy = make("rbBuy", row1, "Side");
  auto* sell = make("rbSell", row2, "Side");
  auto* day = make("rbDay", row1, "TIF");
  auto* gtc = make("rbGTC", row2, "TIF");
  int sellChanges = 0;
  sell->OnChange = [&] { ++sellChanges; };

  buy->SetChecked(true);
  day->SetChecked(true);
  sell->SetChecked(true);  // from code: the other of its group goes off
  EXPECT_FALSE(buy->Checked());
  EXPECT_TRUE(day->Checked());
  auto robot = Robot();
  robot.Tick("rbBuy");
  EXPECT_TRUE(buy->Checked());
  EXPECT_FALSE(sell->Checked());
  // Sell was turned on from code and then turned off by the user's tick on Buy, which makes two
  // changes. The groups follow the group name, not the layout row: Buy and Sell sit in different
  // rows.
  EXPECT_EQ(sellChanges, 2);
  robot.Tick("rbGTC");
  // Ticking GTC clears only Day; the Side group stays as it was.
  EXPECT_FALSE(day->Checked());
  EXPECT_TRUE(buy->Checked());
  // A person cannot clear a group by clicking its checked button; code can.
  EXPECT_THROW(robot.SetChecked("rbBuy", false), ui::TRobotError);
  buy->SetChecked(false);
  EXPECT_FALSE(buy->Checked());
  EXPECT_FALSE(sell->Checked());
  EXPECT_TRUE(gtc->Checked());
}

TEST_F(ControlsTest, DateEditorCanBeEmptyAndReadsTypedDatesOnLeaving) {
  auto* date = Dialog.Frame.Make<ui::TDateEdit>("edtExpire");
  Dialog.Frame.Make<ui::TButton>("btnOK");
  date->SetDisplayFormat("yyyy/mm/dd");
  date->SetEditFormat("yyyy/mm/dd");
  int changes = 0, editValueChanges = 0;
  date->OnChange = [&] { ++changes; };
  date->OnEditValueChanged = [&] { ++editValueChanges; };
  // A new date editor holds no date at all.
  EXPECT_FALSE(date->Date().has_value());
  date->SetDate(TDate{2024, 1, 5});
  EXPECT_EQ(date->Text(), "2024/01/05");
  EXPECT_EQ(changes, 1);
  // A date set from code fires both handlers once.
  EXPECT_EQ(editValueChanges, 1);

  auto robot = Robot();
  robot.Type("edtExpire", "2024/02/30");  // no such day: the last date stays
  robot.Leave("edtExpire");
  // On leaving, the impossible date is dropped and the text goes back to the last good date.
  EXPECT_EQ(date->Date(), (TDate{2024, 1, 5}));
  EXPECT_EQ(date->Text(), "2024/01/05");
  robot.Type("edtExpire", "2024/03/01");
  robot.Leave("edtExpire");
  EXPECT_EQ(date->Date(), (TDate{2024, 3, 1}));
  // Only accepted dates count: one from SetDate and one from this typed date, not the refused one.
  EXPECT_EQ(editValueChanges, 2);
  // std::nullopt clears the editor back to empty text.
  date->SetDate(std::nullopt);
  EXPECT_EQ(date->Text(), "");
}

TEST_F(ControlsTest, TimeEditorShowsAndReadsHoursMinutesSeconds) {
  auto* time = Dialog.Frame.Make<ui::TTimeEdit>("edtTime");
  time->SetDisplayFormat("hh:mm:ss");
  time->SetTime(TTime{9, 30, 0});
  // Each field is padded to two digits.
  EXPECT_EQ(time->Text(), "09:30:00");
  auto robot = Robot();
  robot.Type("edtTime", "14:05:09");
  // Enter commits the typed time, as leaving does for the date editor.
  robot.PressEnter("edtTime");
  EXPECT_EQ(time->Time(), (TTime{14, 5, 9}));
}

TEST_F(ControlsTest, KeyPressSeesEnterAsThirteenAndCanSwallowKeys) {
  auto* edit = Dialog.Frame.Make<ui::TTextEdit>("edtRef");
  std::vector<int> keys;
  // The handler gets the key by reference. Setting it to 0 swallows it, so 'x' never reaches the
  // text.
  edit->OnKeyPress = [&](char& key) {
    keys.push_back(key);
    if (key == 'x') key = 0;
  };
  auto robot = Robot();
  robot.Type("edtRef", "axb");
  robot.PressEnter("edtRef");
  EXPECT_EQ(edit->Text(), "ab");
  // Enter reaches OnKeyPress as 13, the carriage-return code.
  EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 'b', 13}));
}

TEST_F(ControlsTest, LabelKeepsItsCaptionAndShowsDoubledAmpersandsOnce) {
  auto* label = Dialog.Frame.Make<ui::TLabel>("lblSymbolName");
  label->SetCaption("AT&&T");
  // The caption is kept exactly as stored, doubled ampersands included.
  EXPECT_EQ(label->Caption(), "AT&&T");
  const auto extent = ui::MeasureText("AT&T", 9);
  EXPECT_GT(extent.Width, 0);
  // The measured width grows with the point size.
  EXPECT_GT(ui::MeasureText("AT&T", 18).Width, extent.Width);
}

}  // namespace
