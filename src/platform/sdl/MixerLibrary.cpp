/*
 * Opens the SDL_mixer shared library at run time and fills a table of function pointers from it.
 * Load either returns an object whose pointers are all set or null with a reason, so callers need
 * no check for each function.
 */
#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

namespace zorvane {

std::unique_ptr<MixerLibrary> MixerLibrary::Load(std::string& error, const char* file) {
  // The constructor is private, which std::make_unique cannot reach.
  std::unique_ptr<MixerLibrary> self(new MixerLibrary());
  self->handle_ = SDL_LoadObject(file);
  if (self->handle_ == nullptr) {
    error = std::string("SDL_mixer cannot be loaded: ") + SDL_GetError();
    return nullptr;
  }
  MixerLibrary& m = *self;
  // The chain stops at the first missing name, so error tells which one it was.
  if (!m.Find(m.OpenAudioDevice, "Mix_OpenAudioDevice", error) ||
      !m.Find(m.CloseAudio, "Mix_CloseAudio", error) ||
      !m.Find(m.AllocateChannels, "Mix_AllocateChannels", error) ||
      !m.Find(m.ReserveChannels, "Mix_ReserveChannels", error) ||
      !m.Find(m.QuickLoadRaw, "Mix_QuickLoad_RAW", error) || !m.Find(m.FreeChunk, "Mix_FreeChunk", error) ||
      !m.Find(m.PlayChannelTimed, "Mix_PlayChannelTimed", error) ||
      !m.Find(m.HaltChannel, "Mix_HaltChannel", error) || !m.Find(m.Playing, "Mix_Playing", error) ||
      !m.Find(m.Volume, "Mix_Volume", error)) {
    return nullptr;
  }
  return self;
}

template <class F>
bool MixerLibrary::Find(F& function, const char* name, std::string& error) {
  // F is deduced from the member passed in, so the cast follows the type declared there; handle_
  // must already be set.
  function = reinterpret_cast<F>(SDL_LoadFunction(handle_, name));
  if (function != nullptr) return true;
  error = std::string("SDL_mixer has no ") + name;
  return false;
}

// Never unloaded: some of the libraries SDL_mixer brings (GLib among them)
// keep state that does not survive being unloaded. A later Load finds it
// loaded.
MixerLibrary::~MixerLibrary() = default;

}  // namespace zorvane
