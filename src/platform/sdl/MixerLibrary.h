#pragma once
// SDL_mixer, loaded when the audio device is first opened rather than with
// the program: it brings some twenty libraries of its own (the decoders and
// the synthesizer it can use), and loading them at start-up would hold the
// first picture up by several milliseconds. The functions the audio output
// uses are looked up once, here.
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace zorvane {

class MixerLibrary {
 public:
  static constexpr char kFile[] = "libSDL2_mixer-2.0.so.0";

  // Null, with the reason, when the library or one of its functions is
  // missing.
  static std::unique_ptr<MixerLibrary> Load(std::string& error, const char* file = kFile);
  ~MixerLibrary();
  MixerLibrary(const MixerLibrary&) = delete;
  MixerLibrary& operator=(const MixerLibrary&) = delete;

  int (*OpenAudioDevice)(int, Uint16, int, int, const char*, int) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  int (*ReserveChannels)(int) = nullptr;
  Mix_Chunk* (*QuickLoadRaw)(Uint8*, Uint32) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*HaltChannel)(int) = nullptr;
  int (*Playing)(int) = nullptr;
  int (*Volume)(int, int) = nullptr;

 private:
  MixerLibrary() = default;
  template <class F>
  bool Find(F& function, const char* name, std::string& error);

  void* handle_ = nullptr;  // stays loaded for the process
};

}  // namespace zorvane
