// Renders sketches on all cores, each only once, and remembers them in a cache file for the next bake.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/draft.h"
#include "bake/fineness.h"

namespace toffle::bake {

class Oven {
 public:
  Oven(const Sources& sources, std::filesystem::path cacheFile, const Fineness& fineness);

  // The drawings of the sketches, whose pictures are added to `pack`. A sketch that shows nothing has none.
  std::map<const Sketch*, Drawing> bake(const std::vector<const Sketch*>& sketches, Pack& pack);

 private:
  using Json = nlohmann::json;

  struct Job {
    Element origin;
    std::function<Json()> work;
  };

  void run(const std::map<std::string, Job>& jobs);

  const Sources& sources_;
  std::filesystem::path cacheFile_;
  Fineness fineness_;
  Json cached_ = Json::object();
  Json results_ = Json::object();
};

}  // namespace toffle::bake
