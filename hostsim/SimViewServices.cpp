/*
 * Map-backed lookups for colours, shortcuts and images, each with a fallback for an unknown key,
 * plus logging of the view host's notifications as host calls.
 */
#include "hostsim/SimViewServices.h"

namespace hostsim {

TColor TSimLookAndFeel::GetColor(int index, int) {
  auto it = FColors.find(index);
  // The variant argument is not read; an index that was never set gives DefaultColor.
  return it == FColors.end() ? DefaultColor : it->second;
}

void TSimShortcuts::AddShortcut(int viewID, const std::string& name, int actionID,
                                const std::string& keys) {
  TCustomViewShortcut shortcut;
  shortcut.Name = name;
  shortcut.ActionID = actionID;
  shortcut.Shortcut = keys;
  // Shortcuts are appended per view, so adding the same one twice lists it twice.
  FShortcuts[viewID].push_back(shortcut);
}

void TSimShortcuts::GetShortcuts(int viewID, std::vector<TCustomViewShortcut>& list) {
  // The list is cleared first, so a view with no shortcuts hands back an empty list rather than
  // the caller's old entries.
  list.clear();
  auto it = FShortcuts.find(viewID);
  if (it != FShortcuts.end()) list = it->second;
}

void TSimViewHost::ViewAdded(const std::string& viewName, const std::string& frameName) {
  FLog.AddHostCall("AddView", viewName + ": frame " + frameName);
}

void TSimViewHost::ShortcutsInitialized(const std::string& viewName) {
  FLog.AddHostCall("InitializeShortcut", viewName);
}

void TSimViewHost::ShortcutAdded(const std::string& viewName, const std::string& name,
                                 int actionID) {
  FLog.AddHostCall("AddNewShortcut",
                   viewName + ": " + name + ", action " + std::to_string(actionID));
}

std::string TSimImages::GetImage(int index) {
  auto it = FImages.find(index);
  return it == FImages.end() ? std::string() : it->second;
}

}  // namespace hostsim
