/*
 * Checks TIniFile, which loads INI text from a string or a file into named sections of (name,
 * value) lines. Section names and keys match without regard to case. Repeated keys keep every line
 * in file order, and ReadString returns the first match or the given fallback. A failed load
 * leaves no sections and puts a message naming the bad line in Error().
 */
#include "platform/Ini.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using TLines = std::vector<TIniFile::TLine>;

TEST(Ini, KeepsEveryLineInFileOrderWithDuplicates) {
  TIniFile ini;
  ASSERT_TRUE(
      ini.LoadFromString("; leading comment\n"
                         "[CustomKey]\n"
                         "Key=first\n"
                         "Key=second\n"
                         "[CustomField]\n"
                         "# another comment\n"
                         "F1 = Trader ID, x\n"
                         "\n"
                         "F2=\n"
                         "[customkey]\n"
                         "Key=third\n"))
      << ini.Error();
  // Each section is listed once, spelled as it was first written. The later "[customkey]" joins
  // "CustomKey" and does not add a section. Comment lines starting with ';' or '#' and blank lines
  // give no entries.
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"CustomKey", "CustomField"}));
  // A section written twice reads as one, its lines in file order.
  EXPECT_EQ(ini.SectionLines("CustomKey"),
            (TLines{{"Key", "first"}, {"Key", "second"}, {"Key", "third"}}));
  // Spaces around '=' are trimmed and the rest of the value is kept. "F2=" gives an empty value,
  // not a missing line.
  EXPECT_EQ(ini.SectionLines("CustomField"), (TLines{{"F1", "Trader ID, x"}, {"F2", ""}}));
  // Of the three "Key" lines the first wins, and the lower-case key still finds it.
  EXPECT_EQ(ini.ReadString("CustomKey", "key"), "first");
  EXPECT_EQ(ini.ReadString("CustomKey", "Missing", "fb"), "fb");
  EXPECT_EQ(ini.ReadString("Nowhere", "Key", "fb"), "fb");
  EXPECT_TRUE(ini.HasSection("CUSTOMFIELD"));
  EXPECT_FALSE(ini.HasSection("Other"));
  // An unknown section reads as empty; asking for it does not fail.
  EXPECT_TRUE(ini.SectionLines("Other").empty());
}

TEST(Ini, ValuesPassThroughUnchanged) {
  const std::string longChinese = [] {
    std::string s;
    for (int i = 0; i < 120; ++i) s += "委托";  // 720 bytes: lines have no length limit
    return s;
  }();
  TIniFile ini;
  // The bytes before the first bracket and the CR of each CRLF must stay out of the section name
  // and the values.
  ASSERT_TRUE(
      ini.LoadFromString("\xEF\xBB\xBF[RESOURCESTRING]\r\n"
                         "Res_A=Price ; Qty = %1s: done\r\n"
                         "  Res_B=indented, not a continuation\r\n"
                         "Res_C=" +
                         longChinese +
                         "\r\n"
                         "Res_D=a:b=c\r\n"))
      << ini.Error();
  // Only the first '=' splits a line, so "a:b=c" stays whole and "; Qty = " is kept as part of the
  // value, not read as a comment. Spaces before a key are dropped.
  EXPECT_EQ(ini.SectionLines("RESOURCESTRING"), (TLines{{"Res_A", "Price ; Qty = %1s: done"},
                                                        {"Res_B", "indented, not a continuation"},
                                                        {"Res_C", longChinese},
                                                        {"Res_D", "a:b=c"}}));
}

TEST(Ini, RefusesMalformedFilesNamingTheLine) {
  struct TCase {
    const char* Text;
    const char* Line;
  };
  const TCase cases[] = {
      {"[A]\nk=1\nno value here\n", "line 3"},
      {"[A]\nk=1\n[unclosed\nk=2\n", "line 3"},
  };
  for (const TCase& c : cases) {
    TIniFile ini;
    EXPECT_FALSE(ini.LoadFromString(c.Text)) << c.Text;
    EXPECT_NE(ini.Error().find(c.Line), std::string::npos) << ini.Error();
    // A refused file leaves nothing half loaded, even though earlier lines were valid.
    EXPECT_TRUE(ini.Sections().empty());
  }
}

TEST(Ini, LoadsFromFileAndReportsAMissingOne) {
  const std::string path = testing::TempDir() + "ini_test_custom.ini";
  {
    // The inner scope closes the stream, so the file is complete before it is loaded.
    std::ofstream out(path, std::ios::binary);
    out << "[CustomKey]\nKey=CUSTINFO\n";
  }
  TIniFile ini;
  ASSERT_TRUE(ini.LoadFromFile(path)) << ini.Error();
  EXPECT_EQ(ini.ReadString("CustomKey", "Key"), "CUSTINFO");
  std::remove(path.c_str());

  // The same object is reused, so this failed load must also clear what the first load read.
  EXPECT_FALSE(ini.LoadFromFile(path));
  EXPECT_FALSE(ini.Error().empty());
  EXPECT_TRUE(ini.Sections().empty());
}

}  // namespace
