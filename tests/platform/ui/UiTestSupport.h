#pragma once

#include <functional>

#include "platform/ui/Robot.h"
#include "platform/ui/Toolkit.h"

namespace uitest {

// A form with a frame, as the dialogs are built.
struct TDialog {
  ui::TForm Form{"TestForm"};
  ui::TFrame Frame{"TestFrame"};
  TDialog() { Form.SetFrame(&Frame); }
};

// Installs a scripted user for ShowModal while it lives: the script acts on
// the form, ShowModal returns the modal result the script left.
class TScriptedModal {
 public:
  explicit TScriptedModal(std::function<void(ui::TForm&)> script) {
    ui::TForm::SetModalDriver([script](ui::TForm& form) {
      script(form);
      return form.ModalResult();
    });
  }
  ~TScriptedModal() { ui::TForm::SetModalDriver({}); }
};

}  // namespace uitest
