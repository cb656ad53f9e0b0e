/*
 * Passes storage and download calls on to the page object, and takes in the packs and download
 * results that the page hands back. Packs are kept by name, and waiting downloads by number until
 * they finish or are cancelled.
 */
#include "platform/web/web_platform.h"

namespace toffle {
namespace {

using emscripten::val;

Bytes bytesOf(const val& array) {
  Bytes bytes(array["length"].as<size_t>());
  // Wraps the new vector in a JavaScript view and lets the view's own set copy the array in. The
  // view is used at once, as growing memory would detach it.
  val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<void>("set", array);
  return bytes;
}

// C++ cannot catch what JavaScript throws, so the page's storage returns its errors.
val checked(val result) {
  if (result.instanceof (val::global("Error"))) throw std::runtime_error(result["message"].as<std::string>());
  return result;
}

}  // namespace

std::optional<std::string> WebPlatform::read(const std::string& name) {
  const val text = checked(page_["storage"].call<val>("read", name));
  // Once an Error is ruled out, anything but a string means that nothing is stored.
  return text.isString() ? std::optional(text.as<std::string>()) : std::nullopt;
}

void WebPlatform::write(const std::string& name, const std::string& text) {
  checked(page_["storage"].call<val>("write", name, text));
}

void WebPlatform::setAside(const std::string& name) { checked(page_["storage"].call<val>("setAside", name)); }

void WebPlatform::addPack(const std::string& name, const val& bytes) {
  try {
    // The right side runs first, so a damaged pack leaves the entry for that name as it was.
    packs_[name] = std::make_shared<Pack>(readPack(bytesOf(bytes)));
  } catch (const PackError& error) {
    throw PackError(name + ".pack is damaged: " + error.what());
  }
}

void WebPlatform::addPackHead(const std::string& name, const val& bytes) {
  try {
    packs_[name] = std::make_shared<Pack>(readPackHead(bytesOf(bytes)));
  } catch (const PackError& error) {
    throw PackError(name + ".pack is damaged: " + error.what());
  }
}

// The clips built from the head keep their pictures, which only now get their pixels.
void WebPlatform::addPackRest(const std::string& name, const val& bytes) {
  try {
    // Fills the same Pack object that pack() has already handed out. The head must have been added
    // before, or `at` throws.
    readPackRest(*packs_.at(name), bytesOf(bytes));
  } catch (const PackError& error) {
    throw PackError(name + ".rest is damaged: " + error.what());
  }
}

Subscription WebPlatform::get(const std::string& address, size_t mostBytes,
                              std::function<void(Fetched)> done) {
  const int number = ++lastDownload_;
  // Stored before the page is asked, so that even an immediate answer finds its callback.
  downloads_[number] = std::move(done);
  const val download = page_.call<val>("get", number, address, mostBytes);
  return {this, [this, number, download](void* /*self*/) {
            // Erasing first means that a finished download is not aborted, and that an abort which
            // reports back finds no callback.
            if (downloads_.erase(number) > 0) download.call<void>("abort");
          }};
}

void WebPlatform::finishDownload(int number, const val& bytes, const std::string& error) {
  // The callback leaves the map before it runs, so it may start another download. A number that
  // was cancelled is ignored.
  if (const auto download = downloads_.extract(number)) download.mapped()({bytesOf(bytes), error});
}

}  // namespace toffle
