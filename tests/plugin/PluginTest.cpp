/*
 * Drives the built plug-in library through the host's loader end to end: reading its package
 * table, creating views by class name, answering an order action through a scripted confirmation
 * dialog, and unloading and reloading in one process. HostFixture supplies the simulated host, its
 * message channel and an effect log that the tests read back. TearDown clears any modal driver a
 * test installed.
 */
#include <gmock/gmock.h>

#include "host/BaseView.h"
#include "host/Channel.h"
#include "host/PluginLoader.h"
#include "host/TakeActionRecord.h"
#include "platform/ui/Robot.h"
#include "platform/ui/Toolkit.h"
#include "support/HostFixture.h"

namespace {

class PluginTest : public HostFixture {
 protected:
  // The modal driver is set on TForm itself, so leaving one installed would run this test's script
  // in later tests.
  void TearDown() override { ui::TForm::SetModalDriver({}); }

  // Collects the codes of the logged effects of one kind in log order, so subscribe and
  // unsubscribe sequences compare as vectors.
  std::vector<int> Codes(hostsim::TEffectKind kind) const {
    std::vector<int> codes;
    for (const auto* effect : Log().OfKind(kind)) codes.push_back(effect->Code);
    return codes;
  }
};

TEST_F(PluginTest, PackageTableNamesThePackageAndItsUnits) {
  TPluginLoader plugin(ORDERDESK_PLUGIN_PATH);
  const TPackageInfoTable* table = &plugin.PackageInfo();
  EXPECT_STREQ(table->Name, "orderdesk");
  EXPECT_STRNE(table->Version, "");
  // The fund and bond frames start after the view unit.
  ASSERT_EQ(table->UnitCount, 4);
  EXPECT_STREQ(table->Units[0], "confirm.ChangeOrderFrame");
  EXPECT_STREQ(table->Units[1], "shell.ChangeOrderView");
  EXPECT_STREQ(table->Units[2], "confirm.ChangeFundOrderFrame");
  EXPECT_STREQ(table->Units[3], "confirm.ChangeBondOrderFrame");
  ASSERT_EQ(table->RequiresCount, 1);
  EXPECT_STREQ(table->Requires[0], "orderdesk_sdk");
}

TEST_F(PluginTest, UnknownClassNameGivesAPreciseError) {
  try {
    // Before Initialize nothing is registered, so creating a view must fail with this exact text.
    TPluginLoader::CreateView("TIChangeOrder", nullptr);
    FAIL() << "created a view before the plug-in was initialised";
  } catch (const TPluginError& e) {
    EXPECT_STREQ(e.what(), "no plug-in registered the view class \"TIChangeOrder\"");
  }
  TPluginLoader plugin(ORDERDESK_PLUGIN_PATH);
  plugin.Initialize();
  try {
    // This name differs from the real class by one letter and still fails, because lookup is by
    // the exact name.
    TPluginLoader::CreateView("TIChangeOrders", nullptr);
    FAIL() << "created a view of an unknown class";
  } catch (const TPluginError& e) {
    EXPECT_STREQ(e.what(), "no plug-in registered the view class \"TIChangeOrders\"");
  }
  plugin.Finalize();
}

TEST_F(PluginTest, LoadCreateDriveDestroyUnloadAndLoadAgain) {
  AddInstrument("0005.HK");
  auto& order = AddOrder("O1", "ACC1", "0005.HK", 0, 400, 10);
  int owner = 0;
  TPluginLoader plugin(ORDERDESK_PLUGIN_PATH);
  // Two rounds on one loader prove that unloading leaves nothing that would stop a second load and
  // initialise.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The effects are cleared each round, so the codes checked belong to this round only.
    ClearEffects();
    plugin.Load();
    ASSERT_TRUE(TPluginLoader::Resident(ORDERDESK_PLUGIN_PATH));
    plugin.Initialize();
    {
      // The view lives in its own block, so it is destroyed before the unsubscribe checks below.
      auto view = TPluginLoader::CreateView("TIChangeOrder", &owner);
      EXPECT_EQ(view->Owner(), &owner);
      EXPECT_EQ(view->GetName(), "DefaultChangeOrder_1201");
      EXPECT_EQ(view->GetViewID(), 1201);
      EXPECT_EQ(view->GetMenuLevel(), -1);
      // Creating the view subscribes these three messages in this order.
      EXPECT_EQ(Codes(hostsim::TEffectKind::Subscribe), (std::vector<int>{18011, 18023, 18030}));

      // An order-book change, confirmed by the user.
      int shown = 0;
      // The driver replaces ShowModal: it types 800 and clicks OK, and the modal result that OK
      // leaves is returned as the dialog's answer.
      ui::TForm::SetModalDriver([&](ui::TForm& form) {
        ++shown;
        EXPECT_EQ(form.Caption(), Res("Res_Conf_ChangeOrder"));
        ui::TRobot robot(&form);
        robot.Type("edtQuantity", "800");
        robot.Click("btnOK");
        return form.ModalResult();
      });
      TOrderTakeActionRecord record;
      record.Order = &order;
      record.Action = 2;
      // Raising on the channel runs the dialog before returning, so shown is already 1 on the next
      // line.
      host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &record);
      EXPECT_EQ(shown, 1);
      ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
      EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 800);
      EXPECT_TRUE(record.Accepted);
      // The quantity is put back, so the second round starts from 400 again.
      order.SetQuantity(400);
    }
    EXPECT_EQ(Codes(hostsim::TEffectKind::Unsubscribe), (std::vector<int>{18011, 18023, 18030}));
    // Destroying the view leaves no subscriber on any of its messages.
    for (int message : {18011, 18023, 18030}) EXPECT_EQ(host.Channel.SubscriberCount(message), 0u);
    // Unloading finalizes: the classes go, and nothing the plug-in left in
    // the host or the SDK keeps its code in the process.
    plugin.Unload();
    EXPECT_FALSE(plugin.Loaded());
    EXPECT_FALSE(registry::IsRegistered("TIChangeOrder"));
    EXPECT_FALSE(TPluginLoader::Resident(ORDERDESK_PLUGIN_PATH));
    try {
      plugin.Initialize();
      ADD_FAILURE() << "initialized an unloaded plug-in";
    } catch (const TPluginError& e) {
      // After unloading, Initialize throws, and the message quotes the loader's path.
      EXPECT_EQ(e.what(), "the plug-in \"" + plugin.Path() + "\" is not loaded");
    }
  }
}

}  // namespace
