#pragma once

#include <string>

#include "platform/Export.h"

// Code pages the host converts to and from.
inline constexpr int CP_BIG5 = 950;
inline constexpr int CP_GB18030 = 54936;

// Text (UTF-8) into its bytes in the code page; unchanged when the conversion
// is not available.
ORDERDESK_API std::string EncodeString(const std::string& text, int codePage);
// Bytes in the code page back into text (UTF-8); unchanged when not available.
ORDERDESK_API std::string DecodeString(const std::string& bytes, int codePage);
// The host's decoding of request texts: bytes in the user's code page (GB for
// users with GB encoding, Big5 otherwise) into the text a request carries.
ORDERDESK_API std::string DecodeRequestText(const std::string& bytes);
