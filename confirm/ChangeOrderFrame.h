#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "confirm/DialogFrame.h"
#include "host/Order.h"
#include "platform/ui/Toolkit.h"

// Mode of the confirmation frame.
enum class TOrderOperatorMode : std::uint8_t {
  oomAdd = 0,
  oomChange = 1,
  oomCancel = 2,
  oomClosePosition = 3,
  oomBookOddLot = 4,
  oomActivate = 5,
  oomInactivate = 6,
  oomGeneric = 7,
};

// The frame that confirms a new order and shows, and where allowed edits, an
// existing order before it is changed, cancelled, activated, inactivated,
// closed as a position or booked as an odd lot. The fund, bond and split
// frames derive from it and override its virtual operations.
class TChangeOrderFrame : public TDialogFrame {
 public:
  TChangeOrderFrame();
  ~TChangeOrderFrame() override;

  static std::string StaticClassName() { return "TChangeOrderFrame"; }
  // The registered class name ("TChangeOrderFrame" here).
  virtual std::string ClassName() const;
  // A new frame of the same class (how a modeless change window gets a frame
  // of the class the market map chose).
  virtual std::unique_ptr<TChangeOrderFrame> NewInstance() const;

  // Virtual operations, in the order subclasses rely on.
  virtual void AssignOrderInfo(TCustomClientOrder* order);
  virtual std::string GetOrderType(TCustomClientOrder* order);
  virtual std::string GetOrderTIF(TCustomClientOrder* order);
  virtual void UpdateOrderAmount(TCustomClientOrder* order);
  virtual void SubmitChange();
  virtual void DisplayCommNFee(TCustomClientOrder* order);
  virtual void DisplayAlgoOrderInfo(TCustomClientOrder* order);
  virtual void DisplayBullBearOrderInfo(TCustomClientOrder* order);
  virtual void AssignAddOrderInfo(TCustomClientOrder* order);
  virtual void DisableEditor();
  virtual void CheckGTDRange();
  virtual void InitializeIOWSLevel();
  virtual double GetOrderSpread(TCustomClientOrder* order, bool down);
  virtual void ConfigUpdate(void* sender, void* data);
  virtual void InitFieldPosition();
  bool SetLanguage(int language) override;
  virtual void ChangeOrder(TCustomClientOrder* order);
  virtual void AddOrder(TCustomClientOrder* order, int sourceViewId);
  virtual void CancelOrder(TCustomClientOrder* order);
  virtual void ClosePosition(TCustomClientOrder* order);
  virtual void BookOddLogOrder(TCustomClientOrder* order);
  virtual void ActivateOrder(TCustomClientOrder* order);
  virtual void InactivateOrder(TCustomClientOrder* order);
  virtual void GenericOrderConfirm(TCustomClientOrder* order, int actionCode);
  int GetClientHeight() override;
  int GetClientWidth() override;
  virtual std::string GetViewName();
  virtual void SetDefaultFocusFlag(int flag);
  void SetDefaultFocus() override;

  void btnOKClick();
  // Asks the server to calculate the order as edited; the answer refills the
  // fee group.
  void btnRecalculateClick();
  void btnCancelClick();
  void cbNoConfirmClick();
  void cbEnablePricePropertiesChange();
  void cmbIOWSLevelPropertiesChange();
  void edtPricePropertiesChange();
  void edtStopPropertiesChange();
  void edtQuantityPropertiesChange();
  void edtDatePropertiesChange();
  void edtTimePropertiesChange();
  void edtExpirePropertiesEditValueChanged();
  void FeeGridViewCustomDrawCell(ui::TCellDrawArgs& args);

  double GetMinPrice(TCustomClientOrder* order);
  double GetMaxPrice(TCustomClientOrder* order);
  bool IsValidTimeToSend();

  TCustomClientOrder* MyOrder() const;
  TOrderOperatorMode OperatorMode() const;
  ui::TPopupEdit* AccountEditor() const;  // edtAcct

  // Controls, owned by the frame (created with Make); their names are the
  // names the robot and the subclasses find them by.
  ui::TLabel* lblAction = nullptr;  // what is being confirmed, where the caption alone would say it
  ui::TLabel* lblOrderNo = nullptr;
  ui::TLabel* lblSymbolName = nullptr;
  ui::TTextEdit* edtSymbol = nullptr;
  ui::TTextEdit* edtCurrency = nullptr;
  ui::TPopupEdit* edtAcct = nullptr;
  ui::TSpinEdit* edtQuantity = nullptr;
  ui::TSpinEdit* edtPrice = nullptr;
  ui::TCheckBox* cbEnablePrice = nullptr;
  ui::TSpinEdit* edtStop = nullptr;
  ui::TDateEdit* edtExpire = nullptr;
  ui::TComboBox* cmbIOWSLevel = nullptr;
  ui::TDateEdit* edtDate = nullptr;
  ui::TTimeEdit* edtTime = nullptr;
  ui::TLabel* lblSide = nullptr;
  ui::TLabel* lblQty = nullptr;
  ui::TLabel* lblQtyValue = nullptr;
  ui::TLabel* lblRemainQty = nullptr;
  ui::TLabel* lblRemainQtyvalue = nullptr;
  ui::TLabel* lblPrice = nullptr;
  ui::TLabel* lblPriceValue = nullptr;
  ui::TLabel* lblType = nullptr;
  ui::TLabel* lblTypeValue = nullptr;
  ui::TLabel* lblGainPrice = nullptr;
  ui::TLabel* lblGainPriceValue = nullptr;
  ui::TLabel* lblLossPrice = nullptr;
  ui::TLabel* lblLossPriceValue = nullptr;
  ui::TLabel* lblTIF = nullptr;
  ui::TLabel* lblTIFValue = nullptr;
  ui::TLabel* lblRefID = nullptr;
  ui::TLabel* lblRefIDValue = nullptr;
  ui::TLabel* lblAmount = nullptr;
  ui::TLabel* lblAmountValue = nullptr;
  ui::TLabel* lblRemark = nullptr;
  ui::TLabel* lblRemarkValue = nullptr;
  ui::TLabel* lblBCANHint = nullptr;
  ui::TLabel* lblBCANValue = nullptr;
  ui::TGrid* FeeGrid = nullptr;
  ui::TLabel* lblTotalChargesName = nullptr;
  ui::TLabel* lblTotalCharges = nullptr;
  ui::TLabel* lblOrderAmountName = nullptr;
  ui::TLabel* lblOrderAmount = nullptr;
  ui::TLabel* lblTotalAmountName = nullptr;
  ui::TLabel* lblTotalAmount = nullptr;
  ui::TLabel* lblFxRatioName = nullptr;
  ui::TLabel* lblFxRatio = nullptr;
  ui::TLabel* lblFxRatioRemark = nullptr;
  ui::TButton* btnRecalculate = nullptr;  // offered while the charges are out of date
  ui::TCheckBox* cbNoConfirm = nullptr;
  ui::TButton* btnOK = nullptr;
  ui::TButton* btnCancel = nullptr;

  // Layout items and groups (owned by lcMain).
  ui::TLayoutItem* liAction = nullptr;
  ui::TLayoutItem* liOrderNo = nullptr;
  ui::TLayoutItem* liSymbolName = nullptr;
  ui::TLayoutGroup* lgSymbol = nullptr;
  ui::TLayoutItem* liSymbol = nullptr;
  ui::TLayoutItem* liCurrency = nullptr;
  ui::TLayoutGroup* lgAcctQty = nullptr;
  ui::TLayoutItem* liAcct = nullptr;
  ui::TLayoutItem* liQty = nullptr;
  ui::TLayoutGroup* lgPrice = nullptr;
  ui::TLayoutItem* liPrice = nullptr;
  ui::TLayoutItem* liEnablePrice = nullptr;
  ui::TLayoutItem* liStop = nullptr;
  ui::TLayoutItem* liExpire = nullptr;
  ui::TLayoutItem* liIOWSLevel = nullptr;
  ui::TLayoutGroup* lgTimeToSend = nullptr;
  ui::TLayoutItem* liDate = nullptr;
  ui::TLayoutItem* liTime = nullptr;
  ui::TLayoutGroup* lgConfirmation = nullptr;
  ui::TLayoutItem* liSide = nullptr;
  ui::TLayoutGroup* lgQtyHint = nullptr;
  ui::TLayoutGroup* lgRemainQtyHint = nullptr;
  ui::TLayoutGroup* lgPriceHint = nullptr;
  ui::TLayoutGroup* lgTypeHint = nullptr;
  ui::TLayoutGroup* lgGainPrice = nullptr;
  ui::TLayoutGroup* lgLossPrice = nullptr;
  ui::TLayoutGroup* lgTIFHint = nullptr;
  ui::TLayoutItem* liTIF = nullptr;
  ui::TLayoutItem* liTIFValue = nullptr;
  ui::TLayoutGroup* lgRefIDHint = nullptr;
  ui::TLayoutGroup* lgOrderAmountHint = nullptr;
  ui::TLayoutGroup* lgRemark = nullptr;
  ui::TLayoutGroup* lgBCAN = nullptr;
  ui::TLayoutGroup* lgCommNFee = nullptr;
  ui::TLayoutGroup* lgFxRatio = nullptr;
  ui::TLayoutItem* liFxRatioRemark = nullptr;
  ui::TLayoutItem* liRecalculate = nullptr;
  ui::TLayoutItem* liNoConfirm = nullptr;
  ui::TLayoutGroup* lgButton = nullptr;

 protected:
  // Frame state.
  TCustomClientOrder* FMyOrder = nullptr;  // borrowed, or the working copy below
  TOrderOperatorMode FOrderOperatorMode = TOrderOperatorMode::oomAdd;
  std::string FEmptyString;
  bool FIsCalculate = false;
  bool FCommNFeeGenericMode = false;
  std::vector<std::string> FCommNFeeIDList;
  std::vector<std::int32_t> FCommNFeeTagList;
  std::int32_t FDefaultFocusFlag = 0;
  std::int32_t FGTDRange = 0;
  std::int32_t FCurrentScale = 100;
  std::int32_t FFieldSequence = 0;

  // The price editor's value as a real price (display multiplier undone).
  double EditorPrice(ui::TSpinEdit* editor, int recordFlag = 0) const;
  // The text shown instead of a price for an order without a price of its own;
  // empty when the order has a price.
  static std::string SpecialPriceText(const TCustomOrder& order);
  // The modeless change window that submits its own copy.
  bool IsModelessChange() const;
  // Every submission, the fund's and bond's too, starts here: the order to
  // submit, or null when there is none or when the host changed it since it
  // was shown (it is then shown again instead of sending stale values).
  TCustomClientOrder* OrderToSubmit();
  // In an odd-lot booking, the account picked; false, with the refusal
  // shown, when none is picked or it is unknown. Other modes take no
  // account and pass.
  bool TakeOddLotAccount(std::string& account) const;
  // Ends a submission whose checks passed. Nothing changed: Cancel (the
  // modeless window just closes). Changed: `write` puts the values into the
  // order, and the dialog ends with OK for the caller to submit it; the
  // modeless window instead sends a copy of its order so written as a change
  // and closes, after which the frame may be gone, or, when the server
  // refuses, says so and stays open.
  void EndSubmission(bool changed, const std::function<void(TCustomClientOrder&)>& write = {});

 private:
  bool OrderChangedSinceShown();
  void ShowCurrentOrderAgain();
  void BuildLayout();
  void SetUpControls();
  // The setting the "do not ask again" box writes in the current mode.
  std::string NoConfirmSettingKey() const;
  void ShowOrderNumber(TCustomClientOrder* order);
  void ShowSide(TCustomClientOrder* order);
  void ShowSymbolAndCurrency(TCustomClientOrder* order);
  void ShowTypeRow(TCustomClientOrder* order);
  void ShowRemark(TCustomClientOrder* order);
  void ShowInstructionTags(TCustomClientOrder* order);
  // The steps of AssignOrderInfo.
  void ResetOptionalRows();
  void BindEditorsToSymbol(const std::string& sym);
  void ShowAccount(TCustomClientOrder* order);
  void ShowTimeInForceRow(TCustomClientOrder* order);
  void ShowQuantity(TCustomClientOrder* order);
  void BoundQuantityByWorkParent(TCustomClientOrder* order);
  void ShowPrices(TCustomClientOrder* order);
  void ShowOrderNumberRows(TCustomClientOrder* order);
  void ShowTimeInForceAndReference(TCustomClientOrder* order);
  void ShowBCAN(TCustomClientOrder* order);
  // The box shows in the modes that may skip their confirmation, unticked.
  void ShowNoConfirmBox();
  void ShowExpiry(TCustomClientOrder* order);
  void ShowActionHeading();
  void SetActionHeading(const std::string& heading);
  // The quantity in the editor's display format, also while it is typed.
  std::string QuantityText() const;
  // What the editors showed when the order was shown: an editor still
  // showing it was not edited, and the order's own value goes out.
  void RememberShownValues(const TCustomClientOrder& order);
  // The values to send, or none when one the user did not edit cannot be
  // shown or sent exactly (the user is told).
  struct TSubmitValues {
    double Quantity = 0, Price = 0, Stop = 0;
  };
  bool ReadSubmitValues(const TCustomClientOrder& order, TSubmitValues& values);
  std::string NewInstruction(const std::string& instruction) const;
  // The fee group's figures follow the order as shown; an edit of quantity or
  // price makes them out of date until they are calculated again.
  void MarkChargesCurrent();
  void MarkChargesOutOfDate();
  void ShowChargeGroupCaption();
  void SetRemarkText(const std::string& remark);
  // Replaces the tag that starts with the marker in the remark line (up to
  // its terminator), or appends the new tag when the line has none.
  void SpliceRemarkTag(const std::string& marker, const std::string& newTag, char terminator);
  std::string TimeToSendTag() const;
  void DropWorkingCopy();
  void DetectRowHeight();
  void InitFeeGrid();
  void DetectCommNFeeLabelWidth();
  void FitFeeColumns();
  void RecalculationAnswered(void* data);
  void EnableChargeFigures(bool on);
  int FeeGridWidth() const;

  struct TShownValues {
    double Quantity = 0, Price = 0, Stop = 0;
    std::optional<TDate> Expire, SendDate;
    TTime SendTime;
    int Level = -1;
  };
  TShownValues FShown;
  // The order as it was shown (for the modeless window: the order it changes).
  std::unique_ptr<TCustomClientOrder> FShownOrder;
  bool FSendTimeReadable = false;
  bool FChargesOutOfDate = false;
  // The open recalculation: its request ID and the order as edited.
  std::string FRecalculationID;
  std::unique_ptr<TCustomClientOrder> FRecalculated;
  int FRecalculationCount = 0;
  bool FRecalculationListened = false;
  // The modeless window's working copy of the order (FMyOrder points at it).
  std::unique_ptr<TCustomClientOrder> FWorkingCopy;
  bool FAccountEditorRegistered = false;
  bool FRefillingLevels = false;
  bool FAdjustingDate = false;
};

// Creates a new frame of a registered class.
using TChangeOrderFrameFactory = std::function<std::unique_ptr<TChangeOrderFrame>()>;

// The module-wide registry of change-entry frame classes by class name
// (exact case), created by the first registration and kept while the module
// is loaded. Only classes derived from TChangeOrderFrame can be registered.
void RegisterChangeOrderEntryClass(const std::string& className, TChangeOrderFrameFactory factory);
template <class T>
void RegisterChangeOrderEntryClass() {
  if constexpr (std::is_base_of_v<TChangeOrderFrame, T>) {
    RegisterChangeOrderEntryClass(T::StaticClassName(), [] { return std::make_unique<T>(); });
  }
}
// Registered classes in registration order (a replaced class keeps its place).
std::vector<std::pair<std::string, TChangeOrderFrameFactory>> ChangeOrderEntryClasses();
// Empties the registry: only the module's shut-down does this, so that a
// second load starts clean.
void ClearChangeOrderEntryClasses();

// Modes that only show the order: cancel, activate, inactivate, generic.
bool IsReadOnlyMode(TOrderOperatorMode mode);

// The quantity of a work parent still free for working.
double GetWorkParentOrderAvailableQty(TCustomOrder* order);
