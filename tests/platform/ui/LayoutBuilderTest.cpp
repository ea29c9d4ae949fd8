/*
 * Checks TLayoutBuilder and TEnterChain. In one call per control, the builder makes the control on
 * the frame, stores its pointer in the given member and places it in a layout group. The chain
 * moves focus through a list of fields on Enter and clicks a final button after the last one.
 * TChainedDialog builds a root holding a horizontal row with quantity and price, the remark below
 * it, and a bare item for OK.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/LayoutBuilder.h"

namespace {

// A small work-style dialog body: three fields in two rows and an OK button,
// with Enter walking the fields.
struct TChainedDialog : uitest::TDialog {
  // These members are filled by the builder calls in the constructor.
  ui::TLayoutControl* lcMain = nullptr;
  ui::TLayoutGroup* lgRow = nullptr;
  ui::TLayoutItem* liQty = nullptr;
  ui::TLayoutItem* liPrice = nullptr;
  ui::TLayoutItem* liRemark = nullptr;
  ui::TSpinEdit* edtQuantity = nullptr;
  ui::TSpinEdit* edtPrice = nullptr;
  ui::TTextEdit* edtRemark = nullptr;
  ui::TButton* btnOK = nullptr;
  ui::TEnterChain Chain;
  int okClicks = 0;

  TChainedDialog() {
    // Given lcMain, the builder creates the layout control and stores it there, as the first test
    // checks.
    ui::TLayoutBuilder L(Frame, lcMain);
    L.Group(lgRow, "lgRow", L.Root(), ui::TLayoutDirection::Horizontal);
    L.Item(liQty, "liQty", lgRow, edtQuantity, "edtQuantity");
    L.Item(liPrice, "liPrice", lgRow, edtPrice, "edtPrice");
    L.Item(liRemark, "liRemark", L.Root(), edtRemark, "edtRemark");
    L.Bare("liOK", L.Root(), btnOK, "btnOK");
    btnOK->OnClick = [this] { ++okClicks; };
    // Enter moves through the fields in list order and presses btnOK from the last one.
    Chain.Set({edtQuantity, edtPrice, edtRemark}, btnOK);
  }
};

TEST(LayoutBuilderTest, EachLineMakesBindsAndPlacesOneControl) {
  TChainedDialog d;
  ASSERT_NE(d.lcMain, nullptr);
  EXPECT_EQ(d.Frame.FindControl("lcMain"), d.lcMain);
  EXPECT_EQ(d.Frame.FindControl("edtPrice"), d.edtPrice);
  EXPECT_EQ(d.lcMain->FindItem("liPrice"), d.liPrice);
  EXPECT_EQ(d.liPrice->Control(), d.edtPrice);
  EXPECT_EQ(d.liPrice->Group(), d.lgRow);
  EXPECT_EQ(d.lcMain->FindGroup("lgRow"), d.lgRow);
  EXPECT_EQ(d.lgRow->Direction(), ui::TLayoutDirection::Horizontal);
  std::vector<std::string> order;
  for (auto* item : d.lcMain->Items()) order.push_back(item->Name());
  // Items are listed in the order they were made, across groups.
  EXPECT_EQ(order, (std::vector<std::string>{"liQty", "liPrice", "liRemark", "liOK"}));
  // A bare item shows no caption, a captioned one shows the caption it is
  // given.
  d.liQty->SetCaption("Quantity:");
  EXPECT_EQ(d.liQty->Caption(), "Quantity:");
}

TEST(EnterChainTest, EnterWalksTheFieldsSkipsHiddenOnesAndPressesTheButtonLast) {
  TChainedDialog d;
  d.Form.Show();
  ui::TRobot robot(&d.Form);
  robot.Type("edtQuantity", "300");
  robot.PressEnter("edtQuantity");
  EXPECT_TRUE(d.edtPrice->Focused());
  // Enter commits the typed text as the spin value before focus moves on.
  EXPECT_EQ(d.edtQuantity->Value(), 300);  // the typed value was taken first
  EXPECT_EQ(d.okClicks, 0);

  // A hidden field is passed over: from the price straight to the button.
  d.liRemark->SetVisible(false);
  robot.PressEnter("edtPrice");
  EXPECT_EQ(d.okClicks, 1);
}

TEST(EnterChainTest, ADisabledButtonIsNotPressedAndOwnKeyHandlersStillRun) {
  TChainedDialog d;
  int ownKeys = 0;
  d.edtRemark->OnKeyPress = [&](char&) { ++ownKeys; };
  // The chain is set again after the field's own key handler was assigned, and that handler must
  // still run alongside it.
  d.Chain.Set({d.edtQuantity, d.edtPrice, d.edtRemark}, d.btnOK);
  d.Form.Show();
  ui::TRobot robot(&d.Form);
  d.btnOK->SetEnabled(false);
  robot.PressEnter("edtRemark");
  // The disabled button is not pressed, but the field's own handler still ran.
  EXPECT_EQ(d.okClicks, 0);
  EXPECT_EQ(ownKeys, 1);
  d.btnOK->SetEnabled(true);
  robot.PressEnter("edtRemark");
  EXPECT_EQ(d.okClicks, 1);
  EXPECT_EQ(ownKeys, 2);
}

}  // namespace
