#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/ImageResource.h"
#include "host/LookAndFeel.h"
#include "host/Shortcut.h"
#include "host/ViewHost.h"
#include "hostsim/EffectLog.h"

namespace hostsim {

// Colours of the host's skin: buy red, sell green (as the dealers' screens
// show them), the rest settable.
class TSimLookAndFeel : public TCustomLookAndFeelService {
 public:
  static constexpr TColor BuyColor = 0xD32F2F;
  static constexpr TColor SellColor = 0x2E7D32;
  static constexpr TColor DefaultColor = 0x000000;

  void SetColor(int index, TColor color) { FColors[index] = color; }
  TColor GetColor(int index, int variant) override;

 private:
  std::map<int, TColor> FColors{{COLOR_BUY, BuyColor}, {COLOR_SELL, SellColor}};
};

// The keyboard shortcuts the user bound, per view id.
class TSimShortcuts : public TCustomShortcutManager {
 public:
  void AddShortcut(int viewID, const std::string& name, int actionID, const std::string& keys);
  void GetShortcuts(int viewID, std::vector<TCustomViewShortcut>& list) override;
  void Clear() { FShortcuts.clear(); }

 private:
  std::map<int, std::vector<TCustomViewShortcut>> FShortcuts;
};

// The host's side of the view's base-class calls, recorded as host calls.
class TSimViewHost : public TCustomViewHost {
 public:
  explicit TSimViewHost(TEffectLog& log) : FLog(log) {}
  void ViewAdded(const std::string& viewName, const std::string& frameName) override;
  void ShortcutsInitialized(const std::string& viewName) override;
  void ShortcutAdded(const std::string& viewName, const std::string& name, int actionID) override;

 private:
  TEffectLog& FLog;
};

// The shared image list: image 0 is the account lookup picture.
class TSimImages : public TIImageResourceList {
 public:
  void SetImage(int index, const std::string& iconName) { FImages[index] = iconName; }
  // Empty for an index without an image.
  std::string GetImage(int index) override;

 private:
  std::map<int, std::string> FImages{{0, "system-search"}};
};

}  // namespace hostsim
