#pragma once
// What can still be read out of a damaged preference database.
#include <filesystem>

namespace zorvane {

class PreferenceStore;

// Copies every row of the prefs table in the database at file that keeps
// the table's rule (a known kind with a value of that kind, an int within
// 32 bits) into store, as one group, and returns how many. Rows past a
// damaged page, and a file that is no database, give what was read before.
// Opens file read-only and changes nothing in it.
int CopyValidRows(const std::filesystem::path& file, PreferenceStore& store);

}  // namespace zorvane
