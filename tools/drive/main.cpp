/*
 * Answers each line of standard input with one line on standard output until the input ends. A
 * command that fails is reported in its answer and the loop goes on, while an exception outside
 * answer(), as when the driver is built, ends the program with 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/native/settings_file.h"
#include "drive/protocol.h"

int main(int argc, char** argv) try {
  std::uint64_t seed = 1;
  std::string dataFolder;
  std::string settingsFile;
  CLI::App app("Plays Tofflebrook from commands on standard input.", "tofflebrook-drive");
  app.add_option("--seed", seed, "Seeds the shuffles");
  app.add_option("--data-dir", dataFolder, "Keep the save store in this folder")->type_name("DIR");
  app.add_option("--settings", settingsFile, "Override the settings from a JSON file")->type_name("FILE");
  CLI11_PARSE(app, argc, argv);

  toffle::Driver driver({seed, dataFolder, toffle::loadSettings(settingsFile)});
  for (std::string line; std::getline(std::cin, line);)
    std::cout << toffle::answer(driver, line) << std::endl;
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tofflebrook-drive: " << error.what() << '\n';
  return 1;
}
