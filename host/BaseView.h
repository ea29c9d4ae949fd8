/*
 * Declares the base class that plug-in views derive from. The host asks it, through virtual
 * methods, about menu placement, window and dialog style, docking, captions, shortcuts, layout and
 * appearance. Most of these methods address one open view instance by a 64-bit value. Answers come
 * back either as return values or as out-parameters next to a bool result. GetDialogForm supplies
 * an empty hidden form to hold a frame, and the caller owns that form.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Shortcut.h"
#include "platform/ClassRegistry.h"
#include "platform/Export.h"

namespace ui {
// These types are only declared here, so code that destroys the unique_ptr from GetDialogForm
// needs TForm's full definition where it does so.
class TFrame;
class TForm;
}  // namespace ui

// The host's pixels per inch at 100 % scale.
inline constexpr int ScalePPI_100 = 96;

// A new, empty, hidden dialog form into which a frame is placed. The caller
// owns it.
ORDERDESK_API std::unique_ptr<ui::TForm> GetDialogForm();

// Base class of plug-in views. The defaults are the host's base behaviour.
class ORDERDESK_API TIBaseView : public TPersistent {
 public:
  explicit TIBaseView(void* owner);
  virtual ~TIBaseView();
  // Copying is deleted, so each view object stays the only holder of its owner pointer, shortcut
  // list and frame count.
  TIBaseView(const TIBaseView&) = delete;
  TIBaseView& operator=(const TIBaseView&) = delete;

  virtual std::string GetName();
  virtual int GetViewID();
  virtual int GetMenuLevel();
  // These menu queries take the position of one menu entry and answer for that entry.
  virtual int GetMenuIndex(int index);
  virtual int GetMenuID(int index);
  virtual std::string GetMenuCaption(int index);
  virtual int GetMenuGroupIndex(int index);
  virtual bool GetIsVisible();
  virtual bool GetIsWindow();
  virtual bool OpenNewInstance();
  virtual bool CloseInstance(std::int64_t instance);
  virtual bool GetWidth(std::int64_t instance, int& width);
  virtual bool GetHeight(std::int64_t instance, int& height);
  virtual bool GetViewCaption(std::int64_t instance, std::string& caption);
  virtual bool HandleCaptionButtonClick(std::int64_t instance, int button);
  virtual bool GetViewCaptionButtons(std::int64_t instance, std::vector<int>& buttons);
  virtual bool GetViewCaptionButtonImageList(std::int64_t instance, void*& imageList);
  virtual bool GetViewIcon(std::int64_t instance, void*& bitmap);
  virtual bool GetPreferenceView();
  virtual bool GetIsDialog();
  virtual bool GetIsSizeable();
  virtual bool GetCanDock();
  virtual int GetDockPosition();
  virtual bool GetShortCutList(std::vector<TCustomViewShortcut>& list);
  virtual bool ExecuteShortcutAction(int action);
  virtual bool SetSkin(std::int64_t instance, const std::string& skin);
  virtual bool SetLanguage(std::int64_t instance, int language);
  virtual bool SetFont(std::int64_t instance, const std::string& name, int size, int style);
  virtual bool ActiveView(std::int64_t instance);
  virtual bool DeactiveView(std::int64_t instance);
  virtual std::string GetLayoutData(std::int64_t instance);
  virtual bool SetLayoutData(std::int64_t instance, const std::string& data);
  virtual bool SetCustomData(std::int64_t instance, int kind, void* data);
  virtual bool ContainView(std::int64_t instance);
  virtual bool SendMessage(std::int64_t instance, int message, std::int64_t param);
  virtual bool SetGroupID(std::int64_t instance, const std::string& group);
  virtual bool GetGroupID(std::int64_t instance, std::string& group);
  virtual bool GetIsDialogViewAfterMainShow();
  virtual int GetDialogViewIndexAfterMainShow();
  // Makes a frame known to the host's view handling (fonts, skin).
  virtual void AddView(ui::TFrame* frame);
  virtual bool GetDefaultSize(int& width, int& height);
  virtual bool GetDefaultCaption(std::string& caption);
  virtual void InitializeShortcut();
  virtual void AddNewShortcut(const std::string& name, int actionID);

  // Returns the stored owner without a type, so the caller must know what it really points at.
  void* Owner() const { return FOwner; }
  // How many frames were handed to AddView.
  int AddedViewCount() const { return FAddedViewCount; }

 private:
  void* FOwner;
  // Shortcut entries, of the same type that GetShortCutList fills.
  std::vector<TCustomViewShortcut> FShortcuts;
  int FAddedViewCount = 0;
};
