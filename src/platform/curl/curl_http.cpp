/*
 * Runs downloads over one libcurl multi handle. `get` queues a transfer, `poll` moves the
 * transfers along and calls the listeners of those that ended, and `finish` repeats `poll` until
 * none is left. A transfer holds its listener weakly while the returned subscription owns it, so
 * dropping the subscription cancels the download at the next `poll`.
 */
#include "platform/curl/curl_http.h"

#include <curl/curl.h>

namespace toffle {

struct CurlHttp::Transfer {
  using Done = std::function<void(Fetched)>;

  Transfer(CURLM* owner, size_t limit, std::weak_ptr<Done> listener)
      : multi(owner), mostBytes(limit), done(std::move(listener)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The easy handle has to leave the multi handle before it is cleaned up.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  static size_t receive(char* data, size_t /*one*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // `bytes` never outgrows the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, a chunk of 11 is refused; taking 0 bytes of it makes libcurl abort the transfer.
    transfer.tooLarge = count > transfer.mostBytes - transfer.bytes.size();
    if (transfer.tooLarge) return 0;
    transfer.bytes.insert(transfer.bytes.end(), data, data + count);
    return count;
  }

  Fetched outcome(CURLcode code) {
    // A refused chunk ends as a plain write error, so the flag swaps in the message about size.
    if (code != CURLE_OK) return {.error = curl_easy_strerror(tooLarge ? CURLE_FILESIZE_EXCEEDED : code)};
    return {std::move(bytes)};
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  size_t mostBytes;
  std::weak_ptr<Done> done;
  Bytes bytes;
  bool tooLarge = false;
};

CurlHttp::CurlHttp(std::chrono::seconds patience) : patience_(patience) {}

CurlHttp::~CurlHttp() {
  // Transfers detach themselves from the multi handle as they are destroyed, so they must go
  // first.
  transfers_.clear();
  if (!multi_) return;
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

Subscription CurlHttp::get(const std::string& address, size_t mostBytes, std::function<void(Fetched)> done) {
  if (!multi_) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  auto listener = std::make_shared<Transfer::Done>(std::move(done));
  // libcurl keeps this transfer's address for `receive`; a list never moves its elements.
  Transfer& transfer = transfers_.emplace_back(multi_, mostBytes, listener);
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.easy, option, value); };
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https,file");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 5L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // Or dropping a download would wait for its name to be resolved.
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostBytes));
  set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(patience_.count()));
  set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(patience_.count()));
  set(CURLOPT_LOW_SPEED_LIMIT, 100L);
  set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
  set(CURLOPT_WRITEDATA, &transfer);
  curl_multi_add_handle(multi_, transfer.easy);
  return listener;
}

void CurlHttp::poll() {
  transfers_.remove_if([](const Transfer& transfer) { return transfer.done.expired(); });
  if (!busy()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    auto transfer = transfers_.begin();
    while (transfer->easy != message->easy_handle) ++transfer;
    // Read before the erase, because removing the handle invalidates the message.
    Fetched fetched = transfer->outcome(message->data.result);
    // The lock keeps the listener alive through its call, even if it drops its own subscription.
    const auto done = transfer->done.lock();
    transfers_.erase(transfer);
    if (done) (*done)(std::move(fetched));
  }
}

void CurlHttp::finish() {
  // Each wait ends at network activity or after 100 ms.
  for (poll(); busy(); poll()) curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
}

}  // namespace toffle
