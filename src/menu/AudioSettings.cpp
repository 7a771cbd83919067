/*
 * Turns the stored off flags into on/off answers and mixer levels: a stored 0 gives 0 dB, any
 * other value gives -80 dB.
 */
#include "menu/AudioSettings.h"

#include "game/SaveKeys.h"
#include "platform/audio/AudioMixer.h"
#include "platform/store/PreferenceStore.h"

namespace zorvane {

bool AudioSettings::IsOn(const PreferenceStore& store, std::string_view key) {
  return store.GetInt(key) == 0;
}

void AudioSettings::ApplyStored(const PreferenceStore& store, AudioMixer& mixer) {
  mixer.SetFloat(kMusicParameter, Decibels(IsOn(store, SaveKeys::kMusic)));
  mixer.SetFloat(kSoundParameter, Decibels(IsOn(store, SaveKeys::kSound)));
}

}  // namespace zorvane
