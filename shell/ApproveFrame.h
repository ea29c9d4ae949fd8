#pragma once

#include <functional>
#include <string>
#include <vector>

#include "confirm/DialogFrame.h"
#include "host/Order.h"
#include "shell/ReasonText.h"

// What the reason dialog is open for; oaNone once a button has ended it.
enum class TOperateAction { oaNone = 0, oaApprove = 1, oaReject = 2, oaSubmitApprove = 3 };
using TOperateActionEvent = std::function<void(void* sender, TOperateAction action)>;

// The reason dialog of approving, rejecting and submitting for approval: a
// reason picked from the server's list (English or Chinese) or typed.
class TApproveFrame : public TDialogFrame {
 public:
  TApproveFrame();
  ~TApproveFrame() override;

  void ApproveOrder(TCustomOrder* order);
  void RejectOrder(TCustomOrder* order);
  void SubmitApproveOrder(TCustomOrder* order, int action);

  // The reason as the request carries it (empty when none or refused).
  std::string GetReason();
  // The typed or picked reason checked for sending.
  TRequestReason CheckReason();
  // Empties the list and the reason, then lists the texts (none: stays empty).
  void SetReasons(const std::vector<std::string>* reasons);

  bool SetLanguage(int language) override;
  int GetClientWidth() override;
  int GetClientHeight() override;
  void SetDefaultFocus() override;

  TOperateAction CurrentOperateAction() const { return FCurrentOperateAction; }
  // 0 English reasons, 1 Chinese.
  int ReasonLanguage() const { return FReasonLanguage; }

  void btnOKClick();
  void btnCancelClick();
  void btnAnywayClick();
  void btnChineseClick();
  void btnEnglishClick();
  void lblChineseClick();
  void lblEnglishClick();
  void lbReasonClick();

  // Runs after the user switched the reason language (the view refills the
  // list).
  std::function<void(void* sender)> FOnChangeLanguage;

  ui::TLayoutGroup* lgLanguage = nullptr;
  ui::TLayoutGroup* lgButtons = nullptr;
  ui::TRadioButton* btnChinese = nullptr;
  ui::TLabel* lblChinese = nullptr;
  ui::TRadioButton* btnEnglish = nullptr;
  ui::TLabel* lblEnglish = nullptr;
  ui::TMemo* edtMessage = nullptr;
  ui::TListBox* lbReason = nullptr;
  ui::TTextEdit* edtReason = nullptr;
  ui::TButton* btnOK = nullptr;
  ui::TButton* btnAnyway = nullptr;
  ui::TButton* btnCancel = nullptr;
  ui::TLayoutItem* liMessage = nullptr;
  ui::TLayoutItem* liReason = nullptr;
  ui::TLayoutItem* liOtherReason = nullptr;
  ui::TLayoutItem* liOK = nullptr;
  ui::TLayoutItem* liAnyway = nullptr;
  ui::TLayoutItem* liCancel = nullptr;

 private:
  void BuildLayout();
  // Sets the mode and the OK caption; hides the anyway button and the
  // message.
  void StartMode(TOperateAction action, const std::string& okCaptionKey);
  // Ends the dialog unless the reason cannot be sent, which the user is told.
  void EndWithReason(int modalResult);
  void ChangeReasonLanguage(int language);

  TOperateAction FCurrentOperateAction = TOperateAction::oaNone;
  int FReasonLanguage = 0;
  bool FSubmitAnyway = false;
  bool FSubmitAsOddLot = false;
  // Captions that follow the mode: set again when the language changes.
  std::string FOKCaptionKey;
  std::string FAnywayCaptionKey;
};
