// Runs a script that nobody vouches for. It reaches only the functions that it is offered, within a cap on
// its memory and an allowance of work, and its first fault stops it for good.
#pragma once

#include <csetjmp>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct duk_hthread;

namespace toffle::script {

// A script has asked for something that it may not have.
class Refusal : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A function of the script's, which stays callable for as long as this is kept.
using Callback = std::shared_ptr<const int>;
using Value = std::variant<std::monostate, bool, double, std::string, Callback>;

// What a script has passed. Asking for what is not there is a Refusal.
struct Arguments {
  std::vector<Value> values;

  template <class T>
  bool is(size_t index) const {
    return index < values.size() && std::holds_alternative<T>(values[index]);
  }
  template <class T>
  const T& get(size_t index) const {
    if (!is<T>(index)) throw Refusal("an argument is missing or of the wrong kind");
    return std::get<T>(values[index]);
  }
  double number(size_t index, double lowest, double highest) const;
  int integer(size_t index, int lowest, int highest) const;
};

class Engine {
 public:
  // May throw, which stops the script. Must not run the script.
  using Native = std::function<Value(const Arguments&)>;

  // Work is counted in steps of the interpreter, never in time, so a slow machine stops no script.
  static constexpr double kFullAllowance = 32e6;
  static constexpr double kUsualCost = 4e3;

  // `stopped` hears why the script was stopped, once, in one line.
  explicit Engine(std::function<void(const std::string&)> stopped);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Becomes the function `object.name`, from the next `run` on. Only its last argument can be a function.
  void offer(std::string object, std::string name, Native native, double cost = kUsualCost);
  void run(const std::string& source);
  void call(const Callback& callback);
  // Tops the allowance up.
  void grant(double work);
  // For a native whose work depends on what it is asked to do.
  void charge(double work) { allowance_ -= work; }

  // What Duktape calls.
  struct Hooks;

 private:
  struct Offer {
    std::string object;
    std::string name;
    Native native;
    double cost;
  };

  using Body = int (*)(duk_hthread*, void*);

  void enter(Body body, const void* argument);
  const char* runMetered(Body body, const void* argument);
  int freeSlot() const noexcept;
  bool invoke(const Offer& offer, int slot) noexcept;

  std::function<void(const std::string&)> stopped_;
  std::vector<Offer> offers_;
  std::vector<std::weak_ptr<const int>> slots_;  // Each stands for the same index of Duktape's stash.
  Value result_;
  std::string fault_;
  double allowance_ = kFullAllowance;
  std::jmp_buf wayOut_{};
  std::unordered_map<void*, size_t> blocks_;  // All of Duktape's memory, with the sizes.
  size_t bytesHeld_ = 0;
  duk_hthread* context_ = nullptr;
};

}  // namespace toffle::script
