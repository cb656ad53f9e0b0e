// The desktop: SDL's window and events around the stage.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/curl/curl_http.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/window.h"
#include "platform/house_adverts.h"
#include "platform/system/file_assets.h"
#include "platform/system/file_storage.h"

namespace toffle {

class DesktopPlatform : private Application, private Links {
 public:
  // An empty `dataFolder` means the user's own.
  DesktopPlatform(bool windowed, const std::filesystem::path& dataFolder);

  Platform services() { return {stage_, window_, audio_, storage_, assets_, http_, *this, adverts_, *this}; }
  // Feeds the stage until the game quits. While nothing moves, it sleeps. `afterFirstFrame` runs once the
  // first picture is on the screen, for work that need not keep the player waiting for it.
  void run(const std::function<void()>& afterFirstFrame = {});

 private:
  void quit() override { running_ = false; }
  void report(const std::string& line) override;
  void open(const std::string& address) override;

  int sleepTime(Millis now) const;
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);

  Window window_;
  MixerAudio audio_;
  FileStorage storage_;
  FileAssets assets_;
  CurlHttp http_;
  Stage stage_;
  HouseAdverts adverts_{stage_, assets_};
  bool running_ = true;
};

}  // namespace toffle
