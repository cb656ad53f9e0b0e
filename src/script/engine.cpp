// Duktape raises its errors by longjmp and knows nothing of exceptions. So whatever may raise one stands in
// `Hooks`, with no object that has a destructor, and whatever may throw stands behind `invoke`.
//
// Counting a script's instructions would not bound its work, for one of them can search a long text or sort
// an array. So Duktape is compiled to report every branch that it takes. When the allowance runs out we jump
// straight out of it, past any `catch` of the script's, and never enter that heap again.
#include "script/engine.h"

#include <duktape.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace toffle::script {
namespace {

constexpr size_t kMostBytes = size_t{8} << 20;
// Counts the callbacks held at one time, not those ever made, as slots are used again.
constexpr size_t kMostCallbacks = 512;
constexpr int kMostArguments = 12;
constexpr size_t kLongestText = 200;
constexpr double kBlockCost = 64;
// With the cost of a block, 1,024 bytes take 64 + 128 = 192 steps.
constexpr double kByteCost = 0.125;

// The engine whose script is running. Null while one of its natives is.
thread_local Engine* metered = nullptr;

// Cuts first, then blanks all but printable ASCII, so a character of several bytes that is cut in
// half leaves only spaces.
std::string oneLine(std::string text) {
  text.resize(std::min(text.size(), kLongestText));
  std::replace_if(
      text.begin(), text.end(), [](char letter) { return letter < ' ' || letter > '~'; }, ' ');
  return text;
}

// Converts nothing, so no code of the script's runs here. Undefined, null, objects and functions
// all come out empty; `invoke` fills in a function that stands last.
Value plainValue(duk_context* context, int index) {
  if (duk_is_boolean(context, index)) return duk_get_boolean(context, index) != 0;
  if (duk_is_number(context, index)) return duk_get_number(context, index);
  size_t length = 0;
  const char* text = duk_get_lstring(context, index, &length);
  if (!text) return {};
  if (length > kLongestText) throw Refusal("a text is too long");
  return std::string(text, length);
}

}  // namespace

double Arguments::number(size_t index, double lowest, double highest) const {
  const double value = get<double>(index);
  // Written as what passes, not what fails, so that NaN, for which both comparisons are false, is
  // refused.
  if (value >= lowest && value <= highest) return value;
  throw Refusal("a number is out of range");
}

int Arguments::integer(size_t index, int lowest, int highest) const {
  return static_cast<int>(number(index, lowest, highest));
}

struct Engine::Hooks {
  // Work done while `metered` is null, as when the heap is created, is free. An allowance of
  // exactly zero still goes on.
  static void spend(double work) {
    if (!metered) return;
    metered->allowance_ -= work;
    if (metered->allowance_ < 0) std::longjmp(metered->wayOut_, 1);
  }

  static Engine& engineOf(duk_context* context) {
    duk_memory_functions memory;
    duk_get_memory_functions(context, &memory);
    return *static_cast<Engine*>(memory.udata);
  }

  static void* allocate(void* self, size_t size) { return reallocate(self, nullptr, size); }

  // Always moves to a fresh block. On failure the old block stays valid and counted, as Duktape
  // expects of a realloc.
  static void* reallocate(void* self, void* block, size_t size) {
    auto& engine = *static_cast<Engine*>(self);
    const size_t oldSize = block ? engine.blocks_.at(block) : 0;
    // Subtracting from the cap keeps a huge size from wrapping round. The old block is left out:
    // with 1,000 bytes to spare, one of 500 may grow to 1,500.
    if (size > kMostBytes - (engine.bytesHeld_ - oldSize)) return nullptr;
    // May jump away, so it comes before the malloc and any change to the books.
    spend(kBlockCost + static_cast<double>(size) * kByteCost);
    void* fresh = size > 0 ? std::malloc(size) : nullptr;
    if (fresh) {
      if (block) std::memcpy(fresh, block, std::min(size, oldSize));
      engine.blocks_[fresh] = size;
      engine.bytesHeld_ += size;
    }
    if (fresh || size == 0) release(self, block);
    return fresh;
  }

  static void release(void* self, void* block) {
    if (!block) return;
    auto& engine = *static_cast<Engine*>(self);
    engine.bytesHeld_ -= engine.blocks_.extract(block).mapped();
    std::free(block);
  }

  // Stands behind every offered function; the magic number tells which one was called.
  static int callNative(duk_context* context) {
    Engine& engine = engineOf(context);
    // Minus one means either no function or no free slot, and `invoke` tells the two apart.
    const int slot = duk_is_function(context, -1) ? engine.freeSlot() : -1;
    if (slot >= 0) {
      // The stash keeps the function from the garbage collector. Storing may raise a Duktape
      // error, so it cannot wait for `invoke`. The pop leaves the stack holding just the arguments
      // again, which `invoke` counts.
      duk_push_heap_stash(context);
      duk_dup(context, -2);
      duk_put_prop_index(context, -2, slot);
      duk_pop(context);
    }
    const Offer& offer = engine.offers_[duk_get_current_magic(context)];
    spend(offer.cost);
    // From here nothing is charged, so no jump can cross the native's C++ frames and skip their
    // destructors.
    metered = nullptr;
    if (!engine.invoke(offer, slot)) std::longjmp(engine.wayOut_, 1);
    // Set again before the result is pushed, since a text takes memory that must be paid for.
    metered = &engine;

    // The result lives in the engine because a local one would lose its destructor if a push
    // jumped out.
    if (const auto* flag = std::get_if<bool>(&engine.result_)) {
      duk_push_boolean(context, *flag ? 1 : 0);
    } else if (const auto* number = std::get_if<double>(&engine.result_)) {
      duk_push_number(context, *number);
    } else if (const auto* text = std::get_if<std::string>(&engine.result_)) {
      duk_push_lstring(context, text->data(), text->size());
    } else {
      duk_push_undefined(context);
    }
    return 1;
  }

  static void setUpGlobals(duk_context* context) {
    duk_push_global_object(context);
    // The wall clock, and the engine's own finalizers and threads.
    for (const char* name : {"Date", "performance", "Duktape", "CBOR"})
      duk_del_prop_string(context, -1, name);
    int index = 0;
    for (const Offer& offer : engineOf(context).offers_) {
      if (!duk_has_prop_string(context, -1, offer.object.c_str())) {
        duk_push_object(context);
        duk_put_prop_string(context, -2, offer.object.c_str());
      }
      duk_get_prop_string(context, -1, offer.object.c_str());
      duk_push_c_function(context, callNative, DUK_VARARGS);
      // The magic number is the offer's place in `offers_`, so that list may grow but must keep
      // its order.
      duk_set_magic(context, -1, index++);
      duk_put_prop_string(context, -2, offer.name.c_str());
      duk_pop(context);
    }
  }

  static int runSource(duk_context* context, void* source) {
    const auto& text = *static_cast<const std::string*>(source);
    setUpGlobals(context);
    // Compiled inside the protected call, so a syntax error is reported like anything the script
    // throws.
    duk_compile_lstring(context, 0, text.data(), text.size());
    duk_call(context, 0);
    return 0;
  }

  static int callSlot(duk_context* context, void* slot) {
    duk_push_heap_stash(context);
    duk_get_prop_index(context, -1, *static_cast<const int*>(slot));
    duk_call(context, 0);
    return 0;
  }
};

// `context_` is declared last because creating the heap already calls `allocate`, which needs the
// block table and the byte count.
Engine::Engine(std::function<void(const std::string&)> stopped)
    : stopped_(std::move(stopped)),
      slots_(kMostCallbacks),
      context_(duk_create_heap(Hooks::allocate, Hooks::reallocate, Hooks::release, this, nullptr)) {
  if (!context_) throw std::bad_alloc();
}

Engine::~Engine() {
  // Frees the blocks directly instead of destroying the heap, which a jump may have left half
  // changed.
  for (const auto& [block, size] : blocks_) std::free(block);
}

void Engine::offer(std::string object, std::string name, Native native, double cost) {
  offers_.push_back({std::move(object), std::move(name), std::move(native), cost});
}

void Engine::run(const std::string& source) { enter(Hooks::runSource, &source); }

void Engine::call(const Callback& callback) { enter(Hooks::callSlot, callback.get()); }

void Engine::grant(double work) { allowance_ = std::min(allowance_ + work, kFullAllowance); }

// Cannot be nested: an inner call would overwrite `wayOut_` and leave `metered` null for the outer
// one.
void Engine::enter(Body body, const void* argument) {
  if (!fault_.empty()) return;
  const char* thrown = runMetered(body, argument);
  metered = nullptr;
  if (thrown) {
    // Copied at once, as the text belongs to Duktape's heap. A native's own fault is already in
    // `fault_` and is kept.
    fault_ = std::string("it threw ") + thrown;
  } else if (fault_.empty() && allowance_ < 0) {
    fault_ = "it asked for too much work or memory";
  }
  if (!fault_.empty()) stopped_(oneLine(fault_));
}

// Gives what the script has thrown, if anything.
const char* Engine::runMetered(Body body, const void* argument) {
  // A jump comes back here with 1, so this frame must still be live while the script runs. The
  // reason is then in `fault_` or in a negative allowance.
  if (setjmp(wayOut_) != 0) return nullptr;
  metered = this;
  // The thrown value's own toString may throw in turn, hence the safe conversion.
  if (duk_safe_call(context_, body, const_cast<void*>(argument), 0, 1) != DUK_EXEC_SUCCESS)
    return duk_safe_to_string(context_, -1);
  duk_pop(context_);
  return nullptr;
}

// A slot is free once the last copy of its callback has gone. Its function stays in the stash
// until another takes the place.
int Engine::freeSlot() const noexcept {
  const auto found = std::find_if(slots_.begin(), slots_.end(), [](auto& slot) { return slot.expired(); });
  return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

// Turns exceptions into a fault and false, as none may cross Duktape's C frames. A native must
// throw only kinds of std::exception; others end the program.
bool Engine::invoke(const Offer& offer, int slot) noexcept {
  try {
    Arguments arguments;
    const int count = duk_get_top(context_);
    if (count > kMostArguments) throw Refusal("there are too many arguments");
    for (int index = 0; index < count; ++index) arguments.values.push_back(plainValue(context_, index));
    if (duk_is_function(context_, -1)) {
      if (slot < 0) throw Refusal("too many delays, tweens and handlers are waiting");
      // Only a weak reference is kept, so if the native stores no copy, the slot is free again on
      // return.
      slots_[slot] = arguments.values.back().emplace<Callback>(std::make_shared<int>(slot));
    }
    result_ = offer.native(arguments);
    return true;
  } catch (const std::exception& error) {
    fault_ = offer.name + ": " + error.what();
    return false;
  }
}

}  // namespace toffle::script

// The compiler chooses this name.
extern "C" void __sanitizer_cov_trace_pc() {  // NOLINT(bugprone-reserved-identifier)
  toffle::script::Engine::Hooks::spend(1);
}

extern "C" size_t toffle_script_bytes(size_t count) {
  // Charged before the C library starts: 80 bytes cost 10 steps.
  toffle::script::Engine::Hooks::spend(static_cast<double>(count) * toffle::script::kByteCost);
  return count;
}
