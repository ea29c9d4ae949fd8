#pragma once

#include <string>

#include "host/Service.h"
#include "platform/Export.h"

inline constexpr int ID_YES = 6;

// The host's message boxes, all modal.
class ORDERDESK_API TCustomMessageBoxCtrl {
  ORDERDESK_HOST_SERVICE(TCustomMessageBoxCtrl)
 public:
  virtual void ShowMessage(const std::string& text) = 0;  // warning or error
  virtual void ShowInfoMessage(const std::string& text) = 0;
  virtual void ShowText(const std::string& text) = 0;
  // Shows the host's message registered for the error code.
  virtual void ShowErrorCode(const std::string& code) = 0;
  // ID_YES (6) when the user answers Yes.
  virtual int AskConfirm(const std::string& text) = 0;
};
