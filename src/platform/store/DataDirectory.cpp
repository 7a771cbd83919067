/*
 * Chooses the folder for saved data and creates it so that it survives a crash.
 * DefaultDataDirectory tries the environment first and the account database second, both through
 * ResolveDataDirectory. EnsureDirectory notes which ancestor exists, creates what is missing and
 * then syncs the parents up to that ancestor.
 */
#include "platform/store/DataDirectory.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace zorvane {
namespace {

constexpr char kFolderName[] = "zorvane";

bool IsAbsolute(const char* path) {
  return path && path[0] != '\0' && std::filesystem::path(path).is_absolute();
}

std::string AccountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit, and the fixed size is used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // An unknown user is reported as success with found left null. The home text lies inside buffer,
  // so it is returned as a string of its own.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
    return std::string();
  }
  return found->pw_dir;
}

void SyncFolder(const std::filesystem::path& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A new folder's name is durable only once the folder holding it is synced,
// so sync each parent from dir's up to the first one that already existed.
void SyncNewFolders(const std::filesystem::path& dir, const std::filesystem::path& firstExisting) {
  // If only /home/u existed before /home/u/.local/share/zorvane was made, this syncs share, .local
  // and /home/u, then stops. The root is its own parent, hence the second stop test.
  for (std::filesystem::path p = dir.parent_path(); !p.empty(); p = p.parent_path()) {
    SyncFolder(p);
    if (p == firstExisting || p == p.root_path()) return;
  }
}

std::filesystem::path FirstExistingAncestor(std::filesystem::path dir) {
  std::error_code error;
  while (!dir.empty() && !std::filesystem::exists(dir, error) && dir != dir.root_path())
    dir = dir.parent_path();
  return dir;
}

}  // namespace

std::filesystem::path ResolveDataDirectory(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kFolderName;
  if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / kFolderName;
  return std::filesystem::path();
}

std::filesystem::path DefaultDataDirectory() {
  const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
  std::filesystem::path dir = ResolveDataDirectory(xdgDataHome, std::getenv("HOME"));
  if (!dir.empty()) return dir;
  const std::string home = AccountHome();
  // This point is reached only if xdgDataHome was unusable, so the account's home decides.
  return ResolveDataDirectory(xdgDataHome, home.c_str());
}

bool EnsureDirectory(const std::filesystem::path& dir, std::string& reason) {
  std::error_code error;
  std::filesystem::path target = std::filesystem::absolute(dir, error).lexically_normal();
  // A path such as "/x/saves/" has no file name; dropping the slash makes its parent /x instead of
  // the folder itself.
  if (!target.has_filename()) target = target.parent_path();
  // Must come before the creation, after which no ancestor would be missing.
  const std::filesystem::path existing = FirstExistingAncestor(target);
  const bool created = std::filesystem::create_directories(dir, error);
  // Something other than a folder may already have the name. The last test keeps an error from
  // is_directory itself from being replaced.
  if (!error && !std::filesystem::is_directory(dir, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) {
    reason = "cannot make folder " + dir.string() + ": " + error.message();
    return false;
  }
  if (created) SyncNewFolders(target, existing);
  return true;
}

}  // namespace zorvane
