#pragma once
// Opens the saved progress for a launch. Never fails: a damaged database is
// moved aside (kept, never deleted) and replaced by a fresh one, and when no
// database can be kept at all the game runs on an in-memory store. Each of
// these cases writes one line to diagnostics (stderr in the app).
#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "platform/store/PreferenceStore.h"

namespace zorvane {

inline constexpr char kPreferenceFileName[] = "prefs.sqlite3";

// True when candidate names the preference file in dir or its -wal or -shm
// (spelt another way, or through a link), so writing to it would destroy
// saved progress.
bool NamesPreferenceFile(const std::filesystem::path& candidate, const std::filesystem::path& dir);

// The store kept in dir/prefs.sqlite3, where dir is the folder named on the
// command line or else DefaultDataDirectory(). dir and its parents are
// created when missing; an empty dir (none found) gives the memory store. A
// damaged file is renamed to prefs.sqlite3.corrupt-<now in UTC, such as
// 20261222T184500Z>, and its -wal and -shm files with it. now only names that
// copy. diagnostics must outlive the returned store.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(
    const std::filesystem::path& dir, std::ostream& diagnostics,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace zorvane
