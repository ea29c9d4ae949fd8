#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "confirm/BondArithmetic.h"
#include "confirm/ChangeOrderFrame.h"
#include "confirm/FundBondRows.h"
#include "platform/ui/EnterChain.h"

// Confirms and changes a bond order: a price rate (per unit of par, shown
// times the instrument's display factor), a par value on the instrument's
// grid and a transaction fee rate in percent, with the accrued interest, the
// gross amount and the order amount they make.
class TChangeBondOrderFrame : public TChangeOrderFrame {
 public:
  TChangeBondOrderFrame();
  ~TChangeBondOrderFrame() override;

  static std::string StaticClassName() { return "TChangeBondOrderFrame"; }
  std::string ClassName() const override;
  std::unique_ptr<TChangeOrderFrame> NewInstance() const override;

  void AssignOrderInfo(TCustomClientOrder* order) override;
  void SubmitChange() override;
  void DisableEditor() override;
  bool SetLanguage(int language) override;
  std::string GetViewName() override;

  // Locks or frees the fee editor by the instrument's fee mode.
  void CheckTransactionFeeMode();
  // The display name of the currency shown; empty when none is shown.
  std::string GetCurrency();
  void UpdateAccruedInterest();
  void UpdateGrossAmount();
  void UpdateBondAmount();

  void edtPriceRatePropertiesChange();
  // Enter with no rate goes nowhere; else the chain moves on.
  void edtPriceRateKeyPress(char& key);
  void edtParValuePropertiesChange();
  // Every key marks the par value as being typed; Enter takes the value as
  // left, and with no par value goes nowhere.
  void edtParValueKeyPress(char& key);
  void edtParValueExit();
  void edtTransFeePropertiesChange();

  ui::TSpinEdit* edtPriceRate = nullptr;
  ui::TSpinEdit* edtParValue = nullptr;
  ui::TSpinEdit* edtTransFee = nullptr;
  ui::TLayoutGroup* lgBond = nullptr;
  ui::TLayoutItem* liPriceRate = nullptr;
  ui::TLayoutItem* liParValue = nullptr;
  ui::TLayoutItem* liTransFee = nullptr;

 private:
  // The rate editor's value as the real rate (display factor undone).
  double RealPriceRate() const;
  // An amount or par text with the currency behind it when one is shown.
  std::string WithCurrency(const std::string& number);
  void ShowParValue();
  void SetCaptions();

  bool FEditingParValue = false;
  std::uint64_t FEditingParValueTick = 0;
  double FCurrentParValue = 0;
  double FAccuredInterest = 0;
  double FGrossAmount = 0;
  // The par grid of the order shown: the editor's minimum and the step the
  // value snaps to (0: none).
  bond::TParGrid FParGrid{0, 1};
  fundbond::TShownValues FAsShown;
  fundbond::TRangeCorrection FRateRange, FParRange, FFeeRange;
  // Enter: rate, par value, fee, then OK.
  ui::TEnterChain FEnterChain;
};
