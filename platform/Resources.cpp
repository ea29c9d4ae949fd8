/*
 * Finds the SDK library's own folder at run time with dladdr and derives the texts folder from it.
 * A folder set by the host, kept in a function-local static, takes precedence over that.
 */
#include "platform/Resources.h"

#include <dlfcn.h>

#include <filesystem>

#ifndef ORDERDESK_TEXTS_FROM_LIB
#error "ORDERDESK_TEXTS_FROM_LIB is the texts folder relative to the SDK's folder"
#endif

namespace resources {

namespace {

std::string& HostTextsDir() {
  static std::string dir;
  return dir;
}

}  // namespace

std::string SdkDir() {
  Dl_info info{};
  // dladdr on a function of this library yields the path of the loaded shared object. Failure
  // gives an empty folder.
  if (dladdr(reinterpret_cast<void*>(&SdkDir), &info) == 0 || !info.dli_fname) return {};
  // The name the dynamic loader used, which may run through ".." and links.
  std::error_code ignored;
  return std::filesystem::weakly_canonical(info.dli_fname, ignored).parent_path().string();
}

std::string TextsDir() {
  if (!HostTextsDir().empty()) return HostTextsDir();
  // The relative path fixed at build time is joined to the SDK folder, and ".." steps are removed.
  return (std::filesystem::path(SdkDir()) / ORDERDESK_TEXTS_FROM_LIB).lexically_normal().string();
}

void SetTextsDir(const std::string& dir) {
  HostTextsDir() = dir;
}

}  // namespace resources
