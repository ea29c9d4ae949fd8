#pragma once

#include "hostsim/Host.h"
#include "tools/replay/Json.h"

namespace replay {

// States the scenario's "host" object in the simulated host: clock, language,
// user, settings, texts, instruments, accounts, currencies, orders, server
// answers, shortcuts and query rows. Throws TScenarioError naming the entry
// that is wrong.
void ApplyHostData(const json& host, hostsim::THost& sim);

// "2024-01-10 10:00:00" (seconds optional; "/" also separates the date).
TDateTime ParseDateTime(const std::string& text, const std::string& where);

// The server's answers: "default" (accepted or not), "answers" by action
// code ({"21": false}) and "requests" by running number ({"2": false} or
// {"2": {"accepted": false, "error_code": 12, "error_text": "..."}}).
void ApplyServerAnswers(const TReader& reader, hostsim::TSimOrderServer& server);

// The user's shortcut bindings, replaced by the "shortcuts" list:
// [{"view": 1201, "name": "Res_SubmitChangeOrder", "action": 0, "keys": "Ctrl+S"}].
void ApplyShortcutBindings(const TReader& reader, hostsim::TSimShortcuts& shortcuts);

// A "GetRejectReason" row or a row of any query, as scenarios write them in
// the host data and in "query_rows" steps.
void AddReasonRows(const TReader& reader, hostsim::TSimQuery& query);
void AddQueryRows(const TReader& reader, const char* field, const std::string& defaultQuery,
                  hostsim::TSimQuery& query);

}  // namespace replay
