#include "host/TextConversion.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "host/UserProfile.h"

namespace {

// iconv names of a code page, preferred first; none for an unknown page.
std::vector<const char*> CharsetNames(int codePage) {
  switch (codePage) {
    case CP_BIG5:
      return {"CP950", "BIG5"};
    case CP_GB18030:
      return {"GB18030"};
    default:
      return {};
  }
}

// The whole input converted, or false when any of it cannot be.
bool Convert(iconv_t cd, const std::string& input, std::string& output) {
  output.clear();
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  char buffer[512];
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
    output.append(buffer, sizeof buffer - outLeft);
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
  }
  // Flush any pending shift state.
  char* out = buffer;
  std::size_t outLeft = sizeof buffer;
  if (iconv(cd, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) return false;
  output.append(buffer, sizeof buffer - outLeft);
  return true;
}

std::string ConvertOrKeep(const std::string& input, int codePage, bool encode) {
  if (input.empty()) return input;
  for (const char* charset : CharsetNames(codePage)) {
    iconv_t cd = encode ? iconv_open(charset, "UTF-8") : iconv_open("UTF-8", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) continue;
    std::string output;
    const bool ok = Convert(cd, input, output);
    iconv_close(cd);
    if (ok) return output;
    // The text does not fit this page: it stays as it is.
    return input;
  }
  return input;
}

}  // namespace

std::string EncodeString(const std::string& text, int codePage) {
  return ConvertOrKeep(text, codePage, true);
}

std::string DecodeString(const std::string& bytes, int codePage) {
  return ConvertOrKeep(bytes, codePage, false);
}

std::string DecodeRequestText(const std::string& bytes) {
  TCustomUserAppProfile* profile = TCustomUserAppProfile::GetInstance();
  if (!profile) return bytes;
  return DecodeString(bytes, profile->UsesGBEncoding() ? CP_GB18030 : CP_BIG5);
}
