// A tiny host program: loads the installed plug-in, creates its view by class
// name, raises one order action and reports the dialog the user would see.
// Runs against the simulated host; exit code 0 when all of it worked.

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "host/BaseView.h"
#include "host/Channel.h"
#include "host/Language.h"
#include "host/MarketAdapter.h"
#include "host/PluginLoader.h"
#include "host/TakeActionRecord.h"
#include "hostsim/Host.h"
#include "platform/ui/Form.h"

int main(int argc, char** argv) {
  const std::string pluginPath = argc > 1 ? argv[1] : ORDERDESK_PLUGIN_PATH;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  hostsim::THost host;
  host.Market.AddInstrument("0005.HK", {{20, "HKEX"}, {23, "HKD"}, {24, "400"}});
  TMarketRecord market;
  market.MarketCode = "HKEX";
  market.Currency = "HKD";
  market.LotSize = "400";
  host.Market.AddMarket("0005.HK", market);
  TCustomClientOrder& order = host.Orders.AddOrder("O1");
  order.SetAccount("ACC1");
  order.SetSymbol("0005.HK");
  order.SetQuantity(400);
  order.SetRemainQty(400);
  order.SetPrice(10);

  std::string caption;
  try {
    TPluginLoader plugin(pluginPath);
    plugin.Initialize();
    std::cout << "loaded " << plugin.PackageInfo().Name << " " << plugin.PackageInfo().Version
              << "\n";
    // The user looks at the dialog and cancels it.
    ui::TForm::SetModalDriver([&](ui::TForm& form) {
      caption = form.Caption();
      return ui::mrCancel;
    });
    {
      auto view = TPluginLoader::CreateView("TIChangeOrder", &host);
      std::cout << "view " << view->GetName() << "\n";
      TOrderTakeActionRecord record;
      record.Order = &order;
      record.Action = 2;  // change the order
      host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &record);
    }
    ui::TForm::SetModalDriver({});
    plugin.Finalize();
  } catch (const TPluginError& error) {
    std::cerr << "consumer: " << error.what() << "\n";
    return 1;
  }
  std::cout << "dialog \"" << caption << "\"\n";
  // The caption comes from the installed texts: a bare key means they were
  // not found.
  if (caption.empty() || caption == "Res_Conf_ChangeOrder") {
    std::cerr << "consumer: no dialog, or its texts were not found\n";
    return 1;
  }
  return 0;
}
