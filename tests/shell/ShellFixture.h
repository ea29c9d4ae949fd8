#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "confirm/ChangeOrderFrame.h"
#include "host/Channel.h"
#include "host/TakeActionRecord.h"
#include "platform/ui/Robot.h"
#include "platform/ui/Toolkit.h"
#include "shell/ChangeOrderView.h"
#include "support/HostFixture.h"

// A change frame that counts how many of its kind were built and how many are
// alive, so that tests see dialogs reused and freed.
template <class TTag>
class TCountedFrame : public TChangeOrderFrame {
 public:
  TCountedFrame() {
    ++Built;
    ++Alive;
  }
  ~TCountedFrame() override { --Alive; }
  std::string ClassName() const override { return StaticClassName(); }
  std::unique_ptr<TChangeOrderFrame> NewInstance() const override {
    return std::make_unique<TCountedFrame>();
  }
  std::string GetViewName() override { return TTag::ViewName; }
  static std::string StaticClassName() { return TTag::ClassName; }
  static inline int Built = 0;
  static inline int Alive = 0;
};
struct TDefaultTag {
  static constexpr const char* ClassName = "TChangeOrderFrame";
  static constexpr const char* ViewName = "DefaultView";
};
struct TFundTag {
  static constexpr const char* ClassName = "TTestFundFrame";
  static constexpr const char* ViewName = "FundView";
};
using TDefaultFrame = TCountedFrame<TDefaultTag>;
using TFundFrame = TCountedFrame<TFundTag>;

// The view object over the simulated host, with a scripted user for the
// modal dialogs it opens.
class ShellTest : public HostFixture {
 protected:
  using TUser = std::function<void(ui::TRobot&, ui::TForm&)>;
  static constexpr const char* kSymbol = "0005.HK";

  void SetUp() override {
    TDefaultFrame::Built = TDefaultFrame::Alive = 0;
    TFundFrame::Built = TFundFrame::Alive = 0;
    RegisterChangeOrderEntryClass<TDefaultFrame>();
    AddInstrument(kSymbol, "HKEX", "HKD", 100);
    AddAccount("ACC1", "Account One");
    ui::TForm::SetModalDriver([this](ui::TForm& form) {
      ++dialogs;
      if (users.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << form.Caption();
        return ui::mrCancel;
      }
      TUser user = std::move(users.front());
      users.pop_front();
      ui::TRobot robot(&form);
      user(robot, form);
      return form.ModalResult();
    });
  }

  void TearDown() override {
    view.reset();
    ui::TForm::SetModalDriver({});
    ClearChangeOrderEntryClasses();
    EXPECT_TRUE(users.empty()) << users.size() << " scripted dialog(s) never opened";
  }

  // The view, built on first use (state the settings first).
  TIChangeOrder& View() {
    if (!view) view = std::make_unique<TIChangeOrder>(nullptr);
    return *view;
  }

  // The next modal dialog is handled by this user.
  void OnDialog(TUser user) { users.push_back(std::move(user)); }
  void OnDialogPress(const std::string& button) {
    OnDialog([button](ui::TRobot& robot, ui::TForm&) { robot.Click(button); });
  }

  // A take-order-action event raised by the host (another view asking).
  TOrderTakeActionRecord Raise(TCustomOrder* order, int action, int sourceView = 0,
                               bool accepted = false, int option = 0,
                               const std::string& caption = {}) {
    View();
    TOrderTakeActionRecord record;
    record.Order = order;
    record.Action = action;
    record.SourceViewID = sourceView;
    record.Accepted = accepted;
    record.Option = option;
    record.Caption = caption;
    host.Channel.Raise(MSG_TAKE_ORDER_ACTION, &record);
    return record;
  }

  TCustomClientOrder& Limit(const std::string& orderNo, int side = 0, double quantity = 400,
                            double price = 10) {
    auto& order = AddOrder(orderNo, "ACC1", kSymbol, side, quantity, price);
    order.SetCurrency("HKD");
    order.SetMarket("HKEX");
    return order;
  }

  // The frame a form hosts.
  static TChangeOrderFrame& FrameOf(ui::TForm& form) {
    return *dynamic_cast<TChangeOrderFrame*>(form.Frame());
  }

  std::unique_ptr<TIChangeOrder> view;
  std::deque<TUser> users;
  int dialogs = 0;
};
