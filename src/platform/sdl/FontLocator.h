#pragma once
// Finds the game's fonts, DejaVu Sans and DejaVu Sans Bold (Debian's
// fonts-dejavu-core), at run time: first in the usual font folders, then by
// asking fontconfig's fc-match (started without a shell).
#include <optional>
#include <string>
#include <vector>

namespace zorvane {

struct FontFiles {
  std::string regular;
  std::string bold;
};

class FontLocator {
 public:
  static constexpr char kRegularFile[] = "DejaVuSans.ttf";
  static constexpr char kBoldFile[] = "DejaVuSans-Bold.ttf";

  // The folders searched (with their subfolders), most likely first.
  static std::vector<std::string> SearchFolders();
  // The two files, or nothing with error saying what is missing and how
  // to get it.
  static std::optional<FontFiles> Find(std::string& error);
  // A file of that name in folders (or their subfolders), else empty.
  static std::string FindIn(const std::vector<std::string>& folders, const std::string& file);
  // fc-match's answer for a fontconfig pattern, else empty.
  static std::string AskFontconfig(const std::string& pattern);
};

}  // namespace zorvane
