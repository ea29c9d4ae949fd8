/*
 * Builds a Qt dialog that shows one order's fields, lets the user edit the price and, on OK,
 * writes that price into the order and sends a change action through the order action manager. The
 * constructor lays out every control once. Fill must run before each show: it keeps a pointer to
 * the order and writes all texts. Submit uses that pointer, so the order has to outlive the
 * dialog's use of it.
 */
#include "bench/HandBuiltForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "host/Language.h"
#include "host/Order.h"
#include "host/OrderActionManager.h"

namespace bench {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// The label is parented to the dialog, so Qt deletes it along with the dialog.
QLabel* Centered(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

THandBuiltChange::THandBuiltChange() {
  setWindowTitle(Q(ResText("Res_Conf_ChangeOrder")));
  auto* outer = new QVBoxLayout(this);
  FOrderNo = Centered(this);
  FSymbolName = Centered(this);
  outer->addWidget(FOrderNo);
  outer->addWidget(FSymbolName);

  auto* symbolRow = new QHBoxLayout;
  FSymbol = new QLineEdit(this);
  FCurrency = new QLineEdit(this);
  FSymbol->setReadOnly(true);
  FCurrency->setReadOnly(true);
  symbolRow->addWidget(FSymbol);
  symbolRow->addWidget(FCurrency);
  outer->addLayout(symbolRow);

  auto* editors = new QFormLayout;
  FAccount = new QComboBox(this);
  FAccount->setEditable(true);
  FAccount->setEnabled(false);
  FQuantity = new QLineEdit(this);
  FPrice = new QLineEdit(this);
  FStop = new QLineEdit(this);
  editors->addRow(Q(ResText("Res_Conf_Acct")), FAccount);
  editors->addRow(Q(ResText("Res_Conf_Qty")), FQuantity);
  editors->addRow(Q(ResText("Res_Conf_Price")), FPrice);
  editors->addRow(Q(ResText("Res_Conf_StopPx")), FStop);
  outer->addLayout(editors);

  FSide = Centered(this);
  outer->addWidget(FSide);
  auto* summary = new QFormLayout;
  // Seven rows go into FValues in this order, and Fill writes them by index 0 to 6, so the key
  // list and Fill must change together.
  for (const char* key : {"Res_Conf_Qty", "Res_Conf_Price", "Res_Conf_OrderType", "Res_Conf_TIF",
                          "Res_Conf_RefID", "Res_OrderAmt", "Res_Remark"}) {
    auto* value = new QLabel(this);
    summary->addRow(new QLabel(Q(ResText(key)), this), value);
    FValues.push_back(value);
  }
  outer->addLayout(summary);

  FNoConfirm = new QCheckBox(Q(ResText("Res_NoCxlConf")), this);
  outer->addWidget(FNoConfirm);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  FOk = new QPushButton(Q(ResText("Res_OK_Btn")), this);
  FCancel = new QPushButton(Q(ResText("Res_Cancel_Btn")), this);
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  outer->addLayout(buttons);
  connect(FOk, &QPushButton::clicked, this, [this] { Submit(); });
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The width is fixed at 400 and the height is the layout's preferred height.
  resize(400, sizeHint().height());
}

void THandBuiltChange::Fill(TCustomClientOrder& order) {
  FOrder = &order;
  FOrderNo->setText(Q("Order No.: " + order.OrderNo()));
  FSymbolName->setText(Q(order.Symbol()));
  FSymbol->setText(Q(order.Symbol()));
  FCurrency->setText(Q(order.Currency()));
  FAccount->setEditText(Q(order.Account()));
  // The C locale groups with commas and uses a dot for decimals, so a quantity of 1234 shows as
  // "1,234".
  const QLocale locale = QLocale::c();
  FQuantity->setText(locale.toString(order.Quantity(), 'f', 0));
  FPrice->setText(QString::number(order.Price(), 'f', 3));
  // A side of 0 shows as Buy and any other value as Sell.
  FStop->setText(QStringLiteral("0"));
  FSide->setText(order.Side() == 0 ? QStringLiteral("Buy") : QStringLiteral("Sell"));
  // The summary copies the editor texts as they stand when filled and is not updated while the
  // user types.
  FValues[0]->setText(FQuantity->text());
  FValues[1]->setText(FPrice->text());
  FValues[2]->setText(QStringLiteral("Limit"));
  FValues[3]->setText(QStringLiteral("Day"));
  FValues[4]->setText(Q(order.UserRef()));
  // The amount is quantity times price, for example 400 × 10 gives "4,000.00".
  FValues[5]->setText(locale.toString(order.Quantity() * order.Price(), 'f', 2));
  FValues[6]->setText(QString());
}

void THandBuiltChange::Submit() {
  bool ok = false;
  // Commas are stripped so that a grouped text such as "1,234.5" parses. Unparseable text leaves
  // the dialog open and sends nothing.
  const double price = FPrice->text().remove(QLatin1Char(',')).toDouble(&ok);
  if (!ok || !FOrder) return;
  FOrder->SetPrice(price);
  TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, FOrder, OrderAction::Change,
                                                          true);
  // The dialog closes only after the change action has been sent.
  accept();
}

}  // namespace bench
