#pragma once

#include <string>

#include "confirm/DialogFrame.h"
#include "confirm/SettingKeys.h"
#include "host/Language.h"
#include "platform/ui/LayoutBuilder.h"

// The smallest dialog body on the frame base: a note field, a "do not ask
// again" box, OK and Cancel. It counts its instances and language switches so
// tests see dialogs built once, re-languaged and freed.
class TNoteFrame : public TDialogFrame {
 public:
  TNoteFrame() : TDialogFrame("NoteFrame") {
    ui::TLayoutBuilder L(*this, lcMain);
    L.Item(liNote, "liNote", L.Root(), edtNote, "edtNote");
    L.Bare("liNoConfirm", L.Root(), cbNoConfirm, "cbNoConfirm");
    L.Group(lgButton, "lgButton", L.Root(), ui::TLayoutDirection::Horizontal);
    L.Bare("liOK", lgButton, btnOK, "btnOK");
    L.Bare("liCancel", lgButton, btnCancel, "btnCancel");
    SetDialogButtons(btnOK, btnCancel);
    BindNoConfirmBox(cbNoConfirm, [] { return std::string(setting::ConfirmationCancelOrd); });
    btnOK->OnClick = [this] { EndDialog(ui::mrOk); };
    btnCancel->OnClick = [this] { EndDialog(ui::mrCancel); };
    SetLanguage(3);
    ++Alive;
  }
  ~TNoteFrame() override { --Alive; }

  bool SetLanguage(int) override {
    ++Languages;
    liNote->SetCaption(ResText("Res_Remark") + ":");
    btnOK->SetCaption(ResText("Res_OK_Btn"));
    btnCancel->SetCaption(ResText("Res_Cancel_Btn"));
    cbNoConfirm->SetCaption(ResText("Res_NoCxlConf"));
    return true;
  }

  ui::TLayoutItem* liNote = nullptr;
  ui::TLayoutGroup* lgButton = nullptr;
  ui::TTextEdit* edtNote = nullptr;
  ui::TCheckBox* cbNoConfirm = nullptr;
  ui::TButton* btnOK = nullptr;
  ui::TButton* btnCancel = nullptr;
  int Languages = 0;
  static inline int Alive = 0;
};
