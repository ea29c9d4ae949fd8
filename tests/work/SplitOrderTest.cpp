/*
 * Exercises the split-order dialog through the shell fixture. Up to five percentages, stored as
 * the SplitQtyByPercBtnCaption settings Btn1 to Btn5, become five quantity edits, and a label
 * shows their total. Pressing OK sends each nonzero part as a new order. Each case sets the
 * percentages, creates a limit order, and queues its dialog actions with OnDialog before Raise
 * opens the dialog. It then reads back what the dialog showed and which actions the log recorded.
 */
#include "host/OrderActionManager.h"
#include "tests/shell/ShellFixture.h"
#include "work/SplitOrderFrame.h"

namespace {

class SplitOrderTest : public ShellTest {
 protected:
  // All five slots are written, with an empty string past the end of the list, so a shorter list
  // in a later row does not inherit an earlier row's percentages.
  void Percentages(const std::vector<std::string>& percents) {
    for (std::size_t i = 0; i < 5; ++i)
      host.Config.SetSetting("SplitQtyByPercBtnCaption", "Btn" + std::to_string(i + 1),
                             i < percents.size() ? percents[i] : "");
  }
  // Reads edtQty1 to edtQty5 in that order, so the result lines up index for index with the five
  // parts in each row.
  static std::vector<double> Parts(ui::TForm& form) {
    std::vector<double> parts;
    for (int i = 1; i <= 5; ++i)
      parts.push_back(
          dynamic_cast<ui::TSpinEdit*>(form.Frame()->FindControl("edtQty" + std::to_string(i)))
              ->Value());
    return parts;
  }
  // Returns the label caption as shown: the Res_Total text, a colon and the total with thousands
  // separators.
  static std::string Total(ui::TForm& form) {
    return dynamic_cast<ui::TLabel*>(form.Frame()->FindControl("lblTotalQty"))->Caption();
  }
  // The quantities of the new orders sent, each checked to carry the flag.
  std::vector<double> SentParts() const {
    std::vector<double> sent;
    // Every logged action must be a new order carrying AllCheckFlag Y. The quantities are kept in
    // the order they were sent.
    for (const auto* action : Log().Actions()) {
      EXPECT_EQ(action->Code, OrderAction::NewOrder);
      EXPECT_EQ(action->Order->GetAttribute("AllCheckFlag"), "Y");
      sent.push_back(action->Order->Quantity());
    }
    return sent;
  }
};

TEST_F(SplitOrderTest, PartsFromPercentagesRoundedUpToLotsAreSentOneByOne) {
  // Parts are rounded up to whole lots. For example, 50% of 950 is 475, which becomes 500, and 33%
  // of 1000 is 330, which becomes 400, so the total reaches 1,200. Three rows of 50% stop once the
  // quantity is used up, leaving the third part at 0. Percentages that are missing or not whole
  // numbers put the whole quantity, unrounded, in the first part. 150% of 1.9e9 is 2.85e9, above
  // the signed 32-bit maximum of 2,147,483,647.
  struct Row {
    const char* name;
    double quantity;
    std::vector<std::string> percents;
    std::vector<double> parts;
    const char* total;
    std::vector<double> sent;
  } rows[] = {
      {"tenths",
       1000,
       {"30", "30", "30", "10", "0"},
       {300, 300, 300, 100, 0},
       "1,000",
       {300, 300, 300, 100}},
      {"stops at the quantity", 1000, {"50", "50", "50"}, {500, 500, 0, 0, 0}, "1,000", {500, 500}},
      {"halves rounded up", 950, {"50", "50"}, {500, 500, 0, 0, 0}, "1,000", {500, 500}},
      {"thirds overshoot",
       1000,
       {"33", "33", "34"},
       {400, 400, 400, 0, 0},
       "1,200",
       {400, 400, 400}},
      {"none configured", 950, {}, {950, 0, 0, 0, 0}, "950", {950}},
      {"not numbers", 950, {"abc", "12.5", ""}, {950, 0, 0, 0, 0}, "950", {950}},
      {"part beyond 32 bits", 1.9e9, {"150"}, {2.85e9, 0, 0, 0, 0}, "2,850,000,000", {2.85e9}},
  };
  for (const Row& r : rows) {
    // Empties the log so that SentParts sees only this row's actions.
    ClearEffects();
    Percentages(r.percents);
    // The row name goes into the order number, so each row works on its own order priced at 10.
    auto& order = Limit(std::string("S-") + r.name, 0, r.quantity, 10);
    OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
      EXPECT_EQ(Parts(form), r.parts) << r.name;
      EXPECT_EQ(Total(form), Res("Res_Total") + ": " + r.total) << r.name;
      robot.Click("btnOK");
    });
    auto record = Raise(&order, OrderAction::SplitOrder, 0, false, 0, "Split it");
    EXPECT_EQ(SentParts(), r.sent) << r.name;
    EXPECT_TRUE(record.Accepted) << r.name;
  }
}

TEST_F(SplitOrderTest, LotFromTheMarketRecordElseTheInstrument) {
  Percentages({"25", "25", "25", "25"});
  host.Market.AddInstrument("I.HK", {{SymbolField::LotSize, "300"}});
  // The market record's lot wins over the instrument's for M.HK, even though "abc" is not a number
  // and counts as 1.
  TMarketRecord market;
  market.LotSize = "abc";
  host.Market.AddMarket("M.HK", market);
  host.Market.AddInstrument("M.HK", {{SymbolField::LotSize, "300"}});
  host.Market.AddInstrument("Z.HK", {{SymbolField::LotSize, "0"}});
  struct Row {
    const char* symbol;
    std::vector<double> parts;
  } rows[] = {{"I.HK", {300, 300, 300, 300, 0}},   // 250 rounded up to lots of 300
              {"M.HK", {250, 250, 250, 250, 0}},   // market lot not a number: 1
              {"Z.HK", {250, 250, 250, 250, 0}}};  // lot 0 counts as 1
  for (const Row& r : rows) {
    auto& order = Limit(std::string("O") + r.symbol, 0, 1000);
    order.SetSymbol(r.symbol);
    OnDialog([&](ui::TRobot&, ui::TForm& form) { EXPECT_EQ(Parts(form), r.parts) << r.symbol; });
    Raise(&order, OrderAction::SplitOrder);
  }
  // No handler presses OK, so none of the three dialogs sends anything.
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

TEST_F(SplitOrderTest, EditedAndClearedPartsAreWhatIsSent) {
  Percentages({"30", "30", "30", "10"});
  auto& order = Limit("O1", 1, 1000, 10);
  order.SetOrderNo("O1");
  OnDialog([&](ui::TRobot& robot, ui::TForm& form) {
    // The caption is the text handed to Raise below.
    EXPECT_EQ(form.Caption(), "Split into four");
    EXPECT_FALSE(FrameOf(form).liOrderNo->Visible());
    EXPECT_FALSE(FrameOf(form).liAction->Visible());
    EXPECT_FALSE(FrameOf(form).lgRemainQtyHint->Visible());
    robot.Type("edtQty2", "250");
    robot.Type("edtQty3", "");
    // The parts read 300, 250, empty and 100: the cleared edit adds nothing, so the total is 650
    // and only three orders go out.
    EXPECT_EQ(Total(form), Res("Res_Total") + ": 650");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::SplitOrder, 0, false, 0, "Split into four");
  EXPECT_EQ(SentParts(), (std::vector<double>{300, 250, 100}));
  // The same order went out each time: its number and side stay.
  for (const auto* action : Log().Actions()) {
    EXPECT_EQ(action->Order->OrderNo(), "O1");
    EXPECT_EQ(action->Order->Side(), 1);
  }
}

TEST_F(SplitOrderTest, CancelSendsNothingAndARefusalReachesTheSender) {
  Percentages({"50", "50"});
  auto& order = Limit("O1", 0, 1000);
  OnDialogPress("btnCancel");
  // Cancel still counts as accepted for the sender.
  EXPECT_TRUE(Raise(&order, OrderAction::SplitOrder, 0, true).Accepted);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();

  int calls = 0;
  // The script answers true for the first new order and false for the second, so the second of the
  // two 500 parts is refused.
  host.Server.SetScript(OrderAction::NewOrder, [&](TCustomOrder&) { return ++calls != 2; });
  OnDialogPress("btnOK");
  EXPECT_FALSE(Raise(&order, OrderAction::SplitOrder, 0, true).Accepted);
  // Both parts were attempted, yet one refusal makes the whole split unaccepted.
  EXPECT_EQ(ActionCodes(), (std::vector<int>{1, 1}));
}

TEST_F(SplitOrderTest, AllPartsClearedSendsNothing) {
  Percentages({"100"});
  auto& order = Limit("O1", 0, 1000);
  OnDialog([](ui::TRobot& robot, ui::TForm&) {
    // With 100% the single part starts at 1000. Typing 0 leaves no part to send.
    robot.Type("edtQty1", "0");
    robot.Click("btnOK");
  });
  Raise(&order, OrderAction::SplitOrder);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

}  // namespace
