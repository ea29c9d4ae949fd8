#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/AttrData.h"

// Fields of a "GetRejectReason" row.
namespace ReasonField {
inline constexpr int Kind = 230;
inline constexpr int Chinese = 240;
inline constexpr int English = 250;
}  // namespace ReasonField

// Reason kinds ("AR" approving, "RR" rejecting, "PAR" submitting for
// approval) and languages ("E", "C") the store is keyed by.
namespace ReasonKey {
inline constexpr const char* Approve = "AR";
inline constexpr const char* Reject = "RR";
inline constexpr const char* SubmitApprove = "PAR";
inline constexpr const char* English = "E";
inline constexpr const char* Chinese = "C";
}  // namespace ReasonKey

// The reasons the server lists, by kind and language, each list in the order
// its rows came.
class TReasonStore {
 public:
  // The kind key of the query's kind value: "PEND_APPROVAL" and "APPROVAL"
  // have their own; every other value, an empty one too, is a rejection.
  static std::string KindKey(const std::string& queryKind);

  // One query row: kind, Chinese and English text, each trimmed; a text is
  // decoded from the code page and added unless blank.
  void AddRow(const TCustomAttrData& row, int codePage);

  // The reasons of a kind in a language; null when there are none.
  const std::vector<std::string>* Find(const std::string& kind, const std::string& language) const;

 private:
  std::map<std::string, std::map<std::string, std::vector<std::string>>> FReasons;
};
