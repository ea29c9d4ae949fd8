#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "hostsim/EffectLog.h"

class TCustomOrder;

namespace ui {
class TControl;
class TForm;
}  // namespace ui

namespace replay {

// The transcript on stdout: plain lines, stable from run to run, so that a
// scenario's transcript can be kept and compared.
class TTranscript {
 public:
  TTranscript(std::ostream& out, const hostsim::TEffectLog& log) : FOut(out), FLog(log) {}

  // Observations a scenario asks for: each adds lines to every dialog or
  // step, so they are off unless asked for.
  struct TObserve {
    bool HostCalls = false;  // calls into the host: listeners, editors, AddView, scaling
    bool Focus = false;      // the focused control in each dialog shown and after each step
    bool Windows = false;    // each dialog's form number (the same form shown again or a new one)
  };
  void SetObserve(const TObserve& observe) { FObserve = observe; }
  const TObserve& Observe() const { return FObserve; }

  void Line(const std::string& text);
  // Effects the host recorded since the last call, in order.
  void FlushEffects();
  // A dialog as the user sees it now: caption, then every visible layout
  // item with its caption, value and state.
  // `form` names the form ("form #2") when windows are observed.
  void Dialog(const ui::TForm& form, const std::string& how, const std::string& formNo = {});
  // One control in detail: kind, item and group, states, hint, font, and an
  // editor's bounds, step and display format.
  void Inspect(const ui::TForm& form, const ui::TControl& control);
  // An order as its holder has it now, under a heading line.
  void Order(const std::string& heading, const TCustomOrder& order);

 private:
  void Effect(const hostsim::TEffect& effect);

  std::ostream& FOut;
  const hostsim::TEffectLog& FLog;
  std::size_t FPrinted = 0;
  TObserve FObserve;
  // Running numbers, so that a reader can tell one order action from two.
  int FActions = 0;
  int FBroadcasts = 0;
};

}  // namespace replay
