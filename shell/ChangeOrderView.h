#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/BaseView.h"
#include "host/Order.h"
#include "host/TakeActionRecord.h"
#include "maintenance/CancelOrderFrame.h"
#include "shell/ApproveFrame.h"
#include "shell/CalculationRequests.h"
#include "shell/ChangeOrderFrm.h"
#include "shell/DialogSlot.h"
#include "shell/ModelessWindows.h"
#include "shell/OrderPromptFrame.h"
#include "shell/RPQAlertFrame.h"
#include "shell/ReasonStore.h"
#include "work/SplitOrderFrame.h"
#include "work/WorkOrderFrm.h"

class TChangeOrderFrame;

// A submit-approval request waiting while another is on screen; it owns its
// copy of the order.
struct TChangeOrderItem {
  std::unique_ptr<TCustomClientOrder> Order;
  std::int32_t Action = 0;
};

// The module's one view object: the host creates it by class name, it
// subscribes to the take-order-action, order-prompt and risk-prompt messages,
// routes every order action to its dialog and owns every dialog it opens.
class TIChangeOrder : public TIBaseView {
 public:
  static constexpr const char* ClassName = "TIChangeOrder";

  explicit TIChangeOrder(void* owner);
  ~TIChangeOrder() override;

  // View identity.
  std::string GetName() override;
  int GetViewID() override;
  int GetMenuLevel() override;
  bool GetIsVisible() override;
  bool GetIsWindow() override;
  bool ExecuteShortcutAction(int action) override;
  bool SetLanguage(std::int64_t instance, int language) override;
  bool GetDefaultCaption(std::string& caption) override;
  void InitializeShortcut() override;

  // The shortcut bridge every change form calls; sender is the form the key
  // was pressed in.
  bool ExecuteChangeOrderShortcut(void* sender, int action);

  // Event-channel handlers.
  void TakeOrderAction(void* data);
  void OrderPromption(void* data);
  void OrderRPQPrompt(void* data);
  // Calculation results from the order adapter (data: the calculated order).
  void CalculateOrder(void* sender, void* data);

  // Dialog hosting.
  void CreateDefaultView();
  bool GetChangeEntry(TCustomOrder* order, TChangeOrderFrm*& form, TChangeOrderFrame*& frame);
  void CreateNonShowModelView(TOrderTakeActionRecord& data);
  void ChangeFormShow(void* sender);
  void NonShowModelChangeFormShow(void* sender);
  void OnCloseView(void* sender, ui::TCloseAction& action);

  // Action handlers.
  // Action 1: sent for calculation first, or confirmed as its source asks.
  void NewOrderAction(TOrderTakeActionRecord& data);
  void ConfirmAction(TOrderTakeActionRecord& data);
  void OrderBookChangeOrder(TOrderTakeActionRecord& data);
  void OrderBookActivateOrder(TOrderTakeActionRecord& data);
  void OrderBookInactivateOrder(TOrderTakeActionRecord& data);
  void OrderTicketAddOrder(TOrderTakeActionRecord& data);
  void MarketMonitorAddOrder(TOrderTakeActionRecord& data);
  void PositionViewClosePosition(TOrderTakeActionRecord& data);
  void OrderTicketAddBullBearOrder(TOrderTakeActionRecord& data);
  bool AddBullBearOrder(TCustomClientOrder& order);
  void BookOddLotOrder(TOrderTakeActionRecord& data);
  void ChangeExchOrder(TOrderTakeActionRecord& data);
  // The cancel dialog: an order (3), an exchange order (74), a booked trade
  // (84).
  void OrderBookCancelOrder(TOrderTakeActionRecord& data);
  void CancelExchOrder(TOrderTakeActionRecord& data);
  void CancelBookedTrade(TOrderTakeActionRecord& data);

  // Order prompts: the close handler of a prompt's window.
  void CloseOrderPrompt(void* sender, ui::TCloseAction& action);

  // Working a parent order into a child, and splitting an order into parts.
  void AddWorkOrder(TOrderTakeActionRecord& data);
  void AddWorkOddLot(TOrderTakeActionRecord& data);
  void SplitOrder(TOrderTakeActionRecord& data);

  // Approval, rejection and submitting for approval with a reason; the
  // reasons the server lists.
  void ApproveOrder(TOrderTakeActionRecord& data);
  void RejectOrder(TOrderTakeActionRecord& data);
  void SubmitApprove(TOrderTakeActionRecord& data);
  // One submit-approval dialog; true when the server accepted the request.
  // The next queued request shows when it is done, however it ends.
  bool SubmitApproveInternal(TCustomClientOrder& order, int action);
  void LoadReasons();
  // One row of the reason query; null: the rows are in.
  void HandleLoadReason(const TCustomAttrData* row);
  // The reason list for the dialog's mode and reason language.
  void SetReasonList();

  // Handlers whose dialogs are not part of the module yet.
  void ChangeUserRef(TOrderTakeActionRecord& data);
  void TransferOrder(TOrderTakeActionRecord& data);
  void AllocateOrder(TOrderTakeActionRecord& data);
  void EditCustomInfo(TOrderTakeActionRecord& data);
  void EditMessage(TOrderTakeActionRecord& data);
  void PassOrder(TOrderTakeActionRecord& data);
  void TransferToTrader(TOrderTakeActionRecord& data);
  void KORUOrderAmend(TOrderTakeActionRecord& data);
  void KORUTradeAmend(TOrderTakeActionRecord& data);

  // State the host and tests may look at.
  bool IsCalculate() const { return FIsCalculate; }
  bool IsChangeOrderShowModalView() const { return FIsChangeOrderShowModalView; }
  TChangeOrderFrame* CurrentChangeView() const { return FCurrentChangeView; }
  std::size_t PendingCalculationCount() const { return FCalculations.OpenCount(); }
  std::size_t ModelessCount() const { return FModeless.Count(); }
  // The open modeless change form of an order, or null.
  TChangeOrderFrm* ModelessForm(const std::string& orderNo) const;
  std::size_t OpenPromptCount() const { return FOrderPromptViewList.size(); }

 private:
  using TChangeSlot = TDialogSlot<TChangeOrderFrame, TChangeOrderFrm>;

  // Sets up a change form as every change form is: the submit shortcut acts
  // through the view on the frame of the form it was pressed in.
  void SetUpChangeForm(TChangeOrderFrm& form);
  // The view name the market map gives the order ("" when none or unmapped).
  std::string MappedViewName(const TCustomOrder& order) const;
  // The change slot the order's market maps to (the default one otherwise).
  TChangeSlot* ChangeSlotFor(const TCustomOrder& order);
  // What a handler does with the modal change dialog, in the order it runs.
  struct TChangeDialogSteps {
    std::string Caption;
    std::function<void(TChangeOrderFrame&, TCustomClientOrder&)> Fill;  // order into frame
    bool AlgoEntryTest = false;   // an algorithmic entry's order gets no dialog
    bool SubmitShortcut = false;  // the frame is the submit-shortcut target meanwhile
    bool ResetAccepted = false;   // Accepted := false before it shows
  };
  // Confirms the event's order in its modal change dialog; the client order
  // when the user pressed OK, else null (also when no dialog could be shown).
  TCustomClientOrder* RunChangeDialog(TOrderTakeActionRecord& data,
                                      const TChangeDialogSteps& steps);
  // The order shown by the frame operation; submitted with the code on OK.
  void ConfirmAndSubmit(TOrderTakeActionRecord& data, const std::string& captionKey,
                        void (TChangeOrderFrame::*show)(TCustomClientOrder*), int submitAction);
  void RouteAddOrder(TOrderTakeActionRecord& data);
  void SendForCalculation(TOrderTakeActionRecord& data, TCustomClientOrder& order);
  void ConfirmCalculatedOrder(TCustomClientOrder& result);
  // Confirms the calculation results held back while a modal dialog was up,
  // once none is.
  void ServeHeldCalculations();

  // Approval: the reason dialog, built on first use (the reasons are asked
  // for then).
  void CreateDefaultReasonView();
  void RunApproveOrReject(TOrderTakeActionRecord& data, bool approve);
  bool ShowSubmitApproval(TCustomClientOrder& order, int action);
  // Shows the first queued submit-approval request unless the reason dialog
  // is up.
  void StartNextApproval();

  // An open order prompt: its window and the frame in it (freed first).
  struct TPromptWindow {
    std::unique_ptr<ui::TForm> Form;
    std::unique_ptr<TOrderPromptFrame> Frame;
  };
  // Frees the prompt windows CloseOrderPrompt took out, once their close has
  // run.
  void ReleaseClosedPrompts();
  void SetPromptLanguage(int language);
  // Frees every prompt without running its close handler (the view is going).
  void ClosePrompts();

  // Every dialog slot of the view, for the language switch and teardown;
  // declared first so that it outlives the slots.
  TDialogSlots FSlots;
  // The modal change dialogs by upper-case view name, built by
  // CreateDefaultView from the change-entry registry.
  std::map<std::string, std::unique_ptr<TChangeSlot>> FChangeEntries;
  bool FChangeEntriesCreated = false;
  TDialogSlot<TCancelOrderFrame> FMyCancel{&FSlots};
  TDialogSlot<TRPQAlertFrame> FRPQAlert{&FSlots};
  TDialogSlot<TWorkOrderFrm> FWorkSlot{&FSlots};
  TDialogSlot<TSplitOrderFrame> FSplitSlot{&FSlots};
  // Open order prompts by the identity of their form.
  std::map<std::int64_t, TPromptWindow> FOrderPromptViewList;
  std::vector<TPromptWindow> FClosedPrompts;
  bool FDestroying = false;
  bool FIsCalculate = false;
  TCalculationRequests FCalculations;
  bool FRegisterCalculate = false;
  std::vector<std::unique_ptr<TChangeOrderItem>> FPendingApprovalList;
  bool FApprovalInWorking = false;
  TChangeOrderFrame* FCurrentChangeView = nullptr;
  TModelessWindows FModeless;
  bool FIsChangeOrderShowModalView = true;

  // Approval: the reason dialog, the reasons by kind and language (null until
  // asked for), and a token the query's late rows check that the view is
  // still there.
  TDialogSlot<TApproveFrame> FReasonSlot{&FSlots};
  std::unique_ptr<TReasonStore> FReasons;
  std::shared_ptr<int> FReasonQueryAlive = std::make_shared<int>(0);
};

// An order an algorithmic entry raised itself (attribute "Original").
bool IsAlgoEntryOrder(const TCustomOrder& order);

// The routing of take-order-action events by action code; null: the generic
// confirmation (ConfirmAction) takes the action.
struct TActionRoute {
  int Action;
  void (TIChangeOrder::*Method)(TOrderTakeActionRecord&);
};
const TActionRoute* FindActionRoute(int action);

// The view unit's start-up and shut-down: the class registered by name in the
// process-wide class registry.
void RegisterChangeOrderViewClass();
void UnregisterChangeOrderViewClass();
