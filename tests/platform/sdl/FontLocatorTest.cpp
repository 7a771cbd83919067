/*
 * Checks the search for font files by name through a list of folders. Two tests build temporary
 * folder trees and search only those; the last one uses the default search and so needs the fonts
 * installed on the machine that runs it. A failed search in given folders yields an empty path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/FontLocator.h"
#include "platform/services/TempFolder.h"

namespace zorvane {
namespace {

void Touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete before any
  // search.
  std::ofstream(file) << "font";
}

TEST(FontLocator, FindsAFontInTheFirstFolderThatHoldsItAtAnyDepth) {
  testing::TempFolder a, b;
  Touch(b.Path() / "truetype" / "dejavu" / FontLocator::kBoldFile);
  Touch(a.Path() / "x" / FontLocator::kRegularFile);
  Touch(b.Path() / FontLocator::kRegularFile);
  // The first folder does not exist and must be passed over. The regular font is in both others:
  // the earlier folder wins, although the later one holds it at a shallower depth.
  const std::vector<std::string> folders{(a.Path() / "absent").string(), a.Path().string(),
                                         b.Path().string()};
  EXPECT_EQ(FontLocator::FindIn(folders, FontLocator::kRegularFile),
            (a.Path() / "x" / FontLocator::kRegularFile).string());
  EXPECT_EQ(FontLocator::FindIn(folders, FontLocator::kBoldFile),
            (b.Path() / "truetype" / "dejavu" / FontLocator::kBoldFile).string());
  EXPECT_EQ(FontLocator::FindIn(folders, "DejaVuSansMono.ttf"), "");
}

TEST(FontLocator, AFolderNamedLikeTheFontIsNotTheFont) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / FontLocator::kBoldFile);
  EXPECT_EQ(FontLocator::FindIn({folder.Path().string()}, FontLocator::kBoldFile), "");
}

TEST(FontLocator, TheGamesFontsAreFoundOnThisMachine) {
  std::string error;
  const std::optional<FontFiles> files = FontLocator::Find(error);
  ASSERT_TRUE(files) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(files->regular));
  EXPECT_TRUE(std::filesystem::is_regular_file(files->bold));
  EXPECT_NE(files->regular, files->bold);
}

}  // namespace
}  // namespace zorvane
