#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Base of every class that can be created by name (the host's view objects).
class TPersistent {
 public:
  virtual ~TPersistent() = default;
};

// The process-wide registry of classes by name, through which a host creates
// a plug-in's view object. Lives in the SDK so that the host and every
// plug-in see one registry.
namespace registry {

using TFactory = std::function<std::unique_ptr<TPersistent>(void* owner)>;

// Registers (or replaces) a class under its name.
void RegisterClass(const std::string& className, TFactory factory);
void UnregisterClass(const std::string& className);
bool IsRegistered(const std::string& className);
std::vector<std::string> RegisteredClasses();
// A new instance, owned by the caller; null when the name is unknown.
std::unique_ptr<TPersistent> CreateInstance(const std::string& className, void* owner);

}  // namespace registry
