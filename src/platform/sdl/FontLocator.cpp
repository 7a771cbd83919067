/*
 * Looks for each font file by its exact name, first by walking the search folders, then through an
 * fc-match child process. Find ties the two together: a face found on disk is never asked for
 * again, and fontconfig's answer counts only if it names the wanted file and that file exists.
 * Failures along the way become empty strings, and only Find turns them into a message.
 */
#include "platform/sdl/FontLocator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace zorvane {
namespace {

constexpr int kSearchDepth = 4;  // folders below each search folder

bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Tries the folder itself before walking its subfolders, so a file in its usual place costs one
// lookup. An error, such as a folder that does not exist, ends the walk and gives an empty string.
std::string FindBelow(const std::filesystem::path& folder, const std::string& file) {
  std::error_code ec;
  if (IsFile(folder / file)) return (folder / file).string();
  std::filesystem::recursive_directory_iterator it(
      folder, std::filesystem::directory_options::skip_permission_denied, ec);
  for (const std::filesystem::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    // Depth 0 is the folder's own entries, so files up to four folders down are still compared.
    // Anything deeper is passed over and not entered.
    if (it.depth() > kSearchDepth) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->path().filename() == file && IsFile(it->path())) return it->path().string();
  }
  return {};
}

// The fc-match file name must name the font asked for: fontconfig answers
// every pattern with some font, wanted or not.
bool IsDejaVu(const std::string& path, const std::string& file) {
  return std::filesystem::path(path).filename() == file && IsFile(path);
}

}  // namespace

std::vector<std::string> FontLocator::SearchFolders() {
  std::vector<std::string> folders{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                   "/usr/share/fonts/dejavu", "/usr/share/fonts/dejavu-sans-fonts"};
  // An unset or empty variable adds no folder; otherwise an empty one would yield a path from the
  // root, such as /fonts.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
    folders.push_back(std::string(data) + "/fonts");
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    folders.push_back(std::string(home) + "/.local/share/fonts");
    folders.push_back(std::string(home) + "/.fonts");
  }
  folders.push_back("/usr/local/share/fonts");
  // Comes last because it is the widest tree and contains the folders listed first.
  folders.push_back("/usr/share/fonts");
  return folders;
}

std::string FontLocator::FindIn(const std::vector<std::string>& folders, const std::string& file) {
  for (const std::string& folder : folders) {
    if (std::string found = FindBelow(folder, file); !found.empty()) return found;
  }
  return {};
}

// Runs fc-match with its standard output on a pipe and returns what it prints, less trailing line
// ends. The pattern goes over as a single argument, so its spaces and colons need no quoting.
std::string FontLocator::AskFontconfig(const std::string& pattern) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  std::string format = "--format=%{file}";
  std::string program = "fc-match";
  std::string query = pattern;
  char* argv[] = {program.data(), format.data(), query.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "fc-match", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end before reading, or read would never report the end of
  // the output.
  close(pipeEnds[1]);
  std::string answer;
  if (spawned == 0) {
    char buffer[512];
    // Reads to the end before waiting for the child; the other way round, a child blocked on a
    // full pipe would never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
      answer.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    waitpid(child, &status, 0);
    // Output from a child that failed or was killed is not taken as an answer.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer.clear();
  }
  close(pipeEnds[0]);
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  return answer;
}

// Writes error only on failure. With both faces missing, the message names the regular one.
std::optional<FontFiles> FontLocator::Find(std::string& error) {
  const std::vector<std::string> folders = SearchFolders();
  FontFiles files{FindIn(folders, kRegularFile), FindIn(folders, kBoldFile)};
  if (files.regular.empty()) {
    const std::string asked = AskFontconfig("DejaVu Sans:style=Book");
    if (IsDejaVu(asked, kRegularFile)) files.regular = asked;
  }
  if (files.bold.empty()) {
    const std::string asked = AskFontconfig("DejaVu Sans:style=Bold");
    if (IsDejaVu(asked, kBoldFile)) files.bold = asked;
  }
  if (!files.regular.empty() && !files.bold.empty()) return files;
  error = std::string("cannot find the font ") + (files.regular.empty() ? kRegularFile : kBoldFile) +
          " (DejaVu Sans); install the package fonts-dejavu-core";
  return std::nullopt;
}

}  // namespace zorvane
