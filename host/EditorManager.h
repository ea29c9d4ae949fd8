#pragma once

#include <string>

#include "host/Service.h"
#include "platform/Export.h"

namespace ui {
class TSpinEdit;
class TPopupEdit;
}  // namespace ui

// Binds editors to an instrument's rules: a price editor follows the
// symbol's price step and decimals, a quantity editor its lot size, an
// account editor offers the user's accounts and leaves the chosen account
// code in the editor's hint.
class ORDERDESK_API TEditorManager {
  ORDERDESK_HOST_SERVICE(TEditorManager)
 public:
  virtual void RegisterPriceEditor(ui::TSpinEdit* editor, const std::string& symbol) = 0;
  virtual void RegisterQuantityEditor(ui::TSpinEdit* editor, const std::string& symbol) = 0;
  virtual void RegisterAccountEditor(ui::TPopupEdit* editor, const std::string& filter,
                                     bool allowAll, bool showName) = 0;
  virtual void SetPriceSymbol(ui::TSpinEdit* editor, const std::string& symbol) = 0;
  virtual void SetQuantitySymbol(ui::TSpinEdit* editor, const std::string& symbol) = 0;
  virtual void RemovePriceEditor(ui::TSpinEdit* editor) = 0;
  virtual void RemoveQuantityEditor(ui::TSpinEdit* editor) = 0;
  virtual void RemoveAccountEditor(ui::TPopupEdit* editor) = 0;
};
