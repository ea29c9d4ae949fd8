#pragma once

#include <string>

// The code page of the user's reasons: GB (54936) for a user with GB
// encoding, Big5 (950) otherwise.
int ReasonCodePage();

// Why a reason cannot go out.
enum class TReasonFault {
  None,
  NotInCodePage,  // a character the user's code page has not
  Separator,      // a ";", which would read back as two reasons
};

// A reason as a request carries it: the text put into the code page and
// back through the host's request-text decoding. Refused (Fault set, Text
// empty) rather than sent with a character dropped or replaced, or with the
// separator inside. A blank reason is no reason (empty, no fault). Where the
// host has no conversion for the code page, the text passes unchanged.
struct TRequestReason {
  std::string Text;
  TReasonFault Fault = TReasonFault::None;
};
TRequestReason ToRequestReason(const std::string& typed, int codePage);

// The resource key of the message telling the user why a reason was
// refused; empty for no fault.
std::string ReasonFaultKey(TReasonFault fault);

// The approval message with the reason after a ";" (the reason alone when
// there was no message); unchanged for an empty reason.
std::string JoinApprovalMessage(const std::string& message, const std::string& reason);
// The error text with the reason appended, after a ";" unless the text is
// empty or ends with one already; unchanged for an empty reason.
std::string JoinRejectText(const std::string& errorText, const std::string& reason);
