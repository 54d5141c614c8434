// The game's data and GL set-up for the GL tests that run on the default
// data: the assembled game folder and the game's extension table.
#pragma once
#include <filesystem>

#include "render/glext2.h"
#include "support/gl_fixture.h"

// The assembled game data (with the generated assets) when it exists, else
// the source data folder.
inline std::filesystem::path GameData() {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(ZOR_GAME_BINARY).parent_path() / "game" / "data";
  if (fs::exists(built / "base")) return built;
  return fs::path(ZOR_TEST_DATA);
}

// The extension table and the game's extension set-up on the shared test
// context, once a process; 1 when they are ready.
inline int GameExtensions() {
  static int extensions = 0;
  if (!extensions) {
    initExtensions(GlFixture::Dc());
    extensions = Init_Extensions(1, 1);
  }
  return extensions;
}
