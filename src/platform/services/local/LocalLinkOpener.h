#pragma once
// Opens web addresses with the desktop's xdg-open. Only plain http and https
// addresses are handed over, and only as one argv element of a program
// started without a shell, so an address can never become a command. When
// xdg-open is missing a line on diagnostics (stderr unless set) says so and
// nothing else happens.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/LinkOpener.h"
#include "platform/services/local/ChildProcesses.h"

namespace zorvane {

class LocalLinkOpener final : public LinkOpener {
 public:
  static constexpr std::size_t kMaxAddressLength = 2048;
  static constexpr char kOpener[] = "xdg-open";

  // Starts argv (argv[0] on PATH); 0 on success, else an errno value.
  using Spawn = std::function<int(const std::vector<std::string>& argv)>;

  // Spawns through its own ChildProcesses.
  LocalLinkOpener();
  explicit LocalLinkOpener(Spawn spawn);

  bool OpenUrl(std::string_view address) override;
  // The stream must outlive the opener.
  void SetDiagnostics(std::ostream& diagnostics) { diagnostics_ = &diagnostics; }

  // http:// or https:// (any case) with a host, printable ASCII only: no
  // spaces, control characters or bytes above 0x7E, at most 2048 bytes.
  static bool IsOpenableAddress(std::string_view address);

 private:
  ChildProcesses children_;
  Spawn spawn_;
  std::ostream* diagnostics_;
};

}  // namespace zorvane
