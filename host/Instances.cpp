// The storage behind every host service's GetInstance(). It lives in the SDK
// shared object only, so the host program and a plug-in loaded with dlopen
// reach the same instances.
#include "host/AccountAdapter.h"
#include "host/Channel.h"
#include "host/Config.h"
#include "host/CurrencyAdapter.h"
#include "host/DBTransaction.h"
#include "host/EditorManager.h"
#include "host/Formatter.h"
#include "host/ImageResource.h"
#include "host/Language.h"
#include "host/LookAndFeel.h"
#include "host/MarketAdapter.h"
#include "host/MessageBox.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/Shortcut.h"
#include "host/UserProfile.h"
#include "host/ViewHost.h"

// Each line defines the instance storage for one service class that its header declares with
// ORDERDESK_HOST_SERVICE. A service declared that way but left out of this list has no storage
// behind its GetInstance, so adding a service means adding a line here.
ORDERDESK_DEFINE_HOST_SERVICE(TCustomAccountAdapter)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomGlobalChannelManager)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomConfigManager)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomCurrencyAdapter)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomDBTransaction)
ORDERDESK_DEFINE_HOST_SERVICE(TEditorManager)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomFormatter)
ORDERDESK_DEFINE_HOST_SERVICE(TIImageResourceList)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomLanguageManager)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomLookAndFeelService)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomMarketAdapter)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomSubscribeAdapter)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomMessageBoxCtrl)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomOrderActionManager)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomOrderAdapter)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomShortcutManager)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomUserAppProfile)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomRequestAdapter)
ORDERDESK_DEFINE_HOST_SERVICE(TCustomViewHost)
