#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "tools/replay/Json.h"
#include "tools/replay/Orders.h"

namespace replay {

// One step of a scenario, read and checked before anything is played.
struct TStep {
  int Number = 0;  // from 1, as the scenario lists them
  std::string Do;
  std::string Note;

  // "event"
  int Message = 18011;
  int Action = 0;
  int Source = 0;
  int Option = 0;
  std::string Caption;
  bool Accepted = false;
  bool NoData = false;      // "data": false, the event carries no record
  bool PlainOrder = false;  // "plain": true, the order is no client order
  // "event", "order_update", "calc_result"
  std::optional<TScenarioOrder> Order;

  // Steps in a dialog: the control, what is typed / chosen / pressed, and the
  // dialog's caption when the step names the dialog it is meant for.
  std::string Control;
  std::string Text;
  std::optional<bool> Checked;
  std::string Dialog;
  int Window = 0;       // the n-th open dialog of that name (from 1), 0: the most recent
  std::string OrderNo;  // the dialog that shows this order number

  // "reject", "calc_result" ("changes" over the order), "query_rows"
  std::map<int, std::string> Fields;
  int RecordState = 1;
  std::optional<TScenarioOrder> Changes;
  // "calc_result": the result as the server's update text alone
  std::optional<std::string> Update;
  json Value;  // the step as written, for the rows of "query_rows"

  // "language", "setting", "answer", "shortcut"
  int Language = 0;
  std::string Section;
  std::string Key;
  int Answer = 0;

  // "clock"
  std::optional<TDateTime> Now;
  long long AdvanceMs = 0;

  // "Step 3 (click)" for messages.
  std::string Name() const;
  // The step in a few words, for the transcript.
  std::string Describe() const;
};

// The scenario's "steps"; throws TScenarioError naming the step.
std::vector<TStep> ReadSteps(const json& steps);

}  // namespace replay
