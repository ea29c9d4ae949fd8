// replay: the headless host. Loads the plug-in as a host does, plays a
// scenario file against it on the simulated host and prints what a user and
// the server would have seen.
//
//   replay [--plugin PATH] [--shots DIR] SCENARIO.json
//
// Exit codes: 0 played to the end; 2 the scenario is wrong (file, JSON, host
// data, a step); 3 the plug-in could not be loaded or gave no view; 1 the
// module failed (it threw) or anything else went wrong.

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "host/BaseView.h"
#include "host/PluginLoader.h"
#include "hostsim/Host.h"
#include "tools/replay/HostData.h"
#include "tools/replay/Runner.h"
#include "tools/replay/Scenario.h"
#include "tools/replay/Shots.h"
#include "tools/replay/Steps.h"
#include "tools/replay/Transcript.h"
#include "tools/replay/ViewHolder.h"

namespace {

constexpr int ExitModule = 1;
constexpr int ExitScenario = 2;
constexpr int ExitPlugin = 3;
constexpr const char* ViewClass = "TIChangeOrder";

struct TOptions {
  std::string Plugin = ORDERDESK_PLUGIN_PATH;
  std::string Shots;
  std::string Scenario;
};

const char* const Usage = "usage: replay [--plugin PATH] [--shots DIR] SCENARIO.json\n";

// False with the reason on stderr when the command line is wrong.
bool ReadOptions(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--plugin" || arg == "--shots") && i + 1 < argc) {
      (arg == "--plugin" ? options.Plugin : options.Shots) = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::cout << Usage;
      std::exit(0);
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "replay: unknown option or missing value: " << arg << "\n" << Usage;
      return false;
    } else if (options.Scenario.empty()) {
      options.Scenario = arg;
    } else {
      std::cerr << "replay: more than one scenario: " << arg << "\n" << Usage;
      return false;
    }
  }
  if (options.Scenario.empty()) {
    std::cerr << Usage;
    return false;
  }
  return true;
}

// Qt's remarks about the headless platform itself say nothing about the
// scenario and would only bury the tool's own messages on stderr.
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  static const char* const Noise[] = {"propagateSizeHints", "XDG_RUNTIME_DIR"};
  for (const char* noise : Noise)
    if (message.contains(QLatin1String(noise))) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << "\n";
}

int Play(const TOptions& options, char** argv) {
  replay::TScenario scenario;
  try {
    scenario = replay::LoadScenario(options.Scenario);
  } catch (const replay::TScenarioError& error) {
    std::cerr << "replay: " << error.what() << "\n";
    return ExitScenario;
  }

  qInstallMessageHandler(QuietQtMessages);
  // Qt sees only the program name: its own options ("-plugin" among them)
  // must not take the tool's.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  auto host = std::make_unique<hostsim::THost>();
  std::vector<replay::TStep> steps;
  std::optional<replay::TShots> shots;
  try {
    replay::ApplyHostData(scenario.Host, *host);
    steps = replay::ReadSteps(scenario.Steps);
    if (!options.Shots.empty()) shots.emplace(options.Shots);
  } catch (const std::exception& error) {
    std::cerr << "replay: " << options.Scenario << ": " << error.what() << "\n";
    return ExitScenario;
  }

  std::unique_ptr<TPluginLoader> plugin;
  std::unique_ptr<replay::TViewHolder> view;
  try {
    plugin = std::make_unique<TPluginLoader>(options.Plugin);
    plugin->Initialize();
    view = std::make_unique<replay::TViewHolder>(*plugin, ViewClass);
    view->Create();
  } catch (const TPluginError& error) {
    std::cerr << "replay: " << error.what() << "\n";
    return ExitPlugin;
  } catch (const std::exception& error) {
    std::cerr << "replay: " << options.Plugin
              << ": the module threw while starting: " << error.what() << "\n";
    return ExitModule;
  }

  replay::TTranscript transcript(std::cout, host->Log);
  replay::TTranscript::TObserve observe;
  for (const std::string& what : scenario.Observe) {
    observe.HostCalls = observe.HostCalls || what == "host_calls";
    observe.Focus = observe.Focus || what == "focus";
    observe.Windows = observe.Windows || what == "windows";
  }
  transcript.SetObserve(observe);
  if (!scenario.Description.empty()) transcript.Line("# " + scenario.Description);
  transcript.Line("View " + view->View()->GetName() + " created");
  bool played = false;
  bool moduleFailed = false;
  std::string error;
  {
    replay::TRunner runner(*host, *view, transcript, std::move(steps), shots ? &*shots : nullptr);
    played = runner.Run();
    error = runner.Error();
    moduleFailed = runner.ModuleFailed();
    // The view goes first, as when the host shuts it down; the orders the
    // runner gave it as their sender stay until after that.
    if (view->View()) {
      view->Destroy();
      transcript.FlushEffects();
      transcript.Line("View destroyed");
    }
    view.reset();
  }
  // The plug-in finishes while the host it ran on still stands, and the host
  // goes before the plug-in's code is unloaded: nothing the plug-in handed to
  // the host may outlive its code.
  try {
    plugin->Finalize();
  } catch (const std::exception& finalizeError) {
    std::cerr << "replay: " << options.Plugin << ": Finalize threw: " << finalizeError.what()
              << "\n";
    moduleFailed = true;
  }
  host.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  plugin.reset();
  std::cout.flush();
  if (moduleFailed) {
    if (!error.empty())
      std::cerr << "replay: " << options.Plugin << ": the module failed in " << options.Scenario
                << ": " << error << "\n";
    return ExitModule;
  }
  if (!played) {
    std::cerr << "replay: " << options.Scenario << ": " << error << "\n";
    return ExitScenario;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!ReadOptions(argc, argv, options)) return ExitScenario;
  // Headless unless the caller chose a platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  try {
    return Play(options, argv);
  } catch (const std::exception& error) {
    std::cerr << "replay: " << error.what() << "\n";
    return ExitModule;
  }
}
