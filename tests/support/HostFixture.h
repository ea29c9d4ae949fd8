#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostsim/Host.h"

// Base fixture for every test that runs against the simulated host.
//
// Each test gets a fresh hostsim::THost, installed for the test's length:
// now is 2024-01-10 10:00:00, the language English, the signed-in user "U1"
// (user section "User_U1"), no instruments, accounts or orders, every server
// answer "accepted", every confirmation "Yes".
//
// State the world through `host` (see hostsim/Host.h) or the shorthands
// below; read what the module did from the effect log:
//
//   class MyDialogTest : public HostFixture {};
//   TEST_F(MyDialogTest, SendsTheChange) {
//     AddInstrument("0005.HK");
//     auto& order = AddOrder("O1", "ACC1", "0005.HK", 0, 400, 65.5);
//     ... drive the dialog with ui::TRobot ...
//     ASSERT_EQ(ActionCodes(), std::vector<int>{2}) << Effects();
//     EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 800);
//   }
class HostFixture : public ::testing::Test {
 protected:
  // The simulated host of this test.
  hostsim::THost host;

  // An instrument's "PRCDDS" record: market code (20), currency (23) and lot
  // size (24); further fields (22 type, 73 spread table, 1504 multiplier ...)
  // through `extra`. Also a market record with the same market, currency and
  // lot size, and the symbol's display name when one is given.
  TCustomAttrData& AddInstrument(const std::string& symbol, const std::string& market = "HKEX",
                                 const std::string& currency = "HKD", int lotSize = 100,
                                 const std::map<int, std::string>& extra = {},
                                 const std::string& name = {});
  // A live order in the store (owned there): side 0 buy, 1 sell; a limit
  // order with its whole quantity remaining; status and the rest as set later.
  TCustomClientOrder& AddOrder(const std::string& orderNo, const std::string& account,
                               const std::string& symbol, int side, double quantity, double price);
  // An account the user may act for.
  void AddAccount(const std::string& code, const std::string& name = {});

  // The effect log and shorthands over it.
  const hostsim::TEffectLog& Log() const { return host.Log; }
  void ClearEffects() { host.Log.Clear(); }
  // Every effect, one line each: stream it into a failing assertion.
  std::string Effects() const { return host.Log.Describe(); }
  std::vector<int> ActionCodes() const { return host.Log.ActionCodes(); }
  std::vector<std::string> BoxTexts() const { return host.Log.BoxTexts(); }
  // The last order action / message box / setting written, or null.
  const hostsim::TEffect* LastAction() const {
    return host.Log.Last(hostsim::TEffectKind::OrderAction);
  }
  const hostsim::TEffect* LastBox() const {
    return host.Log.Last(hostsim::TEffectKind::MessageBox);
  }
  const hostsim::TEffect* LastSetting() const {
    return host.Log.Last(hostsim::TEffectKind::SettingWritten);
  }
  // The resource text of a key in the current language (what the user sees).
  static std::string Res(const std::string& key);
};
