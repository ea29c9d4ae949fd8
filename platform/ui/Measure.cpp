/*
 * Measures a string's pixel width and line height in the application font, bold if asked. A point
 * size of zero or less keeps the font's own size.
 */
#include "platform/ui/Measure.h"

#include <QApplication>
#include <QFontMetrics>

namespace ui {

TTextExtent MeasureText(const std::string& text, int pointSize, bool bold) {
  QFont font = QApplication::font();
  if (pointSize > 0) font.setPointSize(pointSize);
  font.setBold(bold);
  const QFontMetrics metrics(font);
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

}  // namespace ui
