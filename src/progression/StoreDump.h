#pragma once
// Writes the whole preference store as one JSON object, for `--dump-store`:
//
//   {
//     "Coins": {"kind": "int", "value": 12},
//     "QuitTime": {"kind": "text", "value": "638412345678901234"}
//   }
//
// Keys come in the store's key order. Texts and keys are escaped; bytes
// that are not valid UTF-8 come out as U+FFFD so the output always parses.
// A float that JSON cannot hold as a number (inf, nan) is written as its
// text in a JSON string.
#include <ostream>

namespace zorvane {

class PreferenceStore;

void DumpStoreJson(const PreferenceStore& store, std::ostream& out);

}  // namespace zorvane
