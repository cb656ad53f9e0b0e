// The web: the game's services, handed on to the page's JavaScript in page/, which also feeds the stage.
#pragma once

#include <emscripten/val.h>

#include <map>

#include "platform/house_adverts.h"

namespace toffle {

class WebPlatform : public Application,
                    private Screen,
                    private Audio,
                    private Storage,
                    private Assets,
                    private Http,
                    private Links {
 public:
  // `page` is the object that page/main.js puts together.
  explicit WebPlatform(emscripten::val page) : page_(std::move(page)) {}

  Platform services() { return {stage, *this, *this, *this, *this, *this, *this, adverts_, *this}; }

  // Bytes come as a Uint8Array. A pack may also come in two parts: its head, and then the rest of it.
  void addPack(const std::string& name, const emscripten::val& bytes);
  void addPackHead(const std::string& name, const emscripten::val& bytes);
  void addPackRest(const std::string& name, const emscripten::val& bytes);
  void finishDownload(int number, const emscripten::val& bytes, const std::string& error);
  // What has arrived of a pack, whole or just its head.
  std::shared_ptr<const Pack> pack(const std::string& name) override { return packs_.at(name); }

  Stage stage;

 private:
  void keepAwake() override { page_["screen"].call<void>("keepAwake"); }
  void fill() override { page_["screen"].call<void>("fill"); }
  void loopMusic() override { page_["music"].call<void>("loop"); }
  void stopAll() override { page_["music"].call<void>("stop"); }
  void open(const std::string& address) override { page_.call<void>("open", address); }
  void quit() override { page_.call<void>("quit"); }
  void report(const std::string& line) override { page_.call<void>("report", line); }

  std::optional<std::string> read(const std::string& name) override;
  void write(const std::string& name, const std::string& text) override;
  void setAside(const std::string& name) override;

  double loadedShare() const override { return page_.call<double>("loadedShare"); }

  Subscription get(const std::string& address, size_t mostBytes, std::function<void(Fetched)> done) override;

  emscripten::val page_;
  std::map<std::string, std::shared_ptr<Pack>> packs_;
  std::map<int, std::function<void(Fetched)>> downloads_;
  int lastDownload_ = 0;
  HouseAdverts adverts_{stage, *this};
};

}  // namespace toffle
