#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/ui/Control.h"

namespace ui {

class TFrame;

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;

enum class TCloseAction { None, Hide, Free };

// A dialog form. Show() opens it modeless, ShowModal() runs the installed
// modal driver and returns the modal result; setting the modal result of a
// modal form ends its modal loop, and the form is hidden when ShowModal
// returns. The close box and Close() take the same path: OnClose chooses
// the close action (Hide by default); with Free the form is hidden and
// handed to OnFreeRequest, whose owner destroys it. Destroying it there is
// safe: OnFreeRequest is the last thing Close() does (for a modal form, the
// last thing ShowModal does), and a control destroyed while one of its own
// handlers runs has its widget deleted later by the event loop.
class ORDERDESK_API TForm : public TControl {
 public:
  explicit TForm(const std::string& name = "Form");
  ~TForm() override;

  // The form's identity, stable while it lives.
  std::int64_t Identity() const;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  void SetStayOnTop(bool on);
  bool StayOnTop() const;
  void SetFixedBorder(bool on);
  void CenterOnScreen();

  // Places the frame into the form; the frame fills it. The form does not own
  // the frame.
  void SetFrame(TFrame* frame);
  TFrame* Frame() const { return FFrame; }

  int ModalResult() const;
  void SetModalResult(int result);  // ends a modal loop when non-zero
  bool IsModal() const;
  bool IsShowing() const;

  void Show();  // modeless
  int ShowModal();
  void Hide();
  // Runs OnClose; then hides the form or, with TCloseAction::Free, hands it
  // to OnFreeRequest (the owner frees it). A modal form closes by ending its
  // loop with mrCancel (unless a result is set already); ShowModal runs
  // OnClose once the loop is over.
  void Close();
  void BringToFront();
  // Fonts and sizes scaled by ppi / the current ppi.
  void ScaleForPPI(int ppi);
  // Told of every ScaleForPPI call (the form, the ppi asked for and the ppi
  // before), so that a host can see how its forms are scaled. Process-wide;
  // empty: nobody is told.
  using TScaleObserver = std::function<void(const TForm& form, int ppi, int fromPPI)>;
  static void SetScaleObserver(TScaleObserver observer);
  int CurrentPPI() const;

  // The control that has the keyboard focus inside the form, or null.
  TControl* FocusedControl() const;

  TNotifyEvent OnShow;
  std::function<void(TCloseAction& action)> OnClose;
  // Called after OnClose chose Free: the owner must destroy the form.
  std::function<void(TForm* form)> OnFreeRequest;

  // The modal driver ShowModal runs (it need not hide the form): the desktop runs Qt's modal loop,
  // tests and the replay tool run their scripted user. Process-wide.
  using TModalDriver = std::function<int(TForm& form)>;
  static void SetModalDriver(TModalDriver driver);  // empty: Qt's modal loop
  // Forms showing now, most recent last (modal stack and modeless forms).
  static std::vector<TForm*> OpenForms();
  static TForm* ActiveForm();

 private:
  friend class TFrame;
  friend class TFormDialog;
  struct Impl;
  std::unique_ptr<Impl> FImpl;
  TFrame* FFrame = nullptr;
};

}  // namespace ui
