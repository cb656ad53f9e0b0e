/*
 * Parses the command line, loads the settings, opens the desktop, builds the game on its services
 * and runs the loop until the game quits. The platform is declared before the game that uses it,
 * so it is destroyed after it. An exception that gets this far ends as one line on the error
 * stream and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/native/settings_file.h"
#include "app/rooms.h"
#include "platform/desktop/desktop_platform.h"
#include "shell/mainclass.h"

int main(int argc, char** argv) try {
  bool windowed = false;
  std::string dataFolder;
  std::string settingsFile;
  CLI::App app("Tofflebrook, a room-escape game.", "tofflebrook");
  app.add_flag("--windowed", windowed, "Play in a window instead of full screen");
  app.add_option("--data-dir", dataFolder, "Keep the save store in this folder")->type_name("DIR");
  app.add_option("--settings", settingsFile, "Override the settings from a JSON file")->type_name("FILE");
  app.set_version_flag("--version", "Tofflebrook " TOFFLE_VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // `--help` and `--version` arrive here; other parse errors go on to the outer handler.
    return app.exit(request);
  }

  // Loaded before the desktop, so a bad file is reported without a window opening first.
  toffle::Settings settings = toffle::loadSettings(settingsFile);
  toffle::DesktopPlatform desktop(windowed, dataFolder);
  const toffle::Mainclass game(desktop.services(), std::move(settings), toffle::builtInRooms(),
                               std::random_device()());
  // A missing pack is better heard of now than when its level is chosen, but after the first picture.
  desktop.run([&game] {
    for (const auto& [name, build] : game.rooms) game.platform.assets.pack(name);
  });
  return 0;
} catch (const std::exception& error) {
  std::cerr << "tofflebrook: " << error.what() << '\n';
  return 1;
}
