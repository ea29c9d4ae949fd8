/*
 * Shows a read-only table whose cells the owner can paint itself. TGridView, a QTableWidget
 * subclass, keeps each column's tag and alignment beside the table's own columns, and draws an
 * empty-grid message when there are no rows. Every cell goes through TGridDelegate. It first
 * offers the cell to the owning TGrid's OnCustomDrawCell, passing a TPainterCanvas over the live
 * QPainter and the shared skin colours. Cells the handler leaves are drawn by the standard
 * delegate with selection, focus and hover cleared. Most TGrid methods reach the view through G
 * and return early, or give a default, when there is none.
 */
#include "platform/ui/Grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <vector>

#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

// One skin for every grid in the process: SetSkinPainter replaces it, and each cell paint copies
// it into the handler's arguments, so a change shows at the next paint of any grid.
TSkinPainter gSkin;

// TRect keeps left, top, width and height, the same order QRect's constructor takes; {10, 20, 30,
// 5} covers x 10 to 39 and y 20 to 24.
QRect ToQt(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width, r.Height);
}

class TPainterCanvas : public TCellCanvas {
 public:
  explicit TPainterCanvas(QPainter& painter) : FPainter(painter) {}
  void FillRect(const TRect& rect, TColor color) override {
    FPainter.fillRect(ToQt(rect), detail::ToQColor(color));
  }
  void DrawLine(int x1, int y1, int x2, int y2, TColor color) override {
    // Saved and restored so the pen set for the line does not carry over into the handler's later
    // FillRect or DrawText calls.
    FPainter.save();
    FPainter.setPen(detail::ToQColor(color));
    FPainter.drawLine(x1, y1, x2, y2);
    FPainter.restore();
  }
  void DrawText(const TRect& rect, const std::string& text, TAlign align) override {
    const QRect r = ToQt(rect);
    // Measured with the painter's current font, so text wider than the cell ends in an ellipsis
    // instead of spilling into the next cell.
    const QString shown =
        FPainter.fontMetrics().elidedText(detail::Q(text), Qt::ElideRight, r.width());
    FPainter.drawText(r, int(detail::ToQt(align)), shown);
  }

 private:
  QPainter& FPainter;
};

class TGridView : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  // Indexed like the columns: entry c holds the tag and alignment AddColumn got for column c, and
  // ClearColumns empties them together with the columns.
  std::vector<int> Tags;
  std::vector<TAlign> Aligns;
  QString EmptyText;

  // initViewItemOption is protected in Qt's item views; exposing it lets Repaint build the same
  // option the view would use for a cell.
  void InitOption(QStyleOptionViewItem* option) const { initViewItemOption(option); }

  // The sum of the column widths, by the row height times the rows, where an empty grid counts as
  // one row to keep room for its message; widths 50 and 70 with 3 rows of 18 give 120 by 54.
  QSize sizeHint() const override {
    int width = 0;
    for (int c = 0; c < columnCount(); ++c) width += columnWidth(c);
    const int rows = rowCount() > 0 ? rowCount() : 1;
    return QSize(width, rows * verticalHeader()->defaultSectionSize());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QTableWidget::paintEvent(event);
    // The message is drawn after the base paint, so it lies on the blank viewport, and only while
    // there are no rows and some text is set.
    if (rowCount() > 0 || EmptyText.isEmpty()) return;
    QPainter painter(viewport());
    painter.drawText(viewport()->rect(), Qt::AlignCenter, EmptyText);
  }
};

// Offers each cell to the owner's handler; what it leaves is painted as
// plain text, never as selected.
class TGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The delegate's parent is the view, and OwnControl maps that widget back to its TGrid; when
    // either step fails, the cell is drawn plainly.
    auto* grid = dynamic_cast<TGrid*>(detail::OwnControl(static_cast<QWidget*>(parent())));
    if (grid && grid->OnCustomDrawCell) {
      TPainterCanvas canvas(*painter);
      TCellDrawArgs args;
      args.Row = index.row();
      args.Column = index.column();
      args.Bounds = {option.rect.left(), option.rect.top(), option.rect.width(),
                     option.rect.height()};
      args.Text = detail::S(index.data(Qt::DisplayRole).toString());
      args.Canvas = &canvas;
      args.Skin = gSkin;
      // Pen, brush or font changes the handler makes are undone here, so they cannot reach the
      // following cells.
      painter->save();
      detail::Fire(grid->OnCustomDrawCell, args);
      painter->restore();
      // Only a handler that set Handled replaces the standard drawing; otherwise the plain text is
      // drawn as well, over whatever the handler painted.
      if (args.Handled) return;
    }
    QStyleOptionViewItem plain = option;
    // Clearing these states keeps every cell looking unselected, unfocused and not hovered,
    // whatever the style would draw.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    QStyledItemDelegate::paint(painter, plain, index);
  }
};

TGridView* G(const TControl* c) {
  return detail::As<TGridView>(c);
}

}  // namespace

TGrid::TGrid(QWidget* parent, const std::string& name) : TControl(new TGridView(parent), name) {
  TGridView* view = G(this);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  // A minimum section size of 1 lets SetRowHeight make rows lower than the style's default
  // minimum.
  view->verticalHeader()->setMinimumSectionSize(1);
  view->setShowGrid(false);
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setFocusPolicy(Qt::NoFocus);
  view->setTextElideMode(Qt::ElideRight);
  view->setWordWrap(false);
  // The view is the delegate's parent and owner; paint relies on that parent to find the grid.
  view->setItemDelegate(new TGridDelegate(view));
}

void TGrid::BeginUpdate() {
  // There is no nesting count: the first EndUpdate turns repainting back on, and its
  // updateGeometry lets layouts pick up the new size hint.
  if (TGridView* view = G(this)) view->setUpdatesEnabled(false);
}

void TGrid::EndUpdate() {
  TGridView* view = G(this);
  if (!view) return;
  view->setUpdatesEnabled(true);
  view->updateGeometry();
}

void TGrid::ClearColumns() {
  TGridView* view = G(this);
  if (!view) return;
  view->setColumnCount(0);
  view->Tags.clear();
  view->Aligns.clear();
}

int TGrid::AddColumn(int tag, int width, TAlign align) {
  TGridView* view = G(this);
  if (!view) return -1;
  // Columns are only appended, so the index is the previous count: with 2 columns the new one is
  // 2.
  const int column = view->columnCount();
  view->setColumnCount(column + 1);
  view->setColumnWidth(column, width);
  view->Tags.push_back(tag);
  view->Aligns.push_back(align);
  view->updateGeometry();
  return column;
}

int TGrid::ColumnCount() const {
  const TGridView* view = G(this);
  return view ? view->columnCount() : 0;
}

int TGrid::ColumnWidth(int column) const {
  return G(this)->columnWidth(column);
}

void TGrid::SetColumnWidth(int column, int width) {
  G(this)->setColumnWidth(column, width);
  G(this)->updateGeometry();
}

int TGrid::ColumnTag(int column) const {
  const TGridView* view = G(this);
  if (!view) return 0;
  const auto& tags = view->Tags;
  // An out-of-range column yields 0, the same as a grid without a view.
  return column >= 0 && column < int(tags.size()) ? tags[column] : 0;
}

void TGrid::SetRowCount(int rows) {
  TGridView* view = G(this);
  if (!view) return;
  // Negative counts become zero; added rows are empty until SetCell fills them.
  view->setRowCount(rows > 0 ? rows : 0);
  view->updateGeometry();
}

int TGrid::RowCount() const {
  const TGridView* view = G(this);
  return view ? view->rowCount() : 0;
}
void TGrid::ClearRows() {
  SetRowCount(0);
}

std::string TGrid::Cell(int row, int column) const {
  const TGridView* view = G(this);
  // A cell never written has no item and reads as an empty string.
  const QTableWidgetItem* item = view ? view->item(row, column) : nullptr;
  return item ? detail::S(item->text()) : std::string();
}

void TGrid::SetCell(int row, int column, const std::string& text) {
  TGridView* view = G(this);
  if (!view) return;
  // Writes outside the current rows and columns are dropped, so SetRowCount and AddColumn must
  // come first.
  if (row < 0 || column < 0 || row >= view->rowCount() || column >= view->columnCount()) return;
  QTableWidgetItem* item = view->item(row, column);
  // Items are made on the first write, taking the column's alignment; the Enabled-only flags leave
  // them neither selectable nor editable.
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(detail::ToQt(view->Aligns[column]));
    view->setItem(row, column, item);
  }
  item->setText(detail::Q(text));
  item->setToolTip(detail::Q(text));  // the full text of a cut cell
}

void TGrid::SetRowHeight(int height) {
  TGridView* view = G(this);
  if (!view) return;
  // One height for all rows: the header's default section size, which RowHeight reads back and
  // sizeHint multiplies.
  view->verticalHeader()->setDefaultSectionSize(height);
  view->updateGeometry();
}

int TGrid::RowHeight() const {
  const TGridView* view = G(this);
  return view ? view->verticalHeader()->defaultSectionSize() : 0;
}

void TGrid::SetEmptyText(const std::string& text) {
  TGridView* view = G(this);
  if (!view) return;
  view->EmptyText = detail::Q(text);
  // Repaints the viewport so the message appears or goes at once.
  view->viewport()->update();
}

void TGrid::Repaint() {
  // Every cell, not only those the viewport shows now.
  TGridView* view = G(this);
  if (!view) return;
  // At least 1 by 1 so a grid without columns still gets a valid pixmap: no columns give width 0,
  // widened to 1.
  const QSize size = view->sizeHint().expandedTo(QSize(1, 1));
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  // Cells are placed at row times height from the top and left to right by column widths, the same
  // sums sizeHint uses, so each one lands inside the pixmap; going through the item delegate runs
  // OnCustomDrawCell for every cell, and the pixmap is dropped afterwards.
  const int height = RowHeight();
  for (int row = 0; row < view->rowCount(); ++row) {
    int left = 0;
    for (int column = 0; column < view->columnCount(); ++column) {
      QStyleOptionViewItem option;
      view->InitOption(&option);
      option.rect = QRect(left, row * height, view->columnWidth(column), height);
      view->itemDelegate()->paint(&painter, option, view->model()->index(row, column));
      left += view->columnWidth(column);
    }
  }
}

// Static: it changes the colours for all grids, not only this one.
void TGrid::SetSkinPainter(const TSkinPainter& skin) {
  gSkin = skin;
}

}  // namespace ui
