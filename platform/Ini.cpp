/*
 * Parses INI text into named sections, each holding its (name, value) lines in file order, and
 * answers lookups on them. LoadFromFile reads the whole file and hands the bytes to
 * LoadFromString, which clears the previous sections and error and builds FSections line by line.
 * Any malformed line clears every section and stores an error naming the line. Each lookup scans
 * FSections in order and compares section and key names without regard to ASCII case.
 */
#include "platform/Ini.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/Text.h"

// Read the way the classic INI reader reads display texts and site files: a
// value is everything after the first "=" up to the line's end (no inline
// comments, no continuation lines, no length limit), names and values
// trimmed; ";" and "#" start a comment line; "[name]" starts a section.

namespace {

// Names match when their lengths are equal and every byte is equal after std::tolower, so "Main"
// and "MAIN" are the same section or key.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string LineError(size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

bool TIniFile::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Cleared so that a failed load leaves no sections from an earlier load.
    FSections.clear();
    FError = "cannot open " + path;
    return false;
  }
  // Binary mode keeps each "\r" of a CRLF file, and the later Trim removes it.
  std::ostringstream content;
  content << in.rdbuf();
  return LoadFromString(content.str());
}

bool TIniFile::LoadFromString(const std::string& text) {
  FSections.clear();
  FError.clear();

  TSection* current = nullptr;
  // Returns the section to add lines to. emplace_back may move the other sections, so only the
  // pointer just returned is kept in current.
  auto enter = [this](const std::string& name) {
    for (TSection& s : FSections) {
      // A section written twice reads as one.
      if (SameName(s.Name, name)) return &s;
    }
    return &FSections.emplace_back(TSection{name, {}});
  };
  std::istringstream in(text);
  std::string raw;
  for (size_t lineNo = 1; std::getline(in, raw); ++lineNo) {
    // A UTF-8 byte order mark is removed only at the very start of the first line.
    if (lineNo == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
    const std::string line = text::Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      const size_t close = line.find(']');
      if (close == std::string::npos) {
        FSections.clear();
        FError = LineError(lineNo, "section without \"]\"");
        return false;
      }
      // Anything after "]" is ignored and the name is not trimmed. "[]" gives the empty name,
      // which merges with lines written before any header.
      current = enter(line.substr(1, close - 1));
      continue;
    }
    // The first "=" splits the line, so "a=b=c" gives the name "a" and the value "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      FSections.clear();
      FError = LineError(lineNo, "expected name=value");
      return false;
    }
    // Lines before any header go into a section with an empty name, which ReadString("", key)
    // reaches.
    if (!current) current = enter({});
    current->Lines.emplace_back(text::Trim(line.substr(0, eq)), text::Trim(line.substr(eq + 1)));
  }
  return true;
}

std::vector<std::string> TIniFile::Sections() const {
  std::vector<std::string> names;
  // Each name appears once, in the spelling first met, because a repeated header reuses its
  // section.
  for (const TSection& s : FSections) names.push_back(s.Name);
  return names;
}

std::vector<TIniFile::TLine> TIniFile::SectionLines(const std::string& section) const {
  for (const TSection& s : FSections) {
    if (SameName(s.Name, section)) return s.Lines;
  }
  return {};
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  for (const TSection& s : FSections) {
    if (!SameName(s.Name, section)) continue;
    for (const TLine& line : s.Lines) {
      // The first line with the key wins; later duplicates are seen only through SectionLines.
      if (SameName(line.first, key)) return line.second;
    }
  }
  return fallback;
}

bool TIniFile::HasSection(const std::string& section) const {
  for (const TSection& s : FSections) {
    if (SameName(s.Name, section)) return true;
  }
  return false;
}
