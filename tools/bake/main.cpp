/*
 * Reads the command line, bakes the art folder into a pack, appends the scripts and writes the
 * result as one file, or as two if --first names a class. Exceptions from any step end in the
 * handler below, which prints the message and returns 1.
 */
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
  std::string firstClass;
  std::string rest;
  toffle::bake::Fineness fineness;
  CLI::App app("Bakes a folder of SVG files into a pack.", "tofflebrook-bake");
  app.add_option("folder", folder, "The art")->required()->check(CLI::ExistingDirectory);
  app.add_option("pack", output, "The pack to write")->required();
  app.add_option("--kit", kit, "The shared drawings")->required()->check(CLI::ExistingDirectory);
  app.add_option("--cache", cache, "Where to remember pictures (default: beside the pack)");
  app.add_option("--script", scripts, "A level module's script; several are joined in order")
      ->check(CLI::ExistingFile);
  // The options write straight into `fineness`, so its own defaults stand for whatever is not
  // given.
  app.add_option("--pixels-per-unit", fineness.pixelsPerUnit,
                 "At the largest size at which the stage shows a picture")
      ->capture_default_str()
      ->check(CLI::Range(0.5, 8.0));
  app.add_option("--quality", fineness.quality, "Of the colours, from 0 to 100")
      ->capture_default_str()
      ->check(CLI::Range(0, 100));
  app.add_option("--alpha-quality", fineness.alphaQuality, "Of the transparency, from 0 to 100")
      ->capture_default_str()
      ->check(CLI::Range(0, 100));
  app.add_option("--effort", fineness.effort, "How long to look for a smaller file, from 0 to 6")
      ->capture_default_str()
      ->check(CLI::Range(0, 6));
  app.add_option("--first", firstClass,
                 "Put first the pictures of this class's first frame, and end the pack after them")
      ->needs(app.add_option("--rest", rest, "Where to write the rest of the pack, for --first"));
  // Returns from main on a bad command line, and also after --help.
  CLI11_PARSE(app, argc, argv);

  toffle::Pack pack =
      toffle::bake::bakeFolder(folder, kit, cache.empty() ? output + ".cache" : cache, fineness);
  // The added line break keeps the last line of one script from running into the first line of the
  // next.
  for (const std::string& script : scripts) pack.script += toffle::readTextFile(script) + "\n";
  if (firstClass.empty()) {
    toffle::replaceFile(output, toffle::writePack(pack));
    return 0;
  }
  // Both parts are complete before either file is replaced.
  const auto [head, tail] = toffle::bake::writeSplitPack(std::move(pack), firstClass);
  toffle::replaceFile(output, head);
  toffle::replaceFile(rest, tail);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
