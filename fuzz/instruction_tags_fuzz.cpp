// Instruction strings from a hostile host: finding, reading and replacing
// tags never crashes, and a replacement touches nothing outside its tag.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "confirm/InstructionTags.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckPut(std::string_view text, std::string_view name, std::string_view newTag) {
  const auto span = instr::FindTag(text, name);
  const std::string out = instr::PutTag(text, name, newTag);
  if (!span) {
    // Appended as one more item; the text before it is untouched.
    Require(out.size() >= text.size() + newTag.size());
    Require(std::string_view(out).substr(0, text.size()) == text);
    Require(std::string_view(out).substr(out.size() - newTag.size()) == newTag);
    return;
  }
  Require(span->Begin <= span->End && span->End <= text.size());
  Require(span->Begin == 0 || text[span->Begin - 1] == ',');
  Require(instr::ItemName(text, span->Begin) == name);
  // Exactly the tag's own extent is replaced.
  Require(std::string_view(out).substr(0, span->Begin) == text.substr(0, span->Begin));
  Require(std::string_view(out).substr(span->Begin, newTag.size()) == newTag);
  Require(std::string_view(out).substr(span->Begin + newTag.size()) == text.substr(span->End));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const int level = instr::ReadLevel(text);
  Require(level >= 0 && level <= 9);
  Require(instr::HasLevelTag(text) || level == 0);
  CheckPut(text, instr::kLevelName, instr::LevelTag(level < 1 ? 1 : level));

  if (const auto when = instr::ReadSendTime(text)) {
    Require(instr::HasSendTimeTag(text));
    // A tag that reads writes back the same, and reads back the same again.
    const std::string tag = instr::SendTimeTag(*when);
    Require(instr::ReadSendTime(tag) == when);
  }
  CheckPut(text, instr::kSendTimeName, "TTS:ACTDATE=20240105,ACTTIME=093000");

  // Any name the text itself starts with.
  const std::string_view first = instr::ItemName(text, 0);
  CheckPut(text, first, "X=1");
  instr::IsSafeTagValue(text);
  return 0;
}
