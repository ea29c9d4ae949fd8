/*
 * Checks the charges and totals area of the change-order frame: the fee grid, the order, charge
 * and total amounts, and the exchange-rate row. The fixture turns calculation on, names the
 * charges of market TST, and prices a USD instrument at 7.8 against an HKD base currency. NewOrder
 * builds an order of 1000 at 10, an amount of 10000, carrying standard charges of 75 in total and
 * a generic charge of 30. Tests show the order with AddOrder and read captions and grid cells
 * back. When a case changes settings, frame and form are reset so the next Frame() call builds
 * them anew.
 */
#include <vector>

#include "confirm/ChangeOrderFrame.h"
#include "confirm/ChangeOrderFrameFixture.h"

namespace {

// Records each fill colour, each line's end points and each text in call order, so a test can read
// back what a draw handler painted.
struct RecordingCanvas : ui::TCellCanvas {
  std::vector<ui::TColor> fills;
  std::vector<std::vector<int>> lines;
  std::vector<std::string> texts;
  void FillRect(const ui::TRect&, ui::TColor color) override { fills.push_back(color); }
  void DrawLine(int x1, int y1, int x2, int y2, ui::TColor) override {
    lines.push_back({x1, y1, x2, y2});
  }
  void DrawText(const ui::TRect&, const std::string& text, ui::TAlign) override {
    texts.push_back(text);
  }
};

}  // namespace

class ChangeOrderChargesTest : public ChangeOrderFrameTest {
 protected:
  void SetUp() override {
    // Charges are only calculated with this setting on; the calculation-off case below switches it
    // off again.
    host.Config.SetUserSetting("Calculate", "Y");
    // Market "TST": two standard charges, one of neither model, one generic,
    // and a key that is no id.
    for (auto [key, name] : {std::pair{"100", "Commission"},
                             {"402", "Stamp"},
                             {"403", "Levy"},
                             {"3000", "Unused"},
                             {"3001", "Generic"},
                             {"abc", "Junk"}})
      host.Language.SetText("CHARGES_TST", key, name);
    AddInstrument("T.US", "TST", "USD", 100);
    host.Currency.SetBaseCurrency("HKD");
    // At 7.8 HKD per USD, each order's 10000 USD amount is worth 78000 in the base currency.
    host.Currency.SetRate("USD", 7.8);
  }

  // A new buy or sell order of 1000 at 10 with standard charges 50 + 20 + 5
  // and a generic charge 30.
  TCustomClientOrder& NewOrder(int side, const std::string& currency = "USD") {
    // FCount gives every order a distinct number: N1, N2 and so on.
    auto& order = AddOrder("N" + std::to_string(++FCount), "ACC1", "T.US", side, 1000, 10);
    order.SetCurrency(currency);
    order.SetCharge100(50);
    order.SetCharge402(20);
    order.SetCharge403(5);
    // The generic charge is set only as the text of field 3001, not through a charge setter.
    order.SetFieldText(3001, "30");
    return order;
  }
  // Expected amounts go through the same formatter the frame uses, so the tests do not depend on
  // its number format.
  std::string Amount(double v) { return host.Formatter.FormatValue(v, 3, "T.US"); }

  int FCount = 0;
};

// Charges are laid out two to a row, each as a name cell and an amount cell. Commission and Stamp
// fill row 0, Levy and an empty pair fill row 1, and an empty closing row follows. The total is 50
// + 20 + 5 = 75, and the grid is sized to its three rows plus 6.
TEST_F(ChangeOrderChargesTest, ChargesFillTwoARowAndEndWithAClosingRow) {
  auto& order = NewOrder(0, "HKD");
  Frame().AddOrder(&order, 0);
  ASSERT_TRUE(GroupShown("lgCommNFee"));
  auto& grid = *Frame().FeeGrid;
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(0, 0), "Commission:");
  EXPECT_EQ(grid.Cell(0, 1), " " + Amount(50) + " (HKD)");
  EXPECT_EQ(grid.Cell(0, 2), "Stamp:");
  EXPECT_EQ(grid.Cell(1, 0), "Levy:");
  EXPECT_EQ(grid.Cell(1, 1), " " + Amount(5) + " (HKD)");
  EXPECT_EQ(grid.Cell(1, 2), "");
  EXPECT_EQ(grid.Cell(2, 0), "");
  EXPECT_EQ(Caption("lblTotalCharges"), Amount(75) + " (HKD)");
  EXPECT_EQ(grid.Height(), 3 * grid.RowHeight() + 6);
  EXPECT_EQ(grid.ColumnCount(), 4);
  EXPECT_EQ(grid.ColumnTag(3), 203);

  // The closing row is drawn as a rule at half its height.
  RecordingCanvas canvas;
  ui::TCellDrawArgs last;
  last.Row = 2;
  last.Bounds = {0, 40, 90, 20};
  last.Canvas = &canvas;
  // Row 2 is the closing row. The handler draws one horizontal line across the 90 width, at the
  // top of 40 plus half a row height, and marks the cell handled.
  Frame().FeeGridViewCustomDrawCell(last);
  EXPECT_TRUE(last.Handled);
  ASSERT_EQ(canvas.lines.size(), 1u);
  EXPECT_EQ(canvas.lines[0],
            (std::vector<int>{0, 40 + grid.RowHeight() / 2, 90, 40 + grid.RowHeight() / 2}));
  ui::TCellDrawArgs charge;
  charge.Row = 0;
  charge.Canvas = &canvas;
  // A charge row is left to the default painting unless a skin painter is present; with one, the
  // handler draws the cell's text itself.
  Frame().FeeGridViewCustomDrawCell(charge);
  EXPECT_FALSE(charge.Handled);
  charge.Skin.HasSkinPainter = true;
  charge.Text = "Commission:";
  Frame().FeeGridViewCustomDrawCell(charge);
  EXPECT_TRUE(charge.Handled);
  EXPECT_EQ(canvas.texts.back(), "Commission:");
}

// Charges are added to the amount on a buy and taken off on a sell, each part converted to the
// currency it is shown in. Base charges on a buy give 75 + 10000 × 7.8 = 78075 HKD, and a generic
// buy gives (30 + 10000) × 7.8 = 78234 HKD. Trade-currency charges settled in USD on a sell give
// 10000 − 75 = 9925 USD.
TEST_F(ChangeOrderChargesTest, TotalsInEachCurrencyCase) {
  struct Row {
    const char* name;
    bool chargesInTrade, settlesInTrade, generic;
    int side;
    double total;
    const char* totalCurrency;
    const char* chargeCurrency;
  } rows[] = {
      {"base charges buy", false, false, false, 0, 50 + 20 + 5 + 10000 * 7.8, "HKD", "HKD"},
      {"base charges sell", false, false, false, 1, 10000 * 7.8 - 75, "HKD", "HKD"},
      {"generic buy", false, false, true, 0, (30 + 10000) * 7.8, "HKD", "USD"},
      {"generic sell", false, false, true, 1, (10000 - 30) * 7.8, "HKD", "USD"},
      {"trade charges, base settles", true, false, false, 1, (10000 - 75) * 7.8, "HKD", "USD"},
      {"trade charges, trade settles", true, true, false, 1, 10000 - 75, "USD", "USD"},
      {"trade charges, trade settles buy", true, true, false, 0, 10000 + 75, "USD", "USD"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The three switches pick the row's case; frame and form are then reset so the order is shown
    // on a freshly built frame.
    host.Currency.SetChargesInTradeCurrency(row.chargesInTrade);
    host.Currency.SetSettlesInTradeCurrency("USD", row.settlesInTrade);
    host.Config.SetUserSetting("IsUseGenericModel", row.generic ? "Y" : "N");
    frame.reset();
    form.reset();
    auto& order = NewOrder(row.side);
    Frame().AddOrder(&order, 0);
    // The order amount stays in the trade currency in every case, and the USD/HKD rate row is
    // shown for all of them.
    EXPECT_EQ(Caption("lblOrderAmount"), Amount(10000) + " (USD)");
    EXPECT_EQ(Caption("lblTotalCharges"),
              Amount(row.generic ? 30 : 75) + " (" + row.chargeCurrency + ")");
    EXPECT_EQ(Caption("lblTotalAmount"), Amount(row.total) + " (" + row.totalCurrency + ")");
    EXPECT_TRUE(GroupShown("lgFxRatio"));
    EXPECT_TRUE(ItemShown("liFxRatioRemark"));
    EXPECT_EQ(Caption("lblFxRatioName"), "USD/HKD:");
    EXPECT_EQ(Caption("lblFxRatio"), host.Formatter.FormatValue(7.8, 6, "T.US"));
  }
}

// An HKD order trades in the base currency, so the rate rows are hidden and the rate reads 1.
TEST_F(ChangeOrderChargesTest, TradeInBaseCurrencyHidesTheRate) {
  auto& order = NewOrder(0, "HKD");
  Frame().AddOrder(&order, 0);
  EXPECT_FALSE(GroupShown("lgFxRatio"));
  EXPECT_FALSE(ItemShown("liFxRatioRemark"));
  EXPECT_EQ(Caption("lblFxRatio"), host.Formatter.FormatValue(1, 6, "T.US"));
  // The totals line up in two columns whatever their texts.
  EXPECT_EQ(Frame().lblTotalAmount->Width(), Frame().lblTotalCharges->Width());
  EXPECT_EQ(Frame().lblTotalAmountName->Width(), Frame().lblOrderAmountName->Width());
  // The total amount label is at least as wide as the measured width of its text plus 20.
  EXPECT_GE(Frame().lblTotalAmount->Width(),
            ui::MeasureText(Caption("lblTotalAmount"), 8, true).Width + 20);
}

// With the generic model, only charge 3001 is listed: the standard 100, 402 and 403 are left out.
TEST_F(ChangeOrderChargesTest, ChargeModelPicksTheIds) {
  host.Config.SetUserSetting("IsUseGenericModel", "Y");
  auto& order = NewOrder(0);
  Frame().AddOrder(&order, 0);
  auto& grid = *Frame().FeeGrid;
  EXPECT_EQ(grid.RowCount(), 2);  // one generic charge and the closing row; 3000 is in neither
  EXPECT_EQ(grid.Cell(0, 0), "Generic:");
  EXPECT_EQ(grid.Cell(0, 1), " " + Amount(30) + " (USD)");
  EXPECT_EQ(grid.Cell(0, 2), "");
}

// A market order has no amount of its own, so both amount labels show the empty text. The total is
// then the charges alone: +75 on a buy and −75 on a sell.
TEST_F(ChangeOrderChargesTest, MarketOrderHasNoOrderAmount) {
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    auto& order = NewOrder(side, "HKD");
    order.SetOrderOptions(OrderOption::TypeMarket);
    Frame().AddOrder(&order, 0);
    EXPECT_EQ(Caption("lblOrderAmount"), "--");
    EXPECT_EQ(Caption("lblAmountValue"), "--");
    EXPECT_EQ(Caption("lblTotalAmount"), Amount(side == 0 ? 75 : -75) + " (HKD)");
  }
  // The empty text comes from the settings.
  host.Config.SetUserSetting("EmptyString", "n/a");
  // Reset so the frame is rebuilt after the EmptyString setting changes.
  frame.reset();
  form.reset();
  auto& order = NewOrder(0, "HKD");
  order.SetOrderOptions(OrderOption::TypeMarket);
  Frame().AddOrder(&order, 0);
  EXPECT_EQ(Caption("lblAmountValue"), "n/a");
}

// Each row takes away one thing the fee group needs: calculation on, host option 8 off, or a
// market whose charges are named.
TEST_F(ChangeOrderChargesTest, FeeGroupStaysHiddenWithoutWhatItNeeds) {
  struct Row {
    const char* name;
    std::function<void()> setUp;
  } rows[] = {
      {"calculation off", [&] { host.Config.SetUserSetting("Calculate", "N"); }},
      {"host option 8", [&] { host.Config.SetOption(8, true); }},
      {"market without charges", [&] { AddInstrument("T.US", "NONE", "USD", 100); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row takes away one thing only: the others are put back first.
    host.Config.SetUserSetting("Calculate", "Y");
    host.Config.SetOption(8, false);
    AddInstrument("T.US", "TST", "USD", 100);
    row.setUp();
    frame.reset();
    form.reset();
    auto& order = NewOrder(0);
    order.SetMarket("");
    Frame().AddOrder(&order, 0);
    EXPECT_FALSE(GroupShown("lgCommNFee"));
  }
}

// Add and close position show the fee group, while a change hides it. Close position also hides
// the order number.
TEST_F(ChangeOrderChargesTest, OnlyNewOrdersGetTheFeeGroup) {
  auto& order = NewOrder(0);
  Frame().AddOrder(&order, 0);
  EXPECT_TRUE(GroupShown("lgCommNFee"));
  Frame().ChangeOrder(&order);
  EXPECT_FALSE(GroupShown("lgCommNFee"));
  Frame().ClosePosition(&order);
  EXPECT_TRUE(GroupShown("lgCommNFee"));
  EXPECT_EQ(Frame().OperatorMode(), TOrderOperatorMode::oomClosePosition);
  EXPECT_FALSE(ItemShown("liOrderNo"));
}

// The amount row follows the quantity editor: typing 1200 at a price of 10 shows 12000. Unlike the
// totals, it has no space before the currency. An instrument with field 22 set to 3, in a market
// record of type 3, hides the row.
TEST_F(ChangeOrderChargesTest, AmountRowFollowsTheEditorsAndHidesForSomeMarkets) {
  auto& order = NewOrder(0);
  RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    EXPECT_EQ(Caption("lblAmountValue"), Amount(10000) + "(USD)");
    robot.Type("edtQuantity", "1200");
    EXPECT_EQ(Caption("lblAmountValue"), Amount(12000) + "(USD)");
    robot.Click("btnCancel");
  });
  AddInstrument("W.HK", "HKEX", "HKD", 100, {{22, "3"}});
  host.Market.AddMarket("W.HK", TMarketRecord{3, "HKEX", "HKD", "100"});
  auto& warrant = AddOrder("W1", "ACC1", "W.HK", 0, 100, 1);
  Frame().ChangeOrder(&warrant);
  EXPECT_FALSE(GroupShown("lgOrderAmountHint"));
}
