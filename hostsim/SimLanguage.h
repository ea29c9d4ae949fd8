#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/Language.h"
#include "hostsim/SimConfig.h"

namespace hostsim {

// Display texts in English and Chinese: the bundled files
// (en.ini and zh.ini in resources::TextsDir()) under the texts a test sets.
class TSimLanguage : public TCustomLanguageManager {
 public:
  TSimLanguage();

  // World: which language GetText answers in (LANG_ENGLISH or LANG_CHINESE).
  void SetLanguage(int language) { FLanguage = language; }
  // A text that overrides the bundled one in one language, or in both.
  void SetText(int language, const std::string& section, const std::string& key,
               const std::string& text);
  void SetText(const std::string& section, const std::string& key, const std::string& text);
  // The host does not know the text (in one language, or in both): GetText
  // answers with the key, as the host does for a text it has not got.
  void RemoveText(int language, const std::string& section, const std::string& key);
  // Shorthands for the resource-string and error-code sections (both languages).
  void SetResText(const std::string& key, const std::string& text) {
    SetText(Const_ResourceStringTag, key, text);
  }
  void SetErrorText(const std::string& code, const std::string& text) {
    SetText(Const_ErrorCodeTag, code, text);
  }
  // Whether the bundled file of the language could be read, and why not.
  bool Loaded(int language) const;
  std::string LoadError(int language) const;

  std::string GetText(const std::string& section, const std::string& key, int kind = 3,
                      int flags = 0, void* reserved = nullptr) override;
  void GetSectionKeys(const std::string& section, std::vector<std::string>& keys) override;
  int GetLanguage() override { return FLanguage; }

 private:
  struct TSection {
    std::vector<std::string> Keys;  // file order, then keys a test added
    std::map<std::string, std::string, TNoCaseLess> Texts;
  };
  struct TTexts {
    bool Loaded = false;
    std::string Error;
    std::map<std::string, TSection, TNoCaseLess> Sections;
  };
  void Load(int language, const std::string& path);
  TTexts& Texts(int language);
  static void Put(TSection& section, const std::string& key, const std::string& text);

  int FLanguage = LANG_ENGLISH;
  TTexts FEnglish;
  TTexts FChinese;
};

}  // namespace hostsim
