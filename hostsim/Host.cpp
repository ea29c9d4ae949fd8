/*
 * Wires the simulated host into the process. The constructor installs every service as its
 * interface's instance, routes the clock to this host's fields, attaches the log to the order
 * store, market and editor manager, and records form scaling as host calls. The destructor undoes
 * these steps in reverse order, and AdvanceClock moves the fixed clock forward.
 */
#include "hostsim/Host.h"

#include <cstdio>

#include "platform/ui/Form.h"

namespace hostsim {

THost::THost() {
  Install(true);
  clk::SetNowSource([this] { return FNow; });
  clk::SetTickSource([this] { return FTicks; });
  // These three services drop their host calls until this loop gives them the log, so calls they
  // get before it are not recorded.
  for (TCallRecorder* service : std::initializer_list<TCallRecorder*>{&Orders, &Market, &Editors})
    service->RecordCallsIn(&Log);
  ui::TForm::SetScaleObserver([this](const ui::TForm& form, int ppi, int fromPPI) {
    char factor[32];
    // A zero source ppi gives a factor of 0 instead of a division by zero; 144 from 96 logs
    // "x1.5".
    std::snprintf(factor, sizeof factor, "%g", fromPPI > 0 ? double(ppi) / fromPPI : 0.0);
    Log.AddHostCall("ScaleForPPI", form.Name() + ": " + std::to_string(ppi) + " ppi (from " +
                                       std::to_string(fromPPI) + ", x" + factor + ")");
  });
}

void THost::AdvanceClock(std::uint64_t ms) {
  FTicks += ms;
  const std::uint64_t dayMs = 24ULL * 3600 * 1000;
  // Milliseconds since midnight plus the step. From 23:59:59.500 with ms 1000, inDay is 86400500,
  // so one day is added and 500 ms remain, giving 00:00:00.500 on the next day.
  std::uint64_t inDay =
      ((FNow.Time.Hour * 60ULL + FNow.Time.Minute) * 60 + FNow.Time.Second) * 1000 +
      FNow.Time.Msec + ms;
  FNow.Date = FNow.Date.AddDays(static_cast<int>(inDay / dayMs));
  inDay %= dayMs;
  FNow.Time.Msec = static_cast<int>(inDay % 1000);
  FNow.Time.Second = static_cast<int>(inDay / 1000 % 60);
  FNow.Time.Minute = static_cast<int>(inDay / 60000 % 60);
  FNow.Time.Hour = static_cast<int>(inDay / 3600000);
}

THost::~THost() {
  // The hooks capture this host, so they are cleared before the services are uninstalled and no
  // clock or scale call can reach a destroyed host.
  ui::TForm::SetScaleObserver({});
  clk::SetNowSource({});
  clk::SetTickSource({});
  Install(false);
}

void THost::Install(bool on) {
  // Uninstalling clears only what this host installed.
  auto put = [on](auto* service, auto setInstance, auto getInstance) {
    if (on)
      setInstance(service);
    else if (getInstance() == service)
      setInstance(nullptr);
  };
// The cast picks the interface base, so Market is installed twice: once as the market adapter and
// once as the subscribe adapter.
#define HOSTSIM_INSTALL(Interface, member) \
  put(static_cast<Interface*>(&member), &Interface::SetInstance, &Interface::GetInstance);
  HOSTSIM_INSTALL(TCustomConfigManager, Config)
  HOSTSIM_INSTALL(TCustomLanguageManager, Language)
  HOSTSIM_INSTALL(TCustomGlobalChannelManager, Channel)
  HOSTSIM_INSTALL(TCustomMessageBoxCtrl, Boxes)
  HOSTSIM_INSTALL(TCustomMarketAdapter, Market)
  HOSTSIM_INSTALL(TCustomSubscribeAdapter, Market)
  HOSTSIM_INSTALL(TCustomAccountAdapter, Accounts)
  HOSTSIM_INSTALL(TCustomUserAppProfile, Users)
  HOSTSIM_INSTALL(TCustomRequestAdapter, Requests)
  HOSTSIM_INSTALL(TCustomFormatter, Formatter)
  HOSTSIM_INSTALL(TCustomCurrencyAdapter, Currency)
  HOSTSIM_INSTALL(TCustomOrderAdapter, Orders)
  HOSTSIM_INSTALL(TCustomOrderActionManager, Server)
  HOSTSIM_INSTALL(TCustomDBTransaction, Query)
  HOSTSIM_INSTALL(TCustomLookAndFeelService, Colors)
  HOSTSIM_INSTALL(TCustomShortcutManager, Shortcuts)
  HOSTSIM_INSTALL(TIImageResourceList, Images)
  HOSTSIM_INSTALL(TEditorManager, Editors)
  HOSTSIM_INSTALL(TCustomViewHost, Views)
#undef HOSTSIM_INSTALL
}

}  // namespace hostsim
