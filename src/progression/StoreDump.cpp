/*
 * Turns the store's entries into JSON one at a time as ForEach visits them, with KindName
 * supplying the label for each kind.
 */
#include "progression/StoreDump.h"

#include <string>

#include "platform/JsonWriter.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane {
namespace {

const char* KindName(StoredKind kind) {
  switch (kind) {
    case StoredKind::kInt:
      return "int";
    case StoredKind::kFloat:
      return "float";
    case StoredKind::kText:
      return "text";
  }
  return "unknown";
}

}  // namespace

void DumpStoreJson(const PreferenceStore& store, std::ostream& out) {
  JsonWriter json(out);
  json.BeginObject();
  store.ForEach([&](const std::string& key, StoredKind kind, const std::string& value) {
    json.Key(key);
    json.BeginObject(JsonWriter::Layout::kOneLine);
    json.Field("kind", KindName(kind));
    json.Key("value");
    // Values arrive as text whatever their kind, so the kind picks the form: 12 stored as an int
    // is written bare, as text in quotes.
    if (kind == StoredKind::kText) {
      json.Write(value);
    } else {
      json.WriteNumberText(value);
    }
    json.EndObject();
  });
  json.EndObject();
}

}  // namespace zorvane
