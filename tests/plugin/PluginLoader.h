#pragma once

#include <dlfcn.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ClassRegistry.h"
#include "plugin/PackageInfo.h"

// Loads the plug-in as a host does: dlopen, the three C entry points, views
// created by class name from the process-wide class registry. Every failure
// is an exception whose text says exactly what went wrong.
class TPluginLoader {
 public:
  explicit TPluginLoader(const std::string& path) {
    FHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) throw std::runtime_error(std::string("cannot load plug-in: ") + dlerror());
    Initialize = Resolve<TInitializeProc>("Initialize");
    Finalize = Resolve<TFinalizeProc>("Finalize");
    GetPackageInfoTable = Resolve<TGetPackageInfoTableProc>("GetPackageInfoTable");
  }
  ~TPluginLoader() {
    if (FHandle) dlclose(FHandle);
  }
  TPluginLoader(const TPluginLoader&) = delete;
  TPluginLoader& operator=(const TPluginLoader&) = delete;

  static std::unique_ptr<TPersistent> CreateView(const std::string& className, void* owner) {
    auto view = registry::CreateInstance(className, owner);
    if (!view) throw std::runtime_error("class \"" + className + "\" is not registered");
    return view;
  }

  TInitializeProc Initialize = nullptr;
  TFinalizeProc Finalize = nullptr;
  TGetPackageInfoTableProc GetPackageInfoTable = nullptr;

 private:
  template <class T>
  T Resolve(const char* name) {
    void* symbol = dlsym(FHandle, name);
    if (!symbol) throw std::runtime_error(std::string("plug-in has no entry point ") + name);
    return reinterpret_cast<T>(symbol);
  }

  void* FHandle = nullptr;
};
