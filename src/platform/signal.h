// Something that happens outside the game, which any number of listeners can hear.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace toffle {

// A listener hears for as long as its subscription is kept.
using Subscription = std::shared_ptr<void>;

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Subscription subscribe(Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto kept = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(kept);
    return kept;
  }

  void emit(Args... args) const {
    // A copy, because a listener may subscribe.
    for (const auto& entry : std::vector(listeners_)) {
      if (const auto listener = entry.lock()) (*listener)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace toffle
