/*
 * Covers the spin editor's value model. It starts empty and reads zero; a value set from code
 * fires OnChange and OnEditValueChanged once per real change; bounds are corrected; display
 * formats are applied. Typed text stays live until Enter or leaving the editor commits, corrects
 * and reformats it. The fixture counts both handlers, and Other gives the focus somewhere to go
 * when the editor is left.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "UiTestSupport.h"

namespace {

struct SpinEditTest : ::testing::Test {
  uitest::TDialog Dialog;
  ui::TSpinEdit* Spin = Dialog.Frame.Make<ui::TSpinEdit>("edtQuantity");
  ui::TButton* Other = Dialog.Frame.Make<ui::TButton>("btnOK");
  // Changes counts every OnChange, including one per typed key. EditValueChanges counts only
  // commits and values set from code.
  int Changes = 0, EditValueChanges = 0;

  SpinEditTest() {
    Spin->OnChange = [this] { ++Changes; };
    Spin->OnEditValueChanged = [this] { ++EditValueChanges; };
  }
};

TEST_F(SpinEditTest, StartsEmptyReadingZeroAndShowsNothing) {
  EXPECT_TRUE(Spin->IsEmpty());
  // An empty editor reads 0, so IsEmpty is the only way to tell empty from zero.
  EXPECT_EQ(Spin->Value(), 0);
  EXPECT_EQ(Spin->Text(), "");
}

TEST_F(SpinEditTest, ValueFromCodeFiresBothHandlersOncePerChange) {
  Spin->SetValue(5);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(EditValueChanges, 1);
  Spin->SetValue(5);  // no change
  EXPECT_EQ(Changes, 1);
  // Clearing counts as a change: going from 5 to empty fires both handlers a second time.
  Spin->Clear();
  EXPECT_TRUE(Spin->IsEmpty());
  EXPECT_EQ(Spin->IntValue(), 0);
  EXPECT_EQ(Changes, 2);
  EXPECT_EQ(EditValueChanges, 2);
}

TEST_F(SpinEditTest, OutOfBoundsValuesAreCorrectedSilently) {
  Spin->SetMinValue(1);
  Spin->SetMaxValue(2000000000);
  // Out-of-range values are clamped: 0 is below the minimum and becomes 1, and 5e9 is above the
  // maximum and becomes 2000000000.
  Spin->SetValue(0);
  EXPECT_EQ(Spin->Value(), 1);
  Spin->SetValue(5e9);
  EXPECT_EQ(Spin->Value(), 2000000000);
  EXPECT_EQ(Spin->IntValue(), 2000000000);
  Spin->ClearBounds();
  Spin->SetValue(-3);
  EXPECT_EQ(Spin->Value(), -3);
  // Whole values beyond 32 bits are not narrowed.
  Spin->SetValue(3000000000.0);
  // 3000000000 exceeds the 32-bit maximum of 2147483647, so IntValue must return a wider type.
  EXPECT_EQ(Spin->IntValue(), 3000000000LL);
}

TEST_F(SpinEditTest, ChangingBoundsLeavesTheValueAlone) {
  Spin->SetValue(0);
  Spin->SetMinValue(1);
  Spin->SetMaxValue(100);
  // Bounds are applied when a value is set or committed, never back onto a value already held.
  EXPECT_EQ(Spin->Value(), 0);
}

TEST_F(SpinEditTest, IntegerEditorRoundsAndShowsTheDisplayFormat) {
  Spin->SetDisplayFormat("#,##0");
  // The integer editor rounds 1234567.6 up to 1234568, and "#,##0" groups its thousands.
  Spin->SetValue(1234567.6);
  EXPECT_EQ(Spin->Value(), 1234568);
  EXPECT_EQ(Spin->Text(), "1,234,568");
}

TEST_F(SpinEditTest, FloatEditorShowsOnlyTheDigitsItNeeds) {
  Spin->SetValueType(ui::TSpinValueType::Float);
  // Optional '#' digits: 12345.125 shows three decimals, while 3 shows none and no decimal point.
  Spin->SetDisplayFormat("#,##0.#######");
  Spin->SetValue(12345.125);
  EXPECT_EQ(Spin->Text(), "12,345.125");
  Spin->SetValue(3);
  EXPECT_EQ(Spin->Text(), "3");
}

TEST_F(SpinEditTest, TypedValueIsLiveThenCorrectedAndFormattedOnEnter) {
  Spin->SetDisplayFormat("#,##0");
  Spin->SetMinValue(1);
  Spin->SetMaxValue(1000);
  Dialog.Form.Show();
  ui::TRobot robot(&Dialog.Form);
  robot.Type("edtQuantity", "5,000");
  EXPECT_EQ(Spin->Value(), 5000);  // as typed, not yet corrected
  EXPECT_EQ(Changes, 5);           // one per key, like any user edit
  EXPECT_EQ(EditValueChanges, 0);
  // Enter commits: 5000 is clamped to the maximum of 1000, reformatted as "1,000", and
  // EditValueChanges fires once.
  robot.PressEnter("edtQuantity");
  EXPECT_EQ(Spin->Value(), 1000);
  EXPECT_EQ(Spin->Text(), "1,000");
  EXPECT_EQ(EditValueChanges, 1);
}

TEST_F(SpinEditTest, LeavingCommitsAndRunsTheExitHandlerAfterwards) {
  Spin->SetValueType(ui::TSpinValueType::Float);
  Spin->SetDisplayFormat("#,##0.##");
  double valueAtExit = -1;
  // The value is captured at exit to prove the commit happened before OnExit ran.
  Spin->OnExit = [&] { valueAtExit = Spin->Value(); };
  Dialog.Form.Show();
  ui::TRobot robot(&Dialog.Form);
  robot.Type("edtQuantity", "1234.5");
  robot.Leave("edtQuantity");
  EXPECT_EQ(valueAtExit, 1234.5);
  EXPECT_EQ(Spin->Text(), "1,234.5");
  // Leaving moves focus on to the other control on the form.
  EXPECT_TRUE(Other->Focused());
}

TEST_F(SpinEditTest, TypingNothingEmptiesTheEditor) {
  Spin->SetValue(7);
  Dialog.Form.Show();
  ui::TRobot robot(&Dialog.Form);
  // Typing nothing and committing leaves the editor empty, not at zero and not back at 7.
  robot.Type("edtQuantity", "");
  robot.PressEnter("edtQuantity");
  EXPECT_TRUE(Spin->IsEmpty());
  EXPECT_EQ(Spin->Text(), "");
}

TEST_F(SpinEditTest, LettersAreNotTaken) {
  Dialog.Form.Show();
  ui::TRobot robot(&Dialog.Form);
  robot.Type("edtQuantity", "1a2");
  // The letter is refused as a key, so "1a2" reads as 12.
  EXPECT_EQ(Spin->Value(), 12);
}

TEST_F(SpinEditTest, RefillingKindAndDecimalsKeepsOneValidatorThatFollowsThem) {
  // Price editors are refilled on every open: nothing may pile up below them.
  Spin->SetValueType(ui::TSpinValueType::Float);
  Spin->SetDecimals(2);
  // The object count after one fill is the baseline; twenty alternating refills must leave it
  // unchanged.
  const qsizetype children = Spin->Widget()->findChildren<QObject*>().size();
  for (int fill = 0; fill < 20; ++fill) {
    Spin->SetValueType(fill % 2 ? ui::TSpinValueType::Integer : ui::TSpinValueType::Float);
    Spin->SetDecimals(fill % 3 + 1);
  }
  EXPECT_EQ(Spin->Widget()->findChildren<QObject*>().size(), children);

  // The last kind and decimals are the ones typing obeys.
  Spin->SetValueType(ui::TSpinValueType::Float);
  Spin->SetDecimals(2);
  Dialog.Form.Show();
  ui::TRobot robot(&Dialog.Form);
  robot.Type("edtQuantity", "1.2345");
  // With two decimals, the keys past the second decimal are refused, so "1.2345" shows as "1.23".
  EXPECT_EQ(Spin->Text(), "1.23");
  Spin->SetValueType(ui::TSpinValueType::Integer);
  robot.Type("edtQuantity", "7.5");
  // The integer kind refuses '.', so typing "7.5" gives "75".
  EXPECT_EQ(Spin->Text(), "75");
}

TEST_F(SpinEditTest, ArrowKeysStepByTheIncrementWithinBounds) {
  Spin->SetIncrement(100);
  Spin->SetMinValue(1);
  Spin->SetMaxValue(250);
  Spin->SetValue(100);
  Dialog.Form.Show();
  ui::TRobot robot(&Dialog.Form);
  // The first step takes 100 to 200. The second would reach 300, so it is clamped to the maximum
  // of 250.
  robot.PressKeys("Up", "edtQuantity");
  EXPECT_EQ(Spin->Value(), 200);
  robot.PressKeys("Up", "edtQuantity");
  EXPECT_EQ(Spin->Value(), 250);
}

}  // namespace
