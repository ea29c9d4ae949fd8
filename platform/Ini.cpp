#include "platform/Ini.h"

#include <ini.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Text.h"

// The system's libinih is built with a 200-byte line buffer (longer lines are
// cut, which also splits UTF-8 characters), strips a value's tail after " ;"
// and takes an indented line as the continuation of the line before. Neither
// suits display texts or site files written for the classic INI reader, where
// a value is everything after the first "=" up to the line's end. So each
// line is split here and inih reads a skeleton in which every "name=value"
// line stands as "k=<index>": inih still decides sections, comments and
// malformed lines (with the same line numbers), and the values reach the
// handler unchanged through the index.

namespace {

// Longest line inih reads whole, and longest section name it keeps (both
// buffers hold the terminating NUL); beyond them it cuts silently.
constexpr size_t kInihMaxLine = 199;
constexpr size_t kInihMaxSection = 49;

struct TReadState {
  std::vector<TIniFile::TLine> Pairs;                 // every name=value line, by index
  std::vector<std::pair<std::string, size_t>> Lines;  // section, pair index
};

int OnLine(void* user, const char* section, const char* /*name*/, const char* value) {
  auto* state = static_cast<TReadState*>(user);
  state->Lines.emplace_back(section, std::strtoul(value, nullptr, 10));
  return 1;
}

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
    FSections.clear();
    FError = "cannot open " + path;
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  return LoadFromString(content.str());
}

bool TIniFile::LoadFromString(const std::string& text) {
  FSections.clear();
  FError.clear();

  TReadState state;
  std::string skeleton;
  std::istringstream in(text);
  std::string raw;
  for (size_t lineNo = 1; std::getline(in, raw); ++lineNo) {
    if (lineNo == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
    const std::string line = text::Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') {
      skeleton += '\n';
      continue;
    }
    if (line[0] == '[') {
      const size_t close = line.find(']');
      if (line.size() > kInihMaxLine ||
          (close != std::string::npos && close - 1 > kInihMaxSection)) {
        FError = LineError(lineNo, "section name too long");
        return false;
      }
      skeleton += line + '\n';
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      FError = LineError(lineNo, "expected name=value");
      return false;
    }
    skeleton += "k=" + std::to_string(state.Pairs.size()) + '\n';
    state.Pairs.emplace_back(text::Trim(line.substr(0, eq)), text::Trim(line.substr(eq + 1)));
  }

  const int rc = ini_parse_string(skeleton.c_str(), OnLine, &state);
  if (rc != 0) {
    FError = rc > 0 ? LineError(rc, "malformed line") : "out of memory";
    return false;
  }

  for (const auto& [section, index] : state.Lines) {
    TSection* target = nullptr;
    for (TSection& s : FSections) {
      if (SameName(s.Name, section)) target = &s;
    }
    if (!target) target = &FSections.emplace_back(TSection{section, {}});
    target->Lines.push_back(state.Pairs.at(index));
  }
  return true;
}

std::vector<std::string> TIniFile::Sections() const {
  std::vector<std::string> names;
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
