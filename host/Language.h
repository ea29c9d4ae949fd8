#pragma once

#include <string>
#include <vector>

#include "host/Service.h"
#include "platform/Export.h"

// Section of every resource key ("Res_OK_Btn" and the like).
inline constexpr const char* Const_ResourceStringTag = "RESOURCESTRING";
// Section of host error codes ("DC10013001" and the like).
inline constexpr const char* Const_ErrorCodeTag = "ERRORCODE";

// Language identifiers the host uses.
inline constexpr int LANG_ENGLISH = 1;
inline constexpr int LANG_CHINESE = 2;

class ORDERDESK_API TCustomLanguageManager {
  ORDERDESK_HOST_SERVICE(TCustomLanguageManager)
 public:
  // Text of a key in the current language. The three trailing arguments are
  // fixed by the host's calling convention (the module always passes 3, 0,
  // null); the key itself is returned when the section has no such key.
  virtual std::string GetText(const std::string& section, const std::string& key, int kind = 3,
                              int flags = 0, void* reserved = nullptr) = 0;
  // Fills the list with every key of the section, in file order.
  virtual void GetSectionKeys(const std::string& section, std::vector<std::string>& keys) = 0;
  virtual int GetLanguage() = 0;
};

// Shorthand for the resource-string section in the current language.
ORDERDESK_API std::string ResText(const std::string& key);
// Display name of a currency code (section "Currency").
ORDERDESK_API std::string CurrencyName(const std::string& code);
