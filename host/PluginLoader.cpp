/*
 * Opens a plug-in library and binds its three C entry points, tracks whether its start-up has run,
 * and creates views by class name through the class registry. Load fills the entry-point and table
 * fields only after every lookup succeeds. Unload runs Finalize before closing the library.
 * Initialize must come after a successful Load.
 */
#include "host/PluginLoader.h"

#include <dlfcn.h>

#include <utility>

#include "host/BaseView.h"
#include "platform/ClassRegistry.h"

namespace {

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::string LastDlError() {
  const char* error = dlerror();
  return error ? error : "unknown error";
}

template <class T>
T Entry(void* handle, const char* name, const std::string& path) {
  // Clears any earlier error first, so that a failed lookup reports this symbol's reason and not a
  // stale one.
  dlerror();
  void* symbol = dlsym(handle, name);
  if (!symbol) {
    throw TPluginError("the plug-in " + Quoted(path) + " has no entry point " + Quoted(name) +
                       ": " + LastDlError());
  }
  return reinterpret_cast<T>(symbol);
}

}  // namespace

TPluginLoader::TPluginLoader(const std::string& path) : FPath(path) {
  Load();
}

TPluginLoader::~TPluginLoader() {
  Unload();
}

void TPluginLoader::Load() {
  // Calling Load while already loaded does nothing, so the library is never opened twice.
  if (FHandle) return;
  void* handle = dlopen(FPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle)
    throw TPluginError("cannot load the plug-in " + Quoted(FPath) + ": " + LastDlError());
  // Any failed lookup, a throwing table call or a null table closes the handle before rethrowing.
  // The fields are assigned only after every step succeeds, so a failed Load leaves the loader
  // unloaded.
  try {
    auto initialize = Entry<TInitializeProc>(handle, "Initialize", FPath);
    auto finalize = Entry<TFinalizeProc>(handle, "Finalize", FPath);
    const TPackageInfoTable* table =
        Entry<TGetPackageInfoTableProc>(handle, "GetPackageInfoTable", FPath)();
    if (!table) throw TPluginError("the plug-in " + Quoted(FPath) + " gave no package table");
    FInitialize = initialize;
    FFinalize = finalize;
    FTable = table;
  } catch (...) {
    dlclose(handle);
    throw;
  }
  // The handle is stored last, so Loaded() turns true only once all three entry points and the
  // table are known.
  FHandle = handle;
}

void TPluginLoader::Unload() {
  if (!FHandle) return;
  // Shut-down runs while the library's code is still mapped, which is why it comes before dlclose.
  Finalize();
  FInitialize = nullptr;
  FFinalize = nullptr;
  FTable = nullptr;
  dlclose(std::exchange(FHandle, nullptr));
}

bool TPluginLoader::Resident(const std::string& path) {
  // RTLD_NOLOAD returns a handle only when the library is already in the process. The dlclose
  // below balances the reference that this call takes.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return false;
  dlclose(handle);
  return true;
}

void TPluginLoader::Initialize() {
  if (FInitialized) return;
  if (!FHandle) throw TPluginError("the plug-in " + Quoted(FPath) + " is not loaded");
  FInitialize();
  FInitialized = true;
}

// The flag is cleared before FFinalize runs, so if FFinalize throws, a second Finalize does not
// run it again.
void TPluginLoader::Finalize() {
  if (!FInitialized) return;
  FInitialized = false;
  FFinalize();
}

std::unique_ptr<TIBaseView> TPluginLoader::CreateView(const std::string& className, void* owner) {
  std::unique_ptr<TPersistent> instance = registry::CreateInstance(className, owner);
  // No registered class by this name throws. A registered class that is not a view also throws,
  // and the instance is destroyed when the local unique_ptr goes out of scope.
  if (!instance) throw TPluginError("no plug-in registered the view class " + Quoted(className));
  auto* view = dynamic_cast<TIBaseView*>(instance.get());
  if (!view) throw TPluginError("the class " + Quoted(className) + " is not a view");
  // Ownership moves to the returned pointer only after the cast has succeeded.
  instance.release();
  return std::unique_ptr<TIBaseView>(view);
}
