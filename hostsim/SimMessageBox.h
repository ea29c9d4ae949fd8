#pragma once

#include <deque>

#include "host/MessageBox.h"
#include "hostsim/EffectLog.h"

namespace hostsim {

// Message boxes that never block: each is recorded and returns at once;
// AskConfirm answers from a script (Yes when nothing is queued).
class TSimMessageBox : public TCustomMessageBoxCtrl {
 public:
  explicit TSimMessageBox(TEffectLog& log) : FLog(log) {}

  // The next AskConfirm answers this (ID_YES = 6, anything else is No).
  void QueueConfirmAnswer(int answer) { FAnswers.push_back(answer); }
  std::size_t PendingAnswers() const { return FAnswers.size(); }

  void ShowMessage(const std::string& text) override { Record(TBoxKind::Message, text); }
  void ShowInfoMessage(const std::string& text) override { Record(TBoxKind::Info, text); }
  void ShowText(const std::string& text) override { Record(TBoxKind::Text, text); }
  // Shows the text registered for the code in the error-code section.
  void ShowErrorCode(const std::string& code) override;
  int AskConfirm(const std::string& text) override;

 private:
  void Record(TBoxKind kind, const std::string& text, const std::string& code = {}, int answer = 0);

  TEffectLog& FLog;
  std::deque<int> FAnswers;
};

}  // namespace hostsim
