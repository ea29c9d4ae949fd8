#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "hostsim/EffectLog.h"

namespace ui {
class TForm;
}

namespace replay {

// The transcript on stdout: plain lines, stable from run to run, so that a
// scenario's transcript can be kept and compared.
class TTranscript {
 public:
  TTranscript(std::ostream& out, const hostsim::TEffectLog& log) : FOut(out), FLog(log) {}

  void Line(const std::string& text);
  // Effects the host recorded since the last call, in order.
  void FlushEffects();
  // A dialog as the user sees it now: caption, then every visible layout
  // item with its caption, value and state.
  void Dialog(const ui::TForm& form, const std::string& how);

 private:
  void Effect(const hostsim::TEffect& effect);

  std::ostream& FOut;
  const hostsim::TEffectLog& FLog;
  std::size_t FPrinted = 0;
};

}  // namespace replay
