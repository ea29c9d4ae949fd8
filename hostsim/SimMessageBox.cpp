/*
 * Records each message box as a MessageBox effect in the shared log instead of showing it.
 * ShowErrorCode resolves the code through the language manager, and AskConfirm takes its answers
 * from the queue in order.
 */
#include "hostsim/SimMessageBox.h"

#include "host/Language.h"

namespace hostsim {

void TSimMessageBox::Record(TBoxKind kind, const std::string& text, const std::string& code,
                            int answer) {
  TEffect effect;
  effect.Kind = TEffectKind::MessageBox;
  effect.Box = kind;
  effect.Text = text;
  effect.Key = code;
  effect.Answer = answer;
  FLog.Add(std::move(effect));
}

void TSimMessageBox::ShowErrorCode(const std::string& code) {
  TCustomLanguageManager* language = TCustomLanguageManager::GetInstance();
  // Without a language manager the code itself is the text; either way the code is kept in Key.
  Record(TBoxKind::ErrorCode, language ? language->GetText(Const_ErrorCodeTag, code) : code, code);
}

int TSimMessageBox::AskConfirm(const std::string& text) {
  int answer = ID_YES;
  if (!FAnswers.empty()) {
    answer = FAnswers.front();
    FAnswers.pop_front();
  }
  Record(TBoxKind::Confirm, text, {}, answer);
  return answer;
}

}  // namespace hostsim
