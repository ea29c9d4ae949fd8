#include "platform/ui/Frame.h"

#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/Form.h"

namespace ui {

TFrame::TFrame(const std::string& name) : TControl(new QWidget(nullptr), name) {
  auto* layout = new QVBoxLayout(Widget());
  layout->setContentsMargins(0, 0, 0, 0);
}

TFrame::~TFrame() {
  // Later controls may refer to earlier ones (a layout holds its items'
  // controls): destroy them last made, first gone.
  while (!FControls.empty()) FControls.pop_back();
  if (FHostForm) FHostForm->FFrame = nullptr;
}

TControl* TFrame::FindControl(const std::string& name) const {
  for (const auto& control : FControls)
    if (control->Name() == name) return control.get();
  return nullptr;
}

}  // namespace ui
