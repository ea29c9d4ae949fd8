#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Resources.h"

namespace {

namespace fs = std::filesystem;

// The build tree is laid out as the install tree: the texts sit in
// share/orderdesk/lang beside the SDK's lib folder in both.
TEST(Resources, TextsAreFoundBesideTheSdkUnlessTheHostSaysWhere) {
  const fs::path sdk = resources::SdkDir();
  ASSERT_FALSE(sdk.empty());
  EXPECT_EQ(fs::path(resources::TextsDir()), sdk.parent_path() / "share" / "orderdesk" / "lang");
  EXPECT_TRUE(fs::exists(fs::path(resources::TextsDir()) / "en.ini")) << resources::TextsDir();
  EXPECT_TRUE(fs::exists(fs::path(resources::TextsDir()) / "zh.ini")) << resources::TextsDir();

  resources::SetTextsDir("/opt/host/texts");
  EXPECT_EQ(resources::TextsDir(), "/opt/host/texts");
  resources::SetTextsDir("");
  EXPECT_EQ(fs::path(resources::TextsDir()), sdk.parent_path() / "share" / "orderdesk" / "lang");
}

}  // namespace
