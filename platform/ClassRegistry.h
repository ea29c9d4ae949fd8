#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Export.h"

// Base of every class that can be created by name (the host's view objects).
class ORDERDESK_API TPersistent {
 public:
  virtual ~TPersistent() = default;
};

// The process-wide registry of classes by name, through which a host creates
// a plug-in's view object. Lives in the SDK so that the host and every
// plug-in see one registry.
namespace registry {

using TFactory = std::function<std::unique_ptr<TPersistent>(void* owner)>;

// Registers (or replaces) a class under its name.
ORDERDESK_API void RegisterClass(const std::string& className, TFactory factory);
ORDERDESK_API void UnregisterClass(const std::string& className);
ORDERDESK_API bool IsRegistered(const std::string& className);
ORDERDESK_API std::vector<std::string> RegisteredClasses();
// A new instance, owned by the caller; null when the name is unknown.
ORDERDESK_API std::unique_ptr<TPersistent> CreateInstance(const std::string& className,
                                                          void* owner);

}  // namespace registry
