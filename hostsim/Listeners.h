#pragma once

#include <utility>
#include <vector>

#include "host/Callbacks.h"

namespace hostsim {

// Callbacks registered by owner. Firing works on a copy, so that a callback
// may add or remove listeners (its own included) while it runs.
class TListenerList {
 public:
  void Add(THostNotify callback, THostOwner owner) {
    FEntries.emplace_back(owner, std::move(callback));
  }
  void Remove(THostOwner owner) {
    std::erase_if(FEntries, [owner](const auto& entry) { return entry.first == owner; });
  }
  void Fire(void* sender, void* data) const {
    const auto entries = FEntries;
    for (const auto& [owner, callback] : entries) {
      if (callback && IsRegistered(owner)) callback(sender, data);
    }
  }
  bool IsRegistered(THostOwner owner) const {
    for (const auto& entry : FEntries) {
      if (entry.first == owner) return true;
    }
    return false;
  }
  std::size_t Count() const { return FEntries.size(); }

 private:
  std::vector<std::pair<THostOwner, THostNotify>> FEntries;
};

}  // namespace hostsim
