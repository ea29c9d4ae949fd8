#pragma once

#include <string>
#include <vector>

#include "tools/replay/Json.h"

namespace replay {

// A scenario file: { "description": "...", "host": {...}, "steps": [...] }.
struct TScenario {
  std::string Description;
  // Observations asked for: "host_calls", "focus", "windows".
  std::vector<std::string> Observe;
  json Host = json::object();
  json Steps = json::array();
};

// Reads and parses the file; throws TScenarioError with the file name, and
// for malformed JSON its line and column.
TScenario LoadScenario(const std::string& path);
// The same for a scenario's text; `path` names it in the errors.
TScenario ParseScenario(const std::string& content, const std::string& path);

}  // namespace replay
