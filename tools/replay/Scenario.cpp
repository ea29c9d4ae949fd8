#include "tools/replay/Scenario.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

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

// Objects and arrays nest at most this deep. The JSON library and the tool
// walk values recursively, so a file nested thousands deep would overflow the
// stack; no scenario needs more than a handful of levels.
constexpr int MaxDepth = 64;

// The byte offset (from 1) of the first bracket nested deeper than MaxDepth,
// or 0. Brackets inside texts do not count.
std::size_t TooDeep(const std::string& content) {
  int depth = 0;
  bool inText = false;
  bool escaped = false;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char ch = content[i];
    if (inText) {
      if (escaped)
        escaped = false;
      else if (ch == '\\')
        escaped = true;
      else if (ch == '"')
        inText = false;
    } else if (ch == '"') {
      inText = true;
    } else if (ch == '{' || ch == '[') {
      if (++depth > MaxDepth) return i + 1;
    } else if (ch == '}' || ch == ']') {
      --depth;
    }
  }
  return 0;
}

// Follows the parser through the file, so that an error the parser finds
// (a number out of range, a key given twice) can name its place the way the
// rest of the tool does: "step 3.order", "host.instruments[0]".
class TPlaceTracker {
 public:
  bool Event(json::parse_event_t event, const json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        FLevels.push_back(TLevel{.Object = true});
        break;
      case json::parse_event_t::array_start:
        FLevels.push_back(TLevel{.Object = false});
        break;
      case json::parse_event_t::key: {
        TLevel& level = FLevels.back();
        const std::string key = parsed.get<std::string>();
        if (!level.Keys.insert(key).second)
          throw TScenarioError(Place(FLevels.size() - 1) + ": the key \"" + key +
                               "\" is given twice");
        level.Key = key;
        break;
      }
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        FLevels.pop_back();
        NextElement();
        break;
      case json::parse_event_t::value:
        NextElement();
        break;
    }
    return true;
  }

  // Where the parser is now.
  std::string Place() const { return Place(FLevels.size()); }

 private:
  struct TLevel {
    bool Object = false;
    std::set<std::string> Keys{};
    std::string Key{};
    std::size_t Index = 0;
  };

  void NextElement() {
    if (!FLevels.empty() && !FLevels.back().Object) ++FLevels.back().Index;
  }

  // The place of the value at the given level ("steps[2].order"), with the
  // steps named as step errors name them ("step 3.order").
  std::string Place(std::size_t levels) const {
    std::string place;
    for (std::size_t i = 0; i < levels; ++i) {
      const TLevel& level = FLevels[i];
      if (level.Object) {
        if (level.Key.empty()) break;
        place += (place.empty() ? "" : ".") + level.Key;
      } else if (place == "steps") {
        place = "step " + std::to_string(level.Index + 1);
      } else {
        place += "[" + std::to_string(level.Index) + "]";
      }
    }
    return place;
  }

  std::vector<TLevel> FLevels;
};

}  // namespace

TScenario LoadScenario(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw TScenarioError(path + ": cannot read the file");
  std::ostringstream buffer;
  buffer << file.rdbuf();
  return ParseScenario(buffer.str(), path);
}

TScenario ParseScenario(const std::string& content, const std::string& path) {
  if (const std::size_t byte = TooDeep(content))
    throw TScenarioError(path + ":" + Position(content, byte) + ": nested deeper than " +
                         std::to_string(MaxDepth) + " levels");
  json root;
  TPlaceTracker tracker;
  const auto withPlace = [&tracker](const std::string& what) {
    const std::string place = tracker.Place();
    return (place.empty() ? std::string() : place + ": ") + what;
  };
  try {
    root = json::parse(content, [&tracker](int, json::parse_event_t event, json& parsed) {
      return tracker.Event(event, parsed);
    });
  } catch (const json::parse_error& error) {
    throw TScenarioError(path + ":" + Position(content, error.byte) + ": " +
                         withPlace("malformed JSON: " + Reason(error.what())));
  } catch (const json::exception& error) {
    // A number beyond what a double holds (1e400), among others.
    throw TScenarioError(path + ": " + withPlace("unreadable JSON: " + Reason(error.what())));
  } catch (const TScenarioError& error) {
    throw TScenarioError(path + ": " + error.what());
  }
  try {
    const TReader reader(root, "scenario");
    reader.Allow({"description", "observe", "host", "steps"});
    TScenario scenario;
    scenario.Description = reader.Text("description");
    scenario.Observe = reader.TextList("observe");
    for (const std::string& what : scenario.Observe)
      if (what != "host_calls" && what != "focus" && what != "windows")
        throw TScenarioError(reader.Where("observe") + ": unknown observation \"" + what +
                             "\" (host_calls, focus, windows)");
    if (reader.Has("host")) scenario.Host = root.at("host");
    scenario.Steps = reader.Required("steps");
    return scenario;
  } catch (const TScenarioError& error) {
    throw TScenarioError(path + ": " + error.what());
  }
}

}  // namespace replay
