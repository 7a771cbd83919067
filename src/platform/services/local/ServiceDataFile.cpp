/*
 * Converts records to escaped text and back, and replaces the file by way of a temporary one. Save
 * joins encoded fields with tabs and hands the text to WriteDurably, which reports the cause of a
 * failure through errno. Load splits lines and passes each field to Decode. Encode and Decode
 * share NeedsEscape, so a tab or line break inside a field is never written raw and both can serve
 * as separators.
 */
#include "platform/services/local/ServiceDataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace zorvane {
namespace {

constexpr char kHeader[] = "# zorvane local service data, one record per line";
constexpr char kSeparator = '\t';
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 3 makes the zero byte part of the set; without it the view would end
  // before that byte.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Bytes from 0x80 up pass unchanged, which leaves UTF-8 text readable. The parameter must be
// unsigned, or those bytes could count as negative and be escaped.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    // write may take only part of the data, so each round continues from done.
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename is durable only once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool DecodeLine(std::string_view line, ServiceDataFile::Record& record) {
  record.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(kSeparator, start);
    std::string field;
    // At the last field end is npos and substr stops at the end of the line. A line ending in a
    // tab therefore yields a final empty field.
    if (!ServiceDataFile::Decode(line.substr(start, end - start), field)) return false;
    record.push_back(std::move(field));
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

}  // namespace

ServiceDataFile::ServiceDataFile(std::filesystem::path folder, std::string_view fileName)
    : folder_(std::move(folder)), diagnostics_(&std::cerr) {
  if (!IsPlainFileName(fileName)) throw std::invalid_argument("service data file name must be a plain name");
  path_ = folder_ / std::filesystem::path(std::string(fileName));
}

std::string ServiceDataFile::Encode(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (const char ch : field) {
    const auto c = static_cast<unsigned char>(ch);
    if (!NeedsEscape(c)) {
      out.push_back(ch);
      continue;
    }
    // The percent sign is escaped as well, so "50%" becomes "50%25" and a tab becomes "%09".
    out.push_back('%');
    out.push_back(kHexDigits[c >> 4]);
    out.push_back(kHexDigits[c & 0xF]);
  }
  return out;
}

bool ServiceDataFile::Decode(std::string_view text, std::string& field) {
  field.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c != '%') {
      // Encode never leaves such a byte raw. A line ending in a carriage return is refused here
      // too.
      if (NeedsEscape(c)) return false;
      field.push_back(text[i]);
      continue;
    }
    // Both digits must exist: in "a%4" the sign is at 1 and the size is 3, so the escape is cut
    // short.
    if (i + 2 >= text.size()) return false;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return false;
    field.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return true;
}

std::vector<ServiceDataFile::Record> ServiceDataFile::Load() const {
  std::vector<Record> records;
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  Record record;
  while (std::getline(in, line)) {
    // The header is skipped as a comment, so a record's first field must not begin with '#'.
    if (line.empty() || line.front() == '#') continue;
    if (DecodeLine(line, record)) records.push_back(record);
  }
  return records;
}

bool ServiceDataFile::Save(const std::vector<Record>& records) const {
  std::string content = kHeader;
  content.push_back('\n');
  for (const Record& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (i > 0) content.push_back(kSeparator);
      content += Encode(record[i]);
    }
    content.push_back('\n');
  }
  if (WriteDurably(content)) return true;
  // Taken before the output below, which may change errno.
  const int failure = errno;
  *diagnostics_ << "zorvane: could not save " << path_.string() << ": " << std::strerror(failure) << '\n';
  return false;
}

bool ServiceDataFile::WriteDurably(const std::string& content) const {
  std::error_code ec;
  // An error here is not examined, because the open below then fails and supplies the cause.
  std::filesystem::create_directories(folder_, ec);
  // The temporary file sits beside the target because a rename is atomic only within one file
  // system.
  std::filesystem::path temp = path_;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // incomplete content.
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  // Kept aside because close and unlink may overwrite errno. The first failure is the one
  // reported.
  int failure = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && ::rename(temp.c_str(), path_.c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = failure;
    return false;
  }
  SyncFolder(folder_);
  return true;
}

}  // namespace zorvane
