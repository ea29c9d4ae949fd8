/*
 * Checks TGrid's custom cell drawing. On Repaint the OnCustomDrawCell handler is called for each
 * cell with its row, column, text, bounds, a canvas and the skin colours, and it sets Handled once
 * it has painted the cell itself. The skin painter is set through a static call on TGrid, so the
 * test puts back an empty one afterwards.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <set>

#include "UiTestSupport.h"

namespace {

TEST(GridTest, CustomDrawHandlerPaintsEveryCellIncludingTheLastRow) {
  uitest::TDialog dialog;
  auto* grid = dialog.Frame.Make<ui::TGrid>("FeeGrid");
  // AddColumn returns the new column's index, and each column keeps its own tag.
  EXPECT_EQ(grid->AddColumn(10, 120, ui::TAlign::Left), 0);
  EXPECT_EQ(grid->AddColumn(20, 80, ui::TAlign::Right), 1);
  EXPECT_EQ(grid->ColumnTag(1), 20);
  grid->SetRowHeight(18);
  grid->SetRowCount(6);
  grid->SetCell(5, 0, "Total");
  grid->SetCell(5, 1, "1,234.00");
  ui::TSkinPainter skin;
  skin.HasSkinPainter = true;
  skin.SeparatorColor = 0x123456;
  ui::TGrid::SetSkinPainter(skin);

  std::set<std::pair<int, int>> painted;
  std::string lastRowText;
  ui::TColor separator = 0;
  grid->OnCustomDrawCell = [&](ui::TCellDrawArgs& args) {
    painted.insert({args.Row, args.Column});
    // Every cell is recorded, but only the last row, row 5, is drawn by hand.
    if (args.Row != grid->RowCount() - 1) return;
    if (args.Column == 1) lastRowText = args.Text;
    separator = args.Skin.SeparatorColor;
    args.Canvas->FillRect(args.Bounds, args.Skin.ContentColor);
    args.Canvas->DrawLine(args.Bounds.Left, args.Bounds.Top, args.Bounds.Left + args.Bounds.Width,
                          args.Bounds.Top, args.Skin.SeparatorColor);
    args.Canvas->DrawText(args.Bounds, args.Text, ui::TAlign::Right);
    args.Handled = true;
  };
  grid->Repaint();
  ui::TGrid::SetSkinPainter({});
  // Two columns times six rows is 12 cells, the last row included.
  EXPECT_EQ(painted.size(), 12u);
  EXPECT_EQ(lastRowText, "1,234.00");
  EXPECT_EQ(separator, 0x123456u);
  EXPECT_EQ(grid->Cell(5, 0), "Total");
  // The size hint height is row count times row height: 6 × 18 = 108.
  EXPECT_EQ(grid->Widget()->sizeHint().height(), 6 * 18);
}

}  // namespace
