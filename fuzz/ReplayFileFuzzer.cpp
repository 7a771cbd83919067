// The replay file of --replay, as a person or another program may have
// written it. A parse either fails naming a line of the text with a message,
// or gives a replay inside the file's rules: frames counted from 1 and
// bounded, events in the order of their frames and none past the last, a
// start scene of 0 or more, finite positions, a screen of at least one
// pixel and frame lengths above 0 and at most 1 s; in format 1, every
// press a click. A trailing comment line changes nothing.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ReplayFile.h"

namespace {

using zorvane::ReplayError;
using zorvane::ReplayEvent;
using zorvane::ReplayFile;

// A broken promise: says which one, then aborts for libFuzzer to keep the input.
void Require(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

bool InRange(std::uint64_t frame) { return frame >= 1 && frame <= ReplayFile::kMaxFrames; }

void CheckEvent(const ReplayEvent& event) {
  Require(InRange(event.frame), "an event's frame is from 1 to the bound");
  Require(std::isfinite(event.value.x) && std::isfinite(event.value.y), "an event's numbers are finite");
  switch (event.kind) {
    case ReplayEvent::Kind::kScreen:
      Require(event.value.x >= 1.0f && event.value.y >= 1.0f, "a screen is at least one pixel");
      break;
    case ReplayEvent::Kind::kFrameSeconds:
      Require(event.value.x > 0.0f && event.value.x <= 1.0f, "a frame lasts above 0 and at most 1 s");
      break;
    default:
      break;
  }
}

void CheckReplay(const ReplayFile& replay) {
  Require(replay.scene >= 0, "the start scene is 0 or more");
  if (replay.frames) Require(InRange(*replay.frames), "the frame count is from 1 to the bound");
  for (const ReplayEvent& event : replay.events) {
    CheckEvent(event);
    Require(event.frame <= replay.LastFrame(), "no event is past the last frame");
  }
  Require(std::is_sorted(replay.events.begin(), replay.events.end(),
                         [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; }),
          "events go in the order of their frames");
  if (replay.format != ReplayFile::kOldFormat) return;
  for (std::size_t i = 0; i < replay.events.size(); ++i) {
    const ReplayEvent& event = replay.events[i];
    if (event.kind != ReplayEvent::Kind::kPress) continue;
    const bool clicked =
        i + 1 < replay.events.size() &&
        replay.events[i + 1] == ReplayEvent{event.frame, ReplayEvent::Kind::kRelease, event.value};
    Require(clicked, "a format 1 press is released where it was, in its frame");
  }
}

bool Same(const ReplayFile& a, const ReplayFile& b) {
  return a.format == b.format && a.version == b.version && a.seed == b.seed && a.scene == b.scene &&
         a.settings == b.settings && a.frames == b.frames && a.events == b.events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = ReplayFile::Parse(text);
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  const auto commented = ReplayFile::Parse(std::string(text) + "\n# end");
  if (const auto* replay = std::get_if<ReplayFile>(&parsed)) {
    CheckReplay(*replay);
    const auto* again = std::get_if<ReplayFile>(&commented);
    Require(again != nullptr && Same(*replay, *again), "a trailing comment changes nothing");
  } else {
    const ReplayError& error = std::get<ReplayError>(parsed);
    Require(error.line >= 1 && static_cast<std::size_t>(error.line) <= lines, "an error names a line");
    Require(!error.message.empty(), "an error says what is wrong");
    Require(std::holds_alternative<ReplayError>(commented), "a trailing comment mends nothing");
  }
  return 0;
}
