#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCustomClientOrder;

namespace bench {

// The change confirmation written directly in Qt, as a developer would
// without the toolkit: the same visible controls, filled from the same order,
// sending the same action on OK. The yardstick of the bench.
class THandBuiltChange : public QDialog {
 public:
  THandBuiltChange();
  // Shows the order, as the module's frame does on every open.
  void Fill(TCustomClientOrder& order);
  QLineEdit* PriceEdit() const { return FPrice; }
  QPushButton* OkButton() const { return FOk; }

 private:
  void Submit();

  TCustomClientOrder* FOrder = nullptr;
  QLabel* FOrderNo;
  QLabel* FSymbolName;
  QLineEdit* FSymbol;
  QLineEdit* FCurrency;
  QComboBox* FAccount;
  QLineEdit* FQuantity;
  QLineEdit* FPrice;
  QLineEdit* FStop;
  QLabel* FSide;
  std::vector<QLabel*> FValues;  // quantity, price, type, TIF, reference, amount, remark
  QCheckBox* FNoConfirm;
  QPushButton* FOk;
  QPushButton* FCancel;
};

}  // namespace bench
