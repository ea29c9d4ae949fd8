#pragma once

#include <map>
#include <string>

#include "confirm/ChangeBondOrderFrame.h"
#include "confirm/ChangeFundOrderFrame.h"
#include "tests/shell/ShellFixture.h"

// The view with the fund and bond frames registered as the plug-in does, and
// a market map that sends the "FUNDS" market to the fund view and "BONDS" to
// the bond view. Tests raise the host's events and act in the dialogs.
class FundBondTest : public ShellTest {
 protected:
  static constexpr const char* kFund = "F0001";
  static constexpr const char* kBond = "B0001";

  void SetUp() override {
    ShellTest::SetUp();
    RegisterChangeOrderEntryClass<TChangeFundOrderFrame>();
    RegisterChangeOrderEntryClass<TChangeBondOrderFrame>();
    host.Config.SetSetting("OrderEntryMarketMap", "FUNDS", "FundView");
    host.Config.SetSetting("OrderEntryMarketMap", "BONDS", " bondview ");
    AddAccount("ACC2", "Account Two");
  }

  // A fund on the "FUNDS" market with the given record fields.
  void AddFund(const std::map<int, std::string>& fields = {}) {
    AddInstrument(kFund, "FUNDS", "HKD", 1, fields, "Growth Fund");
  }
  // A bond on the "BONDS" market: minimum and step 1000, coupon 0.05, interest
  // from 2024-01-01 to 2024-03-01 on 360 days, unless the fields say else.
  void AddBond(std::map<int, std::string> fields = {}) {
    const std::map<int, std::string> standard = {
        {3401, "1000"}, {3402, "1000"}, {3403, "0.05"}, {3404, "2024-01-01"}, {540, "2024-03-01"}};
    fields.insert(standard.begin(), standard.end());
    AddInstrument(kBond, "BONDS", "HKD", 1, fields, "Govt Bond 2030");
  }

  // A subscription (side 0) stores the amount as its price at quantity 1; a
  // redemption the units as its quantity at price 1.
  TCustomClientOrder& FundOrder(const std::string& orderNo, int side, double value,
                                const std::string& fee = "1.5") {
    const bool subscription = side == 0;
    auto& order =
        AddOrder(orderNo, "ACC1", kFund, side, subscription ? 1 : value, subscription ? value : 1);
    order.SetMarket("FUNDS");
    if (!fee.empty()) order.SetAttribute("TRANSFEE", fee);
    return order;
  }
  TCustomClientOrder& BondOrder(const std::string& orderNo, double par, double rate,
                                const std::string& fee = "0.1") {
    auto& order = AddOrder(orderNo, "ACC1", kBond, 0, par, rate);
    order.SetMarket("BONDS");
    if (!fee.empty()) order.SetAttribute("TRANSFEE", fee);
    return order;
  }

  // The frame of the dialog up, as its class.
  template <class TFrameClass>
  static TFrameClass& Shown(ui::TForm& form) {
    auto* frame = dynamic_cast<TFrameClass*>(form.Frame());
    if (!frame) throw std::runtime_error("the dialog does not host the expected frame");
    return *frame;
  }
  static std::string Caption(ui::TRobot& robot, const std::string& label) {
    return dynamic_cast<ui::TLabel&>(robot.Find(label)).Caption();
  }
  static ui::TSpinEdit& Spin(ui::TRobot& robot, const std::string& name) {
    return dynamic_cast<ui::TSpinEdit&>(robot.Find(name));
  }
  static std::string Sent(const hostsim::TEffect* action, const std::string& attribute) {
    return action && action->Order ? action->Order->GetAttribute(attribute) : "(nothing sent)";
  }
  void Modeless() { host.Config.SetUserSetting("ChangeOrderShowModel", "N"); }
};
