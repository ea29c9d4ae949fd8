/*
 * Sorts the server's reason rows by kind key and language and returns the list for a given pair.
 * KindKey maps a row's query kind to its key. The row's English and Chinese texts are trimmed, and
 * each one that is not blank is decoded from the code page and appended, so each list keeps row
 * order and keeps duplicates.
 */
#include "shell/ReasonStore.h"

#include "host/TextConversion.h"
#include "platform/Text.h"

std::string TReasonStore::KindKey(const std::string& queryKind) {
  if (queryKind == "PEND_APPROVAL") return ReasonKey::SubmitApprove;
  if (queryKind == "APPROVAL") return ReasonKey::Approve;
  return ReasonKey::Reject;
}

void TReasonStore::AddRow(const TCustomAttrData& row, int codePage) {
  const std::string kind = text::Trim(row.GetRecordField(ReasonField::Kind));
  const std::string chinese = text::Trim(row.GetRecordField(ReasonField::Chinese));
  const std::string english = text::Trim(row.GetRecordField(ReasonField::English));
  // operator[] creates the kind even when both texts are blank; Find then finds no language for it
  // and returns null.
  auto& byLanguage = FReasons[KindKey(kind)];
  if (!english.empty()) byLanguage[ReasonKey::English].push_back(DecodeString(english, codePage));
  if (!chinese.empty()) byLanguage[ReasonKey::Chinese].push_back(DecodeString(chinese, codePage));
}

const std::vector<std::string>* TReasonStore::Find(const std::string& kind,
                                                   const std::string& language) const {
  auto byKind = FReasons.find(kind);
  if (byKind == FReasons.end()) return nullptr;
  auto texts = byKind->second.find(language);
  return texts == byKind->second.end() ? nullptr : &texts->second;
}
