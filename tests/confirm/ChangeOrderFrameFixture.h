#pragma once

#include <functional>
#include <memory>
#include <string>

#include "confirm/ChangeOrderFrame.h"
#include "platform/ui/Robot.h"
#include "platform/ui/Toolkit.h"
#include "support/HostFixture.h"

// The change-order frame hosted in a dialog form over the simulated host.
// The frame reads its settings when it is built: state the settings first,
// then call Frame().
class ChangeOrderFrameTest : public HostFixture {
 protected:
  static constexpr const char* kSymbol = "0005.HK";

  void TearDown() override {
    ui::TForm::SetModalDriver({});
    frame.reset();
    form.reset();
  }

  TChangeOrderFrame& Frame() {
    if (!frame) {
      form = std::make_unique<ui::TForm>("ChangeOrderForm");
      frame = std::make_unique<TChangeOrderFrame>();
      form->SetFrame(frame.get());
    }
    return *frame;
  }

  // Runs the dialog modally; the scripted user acts on it through the robot.
  // Returns the modal result (0 while the dialog stays open).
  int RunModal(const std::function<void(ui::TRobot&)>& user) {
    Frame();
    ui::TForm::SetModalDriver([&](ui::TForm& shown) {
      ui::TRobot robot(&shown);
      user(robot);
      return shown.ModalResult();
    });
    const int result = form->ShowModal();
    ui::TForm::SetModalDriver({});
    return result;
  }

  template <class T>
  T& Ctl(const std::string& name) {
    auto* control = dynamic_cast<T*>(Frame().FindControl(name));
    if (!control) throw std::runtime_error("no control " + name);
    return *control;
  }
  std::string Caption(const std::string& label) { return Ctl<ui::TLabel>(label).Caption(); }
  bool ItemShown(const std::string& item) {
    auto* found = Frame().lcMain->FindItem(item);
    if (!found) throw std::runtime_error("no item " + item);
    return found->ActuallyVisible();
  }
  bool GroupShown(const std::string& group) {
    auto* found = Frame().lcMain->FindGroup(group);
    if (!found) throw std::runtime_error("no group " + group);
    return found->ActuallyVisible();
  }

  // A limit order in the store, on the standard instrument.
  TCustomClientOrder& Limit(const std::string& orderNo, int side = 0, double quantity = 400,
                            double price = 10) {
    if (!host.Market.FindMarket(kSymbol)) AddInstrument(kSymbol, "HKEX", "HKD", 100);
    auto& order = AddOrder(orderNo, "ACC1", kSymbol, side, quantity, price);
    order.SetCurrency("HKD");
    order.SetMarket("HKEX");
    return order;
  }
  static void SetInstruction(TCustomOrder& order, const std::string& instruction) {
    order.SetOrderProperties(order.OrderProperties() | OrderProperty::HasInstruction);
    order.SetFieldText(OrderField::Instruction, instruction);
  }
  std::string Price(double value) { return host.Formatter.FormatValue(value, 1, kSymbol); }

  std::unique_ptr<ui::TForm> form;
  std::unique_ptr<TChangeOrderFrame> frame;
};
