// The land editor's UV2 values, the UV2 files and the axis-line commands on
// fixture pieces built from 33 x 33 height pictures with a second layer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app.h"
#include "editors/editors.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "scene/terrain_fixtures.h"

namespace {

using terrainfx::Desc;

// Fixture for tests that drive the editor through its globals: the UV2 flags, the two axis lines
// and the selected vertices. SetUp clears them, and the working directory becomes the temporary
// one, so relative file names such as L01_UV2e.bin land beside the pictures.
class LandEdit : public terrainfx::TerrainTest {
 protected:
  void SetUp() override {
    TerrainTest::SetUp();
    // A save writes one record for a flagged vertex, so a flag left by an earlier test would add
    // records and change the file sizes checked below.
    std::memset(EditLand_VrtUV2Flag, 0, sizeof EditLand_VrtUV2Flag);
    // A jump of 0 marks an axis line as unset.
    AxisLine1_Jump = AxisLine2_Jump = 0;
    LandSelected = 0;
    std::memset(LandSelectedVertex, 0, sizeof LandSelectedVertex);
    // The old directory must be taken before chdir, as TearDown returns to it.
    ASSERT_NE(getcwd(cwd_, sizeof cwd_), nullptr);
    ASSERT_EQ(chdir(dir.File("").c_str()), 0);
    // The stage number goes into the header of a saved UV2 file, which is why the expected bytes
    // below begin with 4.
    ArenV[1].EtapNom = 4;
    ArenV[1].LandLast = 15;
  }
  void TearDown() override {
    // Faked pieces own a calloc'd UV2 block and nothing else. They are freed and marked unloaded
    // here, before the base class tears down the really loaded ones.
    for (cTerra& t : Land)
      if (t.loaded && t.verts == nullptr) {  // a piece faked by the test
        std::free(t.uv2);
        t.uv2 = nullptr;
        t.loaded = 0;
        t.vertexCount = t.vertsPerSide = 0;
      }
    ASSERT_EQ(chdir(cwd_), 0);
    std::memset(EditLand_VrtUV2Flag, 0, sizeof EditLand_VrtUV2Flag);
    AxisLine1_Jump = AxisLine2_Jump = 0;
    ArenV[1].EtapNom = 0;
    org2n[org2::ExportUV2Extras] = 0;
    TerrainTest::TearDown();
  }
  // A 33 x 33 piece with the regular second layer, from a description file.
  std::string Desc33(const std::string& uv2 = "-") {
    // A further call rewrites the same land.tga and land.txt, so the UV2 name given last is the
    // one a later load reads.
    Desc d;
    d.image = dir.Pic("land.tga", heightpic::Hills(33, 40, 20, 2));
    d.layer2 = 9;
    d.uv2 = uv2;
    return WriteDesc("land.txt", d);
  }
  // A failed ASSERT here leaves this helper but not the test that called it.
  void Load33(int piece) { ASSERT_EQ(Land[piece].LoadFromMix(Desc33().c_str()), 1); }
  // A piece with only a vertex count and UV2 pairs.
  static void Fake(int piece, int vertices, int perRow) {
    // The piece must not be loaded already, because its uv2 pointer is overwritten without a free.
    // The verts pointer stays null, which is how TearDown knows the piece.
    cTerra& t = Land[piece];
    t.loaded = 1;
    t.vertexCount = vertices;
    t.vertsPerSide = perRow;
    t.uv2 = static_cast<float*>(std::calloc(2 * size_t(vertices), sizeof(float)));
  }
  // Pairs lie interleaved: vertex 5 has its U at float 10 and its V at float 11. The index is not
  // checked.
  static float U(int piece, int v) { return Land[piece].uv2[2 * v]; }
  static float V(int piece, int v) { return Land[piece].uv2[2 * v + 1]; }
  char cwd_[4096];
};

TEST_F(LandEdit, FileNamesFollowThePieceNumber) {
  // Numbers in the names are one-based and padded to two digits; pieces 8 and 9 show the change
  // from L09 to L10.
  const std::pair<int, const char*> names[] = {
      {0, "L01_UV2e.bin"}, {8, "L09_UV2e.bin"}, {9, "L10_UV2e.bin"}, {15, "L16_UV2e.bin"}};
  for (const auto& n : names) EXPECT_EQ(EditLand_UV2FileName(n.first), n.second);
}

TEST_F(LandEdit, SetZnaFlagsOnlyValidVerticesOfLoadedPieces) {
  Load33(2);
  EditLand_VrtUV2_SetZna(2, 5, 0.25f, 0.75f);
  EXPECT_FLOAT_EQ(U(2, 5), 0.25f);
  EXPECT_FLOAT_EQ(V(2, 5), 0.75f);
  EXPECT_EQ(EditLand_VrtUV2Flag[2][5], 1);
  const float before = U(2, 0);
  // The last valid vertex is 33 * 33 - 1 = 1088. INT_MAX also shows that the range check comes
  // before the index is doubled, which would overflow.
  for (int v : {-1, 33 * 33, INT_MAX}) EditLand_VrtUV2_SetZna(2, v, 9, 9);
  // Piece 3 is in range but not loaded; -1 and 16 lie just outside 0..15.
  for (int p : {-1, 3, 16}) EditLand_VrtUV2_SetZna(p, 0, 9, 9);
  EXPECT_FLOAT_EQ(U(2, 0), before);
  EXPECT_EQ(EditLand_VrtUV2Flag[3][0], 0);
  // A piece claiming more vertices than the flags hold: the rest is ignored.
  Fake(4, EditLand_VrtMax + 10, 516);
  // The last vertex with a flag takes its value. The next one exists in the UV2 block but has no
  // flag, so its pair must stay 0 too.
  EditLand_VrtUV2_SetZna(4, EditLand_VrtMax - 1, 0.5f, 0.5f);
  EditLand_VrtUV2_SetZna(4, EditLand_VrtMax, 0.5f, 0.5f);
  EXPECT_FLOAT_EQ(U(4, EditLand_VrtMax - 1), 0.5f);
  EXPECT_FLOAT_EQ(U(4, EditLand_VrtMax), 0);
  EXPECT_TRUE(EditLand_VrtUV2_Save(4, "big.bin"));
  // 16 bytes are three header ints and a closing int; a record adds 12, an int and two floats. One
  // record makes 28.
  EXPECT_EQ(dir.Read("big.bin").size(), 16u + 12u);
}

TEST_F(LandEdit, TheRequestWritesAscendingRecordsWithTheLastValuesAndKeepsABackup) {
  Load33(0);
  Load33(9);
  // No flagged vertex: nothing written, the request cleared.
  org2n[org2::ExportUV2Extras] = 1;
  // The request is cleared even with nothing to save, so it is not tried again on the next call.
  EditLand_VrtUV2_TrySave();
  EXPECT_EQ(org2n[org2::ExportUV2Extras], 0);
  EXPECT_EQ(dir.Read("L01_UV2e.bin"), "");
  // Vertex 40 is edited before vertex 7, so the file shows whether records go by vertex number or
  // by order of editing.
  EditLand_VrtUV2_SetZna(0, 40, 0.1f, 0.2f);
  EditLand_VrtUV2_SetZna(0, 7, 0.3f, 0.4f);
  EditLand_VrtUV2_SetZna(0, 40, 0.5f, 0.6f);  // the same vertex again
  EditLand_VrtUV2_SetZna(9, 1, 0.7f, 0.8f);
  // The request holds the piece number plus one: 1 saves piece 0 and 10 saves piece 9.
  org2n[org2::ExportUV2Extras] = 1;
  EditLand_VrtUV2_TrySave();
  org2n[org2::ExportUV2Extras] = 10;
  EditLand_VrtUV2_TrySave();
  const std::string f = dir.Read("L01_UV2e.bin");
  // Three edits of piece 0 touch two vertices, hence two records and 40 bytes.
  ASSERT_EQ(f.size(), 16u + 2 * 12u);
  // Expected layout: stage 4, piece 0, 2 records, the records themselves and a closing 0. Vertex
  // 40 carries the later pair 0.5, 0.6.
  ByteLenta b;
  b.IntWrite(4, 1);
  b.IntWrite(0, 1);
  b.IntWrite(2, 1);
  b.IntWrite(7, 1), b.FloWrite(0.3f, 1), b.FloWrite(0.4f, 1);
  b.IntWrite(40, 1), b.FloWrite(0.5f, 1), b.FloWrite(0.6f, 1);
  b.IntWrite(0, 1);
  EXPECT_EQ(f, std::string(reinterpret_cast<const char*>(b.data), b.size));
  EXPECT_EQ(dir.Read("L10_UV2e.bin").size(), 16u + 12u);
  // The second save moves the first aside.
  EditLand_VrtUV2_SetZna(0, 8, 1, 1);
  org2n[org2::ExportUV2Extras] = 1;
  EditLand_VrtUV2_TrySave();
  EXPECT_EQ(dir.Read("L01_UV2e.bin_bak"), f);
  // Flags outlive a save, so the new file holds vertices 7, 8 and 40: 16 + 36 = 52 bytes.
  EXPECT_EQ(dir.Read("L01_UV2e.bin").size(), 16u + 3 * 12u);
  // Unloaded pieces and numbers past 16 write nothing.
  for (int k : {3, 17, 100000}) {
    // Request 3 means piece 2, which is not loaded; 17 and 100000 point past the last piece. The
    // request is cleared in these cases too.
    org2n[org2::ExportUV2Extras] = k;
    EditLand_VrtUV2_TrySave();
    EXPECT_EQ(org2n[org2::ExportUV2Extras], 0);
  }
  EXPECT_EQ(dir.Read("L03_UV2e.bin"), "");
}

TEST_F(LandEdit, AFailedSaveLeavesTheOldFileWhole) {
  Load33(0);
  EditLand_VrtUV2_SetZna(0, 3, 0.5f, 0.5f);
  dir.Write("L01_UV2e.bin", "old");
  // The written file cannot be made to last.
  FilesSetSyncSource([](int) { return -1; });
  // With the sync failing, the save must return 0 before it touches the old file: neither replaced
  // nor moved to _bak.
  EXPECT_EQ(EditLand_VrtUV2_Save(0, "L01_UV2e.bin"), 0);
  // The sync hook is global, so it is put back here or later saves would fail as well.
  FilesSetSyncSource(nullptr);
  EXPECT_EQ(dir.Read("L01_UV2e.bin"), "old");
  EXPECT_EQ(dir.Read("L01_UV2e.bin_bak"), "");
}

TEST_F(LandEdit, TheTerrainLoaderAppliesAWrittenFileAndRefusesAnotherStage) {
  Load33(0);
  EditLand_VrtUV2_SetZna(0, 12, 0.125f, 0.875f);
  EditLand_VrtUV2_SetZna(0, 1000, 0.5f, 0.25f);
  ASSERT_EQ(EditLand_VrtUV2_Save(0, "L01_UV2e.bin"), 1);
  // Dropping the pieces and then the flags makes sure that the values and flags seen after the
  // load come from the file.
  Land_SbrosAll();
  std::memset(EditLand_VrtUV2Flag, 0, sizeof EditLand_VrtUV2Flag);
  const std::string desc = Desc33(dir.File("L01_UV2e.bin"));
  ASSERT_EQ(Land[0].LoadFromMix(desc.c_str()), 1);
  EXPECT_FLOAT_EQ(U(0, 12), 0.125f);
  EXPECT_FLOAT_EQ(V(0, 12), 0.875f);
  EXPECT_FLOAT_EQ(U(0, 1000), 0.5f);
  EXPECT_EQ(EditLand_VrtUV2Flag[0][1000], 1);  // the loader's records flag too
  ArenV[1].EtapNom = 5;
  // The file carries stage 4 and piece 0, so loading it into piece 1 under stage 5 has to fail as
  // a whole.
  EXPECT_EQ(Land[1].LoadFromMix(desc.c_str()), 0);
  // The literal is split before the 5 because a hex escape takes in the hex digits that follow it.
  EXPECT_NE(Log().find("(\xDD\xF2\xE0\xEF" "5, Land1)"), std::string::npos);
}

TEST_F(LandEdit, EachLevelsPieceSavesIntoItsOwnFileNamedByItsDescription) {
  // Piece 0 of two levels, each description in its level's folder without a UV2 name.
  Desc d;
  d.image = dir.Pic("land.tga", heightpic::Hills(33, 40, 20, 2));
  d.layer2 = 9;
  ASSERT_EQ(mkdir(dir.File("e4").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(dir.File("e5").c_str(), 0700), 0);
  const std::string descs[2] = {WriteDesc("e4/land.txt", d), WriteDesc("e5/land.txt", d)};
  const float us[2] = {0.25f, 0.75f};
  for (int level = 0; level < 2; ++level) {
    ArenV[1].EtapNom = 4 + level;
    Land_SbrosAll();  // the level change drops the other level's edits
    ASSERT_EQ(Land[0].LoadFromMix(descs[level].c_str()), 1);
    // The levels edit different vertices, 10 and 11, with different values, so records saved into
    // the wrong folder would show.
    EditLand_VrtUV2_SetZna(0, 10 + level, us[level], 0.5f);
    org2n[org2::ExportUV2Extras] = 1;
    EditLand_VrtUV2_TrySave();
  }
  for (int level = 0; level < 2; ++level) {
    const std::string own = dir.File("e" + std::to_string(4 + level) + "/L01_UV2e.bin");
    ByteLenta b;
    // The header's first int is the stage, 4 or 5; the piece is 0 in both files, so the stage is
    // what tells them apart.
    b.IntWrite(4 + level, 1), b.IntWrite(0, 1), b.IntWrite(1, 1);
    b.IntWrite(10 + level, 1), b.FloWrite(us[level], 1), b.FloWrite(0.5f, 1);
    b.IntWrite(0, 1);
    EXPECT_EQ(dir.Read("e" + std::to_string(4 + level) + "/L01_UV2e.bin"),
              std::string(reinterpret_cast<const char*>(b.data), b.size));
    // Saving also rewrites the description: its text must equal the old one with just the UV2 name
    // filled in.
    EXPECT_EQ(dir.Read("e" + std::to_string(4 + level) + "/land.txt"),
              [&] { Desc named = d; named.uv2 = own; return named.Text(); }());
    // Its level's load applies it; the next save goes to the same file.
    ArenV[1].EtapNom = 4 + level;
    Land_SbrosAll();
    ASSERT_EQ(Land[0].LoadFromMix(descs[level].c_str()), 1) << Log();
    EXPECT_FLOAT_EQ(U(0, 10 + level), us[level]);
    EXPECT_EQ(EditLand_UV2PiecePath(0), own);
  }
  // The working directory is the parent of e4 and e5, and nothing may land there under the bare
  // name.
  EXPECT_EQ(dir.Read("L01_UV2e.bin"), "");
}

TEST_F(LandEdit, AxisLinesFollowTheSelectedVertexOfA33WidePiece) {
  Load33(1);
  LandSelected = 1;
  // A vertex index is 33 * x + z, here 172. A line along x therefore steps by 33 and a line along
  // z by 1.
  LandSelectedVertex[1] = 33 * 5 + 7;  // x 5, z 7
  EXPECT_EQ(EditLands_ProcMsg(175), 1);
  EXPECT_EQ(AxisLine1_Land, 1);
  EXPECT_EQ(AxisLine1_FirstNom, 7);
  EXPECT_EQ(AxisLine1_LastNom, 33 * 32 + 7);
  EXPECT_EQ(AxisLine1_Jump, 33);
  EXPECT_EQ(EditLands_ProcMsg(178), 1);
  EXPECT_EQ(AxisLine2_FirstNom, 33 * 5);
  EXPECT_EQ(AxisLine2_LastNom, 33 * 5 + 32);
  EXPECT_EQ(AxisLine2_Jump, 1);
  // 194 sets every vertex of line 1, and nothing beside it.
  EXPECT_EQ(EditLands_ProcMsg(194), 1);
  for (int v = 7; v <= 33 * 32 + 7; v += 33) EXPECT_FLOAT_EQ(U(1, v), 0.5f) << v;
  EXPECT_NE(U(1, 8), 0.5f);
  // 195 takes the cursor vertex's pair onto line 1.
  EditLand_VrtUV2_SetZna(1, 33 * 5 + 7, 0.25f, 0.125f);
  EXPECT_EQ(EditLands_ProcMsg(195), 1);
  // Vertex 667 is on the line but away from the cursor, so its value can only have come by the
  // copy.
  EXPECT_FLOAT_EQ(U(1, 33 * 20 + 7), 0.25f);
  EXPECT_FLOAT_EQ(V(1, 33 * 20 + 7), 0.125f);
  // 164, 162: the cursor vertex itself.
  LandSelectedVertex[1] = 2;
  EXPECT_EQ(EditLands_ProcMsg(164), 1);
  EXPECT_FLOAT_EQ(U(1, 2), 0.5f);
  // Command 162 writes this remembered U into the cursor vertex.
  EditLands_Tools_LastU = 0.75f;
  LandSelectedVertex[1] = 3;
  EXPECT_EQ(EditLands_ProcMsg(162), 1);
  EXPECT_FLOAT_EQ(U(1, 3), 0.75f);
}

TEST_F(LandEdit, CommandsNeedingAnUnsetLineSkipTheRefresh) {
  Load33(0);
  // Both jumps are 0 here, and a return of 0 tells the caller that no refresh is needed.
  for (int id : {190, 191, 192, 193, 194, 195, 196, 205, 206, 207, 208, 209})
    EXPECT_EQ(EditLands_ProcMsg(id), 0) << id;
  for (int id : {156, 160, 161, 164, 175}) EXPECT_EQ(EditLands_ProcMsg(id), 1) << id;
  // Line 1 set, line 2 not: the copies still skip.
  for (int id : {190, 191, 196}) EXPECT_EQ(EditLands_ProcMsg(id), 1) << id;
  for (int id : {205, 206, 207, 208, 209}) EXPECT_EQ(EditLands_ProcMsg(id), 0) << id;
  // 175 on a piece that is not loaded changes nothing.
  AxisLine1_Jump = 0;
  LandSelected = 6;
  LandSelectedVertex[6] = 40;
  // The command still returns 1, though the line stays unset because piece 6 is not loaded.
  EXPECT_EQ(EditLands_ProcMsg(175), 1);
  EXPECT_EQ(AxisLine1_Jump, 0);
}

TEST_F(LandEdit, CopiesStopAtTheShorterLineAndReadNothingOutOfRange) {
  Fake(0, 100, 10);
  // U holds the vertex's own number, so a copied value tells where it came from.
  for (int v = 0; v < 100; ++v) Land[0].uv2[2 * v] = float(v);
  // Line 1: 5 vertices 0..4; line 2: 9 vertices 50..58.
  AxisLine1_Land = 0, AxisLine1_FirstNom = 0, AxisLine1_LastNom = 4, AxisLine1_Jump = 1;
  AxisLine2_Land = 0, AxisLine2_FirstNom = 50, AxisLine2_LastNom = 58, AxisLine2_Jump = 1;
  EXPECT_EQ(EditLands_ProcMsg(207), 1);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(U(0, 50 + i), float(i));
  for (int i = 5; i < 9; ++i) EXPECT_FLOAT_EQ(U(0, 50 + i), float(50 + i));
  // 208 back: line 1 gets the first 5 of line 2.
  EXPECT_EQ(EditLands_ProcMsg(208), 1);
  EXPECT_FLOAT_EQ(U(0, 4), 4);
  // A line left from a larger piece: vertices past this one's count are skipped.
  AxisLine1_FirstNom = 95, AxisLine1_LastNom = 1095;
  EXPECT_EQ(EditLands_ProcMsg(207), 1);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(U(0, 50 + i), float(95 + i));
  EXPECT_FLOAT_EQ(U(0, 55), 55);
  EXPECT_EQ(EditLands_ProcMsg(206), 1);
  EXPECT_EQ(EditLands_ProcMsg(192), 1);
  // A piece that went away: nothing is read or written.
  AxisLine2_Land = 7;
  // Both lines are still set, so the return is 1 although piece 7 has no UV2 block to write to.
  EXPECT_EQ(EditLands_ProcMsg(205), 1);
  LandSelected = 7;
  EXPECT_EQ(EditLands_ProcMsg(195), 1);
}

TEST_F(LandEdit, RandomLineValuesStayInTheUnitRange) {
  Load33(0);
  LandSelectedVertex[0] = 33 * 3;
  // The cursor is at x 3, z 0, and command 176 lays the line along z: vertices 99 to 131.
  EditLands_ProcMsg(176);
  EXPECT_EQ(EditLands_ProcMsg(193), 1);
  int changed = 0;
  for (int v = 33 * 3; v < 33 * 4; ++v) {
    EXPECT_GE(U(0, v), 0);
    EXPECT_LE(V(0, v), 1);
    changed += EditLand_VrtUV2Flag[0][v];
  }
  // Summing the flags counts the vertices written: the full row of 33.
  EXPECT_EQ(changed, 33);
  EXPECT_EQ(EditLands_ProcMsg(163), 1);
  EXPECT_FLOAT_EQ(U(0, 33 * 3), EditLands_Tools_LastU);
}

TEST_F(LandEdit, ShiftEnterRepeatsTheLastCommand) {
  LoadGeneral_InitAllKmd();
  nsMKeys::nFlushProc();
  Load33(0);
  LandSelectedVertex[0] = 9;
  Glob_LastProcMsg = 164;
  // A value other than 0 shows that the repeat clears it.
  Edit_ModeInfo_Upd = 500;
  // The clock moves on so that the press does not fall into a wait left by earlier keys.
  gMilli += 1000;
  nsMKeys::n[plat::VK_SHIFT] = nsMKeys::n[plat::VK_RETURN] = 1;
  ShiftVers_Lands_PlusMinus();
  nsMKeys::nFlushProc();
  EXPECT_FLOAT_EQ(U(0, 9), 0.5f);
  EXPECT_EQ(Edit_ModeInfo_Upd, 0);
  // The number stays remembered, so the command can be repeated again.
  EXPECT_EQ(Glob_LastProcMsg, 164);
  // Enter alone does nothing.
  LandSelectedVertex[0] = 10;
  gMilli += 1000;
  nsMKeys::n[plat::VK_RETURN] = 1;
  ShiftVers_Lands_PlusMinus();
  nsMKeys::nFlushProc();
  EXPECT_NE(U(0, 10), 0.5f);
}

}  // namespace
