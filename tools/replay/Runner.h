#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/AttrData.h"
#include "host/BaseView.h"
#include "hostsim/Host.h"
#include "tools/replay/Shots.h"
#include "tools/replay/Steps.h"
#include "tools/replay/Transcript.h"
#include "tools/replay/ViewHolder.h"

namespace ui {
class TForm;
}

namespace replay {

// Plays a scenario's steps against the view. While it lives it is the
// toolkit's modal driver: a modal dialog the module opens runs the next steps
// on it until one of them closes it, so steps nest exactly as the dialogs do
// (an event step inside a dialog raises a nested event). No error of a step
// leaves through the module: the first one is kept, every dialog still open
// is cancelled and the run stops.
class TRunner {
 public:
  TRunner(hostsim::THost& host, TViewHolder& view, TTranscript& transcript,
          std::vector<TStep> steps, TShots* shots);
  ~TRunner();
  TRunner(const TRunner&) = delete;
  TRunner& operator=(const TRunner&) = delete;

  // False when a step failed; Error() names the step and what was wrong, and
  // ModuleFailed() tells a failure of the module (it threw) from a wrong
  // scenario.
  bool Run();
  const std::string& Error() const { return FError; }
  bool ModuleFailed() const { return FModuleFailed; }

 private:
  int DriveModal(ui::TForm& form);
  void Play(const TStep& step);
  void Perform(const TStep& step);
  void Fail(const TStep& step, const std::string& what, bool module = false);

  // Dialogs: announced when they appear, reported when they go.
  void SyncDialogs();
  void Announce(ui::TForm& form, const char* how);
  ui::TForm& DialogFor(const TStep& step) const;
  // "form #2": forms numbered as they first appear, so that a dialog shown
  // again on the same form can be told from a new one.
  std::string FormNo(const ui::TForm& form);
  // The focus, when it is observed and moved since it was last printed.
  void ReportFocus();
  void ListWindows();

  void RaiseEvent(const TStep& step);
  void ActInDialog(const TStep& step);
  void CalculationResult(const TStep& step);
  void RejectedRequest(const TStep& step);
  void QueryRows(const TStep& step);
  void ViewCall(const TStep& step);
  void Lifecycle(const TStep& step);
  void DestroyView();
  // The view, or an error when the scenario destroyed it.
  TIBaseView& View() const;
  // The order a step names: a store order (changed by the other members
  // given) or a new one the runner keeps until the end.
  TCustomClientOrder& ResolveOrder(const TScenarioOrder& given);
  TCustomClientOrder& KeepOrder(std::unique_ptr<TCustomClientOrder> order);

  hostsim::THost& FHost;
  TViewHolder& FView;
  TTranscript& FTranscript;
  std::vector<TStep> FSteps;
  TShots* FShots;
  std::size_t FNext = 0;
  bool FFailed = false;
  bool FModuleFailed = false;
  bool FDestroyPending = false;  // asked for inside a modal dialog
  std::string FError;
  std::map<std::int64_t, std::string> FShowing;  // form identity -> caption as shown
  std::map<std::int64_t, int> FFormNumbers;
  std::string FLastFocus;
  // The order the last event carried: its sender keeps it, as the module
  // left it.
  const TCustomOrder* FLastEventOrder = nullptr;
  // Orders and records that events and listeners were given: their senders
  // keep them, as a host does, until the view is gone.
  std::vector<std::unique_ptr<TCustomClientOrder>> FOrders;
  std::vector<std::unique_ptr<TCustomAttrData>> FRecords;
  std::vector<std::unique_ptr<TCustomOrder>> FPlainOrders;
};

}  // namespace replay
