/*
 * Forwards each gain the mixer reports to the output's ApplyGroupGain.
 */
#include "platform/audio/AudioOutput.h"

namespace zorvane {

AudioOutput::AudioOutput() {
  mixer_.SetGainSink([this](AudioGroup group, float gain) { ApplyGroupGain(group, gain); });
}

}  // namespace zorvane
