#include "platform/desktop/mixer_audio.h"

#include <iostream>
#include <utility>

namespace toffle {

MixerAudio::~MixerAudio() {
  if (music_) Mix_FreeMusic(music_);
  if (tried_) Mix_CloseAudio();
}

void MixerAudio::loopMusic() {
  if (!std::exchange(tried_, true)) {
    // The music's own format and a long buffer keep a still page close to idle.
    if (Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 1, 2048, nullptr, 0) == 0)
      music_ = Mix_LoadMUS(path_.c_str());
    if (!music_) std::cerr << "tofflebrook: playing without sound: " << Mix_GetError() << '\n';
  }
  if (music_) Mix_PlayMusic(music_, -1);
}

void MixerAudio::stopAll() {
  if (music_) Mix_HaltMusic();
}

}  // namespace toffle
