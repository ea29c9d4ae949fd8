// Submission of the change-order frame: checks, writing the edited values
// into the order, and closing the dialog.
#include <cctype>

#include "confirm/ChangeOrderFrame.h"
#include "host/AccountAdapter.h"
#include "host/Language.h"
#include "host/MessageBox.h"
#include "host/OrderActionManager.h"
#include "host/OrderAdapter.h"
#include "platform/DisplayFormat.h"
#include "platform/Numeric.h"
#include "platform/Text.h"

namespace {

constexpr std::size_t kTimeToSendTagLength = 35;  // "TTS:ACTDATE=yyyymmdd,ACTTIME=hhmmss"
constexpr std::size_t kLevelTagLength = 10;       // "MO:Level=d"

std::size_t SkipDigits(const std::string& s, std::size_t pos, std::size_t most) {
  std::size_t end = pos;
  while (end < s.size() && end - pos < most && std::isdigit(static_cast<unsigned char>(s[end])))
    ++end;
  return end;
}

// Replaces the tag starting at the first occurrence of key with newTag. The
// old tag's extent is taken from its own digits where the text has the
// expected form, else as the tag's fixed length (cut at the end of the text).
// A text without the tag gets the new tag appended as one more
// comma-separated item, so the user's choice is not lost.
std::string ReplaceInstructionTag(const std::string& instr, const std::string& key,
                                  const std::string& newTag, std::size_t fixedLength,
                                  const std::string& digitsAfter, std::size_t digitCount) {
  const auto t = instr.find(key);
  if (t == std::string::npos) return instr.empty() ? newTag : instr + "," + newTag;
  std::size_t end = std::min(instr.size(), t + fixedLength);
  if (const auto d = instr.find(digitsAfter, t); d != std::string::npos) {
    const std::size_t first = d + digitsAfter.size();
    const std::size_t last = SkipDigits(instr, first, digitCount);
    if (last > first) end = last;
  }
  return instr.substr(0, t) + newTag + instr.substr(end);
}

// The good-till-date record with the new quantity, or empty when neither
// the order nor the store's copy of it has one.
std::string NewGTDRecord(const TCustomOrder& order, int quantity) {
  std::string record = order.GTDRecord();
  if (record.empty()) {
    if (const auto* stored = TCustomOrderAdapter::GetInstance()->FindOrder(order.OrderNo()))
      record = stored->GTDRecord();
  }
  if (record.empty()) return {};
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto comma = record.find(',', start);
    fields.push_back(record.substr(start, comma == std::string::npos ? comma : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // A missing field is an absent or empty one.
  fields.resize(std::max<std::size_t>(fields.size(), 5));
  if (fields[0].empty()) fields[0] = dfmt::FormatDate("yyyy/mm/dd", clk::Today());
  for (std::size_t i = 1; i < 5; ++i)
    if (fields[i].empty()) fields[i] = "0";
  fields[2] = dfmt::FormatFloat("0", text::ToIntDef(fields[3], 0) + static_cast<double>(quantity));
  return text::Format("%s,%s,%s,%s,%s", {fields[0], fields[1], fields[2], fields[3], fields[4]});
}

}  // namespace

void TChangeOrderFrame::btnOKClick() {
  SubmitChange();
}

void TChangeOrderFrame::btnCancelClick() {
  if (IsModelessChange()) {
    DropWorkingCopy();
    HostForm()->Close();  // may destroy the frame: nothing may follow
    return;
  }
  // The caller owns the order; the frame only lets go of it.
  FMyOrder = nullptr;
  EndDialog(ui::mrCancel);
}

void TChangeOrderFrame::SubmitChange() {
  TCustomClientOrder* order = FMyOrder;
  if (!order) return;

  const int q = edtQuantity->IntValue();
  // A greyed price editor holds no price of the user's (an IOWS order's even
  // shows 0 in place of its limit): the order keeps its own price, so that
  // OK neither wipes the limit nor counts as a change.
  const double p = edtPrice->Enabled() ? EditorPrice(edtPrice) : order->Price();
  const double s = EditorPrice(edtStop);

  // Every check comes before anything is written, so that a refusal leaves
  // the order as the caller gave it.
  std::string account;
  if (FOrderOperatorMode == TOrderOperatorMode::oomBookOddLot) {
    account = edtAcct->Hint();
    auto* boxes = TCustomMessageBoxCtrl::GetInstance();
    if (account.empty()) {
      boxes->ShowErrorCode("DC10013001");
      return;
    }
    if (!TCustomAccountAdapter::GetInstance()->IsValidAccount(account)) {
      boxes->ShowErrorCode("DC10013002");
      return;
    }
  }
  // A greyed time to send (the order already works at the market) is not the
  // user's to change: it is neither checked nor rewritten.
  const bool timeToSend = lgTimeToSend->Visible() && lgTimeToSend->Enabled();
  if (timeToSend && !IsValidTimeToSend()) return;

  const std::string oldExpire = order->ExpireDate();
  std::string newExpire = oldExpire;
  if (liExpire->Visible() && edtExpire->Date())
    newExpire = dfmt::FormatDate("yyyy/mm/dd", *edtExpire->Date());
  const std::string gtdRecord = NewGTDRecord(*order, q);

  const std::string oldInstr = order->GetFieldText(OrderField::Instruction);
  std::string instr = oldInstr;
  if (timeToSend)
    instr =
        ReplaceInstructionTag(instr, "TTS", TimeToSendTag(), kTimeToSendTagLength, "ACTTIME=", 6);
  if (liIOWSLevel->Visible()) {
    const int level = std::max(cmbIOWSLevel->ItemIndex(), 0) + 1;
    instr = ReplaceInstructionTag(instr, "MO",
                                  text::Format("%s:%s=%s", {"MO", "Level", std::to_string(level)}),
                                  kLevelTagLength, "MO:Level=", 1);
  }

  if (FOrderOperatorMode == TOrderOperatorMode::oomChange && num::SameValue(q, order->Quantity()) &&
      num::SameValue(p, order->Price()) && num::SameValue(s, order->StopPrice()) &&
      newExpire == oldExpire && instr == oldInstr) {
    // Nothing to send.
    if (IsModelessChange()) {
      DropWorkingCopy();
      HostForm()->Close();
    } else {
      EndDialog(ui::mrCancel);
    }
    return;
  }

  if (FOrderOperatorMode == TOrderOperatorMode::oomBookOddLot) order->SetAccount(account);
  order->SetExpireDate(newExpire);
  if (!gtdRecord.empty()) order->SetGTDRecord(gtdRecord);
  order->SetQuantity(q);
  order->SetPrice(p);
  order->SetStopPrice(s);
  if (instr != oldInstr) order->SetFieldText(OrderField::Instruction, instr);

  if (IsModelessChange()) {
    TCustomOrderActionManager::GetInstance()->DoOrderAction(nullptr, order, OrderAction::Change,
                                                            true);
    DropWorkingCopy();
    HostForm()->Close();  // may destroy the frame: nothing may follow
    return;
  }
  EndDialog(ui::mrOk);
}
