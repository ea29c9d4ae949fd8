#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Toolkit.h"

// The view's dialogs: each kind is one form hosting one frame, built on first
// use, reused, hidden between uses and freed (frame before form) when the view
// goes. The view keeps a list of its slots so that its language switch and its
// destruction never have to name a dialog.
class TDialogSlotBase;

class TDialogSlots {
 public:
  TDialogSlots() = default;
  TDialogSlots(const TDialogSlots&) = delete;
  TDialogSlots& operator=(const TDialogSlots&) = delete;
  ~TDialogSlots();

  void Add(TDialogSlotBase* slot);
  void Remove(TDialogSlotBase* slot);
  // Every built dialog in its new language.
  void SetLanguage(int language);
  // Frees every dialog, frames before forms, in the order the slots were
  // added; slots stay usable (a later use builds again).
  void ReleaseAll();

 private:
  std::vector<TDialogSlotBase*> FSlots;
};

class TDialogSlotBase {
 public:
  virtual ~TDialogSlotBase();
  TDialogSlotBase(const TDialogSlotBase&) = delete;
  TDialogSlotBase& operator=(const TDialogSlotBase&) = delete;

  virtual bool Built() const = 0;
  virtual void SetLanguage(int language) = 0;
  // Frees the frame, then the form.
  virtual void Release() = 0;
  virtual ui::TForm* FormIfBuilt() const = 0;

  // On screen now in a modal use: a further request for it must not refill
  // the dialog the user is looking at.
  bool Busy() const { return FBusy; }

 protected:
  explicit TDialogSlotBase(TDialogSlots* owner);

 private:
  friend class TModalUse;
  friend class TDialogSlots;
  TDialogSlots* FOwner = nullptr;
  bool FBusy = false;
};

// One modal use of a slot's form. While it lasts the slot is busy;
// afterwards, however the handler leaves, the form is hidden and its show
// handler removed (the next use installs its own).
class TModalUse {
 public:
  TModalUse(TDialogSlotBase& slot, ui::TForm& form);
  ~TModalUse() { Finish(); }
  TModalUse(const TModalUse&) = delete;
  TModalUse& operator=(const TModalUse&) = delete;

  // Shows the form modally; its modal result.
  int ShowModal() { return FForm.ShowModal(); }
  void Finish();
  // Runs when the use finishes (clears what the use set, e.g. a shortcut
  // target).
  void OnFinish(std::function<void()> done) { FDone = std::move(done); }

 private:
  TDialogSlotBase& FSlot;
  ui::TForm& FForm;
  std::function<void()> FDone;
  bool FFinished = false;
};

// A dialog slot: TFrameT is a frame with SetLanguage, GetClientWidth,
// GetClientHeight and SetDefaultFocus (every TDialogFrame has them); TFormT a
// form hosting it.
template <class TFrameT, class TFormT = ui::TForm>
class TDialogSlot : public TDialogSlotBase {
 public:
  using TFrameFactory = std::function<std::unique_ptr<TFrameT>()>;

  explicit TDialogSlot(TDialogSlots* owner, TFrameFactory make = {})
      : TDialogSlotBase(owner), FMake(std::move(make)) {}
  ~TDialogSlot() override { Release(); }

  bool Built() const override { return FForm != nullptr; }
  // The frame and its form, built on first use.
  TFrameT& Frame() {
    Build();
    return *FFrame;
  }
  TFormT& Form() {
    Build();
    return *FForm;
  }
  TFrameT* FrameIfBuilt() const { return FFrame.get(); }
  ui::TForm* FormIfBuilt() const override { return FForm.get(); }

  // Adopts a frame built elsewhere (the change-entry registry's); the form is
  // made for it now. A frame the slot held before is freed, then its form.
  void Adopt(std::unique_ptr<TFrameT> frame) {
    Release();
    FFrame = std::move(frame);
    MakeForm();
  }
  // Called once after the form is made, to set it up as its kind needs
  // (border, shortcuts).
  std::function<void(TFormT&, TFrameT&)> OnFormCreated;

  void SetLanguage(int language) override {
    if (FFrame) FFrame->SetLanguage(language);
  }
  void Release() override {
    FFrame.reset();
    FForm.reset();
  }

  // Fits the form to the frame's current size.
  void FitForm() {
    FForm->SetClientWidth(FFrame->GetClientWidth());
    FForm->SetClientHeight(FFrame->GetClientHeight());
  }

 private:
  void Build() {
    if (FForm) return;
    FFrame = FMake ? FMake() : std::make_unique<TFrameT>();
    MakeForm();
  }
  void MakeForm() {
    FForm = std::make_unique<TFormT>();
    FForm->SetFixedBorder(true);
    FForm->CenterOnScreen();
    FForm->SetFrame(FFrame.get());
    if (OnFormCreated) OnFormCreated(*FForm, *FFrame);
    FitForm();
  }

  TFrameFactory FMake;
  std::unique_ptr<TFormT> FForm;
  std::unique_ptr<TFrameT> FFrame;
};

// The modal pattern of the handlers: refuses (mrNone) while the slot's dialog
// is on screen; otherwise captions the form, lets `fill` put the request into
// the frame, fits the form to the frame, puts the default focus when it
// shows, runs it modally and hides it again. The modal result.
template <class TFrameT, class TFormT, class TFill>
int RunModal(TDialogSlot<TFrameT, TFormT>& slot, const std::string& caption, TFill&& fill) {
  if (slot.Busy()) return ui::mrNone;
  TFormT& form = slot.Form();
  TFrameT& frame = slot.Frame();
  TModalUse use(slot, form);
  form.SetCaption(caption);
  frame.SetModelessHost(false);
  fill(frame);
  slot.FitForm();
  form.OnShow = [&frame] { frame.SetDefaultFocus(); };
  return use.ShowModal();
}
template <class TFrameT, class TFormT>
int RunModal(TDialogSlot<TFrameT, TFormT>& slot, const std::string& caption) {
  return RunModal(slot, caption, [](TFrameT&) {});
}
