#include "confirm/ChangeBondOrderFrame.h"
#include "confirm/ChangeFundOrderFrame.h"
#include "confirm/ChangeOrderFrame.h"
#include "host/PluginAbi.h"
#include "shell/ChangeOrderView.h"

namespace {

// Units in start-up order: the fund and bond change frames start after the
// view unit.
const char* const Units[] = {
    "confirm.ChangeOrderFrame",
    "shell.ChangeOrderView",
    "confirm.ChangeFundOrderFrame",
    "confirm.ChangeBondOrderFrame",
};
// The SDK (host services, toolkit, class registry) the plug-in runs on.
const char* const Requires[] = {"orderdesk_sdk"};

const TPackageInfoTable PackageInfo = {
    "orderdesk",
    ORDERDESK_VERSION,
    static_cast<int>(sizeof(Units) / sizeof(Units[0])),
    Units,
    static_cast<int>(sizeof(Requires) / sizeof(Requires[0])),
    Requires,
};

}  // namespace

ORDERDESK_PLUGIN_ENTRY void Initialize() {
  // Change-frame unit.
  RegisterChangeOrderEntryClass<TChangeOrderFrame>();
  // Dialog units: none has a start-up of its own yet.
  // View unit.
  RegisterChangeOrderViewClass();
  // Fund and bond change-frame units.
  RegisterChangeOrderEntryClass<TChangeFundOrderFrame>();
  RegisterChangeOrderEntryClass<TChangeBondOrderFrame>();
}

ORDERDESK_PLUGIN_ENTRY void Finalize() {
  UnregisterChangeOrderViewClass();
  ClearChangeOrderEntryClasses();
}

ORDERDESK_PLUGIN_ENTRY const TPackageInfoTable* GetPackageInfoTable() {
  return &PackageInfo;
}
