/*
 * Forks worker processes, deals the indices out among them in turn and collects their results
 * through CBOR files in a temporary folder. The parent waits for all workers before it reads any
 * file, then puts the results back in index order.
 */
#include "bake/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/system/file_storage.h"
#include "platform/system/files.h"

namespace toffle::bake {
namespace {

using Json = nlohmann::json;

// An exception ends the worker here, instead of unwinding into the code of the process that it was forked
// from.
[[noreturn]] void deliver(const std::function<Json()>& share, const std::filesystem::path& file) try {
  replaceFile(file, Json::to_cbor(share()));
  // _exit skips exit handlers and the flushing of buffers inherited from the parent, whose
  // contents would otherwise be written twice.
  _exit(0);
} catch (...) {
  _exit(1);
}

bool succeeded(pid_t worker) {
  int status = 0;
  // A failed fork gives -1, which waitpid would take to mean any child. A status of 0 also rules
  // out death by a signal.
  return worker > 0 && waitpid(worker, &status, 0) == worker && status == 0;
}

}  // namespace

std::vector<Json> inWorkers(size_t count, const std::function<Json(size_t)>& work) {
  const TemporaryFolder folder;
  const auto fileOf = [&](size_t worker) { return folder.path() / std::to_string(worker); };
  // hardware_concurrency may return 0. A count of 0 starts no worker.
  std::vector<pid_t> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (size_t worker = 0; worker < workers.size(); ++worker) {
    const auto share = [&] {
      Json results = Json::array();
      // With 3 workers and 8 indices, worker 1 takes 1, 4 and 7.
      for (size_t i = worker; i < count; i += workers.size()) results.push_back(work(i));
      return results;
    };
    workers[worker] = fork();
    if (workers[worker] == 0) deliver(share, fileOf(worker));
  }
  // Counting, unlike all_of, goes on after a failure, so every worker is waited for before the
  // folder goes away.
  if (std::count_if(workers.begin(), workers.end(), succeeded) != std::ssize(workers)) {
    throw std::runtime_error("a worker of the baker has died");
  }

  std::vector<Json> results(count);
  for (size_t worker = 0; worker < workers.size(); ++worker) {
    Json share = Json::from_cbor(readFile(fileOf(worker)));
    // Index 7 of 3 workers is entry 7 / 3 = 2 of worker 1's share.
    for (size_t i = worker; i < count; i += workers.size()) results[i] = std::move(share[i / workers.size()]);
  }
  return results;
}

}  // namespace toffle::bake
