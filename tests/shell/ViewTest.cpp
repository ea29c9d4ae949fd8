/*
 * Tests the change-order view's identity, shortcut, subscriptions and teardown. View() builds the
 * view lazily and view.reset() destroys it, so settings must be written before the next View()
 * call. Codes lists the codes of logged effects of one kind.
 */
#include "host/OrderActionManager.h"
#include "tests/shell/ShellFixture.h"

namespace {

class ViewTest : public ShellTest {
 protected:
  std::vector<int> Codes(hostsim::TEffectKind kind) const {
    std::vector<int> codes;
    for (const auto* effect : Log().OfKind(kind)) codes.push_back(effect->Code);
    return codes;
  }
};

TEST_F(ViewTest, Identity) {
  EXPECT_EQ(View().GetName(), "DefaultChangeOrder_1201");
  EXPECT_EQ(View().GetViewID(), 1201);
  EXPECT_EQ(View().GetMenuLevel(), -1);
  EXPECT_FALSE(View().GetIsWindow());
  std::string caption;
  EXPECT_TRUE(View().GetDefaultCaption(caption));
  EXPECT_EQ(caption, Res("Res_ChangeOrder"));

  // The first GetIsVisible adds the frame once and the second reuses it, so only one default frame
  // is ever built.
  EXPECT_EQ(View().AddedViewCount(), 0);
  EXPECT_TRUE(View().GetIsVisible());
  EXPECT_TRUE(View().GetIsVisible());
  EXPECT_EQ(View().AddedViewCount(), 1);
  EXPECT_EQ(TDefaultFrame::Built, 1);
}

TEST_F(ViewTest, OneUserBindableShortcut) {
  // A second call must not add the shortcut twice.
  View().InitializeShortcut();
  View().InitializeShortcut();
  std::vector<TCustomViewShortcut> list;
  View().GetShortCutList(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Name, "Res_SubmitChangeOrder");
  EXPECT_EQ(list[0].ActionID, 0);
}

TEST_F(ViewTest, SubscribesOnCreationAndLeavesNothingBehind) {
  View();
  EXPECT_EQ(Codes(hostsim::TEffectKind::Subscribe), (std::vector<int>{18011, 18023, 18030}));
  for (int message : {18011, 18023, 18030}) EXPECT_EQ(host.Channel.SubscriberCount(message), 1u);

  // Dialogs of every kind built, a calculation pending, a modeless window.
  host.Config.SetUserSetting("Calculate", "Y");
  // Lowercase "n" still selects modeless, as ModelessCount shows. The reset makes the new view
  // read both settings.
  host.Config.SetUserSetting("ChangeOrderShowModel", "n");
  view.reset();
  auto& order = Limit("O1");
  Raise(&order, OrderAction::NewOrder, 401);
  Raise(&order, OrderAction::Change);
  ASSERT_EQ(View().ModelessCount(), 1u);
  // Listeners counted while the view lives must all be gone after it is destroyed.
  const std::size_t configListeners = host.Config.ListenerCount();
  EXPECT_GE(configListeners, 2u);

  // Cleared so the Unsubscribe codes come only from destruction.
  ClearEffects();
  view.reset();
  EXPECT_EQ(Codes(hostsim::TEffectKind::Unsubscribe), (std::vector<int>{18011, 18023, 18030}));
  for (int message : {18011, 18023, 18030}) EXPECT_EQ(host.Channel.SubscriberCount(message), 0u);
  EXPECT_EQ(host.Orders.CalculateListenerCount(), 0u);
  EXPECT_EQ(TDefaultFrame::Alive, 0);
  EXPECT_EQ(host.Config.ListenerCount(), 0u);
  EXPECT_TRUE(ui::TForm::OpenForms().empty());
}

TEST_F(ViewTest, CalculateSetting) {
  EXPECT_FALSE(View().IsCalculate());
  // The setting is read when the view is built, hence the reset. "1" counts as true.
  host.Config.SetUserSetting("Calculate", "1");
  view.reset();
  EXPECT_TRUE(View().IsCalculate());
}

}  // namespace
