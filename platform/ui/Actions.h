#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/ui/Control.h"

namespace ui {

class TForm;

// An action with an optional key shortcut, active while its form has focus.
class ORDERDESK_API TAction {
 public:
  TAction(TForm* form, const std::string& name);
  ~TAction();
  const std::string& Name() const { return FName; }
  // Key text such as "Ctrl+Return"; empty: no shortcut.
  void SetShortcut(const std::string& keyText);
  std::string Shortcut() const;
  void Execute();
  TNotifyEvent OnExecute;

 private:
  std::string FName;
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

class ORDERDESK_API TActionList {
 public:
  explicit TActionList(TForm* form);
  TAction* Add(const std::string& name);
  const std::vector<std::unique_ptr<TAction>>& Actions() const { return FActions; }

 private:
  TForm* FForm;
  std::vector<std::unique_ptr<TAction>> FActions;
};

}  // namespace ui
