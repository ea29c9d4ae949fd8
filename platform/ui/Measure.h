#pragma once

#include <string>

#include "platform/Export.h"

namespace ui {

// Text extent in pixels in the default font at the given point size.
struct ORDERDESK_API TTextExtent {
  int Width = 0, Height = 0;
};
ORDERDESK_API TTextExtent MeasureText(const std::string& text, int pointSize, bool bold = false);

}  // namespace ui
