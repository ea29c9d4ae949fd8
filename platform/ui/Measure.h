#pragma once

#include <string>

namespace ui {

// Text extent in pixels in the default font at the given point size.
struct TTextExtent {
  int Width = 0, Height = 0;
};
TTextExtent MeasureText(const std::string& text, int pointSize, bool bold = false);

}  // namespace ui
