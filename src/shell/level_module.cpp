// Levels 8 to 13: fetched at every choice, checked, and run in the room container. See docs/modules.md.
#include "script/clip_script.h"
#include "shell/module_package.h"
#include "shell/pages.h"

namespace toffle {
namespace {

using script::Arguments;
using script::ClipScript;
using script::Engine;

// For what waits for the disk or starts an advert.
constexpr double kDearCost = Engine::kFullAllowance / 16;

void report(const Mainclass& shell, const std::string& fault) {
  shell.platform.application.report(numbered("Level ", shell.lev) + " " + fault);
}

int levelOf(const Arguments& arguments) { return arguments.integer(0, kFirstModule, kLevelCount); }

Page pageOf(const Arguments& arguments) {
  if (arguments.is<double>(0) && arguments.get<double>(0) == static_cast<int>(Page::GameEnd))
    return Page::GameEnd;
  if (arguments.is<std::string>(0) && arguments.get<std::string>(0) == "escapepage")
    return Page::LevelComplete;
  throw script::Refusal("a module may not show that page");
}

void offerGame(ClipScript& script, Mainclass& shell) {
  const auto offer = [&](const char* name, auto action, double cost = Engine::kUsualCost) {
    const auto native = [action](const Arguments& arguments) {
      action(arguments);
      return script::Value{};
    };
    script.offer("game", name, native, cost);
  };
  script.offer("game", "lev", [&shell](const Arguments&) { return static_cast<double>(shell.lev); });
  offer("startClock", [&shell](const Arguments& given) { shell.startClock(levelOf(given)); });
  offer("stopClock", [&shell](const Arguments& given) { shell.stopClock(levelOf(given)); });
  offer("timerFunc", [&shell](const Arguments& given) { shell.progress.timerFunc(levelOf(given)); });
  offer("showOptions", [&shell](const Arguments& given) { shell.options().visible = given.get<bool>(0); });
  offer("show", [&shell](const Arguments& given) { shell.show(pageOf(given)); });
  offer(
      "scoreFunc", [&shell](const Arguments& given) { shell.scoreFunc(levelOf(given)); }, kDearCost);
  offer(
      "incFunc", [&shell](const Arguments&) { shell.incFunc(); }, kDearCost);
  offer(
      "interAdFun", [&shell](const Arguments&) { shell.interAdFun(); }, kDearCost);
  offer(
      "videoAdFun", [&shell](const Arguments&) { shell.videoAdFun(); }, kDearCost);
}

// A module whose script has been stopped is as one that never arrived.
void abandon(Mainclass& shell, Clip& ldr, const std::string& fault) {
  report(shell, "was stopped: " + fault);
  if (!ldr.onStage()) return;
  ldr.remove();
  shell.stopClock(shell.lev);
  shell.document.child("loader_mc").visible = true;
  shell.options().visible = true;
}

void onChildComplete(Mainclass& shell, const std::shared_ptr<Library>& library) {
  shell.document.child("loader_mc").visible = false;
  Clip& ldr = shell.document.child("cont_mc").add(library, kModuleClass, "ldr");
  // A module that arrives while the options panel is open waits for it to close, which starts the clock.
  // The exit dialog, over the panel or answered no, changes nothing.
  if (!shell.optionsOpen) shell.startClock(shell.lev);

  auto& script =
      ldr.attach<ClipScript>(ldr, [&shell, &ldr](const std::string& fault) { abandon(shell, ldr, fault); });
  offerGame(script, shell);
  script.run(library->pack().script);
}

void onBytesComplete(Mainclass& shell, const Fetched& fetched) {
  if (!fetched.error.empty()) return report(shell, "could not be fetched: " + fetched.error);
  try {
    auto pack = std::make_shared<Pack>(openPackage(fetched.bytes, shell.settings.moduleDigests[shell.lev]));
    onChildComplete(shell, std::make_shared<Library>(std::move(pack)));
  } catch (const PackError& error) {
    report(shell, std::string("was refused: ") + error.what());
  }
}

}  // namespace

void fetchModule(Mainclass& shell) {
  // The container holds the download, so leaving the page drops it.
  Clip& container = shell.document.child("cont_mc");
  const auto arrived = [&shell, &container](const Fetched& fetched) {
    if (container.onStage()) onBytesComplete(shell, fetched);
  };
  container.attach<Subscription>(
      shell.platform.http.get(shell.URLArray[shell.lev], kLargestPackage, arrived));
}

}  // namespace toffle
