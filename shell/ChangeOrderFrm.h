#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/Shortcut.h"
#include "platform/ui/Toolkit.h"

class TChangeOrderFrame;

// Runs a view shortcut on behalf of a form: (sender form, action id) -> done.
using TExecuteViewShortcutAction = std::function<bool(void* sender, int action)>;

// The view id under which the module's view and its shortcuts are known.
inline constexpr int ChangeOrderViewID = 1201;

// Scale steps a change form snaps to.
inline constexpr int ScaleStep100 = 100;

// The form that hosts a change-order frame and carries the submit-change
// shortcut. It knows the frame it hosts, so that the shortcut pressed in it
// acts on that frame and no other.
class TChangeOrderFrm : public ui::TForm {
 public:
  TChangeOrderFrm();
  ~TChangeOrderFrm() override;

  void FormCreate();
  void ConfigUpdate(void* sender, void* data);
  void SubmitActionExecute(void* sender);
  void UpdateShortcutAction();

  // Places the frame into the form (the form does not own it).
  void SetChangeFrame(TChangeOrderFrame* frame);
  // The change frame the form hosts; null once that frame is gone.
  TChangeOrderFrame* ChangeFrame() const;

  void SetOnExecuteViewShortcut(TExecuteViewShortcutAction handler) {
    FOnExecuteViewShortcut = std::move(handler);
  }
  ui::TAction* SubmitAction() const { return FSubmitAction; }
  int CurrentScale() const { return FCurrentScale; }

 private:
  void ScaleTo(int step);

  std::unique_ptr<ui::TActionList> ShortcutActionList;
  ui::TAction* FSubmitAction = nullptr;
  std::unique_ptr<std::vector<TCustomViewShortcut>> FShortcutList;
  TExecuteViewShortcutAction FOnExecuteViewShortcut;
  int FCurrentScale = ScaleStep100;
};
