/*
 * Loads the plug-in with dlopen, resolves its C entry points and makes views through the class
 * registry. The constructor fails early: it also checks that the package table is non-null and
 * closes the library on any failure, so a thrown TPluginError leaves nothing loaded. Initialize
 * and Finalize pair up through FInitialized, and the destructor finalizes before dlclose, while
 * the module's code is still mapped.
 */
#include "tools/replay/Plugin.h"

#include <dlfcn.h>

#include "host/BaseView.h"
#include "platform/ClassRegistry.h"
#include "plugin/PackageInfo.h"

namespace replay {

namespace {

template <class T>
T Entry(void* handle, const char* name, const std::string& path) {
  // Clears any earlier error, so the dlerror after a null dlsym reports this lookup.
  dlerror();
  void* symbol = dlsym(handle, name);
  if (!symbol) {
    const char* error = dlerror();
    throw TPluginError(path + ": no entry point \"" + name + "\"" +
                       (error ? std::string(" (") + error + ")" : std::string()));
  }
  return reinterpret_cast<T>(symbol);
}

}  // namespace

TPlugin::TPlugin(const std::string& path) {
  FHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!FHandle) {
    const char* error = dlerror();
    throw TPluginError("cannot load the plug-in: " + std::string(error ? error : path));
  }
  try {
    FInitialize = Entry<TInitializeProc>(FHandle, "Initialize", path);
    FFinalize = Entry<TFinalizeProc>(FHandle, "Finalize", path);
    auto table = Entry<TGetPackageInfoTableProc>(FHandle, "GetPackageInfoTable", path);
    if (!table()) throw TPluginError(path + ": GetPackageInfoTable gave no table");
  } catch (...) {
    dlclose(FHandle);
    throw;
  }
}

TPlugin::~TPlugin() {
  Finalize();
  dlclose(FHandle);
}

void TPlugin::Initialize() {
  FInitialize();
  FInitialized = true;
}

void TPlugin::Finalize() {
  if (!FInitialized) return;
  FInitialized = false;
  FFinalize();
}

std::unique_ptr<TIBaseView> TPlugin::CreateView(const std::string& className) {
  std::unique_ptr<TPersistent> instance = registry::CreateInstance(className, nullptr);
  if (!instance) throw TPluginError("the plug-in registered no class \"" + className + "\"");
  auto* view = dynamic_cast<TIBaseView*>(instance.get());
  if (!view) throw TPluginError("the class \"" + className + "\" is not a view");
  // Ownership moves to the view pointer only after the cast succeeds; on either throw above, the
  // instance is destroyed with its unique_ptr.
  instance.release();
  return std::unique_ptr<TIBaseView>(view);
}

}  // namespace replay
