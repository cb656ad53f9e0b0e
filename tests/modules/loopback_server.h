// A real HTTP server on a free port of this machine, which answers with whatever bytes it is given.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace toffle {

class LoopbackServer {
 public:
  // One for each request, the last one for all that follow. An empty one leaves the client waiting.
  explicit LoopbackServer(std::vector<std::string> answers);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The first line of each request so far.
  std::vector<std::string> requests();
  // Refuses every connection from now on.
  void stop();

 private:
  void serve();

  std::vector<std::string> answers_;
  int listener_;
  int port_ = 0;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace toffle
