/*
 * Shows a stock message-box sign in a centred, fixed-size label. SetStockImage records the choice
 * and sets the label's pixmap from the widget's style, drawn square at the given size.
 */
#include "platform/ui/Image.h"

#include <QIcon>
#include <QLabel>
#include <QStyle>

namespace ui {

TImage::TImage(QWidget* parent, const std::string& name) : TControl(new QLabel(parent), name) {
  auto* label = static_cast<QLabel*>(Widget());
  label->setAlignment(Qt::AlignCenter);
  // A picture keeps its own size: the texts beside it take the room.
  label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TImage::SetStockImage(TStockImage image, int size) {
  FStock = image;
  auto* label = static_cast<QLabel*>(Widget());
  // Warning is the default, so its case only breaks.
  QStyle::StandardPixmap which = QStyle::SP_MessageBoxWarning;
  switch (image) {
    case TStockImage::None:
      // None clears the picture and returns before any style lookup.
      label->setPixmap(QPixmap());
      return;
    case TStockImage::Warning:
      break;
    case TStockImage::Information:
      which = QStyle::SP_MessageBoxInformation;
      break;
    case TStockImage::Question:
      which = QStyle::SP_MessageBoxQuestion;
      break;
  }
  label->setPixmap(label->style()->standardIcon(which).pixmap(size, size));
}

}  // namespace ui
