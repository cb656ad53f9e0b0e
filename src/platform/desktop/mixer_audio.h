// The music, through SDL_mixer. With no audio device it stays silent.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>

#include "platform/platform.h"

namespace toffle {

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(std::filesystem::path music) : path_(std::move(music)) {}
  ~MixerAudio() override;

  void loopMusic() override;
  void stopAll() override;

 private:
  std::filesystem::path path_;
  bool tried_ = false;  // Opening a device can be slow, so it waits for the first note.
  Mix_Music* music_ = nullptr;
};

}  // namespace toffle
