#pragma once
// A small file of records in the data folder, kept by the local service
// layers. A record is one line of tab-separated fields; fields are
// percent-encoded, so any text survives. Saving replaces the whole file
// atomically and durably: a crash leaves the old or the new content.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class ServiceDataFile {
 public:
  using Record = std::vector<std::string>;

  // fileName is a plain name inside folder (no folder part, not "." or "..");
  // anything else throws std::invalid_argument. The folder is created on
  // the first save.
  ServiceDataFile(std::filesystem::path folder, std::string_view fileName);

  const std::filesystem::path& Path() const { return path_; }

  // Records in file order. A missing or unreadable file has none; lines
  // that do not decode are skipped.
  std::vector<Record> Load() const;
  // Returns false, with a line on diagnostics, if the content could not be
  // put on disk; the previous file is then left as it was.
  bool Save(const std::vector<Record>& records) const;
  // Where Save's failure line goes: stderr unless set. The stream must
  // outlive the file.
  void SetDiagnostics(std::ostream& diagnostics) { diagnostics_ = &diagnostics; }

  static std::string Encode(std::string_view field);
  // False for a malformed escape.
  static bool Decode(std::string_view text, std::string& field);

 private:
  bool WriteDurably(const std::string& content) const;

  std::filesystem::path folder_;
  std::filesystem::path path_;
  std::ostream* diagnostics_;
};

}  // namespace zorvane
