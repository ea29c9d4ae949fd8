#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "host/PluginAbi.h"
#include "platform/Export.h"

class TIBaseView;

// Why a plug-in could not be loaded or gave no view; the text is what a host
// shows the user, naming the file and the loader's own reason.
class ORDERDESK_API TPluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads a plug-in as every host does: dlopen, its three C entry points, its
// views created by class name from the process-wide class registry.
//
//   TPluginLoader plugin(path);  // throws TPluginError
//   plugin.Initialize();
//   auto view = TPluginLoader::CreateView("TIChangeOrder", owner);
//   ...                          // views go before Finalize
//   plugin.Finalize();           // also done by the destructor
//
// A host that reloads a plug-in unloads it (its views and every object of
// its classes gone first) and loads it again: the plug-in starts from fresh
// statics, exactly as in a new process.
class ORDERDESK_API TPluginLoader {
 public:
  // Loads the library and looks up Initialize, Finalize and
  // GetPackageInfoTable.
  explicit TPluginLoader(const std::string& path);
  // Finalizes (when initialized) and unloads.
  ~TPluginLoader();
  TPluginLoader(const TPluginLoader&) = delete;
  TPluginLoader& operator=(const TPluginLoader&) = delete;

  const std::string& Path() const { return FPath; }
  // Only while loaded.
  const TPackageInfoTable& PackageInfo() const { return *FTable; }

  // Finalizes (when initialized) and closes the library; nothing when not
  // loaded. The code leaves the process unless something else holds it.
  void Unload();
  // Loads the library again after Unload, as the constructor does (throws
  // TPluginError); nothing when loaded.
  void Load();
  bool Loaded() const { return FHandle != nullptr; }
  // Whether the library at the path is in the process now (loaded by
  // anyone), without loading it.
  static bool Resident(const std::string& path);

  // Runs the units' start-up; once until Finalize. Only while loaded.
  void Initialize();
  // Runs their shut-down; nothing when not initialized.
  void Finalize();
  bool Initialized() const { return FInitialized; }

  // A new view of the registered class, owned by the caller.
  static std::unique_ptr<TIBaseView> CreateView(const std::string& className,
                                                void* owner = nullptr);

 private:
  std::string FPath;
  void* FHandle = nullptr;
  TInitializeProc FInitialize = nullptr;
  TFinalizeProc FFinalize = nullptr;
  const TPackageInfoTable* FTable = nullptr;
  bool FInitialized = false;
};
