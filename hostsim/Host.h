#pragma once

#include <cstdint>

#include "hostsim/EffectLog.h"
#include "hostsim/SimAccounts.h"
#include "hostsim/SimChannel.h"
#include "hostsim/SimConfig.h"
#include "hostsim/SimEditorManager.h"
#include "hostsim/SimFormatter.h"
#include "hostsim/SimLanguage.h"
#include "hostsim/SimMarket.h"
#include "hostsim/SimMessageBox.h"
#include "hostsim/SimOrders.h"
#include "hostsim/SimQuery.h"
#include "hostsim/SimUsers.h"
#include "hostsim/SimViewServices.h"
#include "platform/DateTime.h"

namespace hostsim {

// The whole simulated host. Constructing it installs every host service
// (SetInstance) and a fixed clock; destroying it uninstalls them again. One
// at a time.
//
// A test states its world through the public services, one line each:
//   host.Market.AddInstrument("0005.HK", {{20, "HKEX"}, {23, "HKD"}, {24, "400"}});
//   host.Users.SetEntitlement("OEOddLot");
//   host.Config.SetUserSetting("Calculate", "N");
//   host.Server.SetAnswer(OrderAction::Change, false);
// and reads what the module did from host.Log (order actions with the order
// as sent, message boxes, settings written, broadcasts, subscriptions, and
// the calls it made into the host: listeners, editor bindings, AddView,
// shortcuts, form scaling).
class THost {
 public:
  // 2024-01-10 10:00:00, the "now" of a new host.
  static constexpr TDateTime DefaultNow{{2024, 1, 10}, {10, 0, 0, 0}};

  THost();
  ~THost();
  THost(const THost&) = delete;
  THost& operator=(const THost&) = delete;

  // Every effect, in order.
  TEffectLog Log;

  TSimConfig Config{Log};
  TSimLanguage Language;
  TSimChannel Channel{Log};
  TSimMessageBox Boxes{Log};
  TSimMarket Market;
  TSimAccounts Accounts;
  TSimUserProfile Users{Config};
  TSimRequestAdapter Requests;
  TSimFormatter Formatter;
  TSimCurrency Currency;
  TSimOrderStore Orders;
  TSimOrderServer Server{Log};
  TSimQuery Query;
  TSimLookAndFeel Colors;
  TSimShortcuts Shortcuts;
  TSimImages Images;
  TSimEditorManager Editors{Market, Formatter, Accounts};
  TSimViewHost Views{Log};

  // The clock the module sees (clk::Now, clk::GetTickCount).
  void SetNow(const TDateTime& now) { FNow = now; }
  const TDateTime& Now() const { return FNow; }
  void SetTicks(std::uint64_t ticks) { FTicks = ticks; }
  void AdvanceTicks(std::uint64_t ms) { FTicks += ms; }
  // Time passes: "now" and the tick counter move on together.
  void AdvanceClock(std::uint64_t ms);

  // The host's current language (LANG_ENGLISH, LANG_CHINESE).
  void SetLanguage(int language) { Language.SetLanguage(language); }

 private:
  void Install(bool on);

  TDateTime FNow = DefaultNow;
  std::uint64_t FTicks = 0;
};

}  // namespace hostsim
