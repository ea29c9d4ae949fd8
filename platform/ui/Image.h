#pragma once

#include <string>

#include "platform/Export.h"
#include "platform/ui/Control.h"

namespace ui {

// A fixed picture: a named icon of the desktop's theme, or the style's own
// warning, information or question sign.
enum class TStockImage { None, Warning, Information, Question };

class ORDERDESK_API TImage : public TControl {
 public:
  TImage(QWidget* parent, const std::string& name);
  // A stock sign drawn at the given size in pixels (square).
  void SetStockImage(TStockImage image, int size = 32);
  TStockImage StockImage() const { return FStock; }

 private:
  TStockImage FStock = TStockImage::None;
};

}  // namespace ui
