#pragma once
// Store work run in a forked child that is killed (SIGKILL) on cue, for the
// tests that then reopen the store and check what a crash at that point
// left: after the kill no destructor, close or checkpoint runs.
//
//   const auto child = testing::KilledChild::Run(
//       [&](testing::KilledChild::Reporter& report) {
//         ...write...;
//         report.Returned(0);
//         report.AwaitKill();
//       },
//       0);
//   ASSERT_TRUE(child.Killed()) << child.Ending();
#include <cstdint>
#include <functional>
#include <string>

namespace zorvane::testing {

class KilledChild {
 public:
  // Handed to the work in the child; its steps are the parent's cues.
  class Reporter {
   public:
    // Tells the parent that step has returned. The work goes on: the kill
    // finds it wherever it is once step reaches the kill step.
    void Returned(std::int32_t step);
    // Does nothing more until the kill: no later write, no destructor. When
    // the kill step was never reported no kill comes, and the child exits
    // with 0 instead.
    [[noreturn]] void AwaitKill() const;

   private:
    friend class KilledChild;
    Reporter(int out, std::int32_t killAfter) : out_(out), killAfter_(killAfter) {}

    int out_;
    std::int32_t killAfter_;
    bool reportedKill_ = false;
  };
  using Work = std::function<void(Reporter& report)>;

  // Runs work in a forked child and kills it as soon as the parent hears
  // step killAfter, reading on until the child is gone. Work that returns
  // ends the child with status 0, one that throws with 4, and a report that
  // cannot be sent with 3.
  static KilledChild Run(const Work& work, std::int32_t killAfter);

  // The parent's kill ended the child: not its own exit, nor another signal.
  bool Killed() const;
  // The last step the parent heard, or -1 when none was.
  std::int32_t LastStep() const { return lastStep_; }
  // How the child ended, for a failure message.
  std::string Ending() const;

 private:
  bool started_ = false;
  bool sentKill_ = false;
  int status_ = 0;
  std::int32_t lastStep_ = -1;
};

}  // namespace zorvane::testing
