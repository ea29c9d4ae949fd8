#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Order.h"
#include "platform/ui/Toolkit.h"

// Mode of the confirmation frame.
enum class TOrderOperatorMode : std::uint8_t {
  oomAdd = 0,
  oomChange = 1,
  oomCancel = 2,
  oomClosePosition = 3,
  oomBookOddLot = 4,
  oomActivate = 5,
  oomInactivate = 6,
  oomGeneric = 7,
};

// The frame that confirms a new order and shows, and where allowed edits, an
// existing order before it is changed, cancelled, activated, inactivated,
// closed as a position or booked as an odd lot. The fund, bond and split
// frames derive from it and override its virtual operations.
class TChangeOrderFrame : public ui::TFrame {
 public:
  TChangeOrderFrame();
  ~TChangeOrderFrame() override;

  // The registered class name ("TChangeOrderFrame" here).
  virtual std::string ClassName() const;
  // A new frame of the same class (how a modeless change window gets a frame
  // of the class the market map chose).
  virtual std::unique_ptr<TChangeOrderFrame> NewInstance() const;

  // Virtual operations, in the order subclasses rely on.
  virtual void AssignOrderInfo(TCustomClientOrder* order);
  virtual std::string GetOrderType(TCustomClientOrder* order);
  virtual std::string GetOrderTIF(TCustomClientOrder* order);
  virtual void UpdateOrderAmount(TCustomClientOrder* order);
  virtual void SubmitChange();
  virtual void DisplayCommNFee(TCustomClientOrder* order);
  virtual void DisplayAlgoOrderInfo(TCustomClientOrder* order);
  virtual void DisplayBullBearOrderInfo(TCustomClientOrder* order);
  virtual void AssignAddOrderInfo(TCustomClientOrder* order);
  virtual void DisableEditor();
  virtual void CheckGTDRange();
  virtual void InitializeIOWSLevel();
  virtual double GetOrderSpread(TCustomClientOrder* order, bool down);
  virtual void ConfigUpdate(void* sender, void* data);
  virtual void InitFieldPosition();
  virtual bool SetLanguage(int language);
  virtual void ChangeOrder(TCustomClientOrder* order);
  virtual void AddOrder(TCustomClientOrder* order, int sourceViewId);
  virtual void CancelOrder(TCustomClientOrder* order);
  virtual void ClosePosition(TCustomClientOrder* order);
  virtual void BookOddLogOrder(TCustomClientOrder* order);
  virtual void ActivateOrder(TCustomClientOrder* order);
  virtual void InactivateOrder(TCustomClientOrder* order);
  virtual void GenericOrderConfirm(TCustomClientOrder* order, int actionCode);
  virtual int GetClientHeight();
  virtual int GetClientWidth();
  virtual std::string GetViewName();
  virtual void SetDefaultFocusFlag(int flag);
  virtual void SetDefaultFocus();

  // The frame acts as a modeless change window (edits its own copy and
  // submits it itself) only when its host says so, not from the setting
  // alone: a modal dialog must never submit behind its caller's back.
  void SetModelessHost(bool modeless);
  bool IsModelessHost() const;

  void btnOKClick();
  void btnCancelClick();

  TCustomClientOrder* MyOrder() const;
  TOrderOperatorMode OperatorMode() const;
  ui::TPopupEdit* AccountEditor() const;  // edtAcct

  // The rest of the frame's state and controls follow (filled in by the
  // frame's implementation).
};

// Creates a new frame of a registered class.
using TChangeOrderFrameFactory = std::function<std::unique_ptr<TChangeOrderFrame>()>;

// The module-wide registry of change-entry frame classes by class name
// (exact case), created by the first registration and kept while the module
// is loaded. Only classes derived from TChangeOrderFrame can be registered.
void RegisterChangeOrderEntryClass(const std::string& className, TChangeOrderFrameFactory factory);
template <class T>
void RegisterChangeOrderEntryClass() {
  if constexpr (std::is_base_of_v<TChangeOrderFrame, T>) {
    RegisterChangeOrderEntryClass(T::StaticClassName(), [] { return std::make_unique<T>(); });
  }
}
// Registered classes in registration order (a replaced class keeps its place).
std::vector<std::pair<std::string, TChangeOrderFrameFactory>> ChangeOrderEntryClasses();
// Empties the registry: only the module's shut-down does this, so that a
// second load starts clean.
void ClearChangeOrderEntryClasses();

// The quantity of a work parent still free for working.
double GetWorkParentOrderAvailableQty(TCustomOrder* order);
