/*
 * Holds the English and Chinese display texts the host looks up. The constructor reads each
 * bundled ini file into its own language's map of sections, and tests then override or remove
 * single texts. Put keeps each section's key list and text map in step, so GetSectionKeys reports
 * keys in file order followed by keys added later. GetText and GetSectionKeys read only the
 * language chosen by SetLanguage; GetText falls back to the key itself when a text is missing, and
 * GetSectionKeys to an empty list. Section and key maps compare with TNoCaseLess.
 */
#include "hostsim/SimLanguage.h"

#include "platform/Ini.h"
#include "platform/Resources.h"

namespace hostsim {

TSimLanguage::TSimLanguage() {
  Load(LANG_ENGLISH, resources::TextsDir() + "/en.ini");
  Load(LANG_CHINESE, resources::TextsDir() + "/zh.ini");
}

// Any language other than LANG_CHINESE maps to the English texts, so an unknown code reads and
// writes English.
TSimLanguage::TTexts& TSimLanguage::Texts(int language) {
  return language == LANG_CHINESE ? FChinese : FEnglish;
}

// Appends to Keys only when the key is new, so overriding a text keeps its first position and no
// key is listed twice.
void TSimLanguage::Put(TSection& section, const std::string& key, const std::string& text) {
  auto it = section.Texts.find(key);
  if (it == section.Texts.end()) {
    section.Keys.push_back(key);
    section.Texts.emplace(key, text);
  } else {
    it->second = text;
  }
}

// When the file cannot be read, the language has no sections and GetText answers with keys; Error
// keeps the path together with the reader's message.
void TSimLanguage::Load(int language, const std::string& path) {
  TTexts& texts = Texts(language);
  TIniFile ini;
  texts.Loaded = ini.LoadFromFile(path);
  if (!texts.Loaded) {
    texts.Error = path + ": " + ini.Error();
    return;
  }
  for (const std::string& name : ini.Sections()) {
    // operator[] creates the section even when it has no lines, so an empty section still exists.
    TSection& section = texts.Sections[name];
    // The first line of a key wins, as ReadString reads it.
    for (const auto& [key, value] : ini.SectionLines(name)) {
      if (section.Texts.count(key) == 0) Put(section, key, value);
    }
  }
}

bool TSimLanguage::Loaded(int language) const {
  return (language == LANG_CHINESE ? FChinese : FEnglish).Loaded;
}

std::string TSimLanguage::LoadError(int language) const {
  return (language == LANG_CHINESE ? FChinese : FEnglish).Error;
}

void TSimLanguage::SetText(int language, const std::string& section, const std::string& key,
                           const std::string& text) {
  Put(Texts(language).Sections[section], key, text);
}

void TSimLanguage::SetText(const std::string& section, const std::string& key,
                           const std::string& text) {
  SetText(LANG_ENGLISH, section, key, text);
  SetText(LANG_CHINESE, section, key, text);
}

// Language 0 removes the text from both languages. The key leaves both the map and the key list,
// so GetSectionKeys stops reporting it; a missing section or key changes nothing.
void TSimLanguage::RemoveText(int language, const std::string& section, const std::string& key) {
  if (language == 0) {
    RemoveText(LANG_ENGLISH, section, key);
    RemoveText(LANG_CHINESE, section, key);
    return;
  }
  auto it = Texts(language).Sections.find(section);
  if (it == Texts(language).Sections.end()) return;
  it->second.Texts.erase(key);
  std::erase(it->second.Keys, key);
}

// The kind, flags and reserved arguments are ignored. A missing section or key yields the key, so
// GetText("X", "Res_A") with no such text returns "Res_A".
std::string TSimLanguage::GetText(const std::string& section, const std::string& key, int, int,
                                  void*) {
  const TTexts& texts = Texts(FLanguage);
  auto sectionIt = texts.Sections.find(section);
  if (sectionIt == texts.Sections.end()) return key;
  auto it = sectionIt->second.Texts.find(key);
  return it == sectionIt->second.Texts.end() ? key : it->second;
}

// keys is cleared first, so a missing section leaves it empty rather than holding the caller's old
// contents.
void TSimLanguage::GetSectionKeys(const std::string& section, std::vector<std::string>& keys) {
  keys.clear();
  const TTexts& texts = Texts(FLanguage);
  auto it = texts.Sections.find(section);
  if (it != texts.Sections.end()) keys = it->second.Keys;
}

}  // namespace hostsim
