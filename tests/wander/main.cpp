/*
 * Plays one wanderer for each seed in the chosen level and prints how many got out. A run that
 * throws leaves its commands in a text file, with a command line to replay them, and makes the
 * exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "wander/wanderer.h"

int main(int argc, char** argv) try {
  int level = 1;
  int first = 1;
  int count = 1;
  CLI::App app("Lets wanderers loose in a built-in level.", "tofflebrook-wander");
  app.add_option("level", level)->required()->check(CLI::Range(1, toffle::kFirstModule - 1));
  app.add_option("--first", first, "The first seed");
  app.add_option("--seeds", count, "How many seeds to play");
  CLI11_PARSE(app, argc, argv);

  int failures = 0;
  int longest = 0;
  for (int seed = first; seed < first + count; ++seed) {
    toffle::Wanderer wanderer(level, seed);
    try {
      // `longest` covers finished runs alone, since a throw skips the assignment. The inner try
      // lets the remaining seeds play on.
      longest = std::max(longest, wanderer.play());
    } catch (const std::exception& error) {
      ++failures;
      // Level 3 with seed 17 gives wander-3-17.txt, as an absolute path so that the printed
      // command works from any folder.
      const auto file = std::filesystem::absolute(toffle::numbered("wander-", level) +
                                                  toffle::numbered("-", seed) + ".txt");
      std::ofstream script(file);
      for (const std::string& command : wanderer.script()) script << command << '\n';
      std::cout << "level " << level << ", seed " << seed << ": " << error.what()
                << "\n  tofflebrook-drive --seed " << seed << " < " << file.string() << std::endl;
    }
  }
  std::cout << "level " << level << ": " << count - failures << " of " << count << " got out, the slowest in "
            << longest << " moves\n";
  return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
