#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class TIBaseView;

namespace replay {

// The plug-in could not be loaded or did not give the view.
class TPluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The plug-in as a host loads it: dlopen, its C entry points, and its view
// created by class name through the process-wide class registry.
class TPlugin {
 public:
  // Loads the library and looks up Initialize, Finalize and
  // GetPackageInfoTable; throws TPluginError with the reason.
  explicit TPlugin(const std::string& path);
  // Finalizes (when initialized) and unloads.
  ~TPlugin();
  TPlugin(const TPlugin&) = delete;
  TPlugin& operator=(const TPlugin&) = delete;

  void Initialize();
  // A new view of the class; throws TPluginError when the registry has no
  // such class or it is no view.
  std::unique_ptr<TIBaseView> CreateView(const std::string& className);
  void Finalize();

 private:
  void* FHandle = nullptr;
  void (*FInitialize)() = nullptr;
  void (*FFinalize)() = nullptr;
  bool FInitialized = false;
};

}  // namespace replay
