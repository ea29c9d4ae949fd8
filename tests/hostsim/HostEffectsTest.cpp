/*
 * Tests the simulated host's effect log and its scripted services. Each call a module makes into
 * the host is appended to Log() in call order, with a snapshot of any order or record it carries.
 * These calls include order actions, message boxes, setting writes, broadcasts, subscriptions and
 * plain service calls. Events raised by the host and setting changes made on the host reach
 * listeners without being logged as effects. The fixture's host installs each service as the
 * singleton returned by GetInstance, and destroying the host uninstalls them.
 */
#include <gtest/gtest.h>

#include "host/BaseView.h"
#include "host/Channel.h"
#include "host/Config.h"
#include "host/EditorManager.h"
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "host/TakeActionRecord.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "support/HostFixture.h"

namespace {

using hostsim::TBoxKind;
using hostsim::TEffectKind;

class HostEffects : public HostFixture {};

TEST_F(HostEffects, RecordsEffectsInOrderWithSnapshotsTheCallerCannotChange) {
  auto order = TCustomOrderAdapter::GetInstance()->NewOrder();
  order->SetOrderNo("O1");
  order->SetQuantity(100);
  order->SetFieldText(440, "MO:Level=2");

  TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, order.get(), 2, true);
  TCustomMessageBoxCtrl::GetInstance()->ShowMessage("warned");
  auto* config = TCustomConfigManager::GetInstance();
  config->WriteString(config->GetUserSection(), "ConfirmationPlaceOrd", "N", true);
  TOrderTakeActionRecord record{order.get(), 1, 401, "caption", true, 0};
  TCustomGlobalChannelManager::GetInstance()->Broadcast(MSG_CALCULATED_ORDER, &record);

  order->SetQuantity(999);
  order->SetFieldText(440, "changed");
  // Resetting the pointer frees the order, so the checks below can only pass if the log kept its
  // own copy, still at quantity 100 with the old field 440 text.
  order.reset();

  const auto& effects = Log().All();
  ASSERT_EQ(effects.size(), 4u) << Effects();
  EXPECT_EQ(effects[0].Kind, TEffectKind::OrderAction);
  EXPECT_EQ(effects[0].Code, 2);
  EXPECT_TRUE(effects[0].Accepted);
  ASSERT_NE(effects[0].Order, nullptr);
  EXPECT_EQ(effects[0].Order->Quantity(), 100);
  EXPECT_EQ(effects[0].Order->GetFieldText(440), "MO:Level=2");
  EXPECT_EQ(effects[1].Box, TBoxKind::Message);
  EXPECT_EQ(effects[1].Text, "warned");
  EXPECT_EQ(effects[2].Kind, TEffectKind::SettingWritten);
  EXPECT_EQ(effects[2].Section, "User_U1");
  EXPECT_EQ(effects[2].Key, "ConfirmationPlaceOrd");
  EXPECT_EQ(effects[2].Text, "N");
  // The module's write also lands in the host's config, where UserSetting reads it back.
  EXPECT_EQ(host.Config.UserSetting("ConfirmationPlaceOrd"), "N");
  EXPECT_EQ(effects[3].Kind, TEffectKind::Broadcast);
  EXPECT_EQ(effects[3].Code, MSG_CALCULATED_ORDER);
  ASSERT_TRUE(effects[3].HasRecord);
  EXPECT_EQ(effects[3].Record.Action, 1);
  EXPECT_TRUE(effects[3].Record.Accepted);
  // The logged record's order pointer is null; what it carried survives only as the Order
  // snapshot, still at quantity 100.
  EXPECT_EQ(effects[3].Record.Order, nullptr);
  EXPECT_EQ(effects[3].Order->Quantity(), 100);
}

TEST_F(HostEffects, ServerAnswersAsScriptedAndScriptsMayAnswerThroughListeners) {
  // Change is scripted to be refused; an action with no answer or script set is accepted, as
  // Cancel shows below.
  host.Server.SetAnswer(OrderAction::Change, false);
  TCustomOrder* calculated = nullptr;
  host.Orders.AddCalculateListener(
      [&](void*, void* data) { calculated = static_cast<TCustomOrder*>(data); }, this);
  // A script answers Calculate in place of the server: it changes the order it is given and pushes
  // it to the calculate listeners, and the listener receives the caller's own order object.
  host.Server.SetScript(OrderAction::Calculate, [&](TCustomOrder& sent) {
    sent.SetCharge100(12.5);
    host.Orders.PushCalculateResult(sent);
    return true;
  });

  TCustomClientOrder order;
  auto* server = TCustomOrderActionManager::GetInstance();
  EXPECT_FALSE(server->DoOrderAction(nullptr, &order, OrderAction::Change, true));
  EXPECT_TRUE(server->DoOrderAction(nullptr, &order, OrderAction::Cancel, true));
  EXPECT_TRUE(server->DoOrderAction(nullptr, &order, OrderAction::Calculate, true));
  EXPECT_EQ(calculated, &order);
  // The logged codes show Change, Cancel and Calculate as 2, 3 and 21.
  EXPECT_EQ(ActionCodes(), (std::vector<int>{2, 3, 21}));
  EXPECT_FALSE(Log().Actions()[0]->Accepted);
  // The snapshot is the order as sent, before the server worked on it.
  EXPECT_EQ(Log().Actions()[2]->Order->Charge100(), 0);
}

TEST_F(HostEffects, ConfirmationsAnswerFromTheQueueThenYes) {
  // The queued answer is used by the next confirmation only; once the queue is empty, each
  // confirmation answers ID_YES.
  host.Boxes.QueueConfirmAnswer(7);
  auto* boxes = TCustomMessageBoxCtrl::GetInstance();
  EXPECT_EQ(boxes->AskConfirm("first?"), 7);
  EXPECT_EQ(boxes->AskConfirm("second?"), ID_YES);
  ASSERT_EQ(Log().Boxes().size(), 2u);
  EXPECT_EQ(Log().Boxes()[0]->Box, TBoxKind::Confirm);
  EXPECT_EQ(Log().Boxes()[0]->Answer, 7);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"first?", "second?"}));
}

TEST_F(HostEffects, ErrorCodeBoxShowsTheRegisteredTextAndKeepsTheCode) {
  // A code with registered text shows that text and keeps the code as Key; an unknown code shows
  // the code itself as its text.
  host.Language.SetErrorText("DC10013001", "Please choose an account.");
  TCustomMessageBoxCtrl::GetInstance()->ShowErrorCode("DC10013001");
  TCustomMessageBoxCtrl::GetInstance()->ShowErrorCode("DCUNKNOWN");
  ASSERT_EQ(Log().Boxes().size(), 2u);
  EXPECT_EQ(Log().Boxes()[0]->Box, TBoxKind::ErrorCode);
  EXPECT_EQ(Log().Boxes()[0]->Key, "DC10013001");
  EXPECT_EQ(Log().Boxes()[0]->Text, "Please choose an account.");
  EXPECT_EQ(Log().Boxes()[1]->Text, "DCUNKNOWN");
}

TEST_F(HostEffects, ConfigListenersRunAfterWritesAndTestChangesUntilRemoved) {
  auto* config = TCustomConfigManager::GetInstance();
  std::vector<std::string> seen;
  // The listener reads the setting back, so each entry in seen is the value in place when it ran.
  config->AddConfigListener(
      [&](void*, void*) {
        seen.push_back(config->ReadString(config->GetUserSection(), "Calculate"));
      },
      this);
  config->WriteString(config->GetUserSection(), "Calculate", "Y", true);
  host.Config.SetUserSetting("calculate", "N");  // keys are found whatever their case
  config->RemoveConfigListener(this);
  // After removal, the host's change reaches no listener, so seen stays at two entries.
  host.Config.SetUserSetting("Calculate", "Y");
  EXPECT_EQ(seen, (std::vector<std::string>{"Y", "N"}));
  // Only the module's own write is an effect.
  EXPECT_EQ(Log().OfKind(TEffectKind::SettingWritten).size(), 1u);
}

TEST_F(HostEffects, SubscriptionsAreRecordedAndRaisedEventsReachSubscribers) {
  auto* channel = TCustomGlobalChannelManager::GetInstance();
  int calls = 0;
  // Raising from the host calls the subscriber with the record, which it may change in place; here
  // it marks the record accepted.
  channel->Subscribe(
      MSG_TAKE_ORDER_ACTION,
      [&](void*, void* data) {
        ++calls;
        static_cast<TOrderTakeActionRecord*>(data)->Accepted = true;
      },
      this);
  TOrderTakeActionRecord record;
  host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &record);
  EXPECT_TRUE(record.Accepted);
  channel->Unsubscribe(MSG_TAKE_ORDER_ACTION, this);
  // After Unsubscribe, this raise reaches nobody, so calls stays at 1; raising adds no effect,
  // leaving only the subscribe and unsubscribe in the log.
  host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &record);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(Log().Size(), 2u) << Effects();
  EXPECT_EQ(Log().All()[0].Kind, TEffectKind::Subscribe);
  EXPECT_EQ(Log().All()[1].Kind, TEffectKind::Unsubscribe);
}

TEST_F(HostEffects, OrderAndRejectListenersGetWhatTheHostPushes) {
  auto* orders = TCustomOrderAdapter::GetInstance();
  std::string updated, rejected;
  // Order listeners get the pushed order, and reject listeners get the rejected request record.
  orders->AddOrderListener(
      [&](void*, void* data) { updated = static_cast<TCustomOrder*>(data)->OrderNo(); }, this);
  orders->AddErrorOrderListener(
      [&](void*, void* data) {
        rejected = static_cast<TCustomAttrData*>(data)->GetRecordField(15);
      },
      this);
  TCustomClientOrder& order = AddOrder("O7", "ACC1", "0005.HK", 0, 400, 65);
  host.Orders.PushOrderUpdate(order);
  TCustomAttrData request;
  request.SetRecordField(15, "REQ9");
  host.Orders.PushRejectedRequest(request);
  EXPECT_EQ(updated, "O7");
  EXPECT_EQ(rejected, "REQ9");
  // AddOrder also registers the order with the adapter, so FindOrder returns that same object.
  EXPECT_EQ(orders->FindOrder("O7"), &order);

  orders->RemoveOrderListener(this);
  orders->RemoveErrorOrderListener(this);
  // Removing by owner pointer empties both listener lists.
  EXPECT_EQ(host.Orders.OrderListenerCount(), 0u);
  EXPECT_EQ(host.Orders.ErrorListenerCount(), 0u);
}

// Without the fixture, a host on the stack installs its services and a fixed clock while in scope;
// its destructor clears the singletons and the clock leaves DefaultNow.
TEST(HostInstall, DestroyingTheHostUninstallsEveryService) {
  {
    hostsim::THost host;
    EXPECT_EQ(TCustomOrderAdapter::GetInstance(), &host.Orders);
    EXPECT_EQ(clk::Now(), hostsim::THost::DefaultNow);
  }
  EXPECT_EQ(TCustomOrderAdapter::GetInstance(), nullptr);
  EXPECT_EQ(TCustomConfigManager::GetInstance(), nullptr);
  EXPECT_NE(clk::Now(), hostsim::THost::DefaultNow);
}

}  // namespace

namespace {

// A bare view with no parent; its name is what the logged call descriptions show.
class TPlainView : public TIBaseView {
 public:
  TPlainView() : TIBaseView(nullptr) {}
  std::string GetName() override { return "PlainView"; }
};

}  // namespace

// The calls a module makes into the host are recorded in order with the
// other effects, each naming what it is about.
TEST_F(HostEffects, CallsIntoTheHostAreRecordedInOrder) {
  auto* config = TCustomConfigManager::GetInstance();
  auto* editors = TEditorManager::GetInstance();
  ui::TForm form("PlainForm");
  ui::TFrame frame("PlainFrame");
  ui::TSpinEdit price(frame.Widget(), "edtPrice");
  TPlainView view;

  // A no-op listener is enough, since only the add and remove calls are checked.
  config->AddConfigListener([](void*, void*) {}, this);
  editors->RegisterPriceEditor(&price, "0005.HK");
  view.AddView(&frame);
  view.InitializeShortcut();
  view.AddNewShortcut("Res_Submit", 7);
  // 144 ppi against the 96 base gives the x1.5 factor in the description.
  form.ScaleForPPI(144);
  // A null order is described as "no order".
  TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, nullptr, 2, true);
  editors->RemovePriceEditor(&price);
  config->RemoveConfigListener(this);

  std::vector<std::string> calls;
  for (const auto& effect : Log().All()) calls.push_back(hostsim::TEffectLog::Describe(effect));
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "call AddConfigListener",
                       "call RegisterPriceEditor edtPrice \"0005.HK\"",
                       "call AddView PlainView: frame PlainFrame",
                       "call InitializeShortcut PlainView",
                       "call AddNewShortcut PlainView: Res_Submit, action 7",
                       "call ScaleForPPI PlainForm: 144 ppi (from 96, x1.5)",
                       "action 2 (accepted) no order",
                       "call RemovePriceEditor edtPrice",
                       "call RemoveConfigListener",
                   }));
}
