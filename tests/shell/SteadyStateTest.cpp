// A dealer answers confirmations all day: refilling the same dialog must not
// leave objects or heap behind.
#include <malloc.h>

#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <map>

#include "tests/shell/ShellFixture.h"

namespace {

class SteadyStateTest : public ShellTest {
 protected:
  static constexpr int kWarmUp = 10;

  // Child objects below each control of the frame (validators, actions,
  // inner widgets), by control name.
  static std::map<std::string, qsizetype> ChildCounts(const TChangeOrderFrame& frame) {
    std::map<std::string, qsizetype> counts;
    for (const auto& control : frame.Controls())
      if (const QWidget* w = control->Widget())
        counts[control->Name()] = w->findChildren<QObject*>().size();
    return counts;
  }

  static std::size_t HeapInUse() { return mallinfo2().uordblks; }

  // One change of the order as the dealer does it: open, type a price, OK.
  void ChangeCycle(TCustomClientOrder& order, int cycle) {
    OnDialog([cycle](ui::TRobot& robot, ui::TForm&) {
      robot.Type("edtPrice", cycle % 2 ? "10.5" : "10.25");
      robot.Click("btnOK");
    });
    Raise(&order, OrderAction::Change);
    ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
    ClearEffects();  // the log would grow by design
    // The host's event loop runs between two orders: pending repaints and
    // deferred deletes are done with there, not piled up.
    QCoreApplication::processEvents();
  }
};

TEST_F(SteadyStateTest, RefillingTheModalDialogKeepsObjectsAndHeapWhereTheyWere) {
  auto& order = Limit("O1");
  // Warm-up: the first fills build what is then reused (shortcut lists,
  // Qt's font and text caches).
  for (int cycle = 0; cycle < kWarmUp; ++cycle) ChangeCycle(order, cycle);
  TChangeOrderFrm* form = nullptr;
  TChangeOrderFrame* frame = nullptr;
  ASSERT_TRUE(View().GetChangeEntry(&order, form, frame));
  const auto children = ChildCounts(*frame);
  const qsizetype formObjects = form->Widget()->findChildren<QObject*>().size();
  const std::size_t heap = HeapInUse();

  constexpr int kCycles = 40;
  for (int cycle = 0; cycle < kCycles; ++cycle) ChangeCycle(order, cycle);

  EXPECT_EQ(ChildCounts(*frame), children);
  EXPECT_EQ(form->Widget()->findChildren<QObject*>().size(), formObjects);
  // Qt's caches settle within a few KB however long it runs; one leaked
  // validator a fill (about 10 KB a cycle with its regular expression) is
  // far past this.
  const auto grown = static_cast<long long>(HeapInUse()) - static_cast<long long>(heap);
  EXPECT_LT(grown, 16LL * 1024) << grown << " bytes more after " << kCycles << " cycles";
}

TEST_F(SteadyStateTest, OpeningAndClosingModelessWindowsReturnsTheHeap) {
  host.Config.SetUserSetting("ChangeOrderShowModel", "N");
  auto& order = Limit("O1");
  auto openAndClose = [&] {
    Raise(&order, OrderAction::Change);
    TChangeOrderFrm* form = View().ModelessForm("O1");
    ASSERT_NE(form, nullptr);
    form->Close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(View().ModelessCount(), 0u);
    ClearEffects();
  };
  for (int cycle = 0; cycle < kWarmUp; ++cycle) openAndClose();
  const std::size_t heap = HeapInUse();
  constexpr int kCycles = 40;
  for (int cycle = 0; cycle < kCycles; ++cycle) openAndClose();
  // A window left behind keeps its frame, hundreds of KB.
  const auto grown = static_cast<long long>(HeapInUse()) - static_cast<long long>(heap);
  EXPECT_LT(grown, 2LL * 1024 * kCycles) << grown << " bytes more after " << kCycles << " windows";
}

}  // namespace
