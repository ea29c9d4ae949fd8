#include "tools/replay/Scenario.h"

#include <fstream>
#include <sstream>

namespace replay {

namespace {

// Line and column (from 1) of a byte offset (from 1, as the parser counts).
std::string Position(const std::string& content, std::size_t byte) {
  int line = 1;
  int column = 1;
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, content.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (content[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

// The parser's own words without its exception id and position.
std::string Reason(const std::string& what) {
  const std::size_t column = what.find("column ");
  const std::size_t colon = column == std::string::npos ? column : what.find(": ", column);
  if (colon != std::string::npos) return what.substr(colon + 2);
  const std::size_t bracket = what.find("] ");
  return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

}  // namespace

TScenario LoadScenario(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw TScenarioError(path + ": cannot read the file");
  std::ostringstream buffer;
  buffer << file.rdbuf();
  const std::string content = buffer.str();

  json root;
  try {
    root = json::parse(content);
  } catch (const json::parse_error& error) {
    throw TScenarioError(path + ":" + Position(content, error.byte) +
                         ": malformed JSON: " + Reason(error.what()));
  }
  try {
    const TReader reader(root, "scenario");
    reader.Allow({"description", "host", "steps"});
    TScenario scenario;
    scenario.Description = reader.Text("description");
    if (reader.Has("host")) scenario.Host = root.at("host");
    scenario.Steps = reader.Required("steps");
    return scenario;
  } catch (const TScenarioError& error) {
    throw TScenarioError(path + ": " + error.what());
  }
}

}  // namespace replay
