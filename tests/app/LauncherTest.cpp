/*
 * Calls the launcher as the command line would and checks its exit code and both output streams.
 * The fixture supplies a temporary data folder and string streams that collect everything a test's
 * launches print. Covered are a headless run with its report, a bad option, help and version, and
 * the store dump.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "app/MiniJson.h"
#include "platform/services/TempFolder.h"

namespace zorvane {
namespace {

using testing::JsonValue;
using testing::ParseJson;
using testing::TempFolder;

class LauncherTest : public ::testing::Test {
 protected:
  // Copies the list into a vector for the launcher. The qualified name is needed because this
  // method hides the free function.
  int Launch(std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> list(args);
    return zorvane::Launch(list, out, err);
  }

  TempFolder folder;
  // Initialised from folder, so it has to stay declared after it.
  std::string dataDir = folder.Path().string();
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(LauncherTest, TheHeadlessRunPrintsItsReportAndSucceeds) {
  ASSERT_EQ(Launch({"--headless", "--seconds", "5", "--report", "-", "--data-dir", dataDir}), 0) << err.str();
  const auto report = ParseJson(out.str());
  ASSERT_TRUE(report) << out.str();
  // Five seconds at 60 frames a second make 300 frames.
  EXPECT_EQ(report->Find("frames")->number, 300);
  ASSERT_NE(report->Find("scene"), nullptr);
  EXPECT_GE(report->Find("scene")->number, 0) << "a scene is active at the end";
}

TEST_F(LauncherTest, ABadCommandLineIsOneLineAndExitCodeTwo) {
  EXPECT_EQ(Launch({"--headless", "--seconds", "soon"}), kUsageExitCode);
  const std::string message = err.str();
  // Searching backwards from position 0 can only match at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(message.rfind("zorvane: --seconds", 0), 0u) << message;
  // The first line break being the last character proves both that there is one line and that it
  // is ended.
  EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  EXPECT_TRUE(out.str().empty());
}

TEST_F(LauncherTest, HelpAndVersionPrintAndSucceed) {
  EXPECT_EQ(Launch({"--help"}), 0);
  EXPECT_EQ(out.str().rfind("Usage: zorvane", 0), 0u) << out.str();
  // Emptied so that the version text starts the stream; err is left alone and so covers both
  // launches.
  out.str("");
  EXPECT_EQ(Launch({"--version"}), 0);
  const std::string version = out.str();
  EXPECT_EQ(version.rfind("zorvane ", 0), 0u) << version;
  EXPECT_NE(version.find_first_of("0123456789"), std::string::npos) << version;
  EXPECT_TRUE(err.str().empty());
}

TEST_F(LauncherTest, DumpStorePrintsOneJsonObjectAndSucceeds) {
  ASSERT_EQ(Launch({"--dump-store", "--data-dir", dataDir}), 0) << err.str();
  const auto doc = ParseJson(out.str());
  ASSERT_TRUE(doc) << out.str();
  EXPECT_EQ(doc->kind, JsonValue::Kind::kObject);
}

}  // namespace
}  // namespace zorvane
