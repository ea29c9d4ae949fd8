/*
 * Checks the instruction-text helpers. Text is a list of comma-separated items, and a tag counts
 * only where an item starts with its name and a colon. PutTag replaces the first such tag or
 * appends the new one. ReadLevel and ReadSendTime parse the level and send-time tags, and
 * IsSafeTagValue rejects values that could open further items.
 */
#include <gtest/gtest.h>

#include "confirm/InstructionTags.h"

namespace {

struct TPutCase {
  const char* Name;
  const char* Text;
  const char* Tag;
  const char* NewTag;
  const char* Expected;
};

TEST(InstructionTagsTest, PutReplacesExactlyTheTagsOwnExtent) {
  const TPutCase cases[] = {
      {"only tag", "MO:Level=3", "MO", "MO:Level=5", "MO:Level=5"},
      {"tag between others", "ALGO=X,MO:Level=3,ACCT=A1", "MO", "MO:Level=1",
       "ALGO=X,MO:Level=1,ACCT=A1"},
      {"name inside a value is no tag", "ACCT=DEMO1", "MO", "MO:Level=1", "ACCT=DEMO1,MO:Level=1"},
      {"name as a value's prefix", "ALGO=MOMENTUM,MO:Level=2", "MO", "MO:Level=4",
       "ALGO=MOMENTUM,MO:Level=4"},
      {"longer name is another tag", "MOX:Level=2", "MO", "MO:Level=4", "MOX:Level=2,MO:Level=4"},
      {"short old tag", "MO:Level=,B=1", "MO", "MO:Level=2", "MO:Level=2,B=1"},
      {"empty text", "", "MO", "MO:Level=2", "MO:Level=2"},
      {"send time spans its time item", "A=1,TTS:ACTDATE=20240105,ACTTIME=093000,B=2", "TTS",
       "TTS:ACTDATE=20240106,ACTTIME=101500", "A=1,TTS:ACTDATE=20240106,ACTTIME=101500,B=2"},
      {"unreadable send time keeps the tags after it", "TTS:ACTDATE=2024,PRIO=HIGH", "TTS",
       "TTS:ACTDATE=20240106,ACTTIME=101500", "TTS:ACTDATE=20240106,ACTTIME=101500,PRIO=HIGH"},
      {"send time name inside a value", "NOTE=TTS:1", "TTS", "TTS:ACTDATE=20240106,ACTTIME=101500",
       "NOTE=TTS:1,TTS:ACTDATE=20240106,ACTTIME=101500"},
      {"first of two tags", "MO:Level=1,MO:Level=2", "MO", "MO:Level=9", "MO:Level=9,MO:Level=2"},
  };
  // A send-time tag spans two items, its date and ACTTIME, when it reads as a whole. When the date
  // is unreadable, only that one item is replaced, which is why PRIO=HIGH survives. Without a tag,
  // a comma and the new tag are appended, or the tag alone on empty text.
  for (const auto& c : cases)
    EXPECT_EQ(instr::PutTag(c.Text, c.Tag, c.NewTag), c.Expected) << c.Name;
}

TEST(InstructionTagsTest, LevelIsReadOnlyFromTheTag) {
  const std::pair<const char*, int> cases[] = {
      {"MO:Level=3", 3},      {"A=1,MO:Level=7,B=2", 7},
      {"ACCT=DEMO1", 0},      {"MO:Level=x", 0},
      {"MO:Level=", 0},       {"MO", 0},
      {"ALGO=MO:Level=5", 0}, {"", 0},
  };
  // Anything but a whole number after "MO:Level=" reads as 0, as does the tag name inside a value
  // such as ALGO=MO:Level=5.
  for (const auto& [text, level] : cases) EXPECT_EQ(instr::ReadLevel(text), level) << text;
  // A bare "MO" item already counts as the tag for HasLevelTag, though ReadLevel gives 0 for it.
  EXPECT_TRUE(instr::HasLevelTag("A=1,MO"));
  EXPECT_FALSE(instr::HasLevelTag("ALGO=MOMENTUM"));
  EXPECT_EQ(instr::LevelTag(4), "MO:Level=4");
}

TEST(InstructionTagsTest, SendTimeReadsOnlyAWellFormedTag) {
  const auto read = instr::ReadSendTime("X=1,TTS:ACTDATE=20240105,ACTTIME=093000,Y=2");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Date, (TDate{2024, 1, 5}));
  EXPECT_EQ(read->Time, (TTime{9, 30, 0, 0}));
  const char* unreadable[] = {
      "TTS:ACTDATE=2024,PRIO=HIGH",
      "TTS:ACTDATE=20240230,ACTTIME=093000",  // no such day
      "TTS:ACTDATE=20240105,ACTTIME=243000",
      "TTS:ACTDATE=20240105",
      "TTS:ACTDATE=2024010a,ACTTIME=093000",
      "NOTE=TTS:ACTDATE=20240105,ACTTIME=093000",
      "",
  };
  for (const char* text : unreadable) EXPECT_FALSE(instr::ReadSendTime(text)) << text;
  EXPECT_TRUE(instr::HasSendTimeTag("TTS:ACTDATE=2024,PRIO=HIGH"));
  // Milliseconds are dropped: 999 ms still writes ACTTIME=093000.
  EXPECT_EQ(instr::SendTimeTag({{2024, 1, 5}, {9, 30, 0, 999}}),
            "TTS:ACTDATE=20240105,ACTTIME=093000");
}

TEST(InstructionTagsTest, ValuesThatWouldAddTagsAreUnsafe) {
  for (const char* bad : {"1,TRIGGER=0", "A=B", "x;y"}) EXPECT_FALSE(instr::IsSafeTagValue(bad));
  for (const char* good : {"", "2.5", "-1"}) EXPECT_TRUE(instr::IsSafeTagValue(good));
}

}  // namespace
