#include "host/PluginLoader.h"

#include <dlfcn.h>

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
  FHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!FHandle)
    throw TPluginError("cannot load the plug-in " + Quoted(path) + ": " + LastDlError());
  try {
    FInitialize = Entry<TInitializeProc>(FHandle, "Initialize", path);
    FFinalize = Entry<TFinalizeProc>(FHandle, "Finalize", path);
    FTable = Entry<TGetPackageInfoTableProc>(FHandle, "GetPackageInfoTable", path)();
    if (!FTable) throw TPluginError("the plug-in " + Quoted(path) + " gave no package table");
  } catch (...) {
    dlclose(FHandle);
    throw;
  }
}

TPluginLoader::~TPluginLoader() {
  Finalize();
  dlclose(FHandle);
}

void TPluginLoader::Initialize() {
  if (FInitialized) return;
  FInitialize();
  FInitialized = true;
}

void TPluginLoader::Finalize() {
  if (!FInitialized) return;
  FInitialized = false;
  FFinalize();
}

std::unique_ptr<TIBaseView> TPluginLoader::CreateView(const std::string& className, void* owner) {
  std::unique_ptr<TPersistent> instance = registry::CreateInstance(className, owner);
  if (!instance) throw TPluginError("no plug-in registered the view class " + Quoted(className));
  auto* view = dynamic_cast<TIBaseView*>(instance.get());
  if (!view) throw TPluginError("the class " + Quoted(className) + " is not a view");
  instance.release();
  return std::unique_ptr<TIBaseView>(view);
}
