// The replay tool as its users run it: the built executable on scenario
// files, compared with the transcripts kept beside them, and on broken
// scenarios, which must stop with a clear error and exit code 2.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path SourceDir() {
  if (const char* dir = std::getenv("ORDERDESK_SOURCE_DIR"); dir && *dir) return dir;
  // Not __FILE__: a compiler cache may make it relative to the build folder.
  return ORDERDESK_TEST_SOURCE_DIR;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct TRun {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

// A scratch folder of this test process, removed with it.
class TScratch {
 public:
  TScratch() {
    FPath = fs::temp_directory_path() /
            ("replay-test-" + std::to_string(getpid()) + "-" + std::to_string(++Count));
    fs::create_directories(FPath);
  }
  ~TScratch() {
    std::error_code ignored;
    fs::remove_all(FPath, ignored);
  }
  const fs::path& Path() const { return FPath; }

 private:
  static inline int Count = 0;
  fs::path FPath;
};

TRun Replay(const std::vector<std::string>& args) {
  TScratch scratch;
  std::string command = Quoted(ORDERDESK_REPLAY_PATH);
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " >" + Quoted((scratch.Path() / "out").string()) + " 2>" +
             Quoted((scratch.Path() / "err").string()) + " </dev/null";
  const int status = std::system(command.c_str());
  TRun run;
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.Out = ReadFile(scratch.Path() / "out");
  run.Err = ReadFile(scratch.Path() / "err");
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Where two transcripts part, with the lines around it, for a failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const auto want = Lines(expected), got = Lines(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  std::ostringstream out;
  out << "first difference at line " << i + 1 << "\n";
  for (std::size_t k = i >= 2 ? i - 2 : 0; k < i + 3; ++k) {
    out << (k == i ? "> " : "  ") << "expected: " << (k < want.size() ? want[k] : "<end>") << "\n"
        << (k == i ? "> " : "  ") << "actual:   " << (k < got.size() ? got[k] : "<end>") << "\n";
  }
  return out.str();
}

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(SourceDir() / "scenarios"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::path Scenario(const std::string& name) {
  return SourceDir() / "scenarios" / (name + ".json");
}

fs::path BadFile(const std::string& name) {
  return SourceDir() / "tests" / "tools" / "bad" / (name + ".json");
}

}  // namespace

// Each scenario in scenarios/ plays to the end and prints exactly the
// transcript kept in scenarios/expected/.
class ScenarioFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioFile, PrintsItsExpectedTranscript) {
  const fs::path expectedPath = SourceDir() / "scenarios" / "expected" / (GetParam() + ".txt");
  ASSERT_TRUE(fs::exists(expectedPath)) << "no expected transcript " << expectedPath;
  const TRun run = Replay({Scenario(GetParam()).string()});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const std::string expected = ReadFile(expectedPath);
  EXPECT_TRUE(run.Out == expected) << FirstDifference(expected, run.Out);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioFile, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) { return info.param; });

TEST(ReplayScenarios, EveryHandlerOfTheMainRoadHasAScenario) {
  const auto names = ScenarioNames();
  for (const char* name :
       {"demo", "change_order_modal", "change_order_modeless", "activate", "inactivate",
        "order_ticket_add", "market_monitor_add", "position_close", "bull_bear", "book_odd_lot",
        "change_exch_order", "calculation", "confirm_action"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// A broken scenario stops with exit code 2 and an error that names the file,
// the step (or the host entry) and what was wrong; the tool never crashes, and
// once the view was created it is still torn down as a host would.
struct TBadCase {
  const char* File;
  std::vector<std::string> Says;  // fragments of the error on stderr
  bool ViewCreated;
};

void PrintTo(const TBadCase& bad, std::ostream* out) {
  *out << bad.File;
}

class BadScenario : public ::testing::TestWithParam<TBadCase> {};

TEST_P(BadScenario, StopsWithExitCode2AndAClearError) {
  const TBadCase& bad = GetParam();
  const TRun run = Replay({BadFile(bad.File).string()});
  EXPECT_EQ(run.ExitCode, 2) << run.Out << run.Err;
  EXPECT_NE(run.Err.find(std::string(bad.File) + ".json"), std::string::npos) << run.Err;
  for (const std::string& fragment : bad.Says)
    EXPECT_NE(run.Err.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in\n"
                                                         << run.Err;
  if (bad.ViewCreated) {
    EXPECT_NE(run.Out.find("View destroyed"), std::string::npos) << run.Out;
  } else {
    EXPECT_EQ(run.Out, "") << "nothing may be played from a scenario that does not read";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenario,
    ::testing::Values(
        TBadCase{"malformed", {"malformed.json:4:5:", "malformed JSON"}, false},
        TBadCase{"unknown_field", {"step 2 (click)", "unknown field \"contrl\""}, false},
        TBadCase{"unknown_do", {"step 2", "unknown \"do\": \"press\""}, false},
        TBadCase{"unknown_host_field", {"host.instruments[0]", "unknown field \"feilds\""}, false},
        TBadCase{"wrong_type", {"step 1.action", "expected a whole number"}, false},
        TBadCase{"unknown_control", {"step 2 (click)", "no control \"btnSubmit\""}, true},
        TBadCase{"refused_click", {"step 2 (click)", "\"cbNoConfirm\"", "it is hidden"}, true},
        TBadCase{"no_dialog", {"step 2 (click)", "no dialog is up"}, true},
        TBadCase{"dialog_gone",
                 {"step 3 (click)", "the dialog \"Activate Order Confirmation\" is not up"},
                 true}),
    [](const auto& info) { return std::string(info.param.File); });

TEST(ReplayErrors, AnErrorInsideADialogCancelsItAndStopsTheScript) {
  // The unknown control is named while the change dialog is up: the dialog is
  // cancelled, nothing is sent and the step after it never runs.
  const TRun run = Replay({BadFile("unknown_control").string()});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_NE(run.Out.find("closed: Cancel"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find("Order action"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find("> 3 "), std::string::npos) << run.Out;
}

TEST(ReplayErrors, AMissingFileOrPluginIsReportedWithItsReason) {
  const TRun missing = Replay({(SourceDir() / "scenarios" / "no_such.json").string()});
  EXPECT_EQ(missing.ExitCode, 2);
  EXPECT_NE(missing.Err.find("no_such.json: cannot read the file"), std::string::npos)
      << missing.Err;

  const TRun noPlugin =
      Replay({"--plugin", "/nonexistent/liborderdesk.so", Scenario("demo").string()});
  EXPECT_EQ(noPlugin.ExitCode, 3);
  EXPECT_NE(noPlugin.Err.find("cannot load the plug-in"), std::string::npos) << noPlugin.Err;
  EXPECT_NE(noPlugin.Err.find("/nonexistent/liborderdesk.so"), std::string::npos) << noPlugin.Err;
  EXPECT_EQ(noPlugin.Out, "");

  const TRun usage = Replay({});
  EXPECT_EQ(usage.ExitCode, 2);
  EXPECT_NE(usage.Err.find("usage: replay"), std::string::npos) << usage.Err;
}

TEST(ReplayShots, SavesEachDialogAsShownWithoutChangingTheTranscript) {
  TScratch shots;
  const TRun plain = Replay({Scenario("change_order_modeless").string()});
  const TRun pictured =
      Replay({"--shots", shots.Path().string(), Scenario("change_order_modeless").string()});
  ASSERT_EQ(pictured.ExitCode, 0) << pictured.Err;
  EXPECT_EQ(pictured.Out, plain.Out);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(shots.Path())) {
    files.push_back(entry.path().filename().string());
    EXPECT_GT(fs::file_size(entry.path()), 1000u) << entry.path();
    EXPECT_EQ(ReadFile(entry.path()).substr(1, 3), "PNG") << entry.path();
  }
  std::sort(files.begin(), files.end());
  // Two windows as shown, then the Chinese one printed after the language
  // switch (its caption has no Latin letters).
  EXPECT_EQ(files, (std::vector<std::string>{"01-Change_Order_Confirmation.png",
                                             "02-Change_Order_Confirmation.png", "03-dialog.png"}));
}
