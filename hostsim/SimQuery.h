#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/DBTransaction.h"

namespace hostsim {

// Named server queries answered from rows a test states. Each row is passed
// to the callback, then a final null. With SetDeferred the answers wait for
// DeliverPending, as when the server answers after a dialog is already up.
class TSimQuery : public TCustomDBTransaction {
 public:
  static constexpr const char* RejectReasonQuery = "GetRejectReason";

  void AddRow(const std::string& query, const std::map<int, std::string>& fields);
  // A "GetRejectReason" row: field 230 kind ("APPROVAL", "PEND_APPROVAL",
  // anything else for rejection), 240 Chinese, 250 English. The texts are
  // handed out in the user's code page (GB or Big5), as the server sends them.
  void AddReasonRow(const std::string& kind, const std::string& chinese,
                    const std::string& english);
  void SetDeferred(bool deferred) { FDeferred = deferred; }
  void DeliverPending();
  int ExecutedCount(const std::string& query) const;

  void ExecuteQuery(const std::string& name, const std::vector<std::string>& parameters,
                    const std::vector<std::string>& values, TQueryRowCallback onRow,
                    int reserved1 = 0, int reserved2 = 0) override;

 private:
  struct TRow {
    std::map<int, std::string> Fields;
    bool Encoded = false;  // texts are turned into the user's code page when sent
  };
  void Answer(const std::string& name, const TQueryRowCallback& onRow) const;

  std::map<std::string, std::vector<TRow>> FRows;
  std::map<std::string, int> FExecuted;
  bool FDeferred = false;
  std::vector<std::pair<std::string, TQueryRowCallback>> FPending;
};

}  // namespace hostsim
