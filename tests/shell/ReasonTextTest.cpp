/*
 * Tests how order reasons are filed, encoded and joined. TReasonStore files reason rows by kind
 * and language, decoding Chinese text from the user's code page. ToRequestReason accepts a typed
 * reason only if it fits that page and has no separator. JoinApprovalMessage and JoinRejectText
 * join an order's text with a reason. Row and Texts build inputs for these tests and read their
 * results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/TextConversion.h"
#include "shell/ReasonStore.h"
#include "shell/ReasonText.h"
#include "support/HostFixture.h"

namespace {

// "同意" (in both pages), "這" (traditional, in both), "这" (simplified, not
// in Big5).
const std::string kAgree = "\xE5\x90\x8C\xE6\x84\x8F";
const std::string kTraditional = "\xE9\x80\x99";
const std::string kSimplified = "\xE8\xBF\x99";

class ReasonTextTest : public HostFixture {
 protected:
  static TCustomAttrData Row(const std::string& kind, const std::string& chinese,
                             const std::string& english) {
    TCustomAttrData row;
    row.SetRecordField(ReasonField::Kind, kind);
    row.SetRecordField(ReasonField::Chinese, chinese);
    row.SetRecordField(ReasonField::English, english);
    return row;
  }
  // A missing bucket (Find returns null) reads as an empty vector, so results compare directly
  // with EXPECT_EQ.
  static std::vector<std::string> Texts(const TReasonStore& store, const char* kind,
                                        const char* language) {
    const auto* texts = store.Find(kind, language);
    return texts ? *texts : std::vector<std::string>{};
  }
};

TEST_F(ReasonTextTest, RowsFileByKindAndLanguageInArrivalOrder) {
  TReasonStore store;
  store.AddRow(Row("APPROVAL", "", "Checked"), CP_BIG5);
  store.AddRow(Row(" PEND_APPROVAL ", "  ", "Large order"), CP_BIG5);
  store.AddRow(Row("REJECT", "", "Over limit"), CP_BIG5);
  store.AddRow(Row("", "", " No stock "), CP_BIG5);
  store.AddRow(Row("APPROVAL", "", "Known client"), CP_BIG5);
  store.AddRow(TCustomAttrData{}, CP_BIG5);  // every field missing

  EXPECT_EQ(Texts(store, ReasonKey::Approve, ReasonKey::English),
            (std::vector<std::string>{"Checked", "Known client"}));
  // Empty Chinese texts leave no Chinese bucket at all, so Find returns null rather than an empty
  // list.
  EXPECT_EQ(store.Find(ReasonKey::Approve, ReasonKey::Chinese), nullptr);
  EXPECT_EQ(Texts(store, ReasonKey::SubmitApprove, ReasonKey::English),
            std::vector<std::string>{"Large order"});
  EXPECT_EQ(store.Find(ReasonKey::SubmitApprove, ReasonKey::Chinese), nullptr);
  // Any other kind value, an empty one too, is a rejection reason.
  EXPECT_EQ(Texts(store, ReasonKey::Reject, ReasonKey::English),
            (std::vector<std::string>{"Over limit", "No stock"}));
  // A kind key that no row was filed under finds nothing.
  EXPECT_EQ(store.Find("XX", ReasonKey::English), nullptr);
}

TEST_F(ReasonTextTest, RowTextsAreDecodedFromTheUsersCodePage) {
  for (int page : {CP_BIG5, CP_GB18030}) {
    TReasonStore store;
    // The text goes in encoded in the given page, and AddRow must decode it with that same page
    // back to kAgree.
    store.AddRow(Row("APPROVAL", EncodeString(kAgree, page), "OK"), page);
    EXPECT_EQ(Texts(store, ReasonKey::Approve, ReasonKey::Chinese),
              std::vector<std::string>{kAgree})
        << page;
  }
}

// Each case gives the typed text, the user's page, the expected fault and the text sent. A refused
// reason sends empty text, and whitespace-only input trims to an empty reason with no fault.
TEST_F(ReasonTextTest, RequestReasonGoesOutFaithfullyOrIsRefused) {
  struct Case {
    std::string typed;
    int page;
    TReasonFault fault;
    std::string sent;
  } cases[] = {
      {"Client called", CP_BIG5, TReasonFault::None, "Client called"},
      {kAgree + kTraditional, CP_BIG5, TReasonFault::None, kAgree + kTraditional},
      {kSimplified, CP_GB18030, TReasonFault::None, kSimplified},
      // Big5 has no simplified characters: never sent with a stand-in.
      {"ok " + kSimplified, CP_BIG5, TReasonFault::NotInCodePage, ""},
      {"\xF0\x9F\x98\x80", CP_BIG5, TReasonFault::NotInCodePage, ""},
      {"bad \xFF bytes", CP_GB18030, TReasonFault::NotInCodePage, ""},
      // The separator would make two reasons of one.
      {"late;wrong price", CP_BIG5, TReasonFault::Separator, ""},
      {"", CP_BIG5, TReasonFault::None, ""},
      {"   ", CP_GB18030, TReasonFault::None, ""},
  };
  for (const auto& c : cases) {
    // The user's GB setting picks the page, and the ASSERT confirms ReasonCodePage follows it
    // before converting.
    host.Users.SetGBEncoding(c.page == CP_GB18030);
    ASSERT_EQ(ReasonCodePage(), c.page);
    const TRequestReason reason = ToRequestReason(c.typed, c.page);
    EXPECT_EQ(reason.Fault, c.fault) << c.typed;
    EXPECT_EQ(reason.Text, c.sent) << c.typed;
  }
  EXPECT_FALSE(Res(ReasonFaultKey(TReasonFault::NotInCodePage)).empty());
  // The separator fault must have real resource text, not the key name echoed back.
  EXPECT_NE(Res(ReasonFaultKey(TReasonFault::Separator)), "Res_ReasonHasSeparator");
}

// The message keeps a trailing separator and adds another ("X;" + "Y" gives "X;;Y"). The error
// text keeps only one ("X;Y"). An empty side adds no separator.
TEST_F(ReasonTextTest, ReasonsJoinTheOrderTextsWithOneSeparator) {
  struct Case {
    std::string before, reason, message, errorText;
  } cases[] = {
      {"A", "B", "A;B", "A;B"}, {"X;", "Y", "X;;Y", "X;Y"}, {"", "B", "B", "B"},
      {"A", "", "A", "A"},      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoinApprovalMessage(c.before, c.reason), c.message) << c.before << "+" << c.reason;
    EXPECT_EQ(JoinRejectText(c.before, c.reason), c.errorText) << c.before << "+" << c.reason;
  }
}

}  // namespace
