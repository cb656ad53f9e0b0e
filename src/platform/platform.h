// All that the game needs of the machine it runs on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/signal.h"
#include "stage/stage.h"

namespace toffle {

// The base of every interface here: a service is held by reference and never copied.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;
};

class Screen : public Service {
 public:
  virtual void keepAwake() = 0;
  // Goes full screen where that is allowed. The stage is always stretched to fit exactly.
  virtual void fill() = 0;
};

class Audio : public Service {
 public:
  // Starts one more endless loop of the music, from its beginning.
  virtual void loopMusic() = 0;
  virtual void stopAll() = 0;
};

// Named texts that outlive the game. Failures are std::runtime_error.
class Storage : public Service {
 public:
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Either all of the text is stored, or the old one stays.
  virtual void write(const std::string& name, const std::string& text) = 0;
  // Moves the text to a name that nothing else has.
  virtual void setAside(const std::string& name) = 0;
};

class Assets : public Service {
 public:
  // How much of the game has arrived, from 0 to 1. The shell's pack is always there.
  virtual double loadedShare() const = 0;
  virtual std::shared_ptr<const Pack> pack(const std::string& name) = 0;
};

struct Fetched {
  Bytes bytes;
  std::string error;  // Empty on success.
};

class Http : public Service {
 public:
  // Never blocks, and calls `done` later, once, unless the subscription has been dropped by then.
  [[nodiscard]] virtual Subscription get(const std::string& address, size_t mostBytes,
                                         std::function<void(Fetched)> done) = 0;
};

class Links : public Service {
 public:
  virtual void open(const std::string& address) = 0;
};

enum class Advert { Interstitial, Video };

class Adverts : public Service {
 public:
  virtual void showBanner(const std::string& unit) = 0;
  virtual bool isLoaded(Advert kind) = 0;
  virtual void show(Advert kind) = 0;
  virtual void load(Advert kind, const std::string& unit) = 0;
};

// Along the device's axes, in g.
struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
};

class Application : public Service {
 public:
  virtual void quit() = 0;
  // One line for whoever looks after the game. Players never see it.
  virtual void report(const std::string& line) = 0;

  Signal<> activated;
  Signal<> deactivated;
  Signal<> backKey;
  Signal<Acceleration> accelerometer;
};

struct Platform {
  Stage& stage;
  Screen& screen;
  Audio& audio;
  Storage& storage;
  Assets& assets;
  Http& http;
  Links& links;
  Adverts& adverts;
  Application& application;
};

}  // namespace toffle
