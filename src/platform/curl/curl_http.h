// Downloads through libcurl, on the game's own thread: they get on whenever `poll` is called.
#pragma once

#include <chrono>
#include <list>

#include "platform/platform.h"

namespace toffle {

class CurlHttp : public Http {
 public:
  // A download that gets nowhere for `patience` has failed.
  explicit CurlHttp(std::chrono::seconds patience = std::chrono::seconds(20));
  ~CurlHttp() override;

  Subscription get(const std::string& address, size_t mostBytes, std::function<void(Fetched)> done) override;

  bool busy() const { return !transfers_.empty(); }
  // Does what can be done without waiting, and delivers what has ended.
  void poll();
  // Blocks until no download is under way.
  void finish();

 private:
  struct Transfer;

  std::chrono::seconds patience_;
  void* multi_ = nullptr;  // Made by the first download, which keeps libcurl out of the game's start.
  std::list<Transfer> transfers_;
};

}  // namespace toffle
