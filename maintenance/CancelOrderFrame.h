#pragma once

#include "confirm/DialogFrame.h"
#include "host/Order.h"

// The read-only confirmation before an order, an exchange order or a booked
// trade is cancelled: who, what and how much, and a box that switches this
// confirmation off. It submits nothing; the caller reads OK or Cancel.
class TCancelOrderFrame : public TDialogFrame {
 public:
  TCancelOrderFrame();
  ~TCancelOrderFrame() override;

  bool SetLanguage(int language) override;
  virtual void CancelOrder(TCustomClientOrder* order);
  virtual void CancelTrade(TCustomClientOrder* order);

  void AssignOrderInfo(TCustomClientOrder* order);
  void ResetView();

  void btn_OKClick();
  void btn_CancelClick();

  // The order shown (borrowed from the caller), or null.
  TCustomClientOrder* Order() const { return FMyOrder; }

  ui::TImage* cxImage1 = nullptr;
  ui::TLabel* lbl_Message = nullptr;
  ui::TLabel* lbl_OrderNo = nullptr;
  ui::TLabel* lbl_SymbolName = nullptr;
  ui::TTextEdit* txt_Account = nullptr;
  ui::TTextEdit* txt_Symbol = nullptr;
  ui::TTextEdit* txt_Currency = nullptr;
  ui::TLabel* lbl_Side = nullptr;
  ui::TLabel* lbl_Price = nullptr;
  ui::TLabel* lbl_Qty = nullptr;
  ui::TCheckBox* cbx_NoConf = nullptr;
  ui::TButton* btn_OK = nullptr;
  ui::TButton* btn_Cancel = nullptr;

  ui::TLayoutItem* li_Image = nullptr;
  ui::TLayoutItem* li_Message = nullptr;
  ui::TLayoutItem* li_OrderNo = nullptr;
  ui::TLayoutItem* li_SymbolName = nullptr;
  ui::TLayoutItem* li_Account = nullptr;
  ui::TLayoutItem* li_Symbol = nullptr;
  ui::TLayoutItem* li_Currency = nullptr;
  ui::TLayoutItem* li_Side = nullptr;
  ui::TLayoutItem* li_Price = nullptr;
  ui::TLayoutItem* li_Qty = nullptr;
  ui::TLayoutItem* li_NoConf = nullptr;
  ui::TLayoutItem* li_OK = nullptr;
  ui::TLayoutItem* li_Cancel = nullptr;

 private:
  void BuildLayout();

  TCustomClientOrder* FMyOrder = nullptr;
  bool FIsTrade = false;
};
