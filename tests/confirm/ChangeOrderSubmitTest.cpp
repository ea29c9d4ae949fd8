/*
 * Drives the change-order confirmation frame through scripted dialogs and checks what it writes
 * back. Each test stores orders in the simulated host through the fixture and opens the frame in
 * one of its modes: change, cancel, odd-lot booking, generic confirmation and others. A robot then
 * types, leaves fields and clicks, and the test compares the order's update text, fields, boxes,
 * settings and submitted actions. Modal runs edit the given order and leave sending to the caller;
 * modeless runs edit a separate order and submit it themselves. Several tests call RunModal twice
 * without reopening the frame, relying on the state the first run left.
 */
#include "confirm/ChangeOrderFrame.h"
#include "confirm/ChangeOrderFrameFixture.h"
#include "host/Language.h"
#include "host/OrderActionManager.h"

namespace {

// A copy of a stored order, as an event carries it: the caller's order.
std::unique_ptr<TCustomClientOrder> CopyOf(const TCustomClientOrder& order) {
  auto copy = std::make_unique<TCustomClientOrder>();
  // The test gives this object its own GTD record below, so the frame can see a record that
  // differs from the store's entry for the same order number.
  copy->AssignFrom(order);
  return copy;
}

}  // namespace

TEST_F(ChangeOrderFrameTest, ChangeWithNothingChangedEndsWithCancel) {
  // An IOWS order keeps its limit although its greyed price editor shows 0.
  auto& order = Limit("O1", 0, 400, 10);
  // The MO:Level tag makes the order IOWS. Its price editor is greyed and shows 0, yet pressing OK
  // must not write that 0 over the limit of 10.
  SetInstruction(order, "MO:Level=3");
  order.SetOrderOptions(OrderOption::HasExpiry);
  order.SetExpireDate("2024/01/20");
  order.SetGTDRecord("A,B,1,2,3");
  // The update text is a snapshot of every written field. Equality afterwards shows that nothing
  // was touched, including the expiry and the GTD record.
  const std::string before = order.GetUpdateText();
  const int result = RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    robot.Click("btnOK");
  });
  // Pressing OK with no difference from the stored values ends as a cancel result, and no action
  // is queued.
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(order.GetUpdateText(), before);
}

TEST_F(ChangeOrderFrameTest, ChangeWritesTheEditedValues) {
  auto& order = Limit("O1", 0, 400, 10);
  order.SetOrderOptions(OrderOption::Stop);
  order.SetStopPrice(9);
  const int result = RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    robot.Type("edtQuantity", "800");
    robot.Type("edtPrice", "10.5");
    robot.Type("edtStop", "9.5");
    // Captions preview the typed values before OK. The amount 8,400.00 is 800 times the typed
    // 10.5, and the stop price appears in the type caption.
    EXPECT_EQ(Caption("lblQtyValue"), "800");
    EXPECT_EQ(Caption("lblPriceValue"), Price(10.5));
    EXPECT_EQ(Caption("lblTypeValue"), Price(9.5));
    EXPECT_EQ(Caption("lblAmountValue"), "8,400.00(HKD)");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(order.Quantity(), 800);
  EXPECT_EQ(order.Price(), 10.5);
  EXPECT_EQ(order.StopPrice(), 9.5);
  // The modal dialog leaves the sending to its caller.
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
}

TEST_F(ChangeOrderFrameTest, OnlyTheExpiryMovedIsAChange) {
  auto& order = Limit("O1");
  order.SetOrderOptions(OrderOption::HasExpiry);
  order.SetExpireDate("2024/01/20");
  const int result = RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    robot.Type("edtExpire", "2024/01/25");
    robot.Leave("edtExpire");
    EXPECT_EQ(Caption("lblTIFValue"), "2024/01/25");  // previewed, not yet written
    EXPECT_EQ(order.ExpireDate(), "2024/01/20");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrOk);
  // Moving only the expiry counts as a change, so OK returns mrOk and writes the new date.
  EXPECT_EQ(order.ExpireDate(), "2024/01/25");
}

TEST_F(ChangeOrderFrameTest, ExpiryIsKeptBetweenTodayAndTheAllowedRange) {
  host.Config.SetUserSetting("GTDDateAmountLimit", "10");
  auto& order = Limit("O1");
  order.SetOrderOptions(OrderOption::HasExpiry);
  order.SetExpireDate("2024/01/12");
  RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    // With a 10-day limit, the expected dates put today at 2024/01/10. So 2024/02/28 is pulled
    // back to 2024/01/20, and 2023/12/01 below is pulled forward to today.
    robot.Type("edtExpire", "2024/02/28");
    robot.Leave("edtExpire");
    EXPECT_EQ(Ctl<ui::TDateEdit>("edtExpire").Date(), (TDate{2024, 1, 20}));
    robot.Type("edtExpire", "2023/12/01");
    robot.Leave("edtExpire");
    EXPECT_EQ(Ctl<ui::TDateEdit>("edtExpire").Date(), (TDate{2024, 1, 10}));
  });
}

TEST_F(ChangeOrderFrameTest, GoodTillDateRecordTakesTheNewQuantityOnlyWhereTheExpiryIsShown) {
  struct Row {
    const char* name;
    bool expiry;
    std::string onOrder, inStore, expected;
  } rows[] = {
      {"two fields", true, "A,B", "", "A,B,500,0,0"},
      {"from the store's copy", true, "", "X,Y,1,7,Z", "X,Y,507,7,Z"},
      {"empty first field", true, ",B,1,2,3", "", "2024/01/10,B,502,2,3"},
      {"no record anywhere", true, "", "", ""},
      // Without the expiry item the record is not the dialog's to touch.
      {"expiry hidden", false, "A,B,1,2,3", "", "A,B,1,2,3"},
  };
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row adds a fresh order number, since orders from earlier rows stay in the store.
    auto& stored = Limit("O" + std::to_string(++n));
    stored.SetGTDRecord(row.inStore);
    if (row.expiry) {
      stored.SetOrderOptions(OrderOption::HasExpiry);
      stored.SetExpireDate("2024/01/20");
    }
    auto order = CopyOf(stored);
    // The record on the passed order is used first. When it is empty, the store's record for the
    // same order number is used, as the second row shows.
    order->SetGTDRecord(row.onOrder);
    const int result = RunModal([&](ui::TRobot& robot) {
      Frame().ChangeOrder(order.get());
      robot.Type("edtQuantity", "500");
      robot.Click("btnOK");
    });
    EXPECT_EQ(result, ui::mrOk);
    // The third field becomes the typed quantity plus the fourth field: 500 + 7 gives 507, 500 + 2
    // gives 502. Missing fields become 0, an empty first field becomes today's date, and an empty
    // record stays empty.
    EXPECT_EQ(order->GTDRecord(), row.expected);
  }
}

TEST_F(ChangeOrderFrameTest, OddLotAccountIsCheckedBeforeAnythingElse) {
  AddAccount("ACC9");
  auto& order = Limit("O1");
  order.SetAccount("");
  const std::string before = order.GetUpdateText();
  // No account chosen.
  int result = RunModal([&](ui::TRobot& robot) {
    // The frame stays in odd-lot mode for the two later runs, because they click on it without
    // opening it again.
    Frame().BookOddLogOrder(&order);
    robot.Click("btnOK");
  });
  // mrNone means the dialog stayed open after the error box, with the order unchanged.
  EXPECT_EQ(result, ui::mrNone);
  ASSERT_NE(LastBox(), nullptr);
  EXPECT_EQ(LastBox()->Key, "DC10013001");
  EXPECT_EQ(order.GetUpdateText(), before);
  // An account the host does not know.
  ClearEffects();
  result = RunModal([&](ui::TRobot& robot) {
    robot.Type("edtAcct", "ZZZ");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrNone);
  ASSERT_NE(LastBox(), nullptr);
  EXPECT_EQ(LastBox()->Key, "DC10013002");
  EXPECT_EQ(order.GetUpdateText(), before);
  // A valid account is written.
  ClearEffects();
  result = RunModal([&](ui::TRobot& robot) {
    robot.Type("edtAcct", "ACC9");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(order.Account(), "ACC9");
  EXPECT_TRUE(BoxTexts().empty()) << Effects();
}

TEST_F(ChangeOrderFrameTest, TimeToSendInThePastIsRefusedWithTheOrderUntouched) {
  auto& order = Limit("O1");
  // ACTDATE and ACTTIME give 2024/01/10 09:00:00, a time already past for the host, so OK is
  // refused even though the expiry and quantity were edited.
  SetInstruction(order, "TTS:ACTDATE=20240110,ACTTIME=090000");
  order.SetOrderOptions(OrderOption::HasExpiry);
  order.SetExpireDate("2024/01/20");
  order.SetGTDRecord("A,B,1,2,3");
  const std::string before = order.GetUpdateText();
  int result = RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    robot.Type("edtExpire", "2024/01/25");
    robot.Leave("edtExpire");
    robot.Type("edtQuantity", "500");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrNone);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Res("Res_ErrorTimeToSendTime")});
  // The refusal comes before any write: neither the new expiry nor the new quantity reaches the
  // order.
  EXPECT_EQ(order.GetUpdateText(), before);

  // A time still to come goes through, and the tag is rewritten in place.
  result = RunModal([&](ui::TRobot& robot) {
    // The frame still holds the refused edits from the first run; only the time is changed now.
    robot.Type("edtTime", "11:30:00");
    robot.Leave("edtTime");
    EXPECT_EQ(Caption("lblRemarkValue"), Res("Res_TimeToSend") + ":<2024/01/10> <11:30:00>;");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrOk);
  // Only ACTTIME is rewritten, with 11:30:00 stored as 113000. The held expiry is written too, and
  // the GTD third field becomes 500 + 2.
  EXPECT_EQ(order.GetFieldText(OrderField::Instruction), "TTS:ACTDATE=20240110,ACTTIME=113000");
  EXPECT_EQ(order.ExpireDate(), "2024/01/25");
  EXPECT_EQ(order.GTDRecord(), "A,B,502,2,3");
}

TEST_F(ChangeOrderFrameTest, GreyedTimeToSendOfAWorkingOrderDoesNotBlockAChange) {
  auto& order = Limit("O1");
  SetInstruction(order, "TTS:ACTDATE=20240109,ACTTIME=090000");
  // Status 1 with a working quantity greys the time-to-send editor. Its past time is then neither
  // checked nor rewritten.
  order.SetStatus(1);
  order.SetWorkingQty(100);
  const int result = RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    robot.Type("edtQuantity", "500");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_TRUE(BoxTexts().empty()) << Effects();
  EXPECT_EQ(order.GetFieldText(OrderField::Instruction), "TTS:ACTDATE=20240109,ACTTIME=090000");
}

TEST_F(ChangeOrderFrameTest, IowsLevelIsRewrittenInTheInstructionAndTheRemark) {
  auto& order = Limit("O1");
  // The MO tag sits between other entries. Only its Level value may change, and X:1 and Y:2 stay
  // in place.
  SetInstruction(order, "X:1,MO:Level=3,Y:2");
  const int result = RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    EXPECT_EQ(Caption("lblRemarkValue"), Res("Res_IOWS") + "[" + Res("Res_IOWS_Level") + " 3]");
    robot.Choose("cmbIOWSLevel", Res("Res_IOWS_Level") + " 5");
    EXPECT_EQ(Caption("lblRemarkValue"), Res("Res_IOWS") + "[" + Res("Res_IOWS_Level") + " 5]");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(order.GetFieldText(OrderField::Instruction), "X:1,MO:Level=5,Y:2");
  EXPECT_EQ(order.Price(), 10);  // the level moved, not the limit
}

TEST_F(ChangeOrderFrameTest, RemarkWithoutTheTagGetsTheTagAppended) {
  auto& order = Limit("O1");
  SetInstruction(order, "MO:Level=3");
  // The host holds a remark for O1 without the IOWS tag, so the tag is appended after a semicolon
  // instead of replacing the text.
  host.Orders.SetOrderText("O1", hostsim::TOrderText::Remark, "ABC");
  RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    robot.Choose("cmbIOWSLevel", Res("Res_IOWS_Level") + " 2");
    EXPECT_EQ(Caption("lblRemarkValue"),
              "ABC;" + Res("Res_IOWS") + "[" + Res("Res_IOWS_Level") + " 2]");
  });
}

TEST_F(ChangeOrderFrameTest, PricesGoThroughTheDisplayMultiplier) {
  struct Row {
    const char* multiplier;
    double shown, typed, written;
  } rows[] = {{"100", 1250, 1300, 13}, {"0", 12.5, 13, 13}, {"abc", 12.5, 13, 13}};
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.multiplier);
    const std::string sym = "S" + std::to_string(++n);
    AddInstrument(sym, "HKEX", "HKD", 100, {{1504, row.multiplier}});
    auto& order = AddOrder("O" + sym, "ACC1", sym, 0, 400, 12.5);
    const int result = RunModal([&](ui::TRobot& robot) {
      Frame().ChangeOrder(&order);
      EXPECT_EQ(Ctl<ui::TSpinEdit>("edtPrice").Value(), row.shown);
      robot.Type("edtPrice", std::to_string(row.typed));
      EXPECT_EQ(Caption("lblPriceValue"), host.Formatter.FormatValue(row.written, 1, sym));
      robot.Click("btnOK");
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_DOUBLE_EQ(order.Price(), row.written);
  }
}

TEST_F(ChangeOrderFrameTest, WorkChildPriceBoundsFollowTheDisplayMultiplier) {
  AddInstrument(kSymbol, "HKEX", "HKD", 100, {{1504, "100"}});
  // A buy child's price may not rise above its parent's 12, so a typed 1300 (13) is cut to 1200. A
  // sell child's price may not fall below 8, so a typed 700 becomes 800.
  struct Row {
    const char* name;
    int side;
    double parentPrice;
    const char* typed;
    double shown, written;
  } rows[] = {{"buy child, parent above", 0, 12, "1300", 1200, 12},
              {"sell child, parent below", 1, 8, "700", 800, 8}};
  int n = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ++n;
    auto& parent =
        AddOrder("P" + std::to_string(n), "ACC1", kSymbol, row.side, 1000, row.parentPrice);
    auto& child = host.Orders.AddChildOrder(parent, "C" + std::to_string(n));
    child.SetSymbol(kSymbol);
    child.SetSide(row.side);
    child.SetQuantity(100);
    child.SetPrice(10);
    child.SetStatus(2);
    const int result = RunModal([&](ui::TRobot& robot) {
      Frame().ChangeOrder(&child);
      // The bounds apply only when the price editor is enabled, so the test stops here if the
      // child's price is not editable.
      ASSERT_TRUE(Ctl<ui::TCheckBox>("cbEnablePrice").Checked());
      robot.Type("edtPrice", row.typed);
      robot.Leave("edtPrice");
      EXPECT_EQ(Ctl<ui::TSpinEdit>("edtPrice").Value(), row.shown);
      EXPECT_EQ(Caption("lblPriceValue"), Price(row.written));
      robot.Click("btnOK");
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_DOUBLE_EQ(child.Price(), row.written);
  }
}

TEST_F(ChangeOrderFrameTest, ModelessWindowSubmitsItsOwnCopy) {
  auto& order = Limit("O1");
  // In modeless hosting, ChangeOrder gives the frame a separate order, checked just below, so
  // edits do not reach the stored one before OK.
  Frame().SetModelessHost(true);
  form->Show();
  Frame().ChangeOrder(&order);
  ASSERT_NE(Frame().MyOrder(), nullptr);
  EXPECT_NE(Frame().MyOrder(), &order);
  ui::TRobot robot(form.get());
  robot.Type("edtQuantity", "800");
  robot.Click("btnOK");
  // OK submits exactly one Change action carrying 800, while the stored order keeps 400. The frame
  // then lets go of its copy and hides the window.
  ASSERT_EQ(ActionCodes(), std::vector<int>{OrderAction::Change}) << Effects();
  EXPECT_EQ(LastAction()->Order->Quantity(), 800);
  EXPECT_EQ(LastAction()->Order->OrderNo(), "O1");
  EXPECT_EQ(order.Quantity(), 400);
  EXPECT_EQ(Frame().MyOrder(), nullptr);
  EXPECT_FALSE(form->IsShowing());
}

TEST_F(ChangeOrderFrameTest, ModelessWindowSendsNothingOnCancelOrWithoutChange) {
  auto& order = Limit("O1");
  Frame().SetModelessHost(true);
  // Either button must release the copy and hide the window. OK without edits queues nothing, like
  // Cancel.
  for (const char* button : {"btnCancel", "btnOK"}) {
    SCOPED_TRACE(button);
    form->Show();
    Frame().ChangeOrder(&order);
    ui::TRobot(form.get()).Click(button);
    EXPECT_TRUE(ActionCodes().empty()) << Effects();
    EXPECT_EQ(Frame().MyOrder(), nullptr);
    EXPECT_FALSE(form->IsShowing());
  }
  // A copy left open is freed with the frame (checked by the leak sanitizer).
  form->Show();
  Frame().ChangeOrder(&order);
  // The frame is destroyed while its copy is still held, so the frame's destruction must free it;
  // TearDown then resets the form.
  frame.reset();
}

TEST_F(ChangeOrderFrameTest, ModalChangeNeverSubmitsItselfWhateverTheSetting) {
  // Even with this setting at N, a modal change edits the caller's order directly and submits
  // nothing.
  host.Config.SetUserSetting("ChangeOrderShowModel", "N");
  auto& order = Limit("O1");
  const int result = RunModal([&](ui::TRobot& robot) {
    Frame().ChangeOrder(&order);
    EXPECT_EQ(Frame().MyOrder(), &order);
    robot.Type("edtQuantity", "800");
    robot.Click("btnOK");
  });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_TRUE(ActionCodes().empty()) << Effects();
  EXPECT_EQ(order.Quantity(), 800);
}

TEST_F(ChangeOrderFrameTest, CancelLetsGoOfTheOrderUntouched) {
  auto& order = Limit("O1");
  const std::string before = order.GetUpdateText();
  const int result = RunModal([&](ui::TRobot& robot) {
    Frame().CancelOrder(&order);
    robot.Click("btnCancel");
  });
  EXPECT_EQ(result, ui::mrCancel);
  // Cancel lets go of the order without changing or replacing it: the store still returns the same
  // object.
  EXPECT_EQ(Frame().MyOrder(), nullptr);
  EXPECT_EQ(order.GetUpdateText(), before);
  // The order stays the caller's.
  EXPECT_EQ(host.Orders.FindOrder("O1"), &order);
}

TEST_F(ChangeOrderFrameTest, NoConfirmBoxWritesTheSettingOfItsMode) {
  // Each mode has its own confirmation setting key. Ticking the box writes N under that key, and
  // unticking it writes Y.
  struct Row {
    const char* name;
    std::function<void(TChangeOrderFrame&, TCustomClientOrder*)> show;
    const char* key;
  } rows[] = {
      {"add", [](auto& f, auto* o) { f.AddOrder(o, 0); }, "ConfirmationPlaceOrd"},
      {"cancel", [](auto& f, auto* o) { f.CancelOrder(o); }, "ConfirmationCancelOrd"},
      {"close", [](auto& f, auto* o) { f.ClosePosition(o); }, "ConfirmationClosePosition"},
      {"activate", [](auto& f, auto* o) { f.ActivateOrder(o); }, "ConfirmationActOrd"},
      {"inactivate", [](auto& f, auto* o) { f.InactivateOrder(o); }, "ConfirmationInacOrd"},
  };
  auto& order = Limit("O1");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ClearEffects();
    RunModal([&](ui::TRobot& robot) {
      row.show(Frame(), &order);
      EXPECT_FALSE(Ctl<ui::TCheckBox>("cbNoConfirm").Checked());
      robot.Tick("cbNoConfirm");
      ASSERT_NE(LastSetting(), nullptr);
      EXPECT_EQ(LastSetting()->Key, row.key);
      EXPECT_EQ(LastSetting()->Text, "N");
      robot.Tick("cbNoConfirm");
      EXPECT_EQ(LastSetting()->Text, "Y");
      robot.Click("btnCancel");
    });
  }
  // A change and a generic confirmation have no such box.
  Frame().ChangeOrder(&order);
  // These calls run outside RunModal, so only whether the item is visible is checked.
  EXPECT_FALSE(ItemShown("liNoConfirm"));
  Frame().GenericOrderConfirm(&order, 99);
  EXPECT_FALSE(ItemShown("liNoConfirm"));
  // A forced confirmation greys the box.
  host.Config.SetUserSetting("ForceConfirmBox", "Y");
  Frame().CancelOrder(&order);
  EXPECT_FALSE(Ctl<ui::TCheckBox>("cbNoConfirm").Enabled());
}

TEST_F(ChangeOrderFrameTest, GenericConfirmationShowsTheNextPriceOrTheExchangeOrder) {
  // T1 gives a price of 10 a step of 0.05. So codes 40 and 41 preview the next price up and down,
  // while NOTAB has no table and shows 10 unchanged.
  host.Market.AddSpreadTable("T1", 1, {{20, 0.05}});
  AddInstrument(kSymbol, "HKEX", "HKD", 100, {{73, "T1"}});
  AddInstrument("NOTAB", "HKEX", "HKD", 100);
  auto& order = Limit("O1", 0, 400, 10);
  auto& plain = AddOrder("O2", "ACC1", "NOTAB", 0, 400, 10);
  plain.SetFieldText(OrderField::ExchangeOrderNo, "X123");

  Frame().GenericOrderConfirm(&order, 40);
  EXPECT_EQ(Frame().OperatorMode(), TOrderOperatorMode::oomGeneric);
  EXPECT_EQ(Caption("lblPriceValue"), Price(10) + " -> " + Price(10.05));
  Frame().GenericOrderConfirm(&order, 41);
  EXPECT_EQ(Caption("lblPriceValue"), Price(10) + " -> " + Price(9.95));
  Frame().GenericOrderConfirm(&plain, 40);
  EXPECT_EQ(Caption("lblPriceValue"), Price(10) + " -> " + Price(10));
  // With 75, the order-number caption takes the exchange order number; with 99, it falls back to
  // the order's own number.
  Frame().GenericOrderConfirm(&plain, 75);
  EXPECT_EQ(Caption("lblOrderNo"), Res("Res_OrderNo") + ": X123");
  Frame().GenericOrderConfirm(&plain, 99);
  EXPECT_EQ(Caption("lblOrderNo"), Res("Res_OrderNo") + ": O2");

  // OK confirms without changing the order's values.
  const std::string before = plain.GetUpdateText();
  // The last GenericOrderConfirm call on plain is still loaded, so OK confirms it and leaves its
  // values as they were.
  const int result = RunModal([&](ui::TRobot& robot) { robot.Click("btnOK"); });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(plain.GetUpdateText(), before);
}

TEST_F(ChangeOrderFrameTest, ModelessWindowFollowsALanguageSwitch) {
  auto& order = Limit("O1");
  order.SetOrderOptions(OrderOption::TypeMarket);
  Frame().SetModelessHost(true);
  form->Show();
  Frame().ChangeOrder(&order);
  // The host and the frame are both switched. The frame redraws the captions of the order it
  // holds, including the market-type text shown in place of a price.
  host.SetLanguage(LANG_CHINESE);
  Frame().SetLanguage(LANG_CHINESE);
  EXPECT_EQ(Caption("lblSide"), Res("Res_Side_Buy"));
  EXPECT_EQ(Caption("lblPriceValue"), Res("Res_OrderType_Market"));
  EXPECT_EQ(Caption("lblOrderNo"), Res("Res_OrderNo") + ": O1");
  EXPECT_EQ(Ctl<ui::TButton>("btnOK").Caption(), Res("Res_OK_Btn"));
  EXPECT_NE(Res("Res_OK_Btn"), "OK");  // the texts really changed language
}
