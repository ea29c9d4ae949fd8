/*
 * Exercises the layout control that arranges toolkit controls into groups and captioned items:
 * item and group order, moves between groups, alignment, caption placement, and how a hidden or
 * disabled item or group holds its control without overwriting the control's own Visible and
 * Enabled flags. Every test starts from the fixture's two horizontal rows holding the account,
 * quantity and price editors. Tests that read geometry or isVisible show the form first, because
 * those only settle once it is on screen.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "UiTestSupport.h"

namespace {

// Members initialise in declaration order, so the layout and the editors are made before the
// groups and items that refer to them; moving a group or item above what it uses would hand
// AddItem an unset pointer.
struct LayoutTest : ::testing::Test {
  uitest::TDialog Dialog;
  ui::TLayoutControl* Layout = Dialog.Frame.Make<ui::TLayoutControl>("lcMain");
  ui::TSpinEdit* Qty = Dialog.Frame.Make<ui::TSpinEdit>("edtQuantity");
  ui::TSpinEdit* Price = Dialog.Frame.Make<ui::TSpinEdit>("edtPrice");
  ui::TTextEdit* Acct = Dialog.Frame.Make<ui::TTextEdit>("edtAcct");
  // A null parent puts the row directly under the layout's root, and Row1 is added before Row2,
  // which is why Row1's items come first in Items().
  ui::TLayoutGroup* Row1 = Layout->AddGroup("lgRow1", nullptr, ui::TLayoutDirection::Horizontal);
  ui::TLayoutGroup* Row2 = Layout->AddGroup("lgRow2", nullptr, ui::TLayoutDirection::Horizontal);
  // Row1 receives Acct and then Qty, so Items() starts as liAcct, liQty, liPrice.
  ui::TLayoutItem* LiAcct = Layout->AddItem("liAcct", Row1, Acct, "Account");
  ui::TLayoutItem* LiQty = Layout->AddItem("liQty", Row1, Qty, "Quantity");
  ui::TLayoutItem* LiPrice = Layout->AddItem("liPrice", Row2, Price, "Price");
};

// Reduces items to their names, so an order can be compared as one vector and gtest prints both
// sides when the comparison fails.
std::vector<std::string> Names(const std::vector<ui::TLayoutItem*>& items) {
  std::vector<std::string> names;
  for (auto* item : items) names.push_back(item->Name());
  return names;
}

TEST_F(LayoutTest, ItemsComeInLayoutOrderAndMoveBetweenGroups) {
  EXPECT_EQ(Names(Layout->Items()), (std::vector<std::string>{"liAcct", "liQty", "liPrice"}));
  // Trace: liQty goes to index 0 of Row2, ahead of liPrice. liPrice then goes to index 1 of Row1,
  // after liAcct. That leaves Row1 = Acct, Price and Row2 = Qty, which is the order checked next.
  Layout->MoveItem(LiQty, Row2, 0);
  Layout->MoveItem(LiPrice, Row1, 1);
  EXPECT_EQ(Names(Layout->Items()), (std::vector<std::string>{"liAcct", "liPrice", "liQty"}));
  EXPECT_EQ(LiQty->Group(), Row2);
  EXPECT_EQ(Layout->FindItem("liPrice")->Control(), Price);
  EXPECT_EQ(Layout->FindGroup("lgRow2"), Row2);
}

TEST_F(LayoutTest, ARightAlignedGroupKeepsItsButtonsAtTheRightEdge) {
  auto* buttons = Layout->AddGroup("lgButton", nullptr, ui::TLayoutDirection::Horizontal);
  auto* ok = Dialog.Frame.Make<ui::TButton>("btnOK");
  Layout->AddItem("liOK", buttons, ok);
  // The alignment is set after the item is already in the group, so the group has to re-place
  // existing items.
  buttons->SetAlignment(ui::TAlign::Right);
  // A fixed 500-pixel width gives the limits below their meaning: 250 is half of it, and 20 pixels
  // is the slack allowed at the right edge.
  Dialog.Form.SetClientWidth(500);
  Dialog.Form.Show();
  const QRect okRect = ok->Widget()->geometry();
  // Maps the button's local right edge (x = its width) into layout coordinates, so the check does
  // not depend on which widget directly holds the button.
  const QPoint okRight = ok->Widget()->mapTo(Layout->Widget(), QPoint(okRect.width(), 0));
  EXPECT_LT(ok->Width(), 250);  // natural width, not half the row
  EXPECT_GT(okRight.x(), Layout->Width() - 20);
}

TEST_F(LayoutTest, HiddenItemsAndGroupsCannotTakeFocusButKeepTheControlsOwnFlag) {
  Dialog.Form.Show();
  EXPECT_TRUE(Qty->CanFocus());
  LiQty->SetVisible(false);
  // Hiding the item stops focus, but the next line shows that Qty's own Visible flag is left true.
  EXPECT_FALSE(Qty->CanFocus());
  EXPECT_TRUE(Qty->Visible());
  EXPECT_FALSE(LiQty->ActuallyVisible());
  LiQty->SetVisible(true);
  // The item is shown again first, so the following checks isolate the effect of hiding the whole
  // row.
  Row1->SetVisible(false);
  EXPECT_FALSE(Qty->CanFocus());
  // Hiding Row1 reaches its other item too: liAcct is not actually visible, while its own flag
  // still reads true.
  EXPECT_FALSE(LiAcct->ActuallyVisible());
  EXPECT_TRUE(LiAcct->Visible());
}

TEST_F(LayoutTest, DisablingAnItemDisablesItsControl) {
  // Unlike hiding, disabling an item does write its control's Enabled flag.
  LiPrice->SetEnabled(false);
  EXPECT_FALSE(Price->Enabled());
  EXPECT_FALSE(Price->CanFocus());
  LiPrice->SetEnabled(true);
  EXPECT_TRUE(Price->CanFocus());
  // Disabling the group works differently: LiPrice keeps Enabled true and only ActuallyEnabled
  // turns false, while Row1's item is untouched.
  Row2->SetEnabled(false);
  EXPECT_FALSE(Price->CanFocus());
  EXPECT_TRUE(LiPrice->Enabled());
  EXPECT_FALSE(LiPrice->ActuallyEnabled());
  EXPECT_TRUE(LiAcct->ActuallyEnabled());
}

TEST_F(LayoutTest, ContentHeightCountsVisibleRowsOnly) {
  const int full = Layout->ContentHeight();
  // Hiding Row2's only item is expected to collapse that row's height.
  LiPrice->SetVisible(false);
  const int withoutRow2 = Layout->ContentHeight();
  EXPECT_LT(withoutRow2, full);
  LiPrice->SetVisible(true);
  Row1->SetVisible(false);
  EXPECT_LT(Layout->ContentHeight(), full);
  Row1->SetVisible(true);
  // Restoring both gives exactly the first measurement, so no size from a hidden state lingers.
  EXPECT_EQ(Layout->ContentHeight(), full);
  EXPECT_GT(Layout->ContentWidth(), 0);
}

TEST_F(LayoutTest, CanFocusFollowsOwnFlagsWhileTheFormIsHidden) {
  // Default focus is chosen before the dialog is on screen.
  EXPECT_FALSE(Dialog.Form.IsShowing());
  EXPECT_TRUE(Qty->CanFocus());
  Qty->SetVisible(false);
  // While the form is hidden, CanFocus follows only the control's own Visible flag.
  EXPECT_FALSE(Qty->CanFocus());
  EXPECT_FALSE(Qty->Visible());
}

TEST_F(LayoutTest, RowsAddNoWidgetsButACaptionLabelWhereACaptionShows) {
  // Three controls and their three captions: six widgets below the layout,
  // as a hand-built form has; rows and groups are layouts.
  const auto direct = [this] {
    // Direct children only, so widgets nested inside a control, such as an editor's internals, are
    // not counted.
    return Layout->Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
  };
  EXPECT_EQ(direct(), 6);
  // Hiding Qty's caption keeps its label widget. After this, 6 plus the bare label gives 7, with
  // no widget removed.
  LiQty->SetCaptionVisible(false);
  auto* bare = Dialog.Frame.Make<ui::TLabel>("lblBare");
  Layout->AddItem("liBare", Row2, bare);
  EXPECT_EQ(direct(), 7);
  // A caption set later finds its place beside its control.
  Layout->FindItem("liBare")->SetCaption("Bare");
  // Setting a caption on an item that had none adds exactly one label widget: 7 becomes 8.
  EXPECT_EQ(direct(), 8);
  Dialog.Form.Show();
  // The caption label has no name here, so it is found by its text.
  const QWidget* caption = nullptr;
  for (const QLabel* label : Layout->Widget()->findChildren<QLabel*>())
    if (label->text() == "Bare") caption = label;
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->isVisible());
  // Both widgets are direct children of the layout widget, so their geometries share coordinates
  // and the caption must end left of the control.
  EXPECT_LT(caption->geometry().right(), bare->Widget()->geometry().left());
}

TEST_F(LayoutTest, GroupsHoldTheirControlsWithoutTouchingTheControlsOwnFlags) {
  Dialog.Form.Show();
  Qty->SetVisible(false);
  Row1->SetVisible(false);
  // The control's own flag is set while its group is hidden, to show that the group still wins.
  Acct->SetVisible(true);  // shown by its own flag, still held by its group
  EXPECT_FALSE(Acct->Widget()->isVisible());
  Row1->SetVisible(true);
  EXPECT_TRUE(Acct->Widget()->isVisible());
  // Showing the group does not show Qty, whose flag was cleared at the start of the test.
  EXPECT_FALSE(Qty->Widget()->isVisible());  // its own flag still says hidden

  // A disabled group leaves Acct->Enabled true and only blocks focus. Setting Acct enabled
  // afterwards cannot re-enable the widget.
  Row1->SetEnabled(false);
  EXPECT_TRUE(Acct->Enabled());
  EXPECT_FALSE(Acct->CanFocus());
  Acct->SetEnabled(true);
  EXPECT_FALSE(Acct->Widget()->isEnabled());
  Row1->SetEnabled(true);
  EXPECT_TRUE(Acct->CanFocus());

  // A border drawn after the items were added keeps them where and as they
  // were.
  Row2->SetShowBorder(true);
  Row2->SetCaption("Second");
  EXPECT_TRUE(Price->Widget()->isVisible());
  EXPECT_TRUE(Price->CanFocus());
  // Hiding the rebuilt group must still hold Price, proving the rebuild kept the group in charge.
  Row2->SetVisible(false);
  EXPECT_FALSE(Price->CanFocus());
}

TEST_F(LayoutTest, FocusedControlIsTheOneThatGotTheFocus) {
  Dialog.Form.Show();
  Price->SetFocus();
  // FocusedControl answers with the toolkit control, Price, not a raw widget.
  EXPECT_EQ(Dialog.Form.FocusedControl(), Price);
  EXPECT_TRUE(Price->Focused());
  EXPECT_FALSE(Qty->Focused());
}

TEST_F(LayoutTest, AGroupMovesRightAfterItsSibling) {
  // The extra group is added last, so it starts below Row2.
  auto* extra = Layout->AddGroup("lgExtra", nullptr, ui::TLayoutDirection::Vertical);
  auto* note = Dialog.Frame.Make<ui::TTextEdit>("edtNote");
  Layout->AddItem("liNote", extra, note, "Note");
  // After the move the groups run Row1, extra, Row2, which gives liAcct, liQty, liNote, liPrice.
  Layout->MoveGroupAfter(extra, Row1);
  EXPECT_EQ(Names(Layout->Items()),
            (std::vector<std::string>{"liAcct", "liQty", "liNote", "liPrice"}));
  Dialog.Form.Show();
  // Comparing y positions shows the move reaches on-screen placement, not only Items().
  EXPECT_LT(note->Widget()->mapTo(Layout->Widget(), QPoint()).y(),
            Price->Widget()->mapTo(Layout->Widget(), QPoint()).y());
}

TEST_F(LayoutTest, AlignedCaptionsStartTheirFieldsAtOneLineAndACheckBoxRowJoinsThem) {
  // One column: a short and a long caption, and a row led by a check box.
  auto* column = Layout->AddGroup("lgColumn", nullptr, ui::TLayoutDirection::Vertical);
  auto* shortEdit = Dialog.Frame.Make<ui::TTextEdit>("edtShort");
  auto* longEdit = Dialog.Frame.Make<ui::TTextEdit>("edtLong");
  auto* box = Dialog.Frame.Make<ui::TCheckBox>("ckbPrice");
  auto* boxed = Dialog.Frame.Make<ui::TSpinEdit>("sedtPrice");
  Layout->AddItem("liShort", column, shortEdit, "Qty");
  Layout->AddItem("liLong", column, longEdit, "A much longer caption");
  auto* row = Layout->AddGroup("lgRow", column, ui::TLayoutDirection::Horizontal);
  // Captions are hidden for the row's items, so the check box's own text stands as its label.
  Layout->AddItem("liBox", row, box)->SetCaptionVisible(false);
  Layout->AddItem("liBoxed", row, boxed)->SetCaptionVisible(false);
  box->SetCaption("Price");
  column->SetCaptionsAligned(true);
  Dialog.Form.SetClientWidth(500);
  Dialog.Form.Show();
  // Left edges are compared in layout coordinates, so controls in the nested row and those
  // directly in the column can be matched.
  auto left = [&](ui::TControl* c) { return c->Widget()->mapTo(Layout->Widget(), QPoint()).x(); };
  EXPECT_EQ(left(shortEdit), left(longEdit));
  // The spin editor sits after the check box, so it may only come near the caption line; 8 pixels
  // of slack are allowed.
  EXPECT_NEAR(left(boxed), left(longEdit), 8);
  // A longer caption set later (a language switch) moves the whole column.
  const int before = left(shortEdit);
  Layout->FindItem("liShort")->SetCaption("An even much longer caption than before");
  // Hiding and showing forces a fresh layout pass before the edges are measured again.
  Dialog.Form.Hide();
  Dialog.Form.Show();
  EXPECT_GT(left(shortEdit), before);
  EXPECT_EQ(left(shortEdit), left(longEdit));
}

}  // namespace
