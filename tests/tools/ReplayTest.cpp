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
                 true},
        // Numbers and keys the JSON reader would otherwise take silently or
        // report without a place.
        TBadCase{"number_overflow", {"step 2.order.Quantity", "1e400"}, false},
        TBadCase{"duplicate_key", {"step 2.order", "the key \"Price\" is given twice"}, false},
        TBadCase{
            "out_of_range", {"step 2.order.Side", "18446744073709551615 is out of range"}, false},
        TBadCase{"out_of_range_int", {"step 1.action", "4294967298 is out of range"}, false},
        // Dialogs named by their language-independent name and window number.
        TBadCase{"no_such_window",
                 {"step 2 (click)", "there is no window 2 of \"ChangeOrderFrame\" (1 open)"},
                 true},
        TBadCase{
            "no_window_of_order", {"step 2 (close)", "no dialog showing order O7 is up"}, true},
        TBadCase{"behind_modal",
                 {"step 3 (inspect)", "is behind the modal dialog \"Order Confirmation\""},
                 true},
        // Host-side steps used wrongly.
        TBadCase{"unknown_view_call", {"step 1.call", "unknown view call \"GetWidth\""}, false},
        TBadCase{"clock_back", {"step 1.advance_ms", "the clock does not go back"}, false},
        TBadCase{"no_data_with_order", {"step 1.data", "carries no record"}, false},
        TBadCase{
            "plain_without_order", {"step 1.plain", "a plain order needs an \"order\""}, false},
        TBadCase{"set_language_without_language",
                 {"step 1 (view)", "SetLanguage needs a \"language\""},
                 false},
        TBadCase{"view_destroyed", {"step 2 (shortcut)", "the view is destroyed"}, true},
        TBadCase{"create_twice", {"step 1 (create_view)", "the view is there already"}, true},
        TBadCase{"reload_with_view", {"step 1 (reload)", "must be destroyed before"}, true},
        TBadCase{
            "update_with_changes", {"step 1.update", "an update text is the whole result"}, false},
        TBadCase{"unknown_account_hint",
                 {"host.account_hint", "\"as_shown\" or \"on_pick\", not \"on_change\""},
                 false},
        // Observations asked for wrongly.
        TBadCase{"unknown_observe", {"scenario.observe", "unknown observation \"hosts\""}, false},
        TBadCase{
            "look_at_unknown_control", {"step 2 (inspect)", "has no control \"edtPrise\""}, true},
        TBadCase{"order_before_event", {"step 1 (order)", "no event carried an order yet"}, true}),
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

// Files no person would write but a generator or a hostile hand might: the
// tool refuses them with a message naming the file and the place, and never
// crashes.
TEST(ReplayErrors, HostileInputIsRefusedWithExitCode2) {
  TScratch scratch;
  const auto write = [&scratch](const std::string& name, const std::string& content) {
    const fs::path path = scratch.Path() / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  };
  struct TCase {
    std::string Name;
    std::string Content;
    std::vector<std::string> Says;
  };
  const std::string deep(100000, '[');
  const std::string change =
      R"({"host": {"orders": [{"OrderNo": "O1", "Symbol": "0005.HK", "Quantity": 800}]},
          "steps": [{"do": "event", "action": 2, "order": {"ref": "O1"}},
                    {"do": "type", "control": "edtPrice", "text": "6)";
  const std::string keys =
      R"({"host": {"orders": [{"OrderNo": "O1", "Symbol": "0005.HK", "Quantity": 800}]},
          "steps": [{"do": "event", "action": 2, "order": {"ref": "O1"}},
                    {"do": "keys", "keys": ")";
  const std::vector<TCase> cases = {
      {"deep_array.json", R"({"steps": )" + deep, {"deep_array.json:1:", "nested deeper than"}},
      {"deep_object.json",
       [] {
         std::string text = R"({"host": )";
         for (int i = 0; i < 100000; ++i) text += R"({"a": )";
         return text + "1" + std::string(100000, '}') + R"(, "steps": []})";
       }(),
       {"deep_object.json:1:", "nested deeper than"}},
      {"nul.json", change + R"(\u0000"}]})", {"step 2 (type).text", "U+0000"}},
      {"soh.json", change + R"(\u0001"}]})", {"step 2 (type).text", "U+0001"}},
      {"del.json", change + "\x7f\"}]}", {"step 2 (type).text", "U+007F"}},
      // Keys the toolkit's key simulation cannot press.
      {"ctrl_key.json", keys + R"(Ctrl+\u0001"}]})", {"step 2 (keys).keys", "control character"}},
      {"cjk_key.json", keys + "\u4e2d\"}]}", {"step 2 (keys).keys", "has no key"}},
      {"power_key.json", keys + "Sleep\"}]}", {"step 2 (keys).keys", "has no key"}},
  };
  for (const TCase& bad : cases) {
    const TRun run = Replay({write(bad.Name, bad.Content)});
    EXPECT_EQ(run.ExitCode, 2) << bad.Name << "\n" << run.Err;
    EXPECT_NE(run.Err.find(bad.Name), std::string::npos) << run.Err;
    for (const std::string& fragment : bad.Says)
      EXPECT_NE(run.Err.find(fragment), std::string::npos) << bad.Name << ": " << run.Err;
    EXPECT_LT(run.Err.size(), 1000u) << "an error names the value, it does not repeat it";
  }
}

// A module that throws is the module's failure, not the scenario's: exit 1,
// the module and the step named, and the host still shuts the view down.
TEST(ReplayErrors, AnExceptionFromTheModuleIsAModuleFailure) {
  TScratch scratch;
  const fs::path scenario = scratch.Path() / "s.json";
  std::ofstream(scenario) << R"({"steps": [{"do": "answer", "answer": "yes"},
                                          {"do": "event", "action": 2},
                                          {"do": "answer", "answer": "no"}]})";
  const TRun run = Replay({"--plugin", ORDERDESK_THROWING_PLUGIN_PATH, scenario.string()});
  EXPECT_EQ(run.ExitCode, 1) << run.Err;
  EXPECT_NE(run.Err.find(ORDERDESK_THROWING_PLUGIN_PATH), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("step 2 (event)"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("order handler out of order"), std::string::npos) << run.Err;
  EXPECT_EQ(run.Out.find("> 3 "), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("View destroyed"), std::string::npos) << run.Out;

  // An exception that is no std::exception is a module failure too.
  std::ofstream(scenario, std::ios::trunc)
      << R"({"steps": [{"do": "language", "language": "zh"}]})";
  const TRun odd = Replay({"--plugin", ORDERDESK_THROWING_PLUGIN_PATH, scenario.string()});
  EXPECT_EQ(odd.ExitCode, 1) << odd.Err;
  EXPECT_NE(odd.Err.find("step 1 (language)"), std::string::npos) << odd.Err;

  setenv("THROWING_PLUGIN_IN_INITIALIZE", "1", 1);
  const TRun start = Replay({"--plugin", ORDERDESK_THROWING_PLUGIN_PATH, scenario.string()});
  unsetenv("THROWING_PLUGIN_IN_INITIALIZE");
  EXPECT_EQ(start.ExitCode, 1) << start.Err;
  EXPECT_NE(start.Err.find(ORDERDESK_THROWING_PLUGIN_PATH), std::string::npos) << start.Err;
  EXPECT_NE(start.Err.find("cannot start"), std::string::npos) << start.Err;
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
  // switch: named by the dialog, the same in every language.
  EXPECT_EQ(files, (std::vector<std::string>{"01-ChangeOrderFrame.png", "02-ChangeOrderFrame.png",
                                             "03-ChangeOrderFrame.png"}));
}
