// Scenario files from anyone: the reader either gives a scenario or refuses
// with an error that names the file; it never crashes, hangs on nesting or
// lets another exception out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/replay/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  try {
    const replay::TScenario scenario = replay::ParseScenario(content, "fuzz.json");
    if (!scenario.Steps.is_array() && !scenario.Steps.is_object() && !scenario.Steps.is_null())
      (void)scenario.Steps.dump();
  } catch (const replay::TScenarioError& error) {
    if (std::string(error.what()).rfind("fuzz.json", 0) != 0) __builtin_trap();
  }
  return 0;
}
