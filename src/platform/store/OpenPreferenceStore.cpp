/*
 * Picks the store a launch plays on, stepping down from a writable database to a read-only one to
 * plain memory, so the caller gets a store in each case. OpenPreferenceStore makes the folder,
 * tries a read-write open and lets the resulting status choose the next step. Damage, or a folder
 * under the file's name, leads to Replace, which moves the old file aside, opens a fresh one and
 * copies the valid rows across. Other failures lead to ReadOnly when the file exists, and to
 * InMemory when that fails too.
 */
#include "platform/store/OpenPreferenceStore.h"

#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "platform/store/DataDirectory.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreSalvage.h"

namespace zorvane {
namespace {

using std::filesystem::path;

// The files SQLite keeps beside a database, named by suffix.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
// For one stamp the names run from the plain one through .2 up to .100; after that FreeAsideName
// gives up and the file stays where it is.
constexpr int kMaxAsideNames = 100;

std::string UtcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return std::string(text, length);
}

path WithSuffix(path file, const std::string& suffix) { return file += suffix; }

// Looks at the name itself without following a link, so a dangling link still counts as taken. An
// error that leaves the question open reads as absent.
bool Exists(const path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

// A name that neither the moved file nor its companions would overwrite, so
// an earlier damaged file moved aside in the same second is kept too.
std::optional<path> FreeAsideName(const path& file, const std::string& stamp) {
  for (int attempt = 1; attempt <= kMaxAsideNames; ++attempt) {
    path candidate =
        WithSuffix(file, ".corrupt-" + stamp + (attempt > 1 ? "." + std::to_string(attempt) : ""));
    bool taken = Exists(candidate);
    for (const char* suffix : kCompanionSuffixes) taken = taken || Exists(WithSuffix(candidate, suffix));
    if (!taken) return candidate;
  }
  return std::nullopt;
}

// The companions must go too: a stale -wal beside a fresh database would be
// replayed into it on open.
bool MoveAside(const path& file, const path& aside, std::string& reason) {
  std::error_code error;
  // The database goes first and the loop stops at the first error, so reason describes the step
  // that failed.
  std::filesystem::rename(file, aside, error);
  for (const char* suffix : kCompanionSuffixes) {
    if (error) break;
    const path companion = WithSuffix(file, suffix);
    // A missing companion is normal; renaming it would raise an error and fail the whole move.
    if (Exists(companion)) std::filesystem::rename(companion, WithSuffix(aside, suffix), error);
  }
  if (error) reason = error.message();
  return !error;
}

std::unique_ptr<PreferenceStore> InMemory(const path& dir, const std::string& reason,
                                          std::ostream& diagnostics) {
  diagnostics << "zorvane: saved progress cannot be kept" << (dir.empty() ? "" : " in " + dir.string())
              << " (" << reason << "); this session's progress stays in memory and is lost on exit\n";
  return std::make_unique<MemoryStore>();
}

// The order matters: the name must be free before the move, the old file must be gone before Open
// creates a new one, and rows can be copied only once both ends exist. A step that fails before
// the copy falls back to memory with its own reason.
std::unique_ptr<PreferenceStore> Replace(const path& file, const std::string& damage,
                                         std::ostream& diagnostics,
                                         std::chrono::system_clock::time_point now) {
  const path dir = file.parent_path();
  const std::string what = file.string() + " is damaged (" + damage + ")";
  const std::optional<path> aside = FreeAsideName(file, UtcStamp(now));
  if (!aside) return InMemory(dir, what + " and every name to move it aside to is taken", diagnostics);
  std::string reason;
  if (!MoveAside(file, *aside, reason)) {
    return InMemory(dir, what + " and could not be moved aside: " + reason, diagnostics);
  }
  SqliteStore::OpenResult fresh = SqliteStore::Open(file, diagnostics);
  if (!fresh.store) {
    return InMemory(
        dir, what + "; it was moved to " + aside->string() + " but a fresh one failed: " + fresh.reason,
        diagnostics);
  }
  const int kept = CopyValidRows(*aside, *fresh.store);
  diagnostics << "zorvane: saved progress " << what << "; moved it to " << aside->string()
              << " and started a fresh one with the " << kept << " valid entries it held\n";
  return std::move(fresh.store);
}

bool IsFolder(const path& p) {
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::symlink_status(p, error));
}

// Readable but not writable (a read-only file, folder or mount): the
// player's progress is shown and played with, and kept in memory.
std::unique_ptr<PreferenceStore> ReadOnly(const path& file, const std::string& why,
                                          std::ostream& diagnostics) {
  SqliteStore::OpenResult opened = SqliteStore::Open(file, diagnostics, SqliteStore::Access::kReadOnly);
  // The caller then goes on to report the failure it already had, so this second reason is
  // dropped.
  if (!opened.store) return nullptr;
  diagnostics << "zorvane: saved progress in " << file.string() << " can be read but not written (" << why
              << "); progress cannot be saved: changes are kept in memory and written if the file allows\n";
  return std::move(opened.store);
}

}  // namespace

bool NamesPreferenceFile(const path& candidate, const path& dir) {
  if (dir.empty()) return false;
  std::error_code error;
  // weakly_canonical resolves the part of the path that exists and tidies the rest, so the
  // comparison works even before the file has been created.
  const path target = std::filesystem::weakly_canonical(std::filesystem::absolute(candidate, error), error);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const path file = WithSuffix(dir / kPreferenceFileName, suffix);
    std::error_code fileError;
    if (std::filesystem::weakly_canonical(std::filesystem::absolute(file, fileError), fileError) == target)
      return true;
    // Catches a hard link, whose path differs while the file is the same.
    if (std::filesystem::equivalent(candidate, file, fileError)) return true;
  }
  return false;
}

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const path& dir, std::ostream& diagnostics,
                                                     std::chrono::system_clock::time_point now) {
  if (dir.empty()) return InMemory(dir, "no home folder was found", diagnostics);
  std::string reason;
  if (!EnsureDirectory(dir, reason)) return InMemory(dir, reason, diagnostics);
  const path file = dir / kPreferenceFileName;
  // Checked before opening, as SQLite reports a folder as a file it cannot open, which
  // ClassifyFailure counts as unavailable, and the folder would never be replaced.
  if (IsFolder(file)) return Replace(file, "a folder has its name", diagnostics, now);
  SqliteStore::OpenResult opened = SqliteStore::Open(file, diagnostics);
  if (opened.store) return std::move(opened.store);
  if (opened.status == SqliteStore::OpenStatus::kDamaged)
    return Replace(file, opened.reason, diagnostics, now);
  if (Exists(file)) {
    if (auto readOnly = ReadOnly(file, opened.reason, diagnostics)) return readOnly;
  }
  return InMemory(dir, opened.reason, diagnostics);
}

}  // namespace zorvane
