#pragma once

#include <string>

#include "platform/Export.h"

// Where the module's files are at run time. Nothing here is fixed when the
// SDK is built: an installed or moved SDK finds its files beside itself.
namespace resources {

// The folder of the SDK library itself.
ORDERDESK_API std::string SdkDir();
// The folder of the display texts (en.ini, zh.ini): the one the host set with
// SetTextsDir, else share/orderdesk/lang beside the SDK's lib folder.
ORDERDESK_API std::string TextsDir();
// A host that keeps the texts elsewhere says where; empty goes back to the
// folder beside the SDK.
ORDERDESK_API void SetTextsDir(const std::string& dir);

}  // namespace resources
