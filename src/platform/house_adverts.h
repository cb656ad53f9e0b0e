// The advert client of every platform. It knows one advert, our own, and has it for any unit that is named.
#pragma once

#include <set>

#include "platform/platform.h"

namespace toffle {

class HouseAdverts : public Adverts {
 public:
  HouseAdverts(Stage& stage, Assets& assets) : stage_(stage), assets_(assets) {}

  // The banner gets a strip of its own below the stage, so it covers nothing.
  void showBanner(const std::string& unit) override;
  bool isLoaded(Advert kind) override { return loaded_.contains(kind); }
  // Covers the stage until it is tapped.
  void show(Advert kind) override;
  void load(Advert kind, const std::string& unit) override;

 private:
  Clip& build(const std::string& className);

  Stage& stage_;
  Assets& assets_;
  std::set<Advert> loaded_;
};

}  // namespace toffle
