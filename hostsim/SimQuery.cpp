/*
 * Answers named queries from rows that a test supplies, and counts every call by name. AddRow and
 * AddReasonRow fill a row list per query. ExecuteQuery either answers at once or queues the name
 * and callback until DeliverPending. Answer passes each row to the callback as a fresh record,
 * then passes null.
 */
#include "hostsim/SimQuery.h"

#include "host/TextConversion.h"
#include "host/UserProfile.h"

namespace hostsim {

namespace {

constexpr int kReasonKind = 230;
constexpr int kReasonChinese = 240;
constexpr int kReasonEnglish = 250;

// Read when a query is answered, not when rows are added; with no profile instance this is Big5.
int UserCodePage() {
  TCustomUserAppProfile* profile = TCustomUserAppProfile::GetInstance();
  return profile && profile->UsesGBEncoding() ? CP_GB18030 : CP_BIG5;
}

}  // namespace

void TSimQuery::AddRow(const std::string& query, const std::map<int, std::string>& fields) {
  FRows[query].push_back({fields, false});
}

void TSimQuery::AddReasonRow(const std::string& kind, const std::string& chinese,
                             const std::string& english) {
  FRows[RejectReasonQuery].push_back(
      {{{kReasonKind, kind}, {kReasonChinese, chinese}, {kReasonEnglish, english}}, true});
}

void TSimQuery::DeliverPending() {
  // Moved out first, so that queries issued by callbacks during delivery wait for the next call
  // instead of joining this loop.
  auto pending = std::move(FPending);
  FPending.clear();
  for (const auto& [name, onRow] : pending) Answer(name, onRow);
}

int TSimQuery::ExecutedCount(const std::string& query) const {
  auto it = FExecuted.find(query);
  return it == FExecuted.end() ? 0 : it->second;
}

void TSimQuery::ExecuteQuery(const std::string& name, const std::vector<std::string>&,
                             const std::vector<std::string>&, TQueryRowCallback onRow, int, int) {
  ++FExecuted[name];
  // The call is counted even when no callback is given.
  if (!onRow) return;
  if (FDeferred)
    FPending.emplace_back(name, std::move(onRow));
  else
    Answer(name, onRow);
}

void TSimQuery::Answer(const std::string& name, const TQueryRowCallback& onRow) const {
  auto it = FRows.find(name);
  if (it != FRows.end()) {
    // Copied: a row callback may add rows.
    const auto rows = it->second;
    for (const TRow& row : rows) {
      TCustomAttrData data;
      for (const auto& [id, value] : row.Fields) {
        const bool text = row.Encoded && (id == kReasonChinese || id == kReasonEnglish);
        data.SetRecordField(id, text ? EncodeString(value, UserCodePage()) : value);
      }
      onRow(&data);
    }
  }
  // The null ends every answer, even one for an unknown query.
  onRow(nullptr);
}

}  // namespace hostsim
