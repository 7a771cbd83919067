#pragma once
// Where saved progress lives when the command line names no folder: the
// zorvane folder in the user's data home, as the XDG base directory rules
// define it.
#include <filesystem>
#include <string>

namespace zorvane {

// xdgDataHome/zorvane when xdgDataHome is an absolute path, otherwise
// home/.local/share/zorvane; empty when home is null, empty or relative too.
// Either argument may be null (an unset variable).
std::filesystem::path ResolveDataDirectory(const char* xdgDataHome, const char* home);

// ResolveDataDirectory with this process's XDG_DATA_HOME and HOME, falling back
// to the account's home folder when HOME is unusable. Empty when none is found.
std::filesystem::path DefaultDataDirectory();

// Creates dir and its missing parents. Returns false with a reason when dir
// cannot be made or is not a folder.
bool EnsureDirectory(const std::filesystem::path& dir, std::string& reason);

}  // namespace zorvane
