/*
 * Checks that an address is plain http or https, then passes it to xdg-open as a single argument.
 * Success means that the program started, not that a page was shown, since nothing waits for it.
 */
#include "platform/services/local/LocalLinkOpener.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace zorvane {
namespace {

// The prefix must be lower case, as only text is converted. The cast keeps bytes above 0x7F from
// reaching tolower as negative values, which is undefined.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Empty both for another scheme and for nothing after the scheme; the caller refuses either.
std::string_view AfterScheme(std::string_view address) {
  for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
    if (StartsWithNoCase(address, scheme)) return address.substr(scheme.size());
  }
  return {};
}

}  // namespace

// The lambda holds this; the opener cannot be copied, because children_ cannot, so the pointer
// stays right.
LocalLinkOpener::LocalLinkOpener()
    : spawn_([this](const std::vector<std::string>& argv) { return children_.Spawn(argv); }),
      diagnostics_(&std::cerr) {}

LocalLinkOpener::LocalLinkOpener(Spawn spawn) : spawn_(std::move(spawn)), diagnostics_(&std::cerr) {}

bool LocalLinkOpener::IsOpenableAddress(std::string_view address) {
  if (address.size() > kMaxAddressLength) return false;
  for (const char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  const std::string_view rest = AfterScheme(address);
  // A host must follow the scheme: "https://" alone or "https:///x" opens nothing.
  return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

bool LocalLinkOpener::OpenUrl(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    *diagnostics_ << "zorvane: refused to open a web address that is not a plain http(s) address\n";
    return false;
  }
  const int failure = spawn_({kOpener, std::string(address)});
  if (failure == 0) return true;
  if (failure == ENOENT) {
    *diagnostics_ << "zorvane: " << kOpener << " is not installed; cannot open " << address << '\n';
  } else {
    *diagnostics_ << "zorvane: could not start " << kOpener << ": " << std::strerror(failure) << '\n';
  }
  return false;
}

}  // namespace zorvane
