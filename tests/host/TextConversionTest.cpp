/*
 * Tests the code page helpers. EncodeString and DecodeString must round-trip Chinese text through
 * Big5 and GB18030. They must also hand back their input untouched when a page or a character
 * cannot be converted. DecodeRequestText must pick its page from the current user's GB setting on
 * the installed host.
 */
#include <gtest/gtest.h>

#include "host/TextConversion.h"
#include "hostsim/Host.h"

namespace {

const std::string kChinese = "中文拒絕原因";

struct CodePageCase {
  int CodePage;
  std::string FirstTwoCharacters;  // "中文" in the code page
};

void PrintTo(const CodePageCase& page, std::ostream* os) {
  *os << "code page " << page.CodePage;
}

class CodePageRoundTrip : public ::testing::TestWithParam<CodePageCase> {};

// The first four encoded bytes must match the page's expected bytes, and plain ASCII must pass
// through each page unchanged.
TEST_P(CodePageRoundTrip, EncodesIntoThePageAndBack) {
  const std::string bytes = EncodeString(kChinese, GetParam().CodePage);
  EXPECT_EQ(bytes.substr(0, 4), GetParam().FirstTwoCharacters);
  EXPECT_EQ(DecodeString(bytes, GetParam().CodePage), kChinese);
  EXPECT_EQ(EncodeString("ABC 123", GetParam().CodePage), "ABC 123");
}

INSTANTIATE_TEST_SUITE_P(Pages, CodePageRoundTrip,
                         ::testing::Values(CodePageCase{CP_BIG5, "\xA4\xA4\xA4\xE5"},
                                           CodePageCase{CP_GB18030, "\xD6\xD0\xCE\xC4"}));

TEST(TextConversion, LeavesTextUnchangedWhenItCannotConvert) {
  EXPECT_EQ(EncodeString(kChinese, 12345), kChinese);                          // unknown page
  EXPECT_EQ(EncodeString("A\xF0\x9F\x98\x80", CP_BIG5), "A\xF0\x9F\x98\x80");  // not in Big5
  EXPECT_EQ(DecodeString("\xFF\xFF\xFF", CP_BIG5), "\xFF\xFF\xFF");            // not Big5 bytes
}

TEST(TextConversion, RequestTextsDecodeInTheUsersPage) {
  const std::string gb = EncodeString(kChinese, CP_GB18030);
  EXPECT_EQ(DecodeRequestText(gb), gb);  // no host: unchanged

  // Constructing the host installs it, so from here DecodeRequestText reads the user's GB flag:
  // true decodes as GB18030, false as Big5.
  hostsim::THost host;
  host.Users.SetGBEncoding(true);
  EXPECT_EQ(DecodeRequestText(gb), kChinese);
  host.Users.SetGBEncoding(false);
  EXPECT_EQ(DecodeRequestText(EncodeString(kChinese, CP_BIG5)), kChinese);
}

}  // namespace
