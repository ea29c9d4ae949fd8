/*
 * Checks the language files shipped with the module, en.ini and zh.ini, in the folder given at
 * build time as ORDERDESK_LANG_DIR. The fixture loads both before each test and stops the test if
 * either fails. The tests then compare their sections and key order, refuse empty or repeated
 * values, check every key named in keys.txt and the placeholders some texts must keep, and look up
 * a few sections and ids by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "platform/Ini.h"

// The bundled English and Chinese texts: both files must offer the same keys,
// every key the module looks up (keys.txt) and the placeholders the dialogs
// fill in.
namespace {

const std::string kLangDir = ORDERDESK_LANG_DIR;

class LangFiles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FEnglish.LoadFromFile(kLangDir + "/en.ini")) << FEnglish.Error();
    ASSERT_TRUE(FChinese.LoadFromFile(kLangDir + "/zh.ini")) << FChinese.Error();
  }
  TIniFile FEnglish, FChinese;
};

// Returns the key names of one section in file order with repeats kept, so both order and
// duplicates can be compared.
std::vector<std::string> Keys(const TIniFile& ini, const std::string& section) {
  std::vector<std::string> keys;
  for (const auto& [name, value] : ini.SectionLines(section)) keys.push_back(name);
  return keys;
}

TEST_F(LangFiles, BothLanguagesHaveTheSameNonEmptyKeys) {
  // The vectors are compared in order, so both files must also list their sections in the same
  // order.
  ASSERT_EQ(FEnglish.Sections(), FChinese.Sections());
  for (const std::string& section : FEnglish.Sections()) {
    // Same order too: a market's charges are listed in file order.
    EXPECT_EQ(Keys(FEnglish, section), Keys(FChinese, section)) << section;
    for (const TIniFile* ini : {&FEnglish, &FChinese}) {
      std::map<std::string, int> seen;
      for (const auto& [name, value] : ini->SectionLines(section)) {
        EXPECT_FALSE(value.empty()) << section << "/" << name;
        // Each name must occur once per section and file. ReadString returns only the first match,
        // so a second copy would otherwise go unseen.
        EXPECT_EQ(++seen[name], 1) << "duplicate " << section << "/" << name;
      }
    }
  }
}

TEST_F(LangFiles, CoverEveryKeyTheModuleLooksUp) {
  // keys.txt holds one "Section/Key" per line; blank lines and lines starting with '#' are
  // skipped.
  std::ifstream list(kLangDir + "/keys.txt");
  ASSERT_TRUE(list) << "keys.txt missing";
  int count = 0;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t slash = line.find('/');
    ASSERT_NE(slash, std::string::npos) << line;
    // The split is at the first '/', so a key may itself contain a slash.
    const std::string section = line.substr(0, slash), key = line.substr(slash + 1);
    EXPECT_FALSE(FEnglish.ReadString(section, key).empty()) << "en.ini lacks " << line;
    EXPECT_FALSE(FChinese.ReadString(section, key).empty()) << "zh.ini lacks " << line;
    ++count;
  }
  // At least 101 entries must be checked, so an empty or cut-short keys.txt cannot pass unnoticed.
  EXPECT_GT(count, 100);
  for (const char* section : {"Currency", "BookType", "CHARGES_HKEX"}) {
    EXPECT_TRUE(FEnglish.HasSection(section)) << section;
  }
}

TEST_F(LangFiles, KeepThePlaceholdersTheDialogsFillIn) {
  struct TCase {
    const char* Section;
    const char* Key;
    std::vector<std::string> Placeholders;
  };
  const TCase cases[] = {
      {"RESOURCESTRING", "Res_ConfirmTransfer", {"%1S", "%2S", "%3S"}},
      {"ERRORCODE", "DCBOND003", {"%1s", "%2s"}},
  };
  for (const TCase& c : cases) {
    for (const TIniFile* ini : {&FEnglish, &FChinese}) {
      const std::string text = ini->ReadString(c.Section, c.Key);
      for (const std::string& p : c.Placeholders) {
        // find matches exactly, so case counts: "%1S" and "%1s" are different placeholders, and
        // each text must keep the form its dialog fills in.
        EXPECT_NE(text.find(p), std::string::npos) << c.Key << " lacks " << p << ": " << text;
      }
    }
  }
}

TEST_F(LangFiles, ChargeSectionsOfferBothModelsAndTheNeutralId) {
  const std::vector<std::string> hkex = Keys(FEnglish, "CHARGES_HKEX");
  for (const char* id : {"100", "402", "403", "404", "405", "3000", "3001"}) {
    EXPECT_NE(std::find(hkex.begin(), hkex.end(), id), hkex.end()) << id;
  }
  EXPECT_EQ(FChinese.ReadString("CHARGES_HKEX", "402"), "印花税");
}

}  // namespace
