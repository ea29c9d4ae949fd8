#pragma once

#include <string>

#include "host/Service.h"
#include "platform/Export.h"

// The host's shared image lists. An image is named by the toolkit's icon
// name, which the toolkit layer turns into a picture.
class ORDERDESK_API TIImageResourceList {
  ORDERDESK_HOST_SERVICE(TIImageResourceList)
 public:
  virtual std::string GetImage(int index) = 0;
};
