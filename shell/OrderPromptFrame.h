#pragma once

#include <memory>
#include <string>

#include "confirm/DialogFrame.h"
#include "host/Order.h"

// One order prompt: a status change, an error, a request or a price quote the
// user must see (and, for a quote, agree to or decline). Each prompt keeps
// its own copy of the event's order: the host may change or free its order
// afterwards, and what the user agrees to is what the prompt showed.
class TOrderPromptFrame : public TDialogFrame {
 public:
  TOrderPromptFrame();
  ~TOrderPromptFrame() override;

  void PromptOrder(const TCustomOrder* order);
  void PromptError(const TCustomOrder* order);
  void PromptPriceQuoteOrder(const TCustomOrder* order);
  void PromptRequest(const TCustomOrder* order);
  void AssignOrderInfo(bool isError);

  bool SetLanguage(int language) override;
  int GetClientWidth() override;

  void btnOKClick();
  void btnCancelClick();

  // The prompt's own copy of the order, or null.
  const TCustomOrder* Order() const { return FMyOrder.get(); }
  int OrderAction() const { return FOrderAction; }
  bool IsRequest() const { return FIsRequest; }

  static constexpr int Width = 300;

  ui::TLabel* lblHeader = nullptr;
  ui::TLabel *lblOrderNum = nullptr, *lblOrderNumValue = nullptr;
  ui::TLabel *lblAccount = nullptr, *lblAccountValue = nullptr;
  ui::TLabel *lblSide = nullptr, *lblSideValue = nullptr;
  ui::TLabel *lblSymbol = nullptr, *lblSymbolValue = nullptr;
  ui::TLabel *lblCurrency = nullptr, *lblCurrencyvalue = nullptr;
  ui::TLabel *lblQty = nullptr, *lblQtyValue = nullptr;
  ui::TLabel *lblPrice = nullptr, *lblPriceValue = nullptr;
  ui::TLabel *lblFillQty = nullptr, *lblFillQtyValue = nullptr;
  ui::TLabel *lblFillPrice = nullptr, *lblFillPriceValue = nullptr;
  ui::TMemo* edtRemark = nullptr;
  ui::TButton* btnOK = nullptr;
  ui::TButton* btnCancel = nullptr;

  ui::TLayoutGroup *lgOrderNum = nullptr, *lgAccount = nullptr, *lgSide = nullptr,
                   *lgSymbol = nullptr, *lgCurrency = nullptr, *lgQty = nullptr, *lgPrice = nullptr,
                   *lgFillQty = nullptr, *lgFillPrice = nullptr, *lgButton = nullptr;
  ui::TLayoutItem* liRemark = nullptr;
  ui::TLayoutItem* liCancel = nullptr;

 private:
  void BuildLayout();
  // Starts a prompt of a kind: keeps a copy of the event's order (null:
  // none) and hides the fill rows.
  void Begin(const TCustomOrder* order, bool request, bool error);
  // Sends a copy of the prompt's order with the action code; the window
  // closes whatever the server answers.
  void Reply(int action);

  std::unique_ptr<TCustomOrder> FMyOrder;
  int FOrderAction = 0;
  bool FIsRequest = false;
  bool FIsError = false;
};
