#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/AttrData.h"
#include "host/Service.h"
#include "platform/Export.h"

// Called once per row and once more with null at the end.
using TQueryRowCallback = std::function<void(const TCustomAttrData* row)>;

class ORDERDESK_API TCustomDBTransaction {
  ORDERDESK_HOST_SERVICE(TCustomDBTransaction)
 public:
  virtual void ExecuteQuery(const std::string& name, const std::vector<std::string>& parameters,
                            const std::vector<std::string>& values, TQueryRowCallback onRow,
                            int reserved1 = 0, int reserved2 = 0) = 0;
};
