/*
 * Checks TPluginLoader's refusals. Construction throws TPluginError, whose text starts with the
 * path and ends with the loader's reason. CreateView throws for a class name nobody registered or
 * a registered class whose instance is no view, and otherwise passes the owner to the new view.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/BaseView.h"
#include "host/PluginLoader.h"
#include "platform/ClassRegistry.h"

// The loader's refusals are what a host shows the user: each names the file
// or class and says why.
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Returns the error text, or "loaded" when the constructor did not throw.
std::string LoadError(const std::string& path) {
  try {
    TPluginLoader plugin(path);
  } catch (const TPluginError& e) {
    return e.what();
  }
  return "loaded";
}

TEST(PluginLoader, RefusesWhatIsNoPluginNamingTheFileAndTheReason) {
  const std::string garbage =
      (std::filesystem::temp_directory_path() / "orderdesk-not-a-library.so").string();
  // 4096 bytes of text exist as a file but are no shared library, so loading fails at the header.
  std::ofstream(garbage) << std::string(4096, 'x');
  // The SDK library loads but does not export Initialize, so the failure comes at the entry-point
  // lookup rather than at loading.
  const std::string sdk = ORDERDESK_SDK_PATH;
  struct TCase {
    std::string Path, Start, Reason;
  } cases[] = {
      {"/nonexistent/liborderdesk.so",
       "cannot load the plug-in \"/nonexistent/liborderdesk.so\": ", "No such file or directory"},
      {garbage, "cannot load the plug-in \"" + garbage + "\": ", "invalid ELF header"},
      // A shared library, but without the entry points.
      {sdk, "the plug-in \"" + sdk + "\" has no entry point \"Initialize\": ",
       "undefined symbol: Initialize"},
  };
  for (const TCase& c : cases) {
    const std::string error = LoadError(c.Path);
    EXPECT_THAT(error, StartsWith(c.Start));
    EXPECT_THAT(error, HasSubstr(c.Reason));
  }
  std::remove(garbage.c_str());
}

class TNotAView : public TPersistent {};

TEST(PluginLoader, CreateViewRefusesUnknownClassesAndClassesThatAreNoView) {
  registry::RegisterClass("TNotAView", [](void*) { return std::make_unique<TNotAView>(); });
  registry::RegisterClass("TPlainView",
                          [](void* owner) { return std::make_unique<TIBaseView>(owner); });
  struct TCase {
    std::string ClassName, Error;
  } cases[] = {
      {"TNoSuchView", "no plug-in registered the view class \"TNoSuchView\""},
      {"TNotAView", "the class \"TNotAView\" is not a view"},
  };
  for (const TCase& c : cases) {
    try {
      TPluginLoader::CreateView(c.ClassName);
      ADD_FAILURE() << "created " << c.ClassName;
    } catch (const TPluginError& e) {
      EXPECT_EQ(e.what(), c.Error);
    }
  }
  int owner = 0;
  auto view = TPluginLoader::CreateView("TPlainView", &owner);
  EXPECT_EQ(view->Owner(), &owner);
  // Unregistering keeps these test classes out of the global class registry for later tests.
  registry::UnregisterClass("TNotAView");
  registry::UnregisterClass("TPlainView");
}

}  // namespace
