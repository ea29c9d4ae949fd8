#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "confirm/ChangeOrderFrame.h"
#include "work/SplitQuantities.h"

// The confirmation of an order split by configured percentages: the order as
// the generic confirmation shows it, and five part quantities, prefilled from
// the percentages and rounded up to whole lots, that the user may change
// before confirming. OK, Cancel and the checks are the base frame's; the
// caller sends one order per part.
class TSplitOrderFrame : public TChangeOrderFrame {
 public:
  TSplitOrderFrame();
  ~TSplitOrderFrame() override;

  static std::string StaticClassName() { return "TSplitOrderFrame"; }
  std::string ClassName() const override;
  std::unique_ptr<TChangeOrderFrame> NewInstance() const override;
  bool SetLanguage(int language) override;

  // Opens the dialog for an order (borrowed).
  void SplitOrder(TCustomClientOrder* order);
  // The configured percentages of parts 1 to 5.
  void InitSplitParam();
  void ProcessSplitQty();
  void UpdateTotalQty();
  void SplitQtyChange();
  // Appends the parts to send, in order (empty and zero parts left out);
  // true when there is at least one.
  bool GetOrderQtyList(std::vector<double>* list) const;
  // The lot size the parts are rounded to.
  int SplitLotSize() const;

  std::array<ui::TSpinEdit*, work::kSplitParts> edtQty{};
  ui::TLabel* lblTotalQty = nullptr;
  ui::TLayoutGroup* lgSplitQty = nullptr;
  std::array<ui::TLayoutItem*, work::kSplitParts> liQty{};
  ui::TLayoutItem* liTotalQty = nullptr;

 private:
  work::TSplitPercents FSplitParamList{};
};
