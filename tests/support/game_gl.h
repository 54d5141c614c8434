// The game's data and GL set-up for the GL tests that run on the default
// data: the assembled game folder and the game's extension table.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "foundation/log.h"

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

// The extension table and the game's extension set-up on the current context
// (of the shared test window unless dc is given), once a process; 1 when they
// are ready.
inline int GameExtensions(plat::Dc dc = GlFixture::Dc()) {
  static int extensions = 0;
  if (!extensions) {
    initExtensions(dc);
    extensions = Init_Extensions(1, 1);
  }
  return extensions;
}

// A scratch copy of the game data, the current and the log folder from Enter
// until Leave, which removes it.
class GameDataCopy {
 public:
  // Copies into a fresh /tmp/<prefix>_XXXXXX; false when any step fails.
  bool Enter(const char* prefix) {
    std::string tmpl = std::string("/tmp/") + prefix + "_XXXXXX";
    if (!mkdtemp(&tmpl[0])) return false;
    dir_ = tmpl;
    std::filesystem::copy(GameData(), dir_, std::filesystem::copy_options::recursive);
    if (!getcwd(cwd_, sizeof cwd_)) return false;
    if (chdir(dir_.c_str()) != 0) return false;
    LogSetFolder(dir_.c_str());
    return true;
  }
  const std::string& Dir() const { return dir_; }
  void Leave() {
    LogSetFolder(nullptr);
    if (chdir(cwd_) != 0) ADD_FAILURE() << "cannot return to " << cwd_;
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

 private:
  std::string dir_;
  char cwd_[4096] = {0};
};
