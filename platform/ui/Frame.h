#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/ui/Control.h"

namespace ui {

class TForm;

// A frame: the body of a dialog, placed into a form. It owns the controls it
// creates; Make<T> creates one as a child of the frame (or of another parent
// widget of the frame).
class ORDERDESK_API TFrame : public TControl {
 public:
  explicit TFrame(const std::string& name);
  ~TFrame() override;

  template <class T, class... Args>
  T* Make(const std::string& name, Args&&... args) {
    auto control = std::make_unique<T>(Widget(), name, std::forward<Args>(args)...);
    T* raw = control.get();
    FControls.push_back(std::move(control));
    return raw;
  }
  TControl* FindControl(const std::string& name) const;
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return FControls; }

  // The form hosting the frame, or null.
  TForm* HostForm() const { return FHostForm; }

 private:
  friend class TForm;
  std::vector<std::unique_ptr<TControl>> FControls;
  TForm* FHostForm = nullptr;
  // The pixel density the frame's own fonts and fixed sizes are scaled to.
  int FPPI = 96;
};

}  // namespace ui
