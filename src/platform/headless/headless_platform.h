// A platform with no window and no sound, which writes down what the game asks of it. Packs, the save store
// and downloads are the desktop's own.
#pragma once

#include <iostream>
#include <map>
#include <vector>

#include "platform/curl/curl_http.h"
#include "platform/house_adverts.h"
#include "platform/system/file_assets.h"
#include "platform/system/file_storage.h"

namespace toffle {

class HeadlessPlatform : public Application, private Screen, private Audio, private Links {
 public:
  explicit HeadlessPlatform(const std::filesystem::path& dataFolder) : storage_(dataFolder) {}

  Platform services() { return {stage, *this, *this, storage_, assets_, http, *this, adverts_, *this}; }
  int requests(Advert kind) { return static_cast<int>(adverts_.requests[kind].size()); }
  // When each advert of the kind was asked for.
  const std::vector<Millis>& requestTimes(Advert kind) { return adverts_.requests[kind]; }

  Stage stage;
  CurlHttp http;
  int musicLoops = 0;
  std::vector<std::string> openedLinks;
  std::vector<std::string> reports;
  bool hasQuit = false;

 private:
  // Every request starts by asking whether an advert is loaded.
  struct CountedAdverts : HouseAdverts {
    CountedAdverts(Stage& stage, Assets& assets) : HouseAdverts(stage, assets), clock(stage) {}
    bool isLoaded(Advert kind) override {
      requests[kind].push_back(clock.now());
      return HouseAdverts::isLoaded(kind);
    }
    const Stage& clock;
    std::map<Advert, std::vector<Millis>> requests;
  };

  void keepAwake() override {}
  void fill() override {}
  void loopMusic() override { ++musicLoops; }
  void stopAll() override { musicLoops = 0; }
  void open(const std::string& address) override { openedLinks.push_back(address); }
  void quit() override { hasQuit = true; }
  void report(const std::string& line) override { std::cerr << reports.emplace_back(line) << '\n'; }

  FileStorage storage_;
  FileAssets assets_;
  CountedAdverts adverts_{stage, assets_};
};

}  // namespace toffle
