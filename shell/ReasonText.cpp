#include "shell/ReasonText.h"

#include "host/TextConversion.h"
#include "host/UserProfile.h"
#include "platform/Text.h"

namespace {

constexpr char kSeparator = ';';

bool IsAscii(const std::string& s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// The host converts into the page at all: a character both pages have
// ("中") comes out changed.
bool CanConvert(int codePage) {
  const std::string probe = "\xE4\xB8\xAD";
  return EncodeString(probe, codePage) != probe;
}

// The text in the code page, or false when any character is not in it. The
// host hands back the input itself when it cannot convert, and may put a
// stand-in for a character it lacks: both show when the bytes do not decode
// back to the text.
bool EncodeFaithfully(const std::string& text, int codePage, std::string& encoded) {
  encoded = EncodeString(text, codePage);
  if (IsAscii(text)) return encoded == text;
  if (!CanConvert(codePage)) {
    encoded = text;
    return true;
  }
  return encoded != text && DecodeString(encoded, codePage) == text;
}

}  // namespace

int ReasonCodePage() {
  TCustomUserAppProfile* profile = TCustomUserAppProfile::GetInstance();
  return profile && profile->UsesGBEncoding() ? CP_GB18030 : CP_BIG5;
}

TRequestReason ToRequestReason(const std::string& typed, int codePage) {
  if (text::Trim(typed).empty()) return {};
  if (typed.find(kSeparator) != std::string::npos) return {{}, TReasonFault::Separator};
  std::string encoded;
  if (!EncodeFaithfully(typed, codePage, encoded)) return {{}, TReasonFault::NotInCodePage};
  return {DecodeRequestText(encoded), TReasonFault::None};
}

std::string ReasonFaultKey(TReasonFault fault) {
  switch (fault) {
    case TReasonFault::NotInCodePage:
      return "Res_ReasonNotInCodePage";
    case TReasonFault::Separator:
      return "Res_ReasonHasSeparator";
    case TReasonFault::None:
      break;
  }
  return {};
}

std::string JoinApprovalMessage(const std::string& message, const std::string& reason) {
  if (reason.empty()) return message;
  return message.empty() ? reason : message + kSeparator + reason;
}

std::string JoinRejectText(const std::string& errorText, const std::string& reason) {
  if (reason.empty()) return errorText;
  if (errorText.empty() || errorText.back() == kSeparator) return errorText + reason;
  return errorText + kSeparator + reason;
}
