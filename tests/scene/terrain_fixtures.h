// Terrain test helpers: a temporary folder that also holds the log, height
// pictures written into it, and description and list files.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/log.h"
#include "scene/scene.h"
#include "support/tmp_dir.h"
#include "tools/heightpic.h"
#include "world/world.h"

namespace terrainfx {

// The temporary folder, also writing height pictures.
class TmpDir : public ::TmpDir {
 public:
  std::string Pic(const std::string& name, const heightpic::Pic& p) const {
    EXPECT_TRUE(heightpic::WriteTga(p, File(name)));
    return File(name);
  }
};

// Description file text; `uv2` names the correction file ("-" none).
struct Desc {
  std::string image;
  int mode = 0;
  float scale = 1;
  int cell = 8;
  int x = 0, y = 0, z = 0;
  int layer2 = 59;
  std::string uv2 = "-";
  std::string Text() const {
    std::ostringstream s;
    s << "terrain\n" << image << "\nline 3\nline 4\n" << uv2 << "\n"
      << mode << " height mode\n" << scale << " scale\n0 unused\n" << cell << " cell\n"
      << x << " " << y << " " << z << " position\n"
      << "0 11 layer 1\n0 13 layer 2\n" << layer2 << " layer-2 mode\n0 12 detail\n0 0 unit, repeat\n";
    return s.str();
  }
};

// A test with its own folder, the log written there and counters reset.
class TerrainTest : public ::testing::Test {
 protected:
  TmpDir dir;
  void SetUp() override {
    LogSetFolder(dir.File("").c_str());
    LogResetCounters();
    Land_SbrosAll();
    ArenV[1].EtapNom = 0;
    ArenV[1].LandLast = 0;
  }
  void TearDown() override {
    Land_SbrosAll();
    ArenV[1].LandLast = 0;
    LogSetFolder("");
  }
  std::string Log() const { return dir.Read("log.txt"); }
  // Builds t from the picture with the given build values; Init's answer.
  int Build(cTerra& t, const heightpic::Pic& p, int mode = 0, float scale = 1, int cell = 8,
            float x = 0, float y = 0, float z = 0) {
    const std::string img = dir.Pic("h.tga", p);
    return t.Init(&std::string(img)[0], mode, scale, 0, cell, x, y, z);
  }
  std::string WriteDesc(const std::string& name, const Desc& d) {
    dir.Write(name, d.Text());
    return dir.File(name);
  }
};

}  // namespace terrainfx
