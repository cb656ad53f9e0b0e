#include "support/art_fixture.h"

#include "bake/baker.h"
#include "platform/system/file_storage.h"
#include "platform/system/files.h"

// Baking a text loads the fonts, which their library keeps to the end of the process.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig";
}

namespace toffle {

std::shared_ptr<const Pack> bakeArt(const std::string& body) {
  const TemporaryFolder folder;
  replaceFile(folder.path() / "art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>");
  const Pack baked =
      bake::bakeFolder(folder.path(), TOFFLE_SOURCE_DIR "/assets/kit", folder.path() / "cache");
  return std::make_shared<Pack>(readPack(writePack(baked)));
}

}  // namespace toffle
