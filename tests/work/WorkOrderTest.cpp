/*
 * Exercises the work-order dialog, opened by raising WorkOrder or WorkOddLot on a parent order in
 * the host store. The tests cover how much is left to work, how quantity, percentage and lot size
 * drive each other, the order in which submit checks run, and how the price is held to the parent.
 * They also cover the KORU route, the entitlement-driven choices, the price multiplier, reuse of
 * the dialog and a language switch. The fixture helpers build parents and children in the store.
 * WorkWith queues the user's actions before raising the action, so each test reads what the dialog
 * showed and what the log recorded.
 */
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/OrderActionManager.h"
#include "tests/shell/ShellFixture.h"
#include "work/WorkOrderFrm.h"

namespace {

// Shared helpers for the work tests. They look controls up by name on the dialog's frame and cast
// them to the expected control type.
class WorkOrderTest : public ShellTest {
 public:
  // A work parent in the store: its children are listed, it has the
  // parent bit.
  TCustomClientOrder& Parent(const std::string& orderNo, double quantity, double price = 10,
                             int side = 0) {
    // Limit takes the side before the quantity, unlike this helper's parameter order.
    auto& order = Limit(orderNo, side, quantity, price);
    order.SetOrderProperties(OrderProperty::WorkParent);
    return order;
  }
  TCustomClientOrder& Child(TCustomClientOrder& parent, const std::string& orderNo, int status,
                            double quantity, double filled) {
    // The child is listed under the parent in the store, which is what the left-to-work rule
    // reads.
    auto& child = host.Orders.AddChildOrder(parent, orderNo);
    child.SetStatus(status);
    child.SetQuantity(quantity);
    child.SetFilledQty(filled);
    return child;
  }
  static ui::TSpinEdit& Spin(ui::TForm& form, const std::string& name) {
    return *dynamic_cast<ui::TSpinEdit*>(form.Frame()->FindControl(name));
  }
  static ui::TComboBox& Combo(ui::TForm& form, const std::string& name) {
    return *dynamic_cast<ui::TComboBox*>(form.Frame()->FindControl(name));
  }
  static ui::TCheckBox& Box(ui::TForm& form, const std::string& name) {
    return *dynamic_cast<ui::TCheckBox*>(form.Frame()->FindControl(name));
  }
  // The frame itself is cast to TWorkOrderFrm, so tests can reach layout items that have no
  // control name.
  static TWorkOrderFrm& Work(ui::TForm& form) {
    return *dynamic_cast<TWorkOrderFrm*>(form.Frame());
  }
  void UserSetting(const std::string& key, const std::string& value) {
    host.Config.SetUserSetting(key, value);
  }
  // Opens the work dialog for the order, lets the user act, and returns the
  // record as the sender reads it afterwards.
  TOrderTakeActionRecord WorkWith(TCustomClientOrder& order, TUser user,
                                  int action = OrderAction::WorkOrder) {
    // The handler has to be queued first, because Raise opens the dialog and runs it before
    // returning.
    OnDialog(std::move(user));
    return Raise(&order, action);
  }
};

// A plain order lacks the parent bit, and an algorithmic parent is marked through its Original
// attribute. Neither opens a dialog in either mode.
TEST_F(WorkOrderTest, OnlyParentOrdersOutsideAlgorithmicEntriesAreWorked) {
  auto& plain = Limit("P0", 0, 1000);
  Raise(&plain, OrderAction::WorkOrder);
  Raise(&plain, OrderAction::WorkOddLot);
  auto& algo = Parent("P1", 1000);
  algo.SetAttribute("Original", "AlgoEntry");
  Raise(&algo, OrderAction::WorkOrder);
  Raise(&algo, OrderAction::WorkOddLot);
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

TEST_F(WorkOrderTest, ChildListUsesUpLiveQuantitiesAndFinishedFills) {
  auto& parent = Parent("P1", 1000);
  Child(parent, "C1", 1, 300, 120);  // live: its whole quantity
  Child(parent, "C2", 3, 200, 50);   // finished: only its fill
  // C3 and C4 add nothing: 1000 less 300 for the live C1 and 50 filled on the finished C2 gives
  // the 650.
  Child(parent, "C3", -1, 100, 0);
  Child(parent, "C4", 7, 100, 0);
  auto record = WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(form.Caption(), Res("Res_Conf_WorkOrder"));
    EXPECT_DOUBLE_EQ(Spin(form, "sedtAvaliQty").Value(), 650);
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 650);
    // The percentage is the quantity over the parent's 1000, so 650 shows as 65 and 600 as 60.
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPecentage").Value(), 65);
    robot.Type("sedtQty", "600");
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPecentage").Value(), 60);
    robot.Click("btnSubmit");
  });
  ASSERT_EQ(ActionCodes(), std::vector<int>{42}) << Effects();
  // The child goes out under the parent's number, price and market, with the operator U1 and no
  // option bits.
  const auto& sent = *LastAction()->Order;
  EXPECT_EQ(sent.OrderNo(), "P1");
  EXPECT_DOUBLE_EQ(sent.Quantity(), 600);
  EXPECT_DOUBLE_EQ(sent.Price(), 10);
  EXPECT_EQ(sent.Operator(), "U1");
  EXPECT_EQ(sent.Market(), "HKEX");
  EXPECT_EQ(sent.OrderOptions(), 0);
  EXPECT_TRUE(record.Accepted);
}

TEST_F(WorkOrderTest, WithoutChildListFilledAndWorkingAreUsedUp) {
  auto& parent = Parent("P1", 1000);
  parent.SetOrderProperties(0);
  parent.SetFilledQty(100);
  parent.SetWorkingQty(200);
  // The handler wants the parent bit; the quantity rule reads the store's
  // copy, which here has no child list.
  TCustomClientOrder sent;
  // The handler is given a copy with the parent bit, while the store's parent has neither that bit
  // nor children.
  sent.AssignFrom(parent);
  sent.SetOrderProperties(OrderProperty::WorkParent);
  WorkWith(sent, [&](ui::TRobot&, ui::TForm& form) {
    // 1000 less 100 filled and 200 working leaves 700.
    EXPECT_DOUBLE_EQ(Spin(form, "sedtAvaliQty").Value(), 700);
  });
  parent.SetWorkingQty(950);
  WorkWith(sent, [&](ui::TRobot&, ui::TForm& form) {
    // 1000 less 100 and 950 would be -50, which shows as 0.
    EXPECT_DOUBLE_EQ(Spin(form, "sedtAvaliQty").Value(), 0);
  });
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

TEST_F(WorkOrderTest, QuantityStartsAsSettingSaysButOddLotStartsAtItsQuantity) {
  // With WorkOrderQtyOut set to 0 the quantity starts empty, even though 600 is left.
  UserSetting("WorkOrderQtyOut", "0");
  auto& parent = Parent("P1", 1000);
  Child(parent, "C1", 1, 400, 0);
  WorkWith(parent, [&](ui::TRobot&, ui::TForm& form) {
    EXPECT_DOUBLE_EQ(Spin(form, "sedtAvaliQty").Value(), 600);
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 0);
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPecentage").Value(), 0);
  });
  auto& oddLot = Parent("P2", 37);
  WorkWith(
      oddLot,
      [&](ui::TRobot& robot, ui::TForm& form) {
        // In odd-lot mode the quantity starts at everything left, whatever the setting says.
        EXPECT_DOUBLE_EQ(Spin(form, "sedtAvaliQty").Value(), 37);
        EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 37);
        robot.Click("btnSubmit");
      },
      OrderAction::WorkOddLot);
  // Both modes send the child as a work order; the odd lot is not rounded.
  ASSERT_EQ(ActionCodes(), std::vector<int>{42}) << Effects();
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 37);
}

// 33.3% of 1000 is 333. A work order rounds this down to 300 in lots of 100, while odd-lot mode
// keeps the units. 5% gives 50, which is below one lot, so it becomes 0.
TEST_F(WorkOrderTest, PercentageGivesWholeLotsOrUnitsInOddLotMode) {
  auto& parent = Parent("P1", 1000);
  struct Row {
    int action;
    const char* percent;
    double quantity;
  } rows[] = {{OrderAction::WorkOrder, "33.3", 300},
              {OrderAction::WorkOddLot, "33.3", 333},
              {OrderAction::WorkOrder, "5", 0},
              {OrderAction::WorkOddLot, "32.3", 323}};
  for (const Row& r : rows) {
    WorkWith(
        parent,
        [&](ui::TRobot& robot, ui::TForm& form) {
          robot.Type("sedtPecentage", r.percent);
          EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), r.quantity)
              << r.percent << " in action " << r.action;
          // The quantity did not write the percentage back.
          EXPECT_EQ(Spin(form, "sedtPecentage").Text(), r.percent);
        },
        r.action);
  }
}

// 12.34% of 1000 is 123.4. With a lot of 1 this becomes 123 in the dialog and in the sent order.
TEST_F(WorkOrderTest, LotSizeThatIsNoWholeNumberOrBelowOneCountsAsOne) {
  for (const char* lot : {"0", "-100", "abc"}) {
    host.Market.AddInstrument("L.HK", {{SymbolField::LotSize, lot}});
    auto& parent = Parent(std::string("P") + lot, 1000);
    parent.SetSymbol("L.HK");
    WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
      robot.Type("sedtPecentage", "12.34");
      EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 123) << lot;
      robot.Click("btnSubmit");
    });
    EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 123) << lot;
  }
}

// One submit check: before alters the parent before the dialog opens, and inDialog fills the
// fields. Exactly one of code and messageKey is set, naming what the single box must show.
struct CheckRow {
  const char* name;
  std::function<void(TCustomClientOrder&)> before;
  std::function<void(WorkOrderTest&, TCustomClientOrder&, ui::TRobot&)> inDialog;
  const char* code;        // an error code shown, or
  const char* messageKey;  // a message shown
};

// Lets the test framework print a row by its name.
void PrintTo(const CheckRow& row, std::ostream* os) {
  *os << row.name;
}

class WorkCheckTest : public WorkOrderTest, public ::testing::WithParamInterface<CheckRow> {};

// A sell parent of 1000 at 10 with 600 left, lots of 100, the price check on.
// Each row breaks one check while the later ones would fail as well: the
// first failure is the one shown, and the dialog stays open with nothing sent.
TEST_P(WorkCheckTest, FirstFailedCheckIsShownAndTheDialogStays) {
  // The dialog has to stay open with mrNone, and exactly one box may appear, so a check that
  // failed later would not be reported.
  const CheckRow& row = GetParam();
  UserSetting("ConfirmationWorkOrdPri", "Y");
  // Side 1 is the sell parent, and the live child C1 of 400 leaves 600.
  auto& parent = Parent("P1", 1000, 10, 1);
  Child(parent, "C1", 1, 400, 0);
  if (row.before) row.before(parent);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    row.inDialog(*this, parent, robot);
    robot.Click("btnSubmit");
    EXPECT_EQ(form.ModalResult(), ui::mrNone);
  });
  const auto boxes = Log().Boxes();
  ASSERT_EQ(boxes.size(), 1u) << Effects();
  if (row.code)
    EXPECT_EQ(boxes[0]->Key, row.code);
  else
    EXPECT_EQ(boxes[0]->Text, Res(row.messageKey));
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

// The price is typed before the quantity, in the order both fields are filled in every row.
void TypePriceAndQty(ui::TRobot& robot, const char* price, const char* qty) {
  robot.Type("sedtPrice", price);
  robot.Type("sedtQty", qty);
}

// Each row breaks one check and passes those before it. For example, price 10.5 with quantity 0
// breaks the account, symbol and quantity checks in turn. The quantity 550 fits the 600 left until
// C9 takes 100 more. 250 fits, but 10.5 sells above the parent's 10. At price 10, 50 is under one
// lot of 100.
INSTANTIATE_TEST_SUITE_P(
    InOrder, WorkCheckTest,
    ::testing::Values(CheckRow{"EmptyAccount", [](auto& o) { o.SetAccount(""); },
                               [](auto&, auto&, auto& r) { TypePriceAndQty(r, "10.5", "0"); },
                               "DC10013001", nullptr},
                      CheckRow{"UnknownAccount", [](auto& o) { o.SetAccount("ZZZ"); },
                               [](auto&, auto&, auto& r) { TypePriceAndQty(r, "10.5", "0"); },
                               "DC10013002", nullptr},
                      CheckRow{"EmptySymbol", [](auto& o) { o.SetSymbol(""); },
                               [](auto&, auto&, auto& r) { TypePriceAndQty(r, "10.5", "0"); },
                               "DC1000001", nullptr},
                      CheckRow{"NoQuantity", nullptr,
                               [](auto&, auto&, auto& r) { TypePriceAndQty(r, "10.5", "0"); },
                               "DC1004001", nullptr},
                      CheckRow{"MoreThanLeftNow", nullptr,
                               [](WorkOrderTest& t, TCustomClientOrder& parent, ui::TRobot& r) {
                                 TypePriceAndQty(r, "10.5", "550");
                                 // Worked elsewhere while the dialog is up: 500 left now.
                                 t.Child(parent, "C9", 1, 100, 0);
                               },
                               nullptr, "Res_QuantityInvalid"},
                      CheckRow{"SellPricedAboveParent", nullptr,
                               [](auto&, auto&, auto& r) { TypePriceAndQty(r, "10.5", "250"); },
                               nullptr, "Res_ChangeDownPrice"},
                      CheckRow{"LessThanOneLot", nullptr,
                               [](auto&, auto&, auto& r) { TypePriceAndQty(r, "10", "50"); },
                               "DC1004001", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// With the price check on and a buy parent, the price box starts ticked. Leaving the field with
// 10.5, above the parent's 10, pulls it back to 10, while 9.5 below the parent is accepted without
// a box.
TEST_F(WorkOrderTest, BuyChildPriceIsHeldToTheParentWhileThePriceBoxIsTicked) {
  UserSetting("ConfirmationWorkOrdPri", "Y");
  auto& parent = Parent("P1", 1000, 10, 0);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_TRUE(Box(form, "ckbPrice").Checked());
    robot.Type("sedtPrice", "10.5");
    robot.Leave("sedtPrice");
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPrice").Value(), 10);
    robot.Type("sedtPrice", "9.5");
    robot.Click("btnSubmit");
  });
  EXPECT_DOUBLE_EQ(LastAction()->Order->Price(), 9.5);
  EXPECT_TRUE(BoxTexts().empty()) << Effects();

  // Unticked, the price is free and unchecked; it is still the child's price.
  ClearEffects();
  // The price is set back to 10 on the store's parent before the second run.
  parent.SetPrice(10);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm&) {
    robot.Tick("ckbPrice");
    robot.Type("sedtPrice", "10.5");
    robot.Click("btnSubmit");
  });
  EXPECT_DOUBLE_EQ(LastAction()->Order->Price(), 10.5);
  EXPECT_TRUE(BoxTexts().empty()) << Effects();
}

TEST_F(WorkOrderTest, ParentWithoutPriceLeavesThePriceFree) {
  UserSetting("ConfirmationWorkOrdPri", "Y");
  // A parent price of 0 leaves the box unticked and the price free to type.
  auto& parent = Parent("P1", 1000, 0, 1);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_FALSE(Box(form, "ckbPrice").Checked());
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPrice").Value(), 0);
    robot.Type("sedtPrice", "3.25");
    robot.Click("btnSubmit");
  });
  EXPECT_DOUBLE_EQ(LastAction()->Order->Price(), 3.25);
}

TEST_F(WorkOrderTest, LotQuestionAnsweredNoKeepsTheDialogYesSendsWholeLots) {
  UserSetting("EnableWorkLotCheck", "Y");
  auto& parent = Parent("P1", 1000);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    robot.Type("sedtQty", "250");
    // Any answer other than ID_YES keeps the dialog open and leaves the typed 250 untouched.
    host.Boxes.QueueConfirmAnswer(7);
    robot.Click("btnSubmit");
    EXPECT_EQ(form.ModalResult(), ui::mrNone);
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 250);
    host.Boxes.QueueConfirmAnswer(ID_YES);
    robot.Click("btnSubmit");
  });
  const auto boxes = Log().Boxes();
  ASSERT_EQ(boxes.size(), 2u) << Effects();
  EXPECT_EQ(boxes[0]->Text, Res("Res_WorkOddLotWarning"));
  EXPECT_EQ(boxes[0]->Box, hostsim::TBoxKind::Confirm);
  ASSERT_EQ(ActionCodes(), std::vector<int>{42}) << Effects();
  // Yes rounds 250 down to whole lots of 100, so 200 goes out.
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 200);
}

TEST_F(WorkOrderTest, WithoutTheQuestionQuantityIsRoundedDownToLots) {
  auto& parent = Parent("P1", 1000);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm&) {
    robot.Type("sedtQty", "250");
    robot.Click("btnSubmit");
  });
  ASSERT_EQ(ActionCodes(), std::vector<int>{42}) << Effects();
  // Without EnableWorkLotCheck the rounding happens without asking: 250 goes out as 200.
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 200);
  EXPECT_TRUE(BoxTexts().empty()) << Effects();

  // Yes to the question with less than a lot: nothing is left to send, and
  // the user is told so.
  ClearEffects();
  UserSetting("EnableWorkLotCheck", "Y");
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    robot.Type("sedtQty", "50");
    robot.Click("btnSubmit");
    // 50 rounds down to 0, which then fails the quantity check shown as the second box.
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 0);
  });
  ASSERT_EQ(Log().Boxes().size(), 2u) << Effects();
  EXPECT_EQ(Log().Boxes()[1]->Key, "DC1004001");
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

TEST_F(WorkOrderTest, WorkToKORUSendsTheChildThereWithoutLotRounding) {
  // The KORU box is only shown under this entitlement. Ticked, it sends 250 as typed to the KORU
  // market.
  host.Users.SetEntitlement("KORUWork");
  auto& parent = Parent("P1", 1000);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm&) {
    robot.Type("sedtQty", "250");
    robot.Tick("ckbWorkToKORU");
    robot.Click("btnSubmit");
  });
  ASSERT_EQ(ActionCodes(), std::vector<int>{42}) << Effects();
  EXPECT_EQ(LastAction()->Order->Market(), "KORU");
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 250);

  // The box keeps its tick for the next use, but hidden in the odd-lot mode it
  // decides nothing.
  ClearEffects();
  auto& oddLot = Parent("P2", 37);
  WorkWith(
      oddLot,
      [&](ui::TRobot& robot, ui::TForm& form) {
        EXPECT_TRUE(Box(form, "ckbWorkToKORU").Checked());
        // The tick stays from the previous use, but in odd-lot mode the box is hidden and the
        // child stays on HKEX.
        EXPECT_FALSE(Work(form).lickbWorkToKORU->Visible());
        robot.Click("btnSubmit");
      },
      OrderAction::WorkOddLot);
  ASSERT_EQ(ActionCodes(), std::vector<int>{42}) << Effects();
  EXPECT_EQ(LastAction()->Order->Market(), "HKEX");
}

TEST_F(WorkOrderTest, KORUBoxOnlyForEntitledUsers) {
  auto& parent = Parent("P1", 1000);
  WorkWith(parent, [&](ui::TRobot&, ui::TForm& form) {
    EXPECT_FALSE(Work(form).lickbWorkToKORU->Visible());
  });
}

TEST_F(WorkOrderTest, OrderTypeAndTimeInForceFollowEntitlementsAndSetOptionBits) {
  // These entitlements add AO and FOK to the two choice lists. The chosen bits are joined to the
  // parent's own HasExpiry bit.
  host.Users.SetEntitlement("OEAO");
  host.Users.SetEntitlement("OEFOK");
  auto& parent = Parent("P1", 1000);
  parent.SetOrderOptions(OrderOption::HasExpiry);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_EQ(Combo(form, "cbOrderType").Items(),
              (std::vector<std::string>{Res("Res_OrderType_Limit"), Res("Res_OrderType_AO")}));
    EXPECT_EQ(Combo(form, "cbTIF").Items(),
              (std::vector<std::string>{Res("Res_TIF_Day"), Res("Res_TIF_FOK")}));
    robot.Choose("cbOrderType", Res("Res_OrderType_AO"));
    robot.Choose("cbTIF", Res("Res_TIF_FOK"));
    robot.Click("btnSubmit");
  });
  EXPECT_EQ(LastAction()->Order->OrderOptions(),
            OrderOption::HasExpiry | OrderOption::Auction | OrderOption::FillOrKill);

  // The next use starts with Limit and Day again.
  WorkWith(parent, [&](ui::TRobot&, ui::TForm& form) {
    // The choices are reset to the first entry, Limit and Day, each time the dialog opens.
    EXPECT_EQ(Combo(form, "cbOrderType").ItemIndex(), 0);
    EXPECT_EQ(Combo(form, "cbTIF").ItemIndex(), 0);
  });
}

TEST_F(WorkOrderTest, DisplayedPricesGoOutAsRealPricesAndAFactorOfZeroLosesNothing) {
  // With a multiplier of 100, 10.125 shows as 1012.5 and is divided back on sending. 10.125 is
  // 81/8, exactly representable, so the exact comparison holds. A multiplier of 0 leaves the price
  // unscaled.
  AddInstrument("M.HK", "HKEX", "HKD", 100, {{SymbolField::PriceMultiplier, "100"}});
  AddInstrument("Z.HK", "HKEX", "HKD", 100, {{SymbolField::PriceMultiplier, "0"}});
  auto& scaled = Parent("P1", 1000, 10.125);
  scaled.SetSymbol("M.HK");
  WorkWith(scaled, [&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPrice").Value(), 1012.5);
    robot.Click("btnSubmit");
  });
  EXPECT_EQ(LastAction()->Order->Price(), 10.125);
  auto& zero = Parent("P2", 1000, 10.125);
  zero.SetSymbol("Z.HK");
  WorkWith(zero, [&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPrice").Value(), 10.125);
    robot.Click("btnSubmit");
  });
  EXPECT_EQ(LastAction()->Order->Price(), 10.125);
}

TEST_F(WorkOrderTest, ReusedDialogTakesTheNewParentsRange) {
  auto& small = Parent("P1", 300);
  WorkWith(small, [&](ui::TRobot&, ui::TForm& form) {
    // The dialog is reused: its quantity limit must follow the parent being worked, not the
    // previous one.
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 300);
  });
  auto& large = Parent("P2", 900);
  WorkWith(large, [&](ui::TRobot& robot, ui::TForm& form) {
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 900);
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPecentage").Value(), 100);
    robot.Type("sedtQty", "5000");
    robot.Leave("sedtQty");
    // 5000 is above the 900 left, so leaving the field clamps it to 900.
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 900);
  });
}

TEST_F(WorkOrderTest, ParentOfQuantityZeroHasNothingToWork) {
  // With nothing to work, 50% gives 0, and submit fails the quantity check without sending.
  auto& parent = Parent("P1", 0);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    robot.Type("sedtPecentage", "50");
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 0);
    robot.Click("btnSubmit");
  });
  ASSERT_EQ(Log().Boxes().size(), 1u) << Effects();
  EXPECT_EQ(Log().Boxes()[0]->Key, "DC1004001");
  EXPECT_TRUE(ActionCodes().empty());
}

TEST_F(WorkOrderTest, ClearEmptiesTheValuesAndResetsTheChoices) {
  // After FAK is chosen, Clear zeroes the quantity, percentage and price, puts the time in force
  // back on its first entry and ticks the price box.
  host.Users.SetEntitlement("OEFAK");
  auto& parent = Parent("P1", 1000, 10, 0);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    robot.Choose("cbTIF", Res("Res_TIF_FAK"));
    robot.Click("btnClear");
    EXPECT_DOUBLE_EQ(Spin(form, "sedtQty").Value(), 0);
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPecentage").Value(), 0);
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPrice").Value(), 0);
    EXPECT_EQ(Combo(form, "cbTIF").ItemIndex(), 0);
    EXPECT_TRUE(Box(form, "ckbPrice").Checked());
  });
}

TEST_F(WorkOrderTest, EnterWalksTheFieldsToSubmit) {
  auto& parent = Parent("P1", 1000);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    robot.Type("sedtQty", "300");
    // Enter moves from the quantity to the percentage, which by then shows 300 of 1000 as 30.
    // Enter on the last field, time in force, submits.
    robot.PressEnter("sedtQty");
    EXPECT_EQ(form.FocusedControl(), form.Frame()->FindControl("sedtPecentage"));
    EXPECT_DOUBLE_EQ(Spin(form, "sedtPecentage").Value(), 30);
    robot.PressEnter("sedtPecentage");
    robot.PressEnter("cbOrderType");
    robot.PressEnter("cbTIF");
  });
  ASSERT_EQ(ActionCodes(), std::vector<int>{42}) << Effects();
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 300);
}

TEST_F(WorkOrderTest, RefusedWorkIsReportedToTheSender) {
  // The server refuses the work order, and the record the sender reads is marked not accepted.
  host.Server.SetAnswer(OrderAction::WorkOrder, false);
  auto& parent = Parent("P1", 1000);
  OnDialogPress("btnSubmit");
  EXPECT_FALSE(Raise(&parent, OrderAction::WorkOrder, 0, true).Accepted);
}

TEST_F(WorkOrderTest, LanguageSwitchWhileOpenKeepsWhatIsShownAndChosen) {
  host.Users.SetEntitlement("OEFAK");
  auto& parent = Parent("P1", 1000, 10, 1);
  WorkWith(parent, [&](ui::TRobot& robot, ui::TForm& form) {
    robot.Choose("cbTIF", Res("Res_TIF_FAK"));
    robot.Type("sedtQty", "300");
    host.SetLanguage(LANG_CHINESE);
    // Both the host and the open view are switched to Chinese. The sell side, the FAK choice and
    // the typed quantity survive, while the quantity label is relabelled from resources.
    View().SetLanguage(0, LANG_CHINESE);
    EXPECT_EQ(Combo(form, "cbSide").Text(), Res("Res_AMSPrice_Sell"));
    EXPECT_EQ(Combo(form, "cbTIF").Text(), Res("Res_TIF_FAK"));
    EXPECT_EQ(Work(form).liSEdtQty->Caption(), Res("Res_Conf_Qty"));
    robot.Click("btnSubmit");
  });
  // The parent carries no option bits here, so only the FAK bit is set.
  EXPECT_EQ(LastAction()->Order->OrderOptions(), OrderOption::FillAndKill);
  EXPECT_DOUBLE_EQ(LastAction()->Order->Quantity(), 300);
}

}  // namespace
