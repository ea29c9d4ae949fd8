#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "confirm/ChangeOrderFrame.h"
#include "shell/ChangeOrderFrm.h"

// The modeless change windows, one per order number: each window record owns
// its form and the frame the form hosts. A window that closes is taken out at
// once (a new request for its order opens a new window) and freed when its
// close has run.
class TModelessWindows {
 public:
  struct TWindow {
    std::string OrderNo;
    std::unique_ptr<TChangeOrderFrm> Form;
    std::unique_ptr<TChangeOrderFrame> Frame;
  };

  TModelessWindows() = default;
  TModelessWindows(const TModelessWindows&) = delete;
  TModelessWindows& operator=(const TModelessWindows&) = delete;
  ~TModelessWindows();

  std::size_t Count() const { return FWindows.size(); }
  // The open window of the order, or null.
  TWindow* Find(const std::string& orderNo) const;
  // The open window whose form is `form`, or null.
  TWindow* FindByForm(const void* form) const;
  TWindow& Add(const std::string& orderNo, std::unique_ptr<TChangeOrderFrm> form,
               std::unique_ptr<TChangeOrderFrame> frame);
  // Takes the window of `form` out of the open ones; it stays alive until
  // ReleaseClosed. False when the form is not an open window.
  bool Detach(const void* form);
  // Frees the windows taken out, each frame before its form.
  void ReleaseClosed();
  // Frees every window without running close handlers (the view is going).
  void FreeAll();

  template <class F>
  void ForEach(F each) const {
    for (const auto& [identity, window] : FWindows) each(*window);
  }

 private:
  // By form identity; order numbers are looked up through FByOrderNo.
  std::map<const void*, std::unique_ptr<TWindow>> FWindows;
  std::map<std::string, TWindow*> FByOrderNo;
  std::vector<std::unique_ptr<TWindow>> FClosed;
};
