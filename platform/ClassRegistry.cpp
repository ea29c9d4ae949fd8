/*
 * Keeps a process-wide map from class name to factory and creates instances through it.
 */
#include "platform/ClassRegistry.h"

#include <map>
#include <utility>

namespace registry {

namespace {

std::map<std::string, TFactory>& Classes() {
  // A function-local static, so the map is built on first use whatever order the static
  // initialisers of other units run in.
  static std::map<std::string, TFactory> classes;
  return classes;
}

}  // namespace

void RegisterClass(const std::string& className, TFactory factory) {
  Classes()[className] = std::move(factory);
}

void UnregisterClass(const std::string& className) {
  Classes().erase(className);
}

bool IsRegistered(const std::string& className) {
  return Classes().count(className) != 0;
}

std::vector<std::string> RegisteredClasses() {
  std::vector<std::string> names;
  // Names come out sorted, as the map keeps them.
  for (const auto& entry : Classes()) names.push_back(entry.first);
  return names;
}

std::unique_ptr<TPersistent> CreateInstance(const std::string& className, void* owner) {
  auto it = Classes().find(className);
  // A registered but empty factory counts as unknown and gives null.
  if (it == Classes().end() || !it->second) return nullptr;
  // Copy the factory: creating an instance may register or unregister classes.
  TFactory factory = it->second;
  return factory(owner);
}

}  // namespace registry
