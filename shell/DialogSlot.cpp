/*
 * Keeps the owner's list of dialog slots and the guard for one modal use. Each slot adds itself to
 * its owner when built and removes itself when destroyed. TModalUse marks the slot busy from its
 * construction until Finish, which runs its steps at most once, whether called directly or from
 * the destructor.
 */
#include "shell/DialogSlot.h"

#include <algorithm>

TDialogSlots::~TDialogSlots() {
  // Clearing each back pointer means a slot destroyed after its owner skips Remove on a list that
  // no longer exists.
  for (TDialogSlotBase* slot : FSlots) slot->FOwner = nullptr;
}

void TDialogSlots::Add(TDialogSlotBase* slot) {
  FSlots.push_back(slot);
}

void TDialogSlots::Remove(TDialogSlotBase* slot) {
  FSlots.erase(std::remove(FSlots.begin(), FSlots.end(), slot), FSlots.end());
}

void TDialogSlots::SetLanguage(int language) {
  for (TDialogSlotBase* slot : FSlots)
    if (slot->Built()) slot->SetLanguage(language);
}

void TDialogSlots::ReleaseAll() {
  for (TDialogSlotBase* slot : FSlots) slot->Release();
}

TDialogSlotBase::TDialogSlotBase(TDialogSlots* owner) : FOwner(owner) {
  if (FOwner) FOwner->Add(this);
}

TDialogSlotBase::~TDialogSlotBase() {
  if (FOwner) FOwner->Remove(this);
}

TModalUse::TModalUse(TDialogSlotBase& slot, ui::TForm& form) : FSlot(slot), FForm(form) {
  FSlot.FBusy = true;
}

void TModalUse::Finish() {
  if (FFinished) return;
  FFinished = true;
  FForm.OnShow = nullptr;
  // The done callback runs while the slot is still busy and the form still showing.
  if (FDone) FDone();
  FForm.Hide();
  FSlot.FBusy = false;
}
