#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/baker.h"
#include "platform/system/files.h"

int main(int argc, char** argv) try {
  std::string folder;
  std::string output;
  std::string kit;
  std::string cache;
  std::vector<std::string> scripts;
  bool compact = false;
  CLI::App app("Bakes a folder of SVG files into a pack.", "tofflebrook-bake");
  app.add_option("folder", folder, "The art")->required()->check(CLI::ExistingDirectory);
  app.add_option("pack", output, "The pack to write")->required();
  app.add_option("--kit", kit, "The shared drawings")->required()->check(CLI::ExistingDirectory);
  app.add_option("--cache", cache, "Where to remember pictures (default: beside the pack)");
  app.add_option("--script", scripts, "A level module's script; several are joined in order")
      ->check(CLI::ExistingFile);
  app.add_flag("--compact", compact, "Trade some detail for half the size");
  CLI11_PARSE(app, argc, argv);

  toffle::Pack pack = toffle::bake::bakeFolder(folder, kit, cache.empty() ? output + ".cache" : cache,
                                               compact ? toffle::bake::kCompact : toffle::bake::Fineness{});
  for (const std::string& script : scripts) pack.script += toffle::readTextFile(script) + "\n";
  toffle::replaceFile(output, toffle::writePack(pack));
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
