#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Export.h"

// An INI file read whole: sections and, for each, every line (name, value) in
// file order, duplicates kept.
class ORDERDESK_API TIniFile {
 public:
  using TLine = std::pair<std::string, std::string>;

  // False (and an empty file) when it cannot be read or parsed; the error
  // names the line.
  bool LoadFromFile(const std::string& path);
  bool LoadFromString(const std::string& text);
  const std::string& Error() const { return FError; }

  std::vector<std::string> Sections() const;
  // Every line of the section in file order; empty when there is no section.
  std::vector<TLine> SectionLines(const std::string& section) const;
  // The first value of the key in the section, or the fallback.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback = {}) const;
  bool HasSection(const std::string& section) const;

 private:
  struct TSection {
    std::string Name;
    std::vector<TLine> Lines;
  };
  std::vector<TSection> FSections;
  std::string FError;
};
