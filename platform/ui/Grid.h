#pragma once

#include <functional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace ui {

struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// What a custom cell painter may do; the toolkit layer does the drawing.
class TCellCanvas {
 public:
  virtual ~TCellCanvas() = default;
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2, TColor color) = 0;
  virtual void DrawText(const TRect& rect, const std::string& text, TAlign align) = 0;
};

// The look and feel's colours for custom painting; HasSkinPainter is false
// when the look and feel paints natively.
struct TSkinPainter {
  bool HasSkinPainter = false;
  TColor ContentColor = 0xFFFFFF;
  TColor SeparatorColor = 0xA0A0A0;
};

struct TCellDrawArgs {
  int Row = 0, Column = 0;
  TRect Bounds;
  std::string Text;
  TCellCanvas* Canvas = nullptr;
  TSkinPainter Skin;
  bool Handled = false;  // set by the handler when it painted the cell itself
};

// A read-only grid of text cells without header, lines, scroll bars or
// selection; long cells are cut with an ellipsis and show their full text as
// a hint. Cells can be painted by the owner's handler.
class TGrid : public TControl {
 public:
  TGrid(QWidget* parent, const std::string& name);
  void BeginUpdate();
  void EndUpdate();
  void ClearColumns();
  // Adds a column with a tag and width; returns its index.
  int AddColumn(int tag, int width, TAlign align);
  int ColumnCount() const;
  int ColumnTag(int column) const;
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  void SetRowCount(int rows);
  int RowCount() const;
  void ClearRows();
  std::string Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  void SetRowHeight(int height);
  int RowHeight() const;
  void SetEmptyText(const std::string& text);
  // Renders every cell now (through OnCustomDrawCell); for tests and snapshots.
  void Repaint();
  static void SetSkinPainter(const TSkinPainter& skin);
  std::function<void(TCellDrawArgs&)> OnCustomDrawCell;
};

}  // namespace ui
