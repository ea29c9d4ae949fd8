/*
 * Owns the modeless change windows. Each open window sits in a map keyed by form identity, which
 * owns it, and in a map by order number, which only points to it. Detach moves a closing window
 * into a pending list, so its form and frame stay alive until the close finishes. ReleaseClosed
 * frees that list later, and FreeAll frees everything.
 */
#include "shell/ModelessWindows.h"

namespace {

void Free(TModelessWindows::TWindow& window) {
  // Frames go before the forms that host them.
  window.Frame.reset();
  window.Form.reset();
}

}  // namespace

// The destructor frees both the open windows and any closed ones that are still waiting.
TModelessWindows::~TModelessWindows() {
  FreeAll();
}

TModelessWindows::TWindow* TModelessWindows::Find(const std::string& orderNo) const {
  auto it = FByOrderNo.find(orderNo);
  return it == FByOrderNo.end() ? nullptr : it->second;
}

TModelessWindows::TWindow* TModelessWindows::FindByForm(const void* form) const {
  auto it = FWindows.find(form);
  return it == FWindows.end() ? nullptr : it->second.get();
}

TModelessWindows::TWindow& TModelessWindows::Add(const std::string& orderNo,
                                                 std::unique_ptr<TChangeOrderFrm> form,
                                                 std::unique_ptr<TChangeOrderFrame> frame) {
  auto window = std::make_unique<TWindow>();
  window->OrderNo = orderNo;
  window->Form = std::move(form);
  window->Frame = std::move(frame);
  TWindow& added = *window;
  FByOrderNo[orderNo] = &added;
  FWindows[added.Form.get()] = std::move(window);
  return added;
}

bool TModelessWindows::Detach(const void* form) {
  auto it = FWindows.find(form);
  if (it == FWindows.end()) return false;
  auto byNo = FByOrderNo.find(it->second->OrderNo);
  // The order-number entry is erased only when it still names this window, so a newer window for
  // the same number keeps its entry.
  if (byNo != FByOrderNo.end() && byNo->second == it->second.get()) FByOrderNo.erase(byNo);
  FClosed.push_back(std::move(it->second));
  FWindows.erase(it);
  return true;
}

void TModelessWindows::ReleaseClosed() {
  // The list is moved out before freeing, so any window detached while these are freed waits in
  // FClosed for the next call.
  auto closed = std::move(FClosed);
  FClosed.clear();
  for (auto& window : closed) Free(*window);
}

void TModelessWindows::FreeAll() {
  // Close handlers are unhooked before any form is freed.
  for (auto& [form, window] : FWindows)
    if (window->Form) window->Form->OnClose = nullptr;
  FByOrderNo.clear();
  auto open = std::move(FWindows);
  FWindows.clear();
  for (auto& [form, window] : open) Free(*window);
  ReleaseClosed();
}
