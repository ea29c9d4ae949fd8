#pragma once

#include <string>
#include <vector>

#include "confirm/DialogFrame.h"
#include "host/Order.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/Toolkit.h"

// The dialog in which a parent order is worked into a child order: the
// child's price, quantity (directly or as a percentage of the parent), order
// type and time in force, and, for entitled users, whether it goes to KORU.
// Working an ordinary order keeps to whole lots; working an odd lot does not.
//
// The frame sends nothing: on Submit it checks the input, writes the child's
// values into the order it was given and ends the dialog with OK; the caller
// sends that order.
class TWorkOrderFrm : public TDialogFrame {
 public:
  TWorkOrderFrm();
  ~TWorkOrderFrm() override;

  // Entry points: the order is borrowed for the dialog's use.
  void WorkOrder(TCustomClientOrder* order);
  void WorkOddLotOrder(TCustomClientOrder* order);
  virtual void AssignOrderInfo(TCustomClientOrder* order);

  // The order types and times in force the user may choose, and the KORU box.
  void Initailize();
  bool SetLanguage(int language) override;
  void ConfigUpdate(void* sender, void* data);
  bool CheckInput();
  bool UpdateOrder();

  // Prices as the editor shows them and as the order carries them.
  double GetDisplayPriceValue(double price) const;
  double GetRealPriceValue(double price) const;
  double GetLotSize() const;
  void SetPriceMaxMinValue();
  void ProcessPriceValueUpdate();

  std::string GetGroupID() const { return FGroupID; }
  bool SetGroupID(const std::string& id);

  int GetClientWidth() override;

  void btnSubmitClick();
  void btnClearClick();
  void ckbPricePropertiesChange();
  void sedtPriceExit();
  void sedtQtyPropertiesChange();
  void sedtPecentagePropertiesChange();
  void FrameResize();

  TCustomClientOrder* MyOrder() const { return FMyOrder; }

  // Controls (owned by the frame; found by these names).
  ui::TPopupEdit* edtAccount = nullptr;
  ui::TPopupEdit* edtSymbol = nullptr;
  ui::TTextEdit* tedtOrderNum = nullptr;
  ui::TComboBox* cbSide = nullptr;
  ui::TCheckBox* ckbPrice = nullptr;
  ui::TSpinEdit* sedtPrice = nullptr;
  ui::TSpinEdit* sedtAvaliQty = nullptr;
  ui::TSpinEdit* sedtQty = nullptr;
  ui::TSpinEdit* sedtPecentage = nullptr;
  ui::TComboBox* cbOrderType = nullptr;
  ui::TComboBox* cbTIF = nullptr;
  ui::TCheckBox* ckbWorkToKORU = nullptr;
  ui::TButton* btnSubmit = nullptr;
  ui::TButton* btnClear = nullptr;

  // Layout items and groups (owned by lcMain).
  ui::TLayoutItem* liAccount = nullptr;
  ui::TLayoutItem* liEdtSymbol = nullptr;
  ui::TLayoutItem* litedtOrderNum = nullptr;
  ui::TLayoutItem* licbSide = nullptr;
  ui::TLayoutGroup* lgPrice = nullptr;
  ui::TLayoutItem* lickbPrice = nullptr;
  ui::TLayoutItem* liSEdtPrice = nullptr;
  ui::TLayoutItem* liSEdtAvailQty = nullptr;
  ui::TLayoutItem* liSEdtQty = nullptr;
  ui::TLayoutItem* liSEdtPecentage = nullptr;
  ui::TLayoutItem* licbOrderType = nullptr;
  ui::TLayoutItem* licbTIF = nullptr;
  ui::TLayoutItem* lickbWorkToKORU = nullptr;
  ui::TLayoutGroup* lgBtn = nullptr;
  ui::TLayoutItem* libtnSubmit = nullptr;
  ui::TLayoutItem* libtnClear = nullptr;

 private:
  void BuildLayout();
  // What may still be worked: the order's own quantity for an odd lot, else
  // what the store's copy of the parent has left (the order itself when the
  // store has no copy).
  double AvailableQty() const;
  // The child goes to KORU only when the user can see the box ticked.
  bool WorkToKORU() const;
  // The price in the editor as a real price; the parent's own price, exactly,
  // while the editor still shows it.
  double EditorRealPrice() const;
  // The quantity check against whole lots (it may round the quantity down).
  bool CheckLots(double quantity);
  // The resource key of a combo box's chosen entry, empty when none.
  static std::string ChosenKey(const ui::TComboBox* box, const std::vector<std::string>& keys);
  static void Refill(ui::TComboBox* box, const std::vector<std::string>& keys);

  std::string FGroupID;
  TCustomClientOrder* FMyOrder = nullptr;  // borrowed
  std::vector<std::string> FOrderTypeList;
  std::vector<std::string> FOrderTIFList;
  bool FAvailQtyAsQty = true;
  bool FConfirmWorkOrdPri = false;
  bool FIsUpdating = false;
  bool FWorkingOddLot = false;
  bool FEnableWorkLotCheck = false;
  ui::TEnterChain FEnterChain;
};
