/*
 * Checks the line-based file in which services keep their records, each a list of text fields.
 * Cases save or hand-write a file and load it, often through a second object so that the data has
 * to come from disk. They cover escaping, refused file names, damaged lines and failed writes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/services/TempFolder.h"
#include "platform/services/local/ServiceDataFile.h"

namespace zorvane {
namespace {

using Records = std::vector<ServiceDataFile::Record>;

TEST(ServiceDataFileTest, AnyTextSurvivesARoundTrip) {
  testing::TempFolder folder;
  // The texts hold the separators and the escape sign itself. If the percent sign were not
  // escaped, %41 would come back as the letter A.
  const Records records = {
      {"tab\there", "line\nbreak\r\n", "100%", "%41 stays as typed"},
      {"Zorvâne ☆", "", "trailing space ", std::string("nul\0inside", 10)},
      {"single"},
  };
  ServiceDataFile file(folder.Path(), "data.txt");
  ASSERT_TRUE(file.Save(records));
  EXPECT_EQ(ServiceDataFile(folder.Path(), "data.txt").Load(), records);
}

TEST(ServiceDataFileTest, RefusesNamesThatLeaveTheFolder) {
  const std::string names[] = {"",          ".",           "..",   "a/b",
                               "../escape", "/etc/passwd", "a\\b", std::string("a\0b", 3)};
  for (const std::string& name : names) {
    // Thrown by the constructor, so no Save or Load can run with such a name.
    EXPECT_THROW(ServiceDataFile("/tmp", name), std::invalid_argument) << name;
  }
}

TEST(ServiceDataFileTest, SkipsDamagedLinesAndKeepsTheRest) {
  testing::TempFolder folder;
  // The note, the two broken percent escapes, the empty line and the line with a raw control byte
  // yield no record. The good lines around them must still load.
  std::ofstream(folder.Path() / "data.txt") << "# note\nok\tfine\nbad%zz\ncut%4\n\nraw\x01control\nlast\n";
  EXPECT_EQ(ServiceDataFile(folder.Path(), "data.txt").Load(), (Records{{"ok", "fine"}, {"last"}}));
}

TEST(ServiceDataFileTest, MissingFileHasNoRecords) {
  testing::TempFolder folder;
  // Here even the folder is missing, which gives an empty list and not an error.
  EXPECT_TRUE(ServiceDataFile(folder.Path() / "absent", "data.txt").Load().empty());
}

TEST(ServiceDataFileTest, CreatesItsFolderAndLeavesNoTemporaryFile) {
  testing::TempFolder folder;
  // Neither of the two folder levels exists beforehand.
  ServiceDataFile file(folder.Path() / "zorvane" / "data", "data.txt");
  ASSERT_TRUE(file.Save({{"a", "1"}}));
  EXPECT_TRUE(std::filesystem::exists(file.Path()));
  EXPECT_FALSE(std::filesystem::exists(file.Path().string() + ".tmp"));
}

TEST(ServiceDataFileTest, AFailedSaveReportsFailureAndKeepsTheOldContent) {
  testing::TempFolder folder;
  ServiceDataFile file(folder.Path(), "data.txt");
  ASSERT_TRUE(file.Save({{"old"}}));
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directory(folder.Path() / "data.txt.tmp");
  EXPECT_FALSE(file.Save({{"new"}}));
  // The failure strikes at the temporary file, before the real one is replaced, so the old record
  // is still complete.
  EXPECT_EQ(file.Load(), (Records{{"old"}}));
}

}  // namespace
}  // namespace zorvane
