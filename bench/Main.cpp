// The change cycle measured from outside: the plug-in loaded as a host loads
// it, on the simulated host, answered by the robot; beside it the same form
// hand-built in Qt and an empty QDialog, in the same process.
//
//   bench                 first open, side by side, long run, modeless close
//   bench --cycles N      length of the long run (default 10000)
//   bench --only PART     one of first-open, cycle, long, modeless
//   bench --first-open module|hand   one first open in this process (ms)
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/HandBuiltForm.h"
#include "host/BaseView.h"
#include "host/Channel.h"
#include "host/OrderActionManager.h"
#include "host/PluginLoader.h"
#include "host/TakeActionRecord.h"
#include "hostsim/Host.h"
#include "platform/ui/DispatchObserver.h"
#include "platform/ui/Robot.h"
#include "platform/ui/Toolkit.h"

namespace {

using TClock = std::chrono::steady_clock;

double Ms(TClock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Time spent inside Qt's event delivery (outermost notify only), and inside
// the module's handlers that Qt called from there: the module's own work is
// the cycle minus the first plus the second.
struct TSplit {
  TClock::duration InQt{};
  TClock::duration HandlersInQt{};
};
TSplit gSplit;
int gNotifyDepth = 0;
TClock::time_point gNotifyStart, gHandlerStart;
bool gHandlerInQt = false;

class TTimedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    if (gNotifyDepth++ == 0) gNotifyStart = TClock::now();
    const bool result = QApplication::notify(receiver, event);
    if (--gNotifyDepth == 0) gSplit.InQt += TClock::now() - gNotifyStart;
    return result;
  }
};

void ObserveDispatch(bool entering) {
  if (entering) {
    gHandlerInQt = gNotifyDepth > 0;
    if (gHandlerInQt) gHandlerStart = TClock::now();
  } else if (gHandlerInQt) {
    gSplit.HandlersInQt += TClock::now() - gHandlerStart;
    gHandlerInQt = false;
  }
}

// The world of one dealer: an instrument, an account, limit orders.
struct TWorld {
  hostsim::THost Host;
  TWorld() {
    TMarketRecord market;
    market.MarketCode = "HKEX";
    market.Currency = "HKD";
    market.LotSize = "100";
    Host.Market.AddMarket("0005.HK", market);
    Host.Market.SetSymbolName("0005.HK", "HSBC HOLDINGS");
    Host.Market.AddInstrument("0005.HK", {{20, "HKEX"}, {23, "HKD"}, {24, "100"}});
    Host.Accounts.AddAccount("ACC1", "Account One");
  }
  TCustomClientOrder& Order(const std::string& orderNo) {
    TCustomClientOrder& order = Host.Orders.AddOrder(orderNo);
    order.SetAccount("ACC1");
    order.SetSymbol("0005.HK");
    order.SetCurrency("HKD");
    order.SetMarket("HKEX");
    order.SetQuantity(400);
    order.SetRemainQty(400);
    order.SetPrice(10);
    return order;
  }
  // Exactly one order action went out since the last call, and the server
  // took it.
  void CheckOneAcceptedAction() {
    const auto actions = Host.Log.OfKind(hostsim::TEffectKind::OrderAction);
    if (actions.size() != 1 || actions.front()->Code != OrderAction::Change ||
        !actions.front()->Accepted)
      throw std::runtime_error("the cycle did not send exactly one accepted change:\n" +
                               Host.Log.Describe());
    Host.Log.Clear();
  }
};

const char* TypedPrice(int cycle) {
  return cycle % 2 ? "10.5" : "10.25";
}

// A person looks at the dialog before typing: the event loop runs and paints.
void LetTheUserSee() {
  QCoreApplication::processEvents();
}

// The module's change cycle: event 18011 action 2, the frame filled and
// shown, a price typed, OK, action 2 sent.
class TModuleCycle {
 public:
  explicit TModuleCycle(TWorld& world) : FWorld(world), FOrder(world.Order("O1")) {
    FView = TPluginLoader::CreateView("TIChangeOrder", &FOwner);
    ui::TForm::SetModalDriver([this](ui::TForm& form) {
      LetTheUserSee();
      if (FShown) {
        *FShown = TClock::now();
        FShown = nullptr;
      }
      if (FCountTree) {
        FWidgets = form.Widget()->findChildren<QWidget*>().size();
        FLayouts = form.Widget()->findChildren<QLayout*>().size();
        FObjects = form.Widget()->findChildren<QObject*>().size();
        FCountTree = false;
      }
      ui::TRobot robot(&form);
      robot.Type("edtPrice", TypedPrice(FCycle));
      robot.Click("btnOK");
      return form.ModalResult();
    });
  }
  ~TModuleCycle() {
    ui::TForm::SetModalDriver({});
    FView.reset();
  }
  // One cycle; `shown`, when given, gets the moment the dialog was on screen.
  void Run(TClock::time_point* shown = nullptr) {
    FShown = shown;
    TOrderTakeActionRecord record;
    record.Order = &FOrder;
    record.Action = OrderAction::Change;
    FWorld.Host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &record);
    QCoreApplication::processEvents();
    ++FCycle;
    FWorld.CheckOneAcceptedAction();
  }
  // Widgets and layouts of the dialog as shown, counted on the next cycle.
  void CountTree() { FCountTree = true; }
  qsizetype Widgets() const { return FWidgets; }
  qsizetype Layouts() const { return FLayouts; }
  qsizetype Objects() const { return FObjects; }

 private:
  TWorld& FWorld;
  TCustomClientOrder& FOrder;
  bool FCountTree = false;
  qsizetype FWidgets = 0, FLayouts = 0, FObjects = 0;
  int FOwner = 0;
  std::unique_ptr<TPersistent> FView;
  int FCycle = 0;
  TClock::time_point* FShown = nullptr;
};

// The same steps on the hand-built form.
class THandCycle {
 public:
  explicit THandCycle(TWorld& world) : FWorld(world), FOrder(world.Order("H1")) {}
  QWidget* Form() const { return FForm.get(); }
  void Run(TClock::time_point* shown = nullptr) {
    if (!FForm) FForm = std::make_unique<bench::THandBuiltChange>();
    FForm->Fill(FOrder);
    FForm->show();
    FForm->activateWindow();
    QApplication::setActiveWindow(FForm.get());
    LetTheUserSee();
    if (shown) *shown = TClock::now();
    QLineEdit* price = FForm->PriceEdit();
    price->setFocus(Qt::OtherFocusReason);
    price->selectAll();
    for (const char* c = TypedPrice(FCycle); *c; ++c) QTest::keyClick(price, *c);
    QTest::mouseClick(FForm->OkButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ++FCycle;
    FWorld.CheckOneAcceptedAction();
  }

 private:
  TWorld& FWorld;
  TCustomClientOrder& FOrder;
  std::unique_ptr<bench::THandBuiltChange> FForm;
  int FCycle = 0;
};

class TEmptyCycle {
 public:
  void Run() {
    FDialog.show();
    LetTheUserSee();
    FDialog.hide();
    QCoreApplication::processEvents();
  }

 private:
  QDialog FDialog;
};

struct TBlock {
  double CycleMs = 0;  // mean
  double OwnMs = 0;    // mean, outside Qt's event delivery
};

template <class F>
TBlock TimeBlock(int cycles, F&& cycle) {
  gSplit = {};
  const auto start = TClock::now();
  for (int i = 0; i < cycles; ++i) cycle();
  const auto total = TClock::now() - start;
  TBlock block;
  block.CycleMs = Ms(total) / cycles;
  block.OwnMs = Ms(total - gSplit.InQt + gSplit.HandlersInQt) / cycles;
  return block;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void SideBySide(TModuleCycle& module, THandCycle& hand, TEmptyCycle& empty) {
  constexpr int kRounds = 9, kBlock = 100;
  std::vector<double> moduleMs, handMs, emptyMs, moduleOwn, handOwn;
  for (int round = 0; round < kRounds; ++round) {
    const TBlock m = TimeBlock(kBlock, [&] { module.Run(); });
    const TBlock h = TimeBlock(kBlock, [&] { hand.Run(); });
    const TBlock e = TimeBlock(kBlock, [&] { empty.Run(); });
    moduleMs.push_back(m.CycleMs);
    moduleOwn.push_back(m.OwnMs);
    handMs.push_back(h.CycleMs);
    handOwn.push_back(h.OwnMs);
    emptyMs.push_back(e.CycleMs);
  }
  const double mc = Median(moduleMs), hc = Median(handMs), ec = Median(emptyMs);
  const double mo = Median(moduleOwn), ho = Median(handOwn);
  module.CountTree();
  module.Run();
  std::printf(
      "widget tree: module %lld widgets, %lld layouts, %lld objects; hand-built %lld "
      "widgets, %lld layouts\n",
      (long long)module.Widgets(), (long long)module.Layouts(), (long long)module.Objects(),
      (long long)hand.Form()->findChildren<QWidget*>().size(),
      (long long)hand.Form()->findChildren<QLayout*>().size());
  std::printf("change cycle, median of %d blocks of %d\n", kRounds, kBlock);
  std::printf("  module          %8.3f ms   own work %.3f ms\n", mc, mo);
  std::printf("  hand-built Qt   %8.3f ms   own work %.3f ms\n", hc, ho);
  std::printf("  empty QDialog   %8.3f ms\n", ec);
  std::printf("  goal 1  module / hand-built          %.2fx  (goal <= 1.2x)\n", mc / hc);
  std::printf("  goal 2  module own / empty QDialog   %.2fx  (goal < 0.5x)\n", mo / ec);
  std::printf(
      "          hand-built own / empty QDialog %.2fx  (the robot and show outside "
      "events)\n",
      ho / ec);
}

// One first open in a fresh process: the dialog built, filled and on screen.
int FirstOpen(const std::string& which) {
  TWorld world;
  TPluginLoader plugin(ORDERDESK_PLUGIN_PATH);
  plugin.Initialize();
  TClock::time_point shown;
  TClock::time_point start;
  if (which == "module") {
    TModuleCycle module(world);
    start = TClock::now();
    module.Run(&shown);
  } else {
    THandCycle hand(world);
    start = TClock::now();
    hand.Run(&shown);
  }
  std::printf("%.3f\n", Ms(shown - start));
  plugin.Finalize();
  return 0;
}

void FirstOpens(const char* self) {
  constexpr int kRuns = 11;
  std::vector<double> module, hand;
  auto once = [self](const char* which) {
    QProcess child;
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--first-open"), which});
    child.waitForFinished(60000);
    return child.readAllStandardOutput().trimmed().toDouble();
  };
  for (int run = 0; run < kRuns; ++run) {
    module.push_back(once("module"));
    hand.push_back(once("hand"));
  }
  const int over =
      int(std::count_if(module.begin(), module.end(), [](double v) { return v > 16.7; }));
  std::printf("first open, fresh process, %d runs each\n", kRuns);
  std::printf("  module      median %.2f ms, max %.2f ms, %d over 16.7 ms\n", Median(module),
              *std::max_element(module.begin(), module.end()), over);
  std::printf("  hand-built  median %.2f ms\n", Median(hand));
  std::printf("  goal 3  module / hand-built  %.2fx  (goal <= 16.7 ms and <= 1.3x)\n",
              Median(module) / Median(hand));
}

// Run with no other view alive: every view answers the event.
void ModelessClose(TWorld& world) {
  int owner = 0;
  world.Host.Config.SetUserSetting("ChangeOrderShowModel", "N");
  auto view = TPluginLoader::CreateView("TIChangeOrder", &owner);
  std::printf("closing N modeless windows\n");
  int next = 0;
  for (int count : {10, 100, 400}) {
    for (int i = 0; i < count; ++i) {
      TOrderTakeActionRecord record;
      record.Order = &world.Order("M" + std::to_string(next++));
      record.Action = OrderAction::Change;
      world.Host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &record);
      QCoreApplication::processEvents();
    }
    const std::vector<ui::TForm*> open = ui::TForm::OpenForms();
    const auto start = TClock::now();
    // The user closes them one by one; the event loop runs in between.
    for (ui::TForm* form : open) {
      form->Close();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double perWindow = Ms(TClock::now() - start) / double(open.size());
    std::printf("  %4zu open  %.3f ms a window\n", open.size(), perWindow);
    world.Host.Log.Clear();
  }
  view.reset();
  world.Host.Config.SetUserSetting("ChangeOrderShowModel", "Y");
}

// The hand-built form runs beside the module at both ends: on a shared
// machine, the ratio tells a slow-down from the neighbours' load.
void LongRun(TModuleCycle& module, THandCycle& hand, int cycles) {
  constexpr int kWarmUp = 500, kWindow = 500;
  std::printf("long run, %d change cycles\n", cycles);
  for (int i = 0; i < kWarmUp; ++i) module.Run();
  const double early = TimeBlock(kWindow, [&] { module.Run(); }).CycleMs;
  const double earlyHand = TimeBlock(kWindow, [&] { hand.Run(); }).CycleMs;
  // Memory over the module's cycles only.
  const std::size_t heap = HeapInUse();
  const double rss = ResidentMb();
  const int middle = cycles - kWarmUp - 2 * kWindow;
  for (int i = 0; i < middle; ++i) module.Run();
  const double heapPerCycle = (double(HeapInUse()) - double(heap)) / double(middle);
  const double rssEnd = ResidentMb();
  const double late = TimeBlock(kWindow, [&] { module.Run(); }).CycleMs;
  const double lateHand = TimeBlock(kWindow, [&] { hand.Run(); }).CycleMs;
  std::printf("  cycle time  %.3f ms after warm-up, %.3f ms at the end (%.2fx)\n", early, late,
              late / early);
  std::printf("  against hand-built  %.2fx after warm-up, %.2fx at the end\n", early / earlyHand,
              late / lateHand);
  std::printf("  heap        %+.1f bytes a cycle\n", heapPerCycle);
  std::printf("  resident    %.1f MB after warm-up, %.1f MB at the end\n", rss, rssEnd);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TTimedApplication app(argc, argv);
  ui::detail::SetDispatchObserver(ObserveDispatch);
  try {
    if (argc == 3 && std::strcmp(argv[1], "--first-open") == 0) return FirstOpen(argv[2]);
    int cycles = 10000;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
      if (std::strcmp(argv[i], "--cycles") == 0) cycles = std::max(2000, std::atoi(argv[i + 1]));
      if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }
    auto part = [&only](const char* name) { return only.empty() || only == name; };
    if (part("first-open")) FirstOpens(argv[0]);
    TWorld world;
    TPluginLoader plugin(ORDERDESK_PLUGIN_PATH);
    plugin.Initialize();
    if (part("cycle") || part("long")) {
      TModuleCycle module(world);
      THandCycle hand(world);
      TEmptyCycle empty;
      for (int i = 0; i < 200; ++i) {  // warm-up
        module.Run();
        hand.Run();
        empty.Run();
      }
      if (part("cycle")) SideBySide(module, hand, empty);
      if (part("long")) LongRun(module, hand, cycles);
    }
    if (part("modeless")) ModelessClose(world);
    plugin.Finalize();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench: %s\n", e.what());
    return 1;
  }
  return 0;
}
