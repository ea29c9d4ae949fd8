#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

// The order's instruction string (field 440) is a list of tags separated by
// commas: "MO:Level=3,TTS:ACTDATE=20240105,ACTTIME=093000,ACCT=DEMO1". A tag
// is found only where a tag starts (at the beginning or right after a comma)
// and only by its whole name, so "MO" inside "ACCT=DEMO1" or "ALGO=MOMENTUM"
// is no IOWS tag. Replacing a tag replaces exactly its own extent.
namespace instr {

// A tag's extent in the text: [Begin, End).
struct TTagSpan {
  std::size_t Begin = 0;
  std::size_t End = 0;
};

// The name of the item starting at pos: the text up to ':', '=', ',' or the end.
std::string_view ItemName(std::string_view text, std::size_t pos);
// The first tag with this name, up to the next comma. The time-to-send tag
// also spans the "ACTTIME=" item that follows it.
std::optional<TTagSpan> FindTag(std::string_view text, std::string_view name);
// The text with the named tag replaced by newTag over its own extent, or,
// when the text has no such tag, with newTag appended as one more item.
std::string PutTag(std::string_view text, std::string_view name, std::string_view newTag);

// IOWS level tag "MO:Level=d".
inline constexpr std::string_view kLevelName = "MO";
bool HasLevelTag(std::string_view text);
// The level digit of the tag; 0 when the tag is missing or its level is not
// a digit.
int ReadLevel(std::string_view text);
std::string LevelTag(int level);

// Time-to-send tag "TTS:ACTDATE=yyyymmdd,ACTTIME=hhmmss".
inline constexpr std::string_view kSendTimeName = "TTS";
bool HasSendTimeTag(std::string_view text);
// The moment the tag names; none when the tag is missing or does not read as
// a valid date and time of day in the form above.
std::optional<TDateTime> ReadSendTime(std::string_view text);
std::string SendTimeTag(const TDateTime& when);  // milliseconds dropped

// A value that would add tags of its own when put into the string raw.
bool IsSafeTagValue(std::string_view value);

}  // namespace instr
