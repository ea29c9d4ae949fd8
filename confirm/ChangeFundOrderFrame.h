#pragma once

#include <memory>
#include <string>

#include "confirm/ChangeOrderFrame.h"
#include "confirm/FundBondRows.h"
#include "platform/ui/EnterChain.h"

// Confirms and changes a fund order: a subscription (side 0) of an amount
// of money, stored as quantity 1 at the amount as price, or a redemption of
// fund units, stored as the units at price 1; both with a transaction fee
// rate in percent (order attribute "TRANSFEE").
class TChangeFundOrderFrame : public TChangeOrderFrame {
 public:
  TChangeFundOrderFrame();
  ~TChangeFundOrderFrame() override;

  static std::string StaticClassName() { return "TChangeFundOrderFrame"; }
  std::string ClassName() const override;
  std::unique_ptr<TChangeOrderFrame> NewInstance() const override;

  void AssignOrderInfo(TCustomClientOrder* order) override;
  void SubmitChange() override;
  void DisableEditor() override;
  bool SetLanguage(int language) override;
  std::string GetViewName() override;

  // Locks or frees the fee editor by the instrument's fee mode.
  void CheckTransactionFeeMode();

  void edtFundAmountPropertiesChange();
  // Enter with no amount goes nowhere; else the chain moves on to the fee.
  void edtFundAmountKeyPress(char& key);
  void edtTransFeePropertiesChange();

  ui::TSpinEdit* edtFundAmount = nullptr;
  ui::TSpinEdit* edtTransFee = nullptr;
  ui::TLayoutGroup* lgFund = nullptr;
  ui::TLayoutItem* liFundAmount = nullptr;
  ui::TLayoutItem* liTransFee = nullptr;

 private:
  // The texts that follow the order's side: subscription or redemption.
  void ShowSideTexts();

  // The side of the order shown, kept so that a language switch can caption
  // the rows without reaching for an order the caller may have freed.
  bool FSubscription = true;
  // Enter: amount, fee, then OK.
  ui::TEnterChain FEnterChain;
  fundbond::TShownValues FAsShown;
  fundbond::TRangeCorrection FAmountRange, FFeeRange;
};
