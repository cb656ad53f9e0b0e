/*
 * Answers requests one at a time on a thread of its own. The constructor listens first and then
 * starts serve, which notes each request before it sends the answer; stop ends that loop and waits
 * for the thread. The list of requests is shared between threads, so the mutex guards it.
 */
#include "loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace toffle {

LoopbackServer::LoopbackServer(std::vector<std::string> answers)
    : answers_(std::move(answers)), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
  ::setenv("no_proxy", "127.0.0.1", 1);
  // The port is left at zero, which asks the system for a free one; getsockname reads back which
  // it was.
  sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* name = reinterpret_cast<sockaddr*>(&local);
  socklen_t size = sizeof local;
  if (::bind(listener_, name, size) != 0 || ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, name, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen");
  }
  port_ = ntohs(local.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  stop();
  ::close(listener_);
}

// On Linux the shutdown wakes a blocked accept with an error, which ends serve. A second call,
// such as the destructor's after a test's own, finds no thread to join.
void LoopbackServer::stop() {
  ::shutdown(listener_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
}

std::vector<std::string> LoopbackServer::requests() {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::serve() {
  std::vector<int> waiting;
  for (size_t count = 0;; ++count) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) break;
    std::string request;
    for (char letter = 0; !request.ends_with("\r\n\r\n") && ::recv(client, &letter, 1, 0) == 1;)
      request += letter;
    {
      const std::lock_guard lock(mutex_);
      requests_.push_back(request.substr(0, request.find('\r')));
    }
    // Needs at least one answer. With three, the requests get number 0, 1, 2, 2 and so on.
    const std::string& answer = answers_[std::min(count, answers_.size() - 1)];
    ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    if (answer.empty()) {
      waiting.push_back(client);
    } else {
      ::close(client);
    }
  }
  for (const int client : waiting) ::close(client);
}

}  // namespace toffle
