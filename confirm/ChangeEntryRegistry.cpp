/*
 * Keeps one process-wide list of change-frame factories keyed by class name. Registering a name
 * already listed replaces its factory in place; a new name is appended, and a null factory is
 * ignored. The list exists only from the first registration, and clearing destroys it, so reading
 * afterwards returns an empty copy.
 */
#include <algorithm>

#include "confirm/ChangeOrderFrame.h"

namespace {

using TEntry = std::pair<std::string, TChangeOrderFrameFactory>;

// Created by the first registration; registration order decides only the
// order in which the modal change dialogs are built.
std::unique_ptr<std::vector<TEntry>>& Registry() {
  static std::unique_ptr<std::vector<TEntry>> registry;
  return registry;
}

}  // namespace

void RegisterChangeOrderEntryClass(const std::string& className, TChangeOrderFrameFactory factory) {
  if (!factory) return;
  auto& registry = Registry();
  if (!registry) registry = std::make_unique<std::vector<TEntry>>();
  auto it = std::find_if(registry->begin(), registry->end(),
                         [&](const TEntry& e) { return e.first == className; });
  if (it != registry->end())
    it->second = std::move(factory);
  else
    registry->emplace_back(className, std::move(factory));
}

std::vector<std::pair<std::string, TChangeOrderFrameFactory>> ChangeOrderEntryClasses() {
  const auto& registry = Registry();
  if (!registry) return {};
  return *registry;
}

void ClearChangeOrderEntryClasses() {
  Registry().reset();
}
