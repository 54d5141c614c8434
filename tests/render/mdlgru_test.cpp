/*
 * Writes small text meshes, mesh lists and saved blocks to a temporary folder, loads them, and
 * compares the resulting arrays, or the pixels drawn from them, with values worked out by hand. A
 * single mesh goes through LoadFromTxt into a scratch group. A list goes through LoadMeshGru into
 * a slot of the global MdlGVBO, which can then be saved, reloaded or drawn. The tests share
 * globals such as LoadOffsetVGru, TorusVertxNext and org2n, so each starting value must be set
 * before the call that depends on it. The torus tests build vertices from numbers alone and need
 * no files.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/bytelenta.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/mdlgru.h"
#include "render/mesh.h"
#include "render_gl.h"
#include "scene/scene.h"
#include "support/read_file.h"
#include "support/tmp_dir.h"

namespace {

// Lines 1..15 of a text mesh.
std::string Head(int V, int F, int T1, int T2, int faceNrm, int mode, int prim,
                 const char* extra = "0 0 0\n0 0\n0 0\n0 0\n") {
  std::ostringstream s;
  s << "mesh\r\n-\r\n" << V << " " << F << " " << T1 << " " << T2 << "  counts\r\n"
    << faceNrm << "\n1 2\n3 4\n5 6\n7 8\n"
    << extra << "2.5 7\n" << mode << "  mode\n" << prim << "\n";
  return s.str();
}

// A square of side 2 around the origin in the x-y plane, as two triangles
// over four shared vertices; corner numbers can be replaced.
std::string SharedSquare(const char* tris = "1 2 3\n1 3 4\n", bool faceNrm = false,
                         bool withUV = true) {
  // The pair count T1 is 0 and the mode 0, which asks for the shared form: one normal and one
  // coordinate pair for each of the four vertices. The face normal block is written under the same
  // flag that sets it in the header. Without withUV the file stops right after the uv heading.
  std::string s = Head(4, 2, 0, 0, faceNrm ? 1 : 0, 0, 0);
  s += "vertices\n-1 -1 0\n1 -1 0\n1 1 0\n-1 1 0\n-\ntriangles\n";
  s += tris;
  s += "-\n";
  if (faceNrm) s += "face normals\n0 0 1\n0 0 1\n-\n";
  s += "normals\n0 0 1\n0 0 1\n0 0 1\n0 0 1\n-\nuv\n";
  if (withUV) s += "0 0\n1 0\n1 1\n0 1\n";
  return s;
}

// The same square in the unshared form (6 group vertices), shifted by dx.
std::string UnsharedSquare(float dx, const char* uvTris = "1 2 3\n1 3 4\n") {
  // Positions and coordinate pairs are numbered separately here, so each triangle corner becomes
  // its own group vertex: 2 triangles by 3 corners give 6, although the file lists 4 positions.
  // Bad pair numbers can be passed in uvTris without disturbing the position triangles.
  std::ostringstream s;
  s << Head(4, 2, 4, 0, 0, 10, 0);
  s << "vertices\n";
  const float c[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const auto& p : c) s << p[0] + dx << " " << p[1] << " 0\n";
  s << "-\ntriangles\n1 2 3\n1 3 4\n-\nnormals\n0 0 1\n0 0 1\n0 0 1\n0 0 1\n-\n";
  s << "uv pairs\n0 0\n1 0\n1 1\n0 1\n-\nuv triangles\n" << uvTris << "-\n";
  return s.str();
}

// A list of text meshes for group `slot`.
std::string TextList(int slot, const std::vector<std::string>& files) {
  // Each entry takes four lines: heading, mesh number with its load flag, path, separator. The
  // path has blanks before it and a tab and CR after it, so a file opens only if the loader trims
  // both ends.
  std::ostringstream s;
  s << "list\r\n" << slot << " " << files.size() << " 0\r\n-\r\n-\r\n";
  for (size_t i = 0; i < files.size(); ++i)
    s << "entry\r\n" << i << " 1\r\n  " << files[i] << "\t\r\n-\r\n";
  return s.str();
}

// The third number on the second line is 1 here and 0 in TextList; it marks a list that names one
// saved block in place of mesh entries.
std::string BinList(int slot, const std::string& block) {
  return "list\n" + std::to_string(slot) + " 1 1\n" + block + "\n0\n";
}

// Group with room for n vertices, loading from vertex 0.
struct Scratch {
  // LoadOffsetVGru carries the next free vertex from one mesh load to the next, across tests too.
  // The constructor clears it, so a test that wants another start has to set it after making its
  // Scratch.
  typeMdlGruVBO g;
  explicit Scratch(int n) {
    g.ReGetMemory(1, n);
    LoadOffsetVGru = 0;
  }
};

// Loading from vertex 3 exposes mistakes that a start at 0 would hide. The four vertices take
// places 3 to 6 and the offset moves on to 7. File corners count from 1, so corner 4 becomes 3 + 3
// = 6.
TEST(MeshTxt, SharedSquareLoads) {
  TmpDir d;
  d.Write("a.txt", SharedSquare("1 2 3\n1 3 4\n", true));
  Scratch s(10);
  LoadOffsetVGru = 3;
  Mesh0 m;
  ASSERT_EQ(m.LoadFromTxt(d.File("a.txt"), &s.g), 1);
  EXPECT_EQ(m.VertMode, 0);
  EXPECT_EQ(m.VertxStart, 3);
  EXPECT_EQ(m.VertxKlv, 4);
  EXPECT_EQ(m.TrigKlv, 2);
  EXPECT_EQ(m.IndKlv, 6);
  EXPECT_EQ(LoadOffsetVGru, 7);
  EXPECT_EQ(m.mInd[1][2], 3u + 3);  // absolute group numbers
  EXPECT_FLOAT_EQ(m.ValF, 2.5f);
  EXPECT_EQ(m.ValS, 7);
  EXPECT_EQ(m.Ref[7], 8);
  EXPECT_FLOAT_EQ(m.mFaceNrm[1][2], 1);
  // Group vertex 5 is the third vertex of the file, 3 + 2, which lies at (1, 1) and has the pair
  // (1, 1).
  EXPECT_FLOAT_EQ(s.g.mVert[5][0], 1);
  EXPECT_FLOAT_EQ(s.g.mUV1[5][1], 1);
}

TEST(MeshTxt, UnsharedFormRoundsAndTakesThreeVerticesATriangle) {
  TmpDir d;
  std::string t = Head(3, 1, 3, 0, 0, 0, 0, "1 0 0\n2 1\n0 0\n0 0\n");  // x mirrored, +2
  t += "vertices\n1 0.00005 0\n1.239 -1.239 0\n0 1 0\n-\ntriangles\n1 2 3\n-\n";
  t += "normals\n0.70719 0 0.70719\n0 0 1\n0 0 1\n-\nuv\n0.1 0.2\n0.3 0.4\n0.5 0.6\n-\n";
  t += "uvt\n3 2 1\n-\n";
  d.Write("u.txt", t);
  Scratch s(10);
  Mesh0 m;
  ASSERT_EQ(m.LoadFromTxt(d.File("u.txt"), &s.g), 1);
  EXPECT_EQ(m.VertMode, 0);  // T1 equals V: the shared form
  // The same file asked as unshared.
  t.replace(t.find("0  mode"), 7, "10 mode");
  d.Write("u.txt", t);
  // The load above moved the offset to 3. It goes back to 0 because the checks below index the
  // group from vertex 0.
  LoadOffsetVGru = 0;
  ASSERT_EQ(m.LoadFromTxt(d.File("u.txt"), &s.g), 1);
  EXPECT_EQ(m.VertMode, 10);
  EXPECT_EQ(m.VertxKlv, 3);
  EXPECT_FLOAT_EQ(s.g.mVert[0][0], -3);  // 1 + 2, mirrored
  EXPECT_FLOAT_EQ(s.g.mVert[0][1], 0);   // 0.00005 dropped
  // Positions are cut to two decimals, not rounded to the nearest: 1.239 + 2 is 3.239, which
  // becomes 3.23 and then changes sign. In the same way -1.239 gives -1.23, toward zero.
  EXPECT_FLOAT_EQ(s.g.mVert[1][0], -3.23f);
  EXPECT_FLOAT_EQ(s.g.mVert[1][1], -1.23f);
  EXPECT_FLOAT_EQ(s.g.mNrm[0][0], 0.707f);
  EXPECT_FLOAT_EQ(s.g.mUV1[0][0], 0.5f);  // corner 0 takes pair 3
  EXPECT_FLOAT_EQ(s.g.mUV1[2][1], 0.2f);
}

// The mode asks for the shared form, but 3 pairs match neither 0 nor the 4 vertices, so no pair
// can be assigned by vertex number. The loader switches to mode 10 and takes 2 by 3 = 6 vertices.
TEST(MeshTxt, SharedFormWithOtherPairCountIsReadUnshared) {
  TmpDir d;
  std::string t = Head(4, 2, 3, 0, 0, 0, 0);
  t += "vertices\n-1 -1 0\n1 -1 0\n1 1 0\n-1 1 0\n-\ntriangles\n1 2 3\n1 3 4\n-\n";
  t += "normals\n0 0 1\n0 0 1\n0 0 1\n0 0 1\n-\n";
  t += "uv pairs\n0 0\n1 0\n1 1\n-\nuv triangles\n1 2 3\n1 3 2\n-\n";
  d.Write("u.txt", t);
  Scratch s(10);
  Mesh0 m;
  ASSERT_EQ(m.LoadFromTxt(d.File("u.txt"), &s.g), 1);
  EXPECT_EQ(m.VertMode, 10);
  EXPECT_EQ(m.VertxKlv, 6);
  EXPECT_FLOAT_EQ(s.g.mUV1[5][0], 1);  // triangle 2, corner 3: pair 2
  EXPECT_FLOAT_EQ(s.g.mUV1[5][1], 0);
}

// Bad files are refused and nothing past the arrays is touched (ASan).
TEST(MeshTxt, CorruptFilesAreRefused) {
  std::string endsAfter15 = Head(4, 2, 0, 0, 0, 0, 0);
  std::string negative = SharedSquare();
  // The search text first occurs in the counts line, so only the header changes and the blocks
  // after it stay well formed.
  negative.replace(negative.find("4 2 0 0"), 7, "-4 2 0 0");
  std::string huge = SharedSquare();
  huge.replace(huge.find("4 2 0 0"), 7, "4 99999999 0 0");
  std::string vertsCut = Head(4, 2, 0, 0, 0, 0, 0) + "v\n-1 -1 0\n1 -1 0\n";
  const struct {
    std::string text;
    const char* what;
  } cases[] = {
      {endsAfter15, "ends after line 15"},
      {vertsCut, "ends inside the vertices"},
      {negative, "negative vertex count"},
      {huge, "absurd triangle count"},
      {SharedSquare("1 2 3\n1 3 9\n"), "corner past the vertices"},
      {SharedSquare("1 2 3\n0 3 4\n"), "corner 0"},
      {SharedSquare("1 2 3\n-2 3 4\n"), "negative corner"},
      {UnsharedSquare(0, "1 2 3\n1 3 5\n"), "pair number past the set"},
      {UnsharedSquare(0, "1 2 3\n1 0 4\n"), "pair number 0"},
  };
  TmpDir d;
  for (const auto& k : cases) {
    d.Write("bad.txt", k.text);
    // Eight places are enough for the 4 or 6 vertices of a good square, so the bad corner and pair
    // cases cannot be refused for lack of room. The fresh mesh makes a null mInd show that this
    // load left no index array behind.
    Scratch s(8);
    Mesh0 m;
    EXPECT_EQ(m.LoadFromTxt(d.File("bad.txt"), &s.g), 0) << k.what;
    EXPECT_EQ(LoadOffsetVGru, 0) << k.what;
    EXPECT_EQ(m.mInd, nullptr) << k.what;
  }
}

TEST(MeshTxt, MeshMustFitTheGroup) {
  TmpDir d;
  d.Write("u.txt", UnsharedSquare(0));  // takes 6 vertices
  Scratch s(5);
  Mesh0 m;
  EXPECT_EQ(m.LoadFromTxt(d.File("u.txt"), &s.g), 0);
  LoadOffsetVGru = 0;
  // Six places are an exact fit and must be accepted. The offset then stands at 6, so a second
  // copy would need places 6 to 11 and is refused. The failed calls after it must leave the offset
  // at 6.
  Scratch big(6);
  EXPECT_EQ(m.LoadFromTxt(d.File("u.txt"), &big.g), 1);
  EXPECT_EQ(m.LoadFromTxt(d.File("u.txt"), &big.g), 0);  // no room left
  EXPECT_EQ(m.LoadFromTxt(d.File("missing.txt"), &big.g), 0);
  EXPECT_EQ(m.LoadFromTxt(d.File("u.txt"), nullptr), 0);
  EXPECT_EQ(LoadOffsetVGru, 6);
}

// Missing trailing data is accepted, unlike bad data: a pair number written as 0 refuses the mesh,
// while an absent pair number block loads with zero coordinates.
TEST(MeshTxt, FileEndingInsideTheLastBlocksZeroFills) {
  TmpDir d;
  d.Write("a.txt", SharedSquare("1 2 3\n1 3 4\n", false, false));
  Scratch s(10);
  // The 9s make the check meaningful, since a zero found afterwards must have been written by the
  // loader.
  for (int i = 0; i < 10; ++i) s.g.mUV1[i][0] = 9;
  Mesh0 m;
  ASSERT_EQ(m.LoadFromTxt(d.File("a.txt"), &s.g), 1);
  EXPECT_FLOAT_EQ(s.g.mUV1[2][0], 0);
  EXPECT_FLOAT_EQ(s.g.mNrm[2][2], 1);
  // The unshared form without its pair-number block.
  std::string u = UnsharedSquare(0);
  d.Write("u.txt", u.substr(0, u.find("uv triangles")));
  LoadOffsetVGru = 0;
  ASSERT_EQ(m.LoadFromTxt(d.File("u.txt"), &s.g), 1);
  EXPECT_FLOAT_EQ(s.g.mUV1[1][0], 0);
}

// ---- groups ----

class Groups : public ::testing::Test {
 protected:
  // The loads run with the log pointed into this folder. Groups are global, so TearDown empties
  // all the slots to keep one test's meshes out of the next, and it changes the log folder while
  // this member still exists.
  TmpDir logs;
  void SetUp() override { LogSetFolder(logs.File("").c_str()); }
  void TearDown() override {
    for (auto& g : MdlGVBO) g.Sbros();
    LogSetFolder("");
  }
};

TEST_F(Groups, TextListFillsTheSlotAndCountsVertices) {
  TmpDir d;
  d.Write("a.txt", SharedSquare());
  d.Write("u.txt", UnsharedSquare(3));
  d.Write("list.txt", TextList(0, {d.File("u.txt"), d.File("a.txt")}));
  // The argument 2 overrides the slot 0 written in the list, so group 0 has to stay empty. With
  // -1, as in other tests, the slot comes from the list.
  ASSERT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("list.txt"), 2), 1);
  const typeMdlGruVBO& g = MdlGVBO[2];
  EXPECT_EQ(MdlGVBO[0].MeshKlv, 0);
  EXPECT_EQ(g.MeshKlv, 2);
  // A group holds one vertex more than its meshes use: 6 for the unshared square, 4 for the shared
  // one, and 1.
  EXPECT_EQ(g.VertxKlv, 6 + 4 + 1);
  EXPECT_EQ(g.mMesh[0].VertxStart, 0);
  EXPECT_EQ(g.mMesh[1].VertxStart, 6);
  EXPECT_EQ(g.mMesh[1].mInd[0][0], 6u);
}

TEST_F(Groups, BadListsChangeNoGroup) {
  TmpDir d;
  d.Write("a.txt", SharedSquare());
  d.Write("six.txt", TextList(6, {d.File("a.txt")}));
  // Slot 6 is refused outright, while mesh numbers inside a list are clamped into range.
  EXPECT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("six.txt"), -1), 0);
  d.Write("miss.txt", TextList(0, {d.File("nothing.txt")}));
  EXPECT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("miss.txt"), 3), 0);
  EXPECT_EQ(MdlGVBO[3].MeshKlv, 0);
  EXPECT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("no-list.txt"), 3), 0);
}

// The first mesh is good and the second names corner 7 of 4 vertices. A text list is all or
// nothing: the good mesh is dropped too and the arrays are released, whereas a damaged block keeps
// the meshes already read.
TEST_F(Groups, FailedMeshResetsTheGroup) {
  TmpDir d;
  d.Write("a.txt", SharedSquare());
  d.Write("bad.txt", SharedSquare("1 2 3\n1 3 7\n"));
  d.Write("list.txt", TextList(4, {d.File("a.txt"), d.File("bad.txt")}));
  EXPECT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("list.txt"), -1), 0);
  EXPECT_EQ(MdlGVBO[4].MeshKlv, 0);
  EXPECT_EQ(MdlGVBO[4].mVert, nullptr);
}

TEST_F(Groups, EntrySlotsAreClampedAndUnflaggedEntriesSkipped) {
  TmpDir d;
  d.Write("a.txt", SharedSquare());
  const std::string a = d.File("a.txt");
  // With 3 meshes the valid numbers are 0 to 2, so 7 becomes 2 and -4 becomes 0. Vertices are
  // handed out in the order of the entries, so mesh 2 starts at 0 and mesh 0 at 4. The third entry
  // has flag 0, so its absent file does no harm and mesh 1 stays empty.
  d.Write("list.txt", "list\n0 3 0\n-\n-\ne\n7 1\n" + a + "\n-\ne\n-4 1\n" + a +
                          "\n-\ne\n1 0\n" + d.File("none.txt") + "\n-\n");
  ASSERT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("list.txt"), -1), 1);
  const typeMdlGruVBO& g = MdlGVBO[0];
  EXPECT_EQ(g.VertxKlv, 4 + 4 + 1);
  EXPECT_EQ(g.mMesh[2].VertxStart, 0);
  EXPECT_EQ(g.mMesh[0].VertxStart, 4);
  EXPECT_EQ(g.mMesh[1].TrigKlv, 0);
  EXPECT_EQ(g.mMesh[1].mInd, nullptr);
}

// The counts are asserted first because they bound the loop and the vertex comparisons below. Such
// an assertion leaves this helper only, and the calling test goes on. Sizes are in bytes: 12 for
// three 4-byte values, 8 for a coordinate pair.
void ExpectSameGroup(const typeMdlGruVBO& a, const typeMdlGruVBO& b) {
  ASSERT_EQ(a.MeshKlv, b.MeshKlv);
  ASSERT_EQ(a.VertxKlv, b.VertxKlv);
  for (int i = 0; i < a.MeshKlv; ++i) {
    const Mesh0 &x = a.mMesh[i], &y = b.mMesh[i];
    EXPECT_EQ(x.VertxStart, y.VertxStart);
    EXPECT_EQ(x.VertxKlv, y.VertxKlv);
    EXPECT_EQ(x.TrigKlv, y.TrigKlv);
    EXPECT_EQ(x.VertMode, y.VertMode);
    EXPECT_EQ(x.PrimType, y.PrimType);
    EXPECT_EQ(x.ValF, y.ValF);
    EXPECT_EQ(x.ValS, y.ValS);
    EXPECT_EQ(x.FaceNrmE, y.FaceNrmE);
    EXPECT_EQ(0, std::memcmp(x.Ref, y.Ref, sizeof x.Ref));
    EXPECT_EQ(0, std::memcmp(x.mInd, y.mInd, 12 * x.TrigKlv));
    EXPECT_EQ(0, std::memcmp(x.mFaceNrm, y.mFaceNrm, 12 * x.TrigKlv));
  }
  const size_t v = a.VertxKlv;
  EXPECT_EQ(0, std::memcmp(a.mVert, b.mVert, v * 12));
  EXPECT_EQ(0, std::memcmp(a.mNrm, b.mNrm, v * 12));
  EXPECT_EQ(0, std::memcmp(a.mUV1, b.mUV1, v * 8));
  EXPECT_EQ(0, std::memcmp(a.mUV2, b.mUV2, v * 8));
}

// One mesh is shared with face normals and the other unshared without them, so both forms pass
// through the block. The group is read back into slot 1, leaving the original in slot 0 for
// comparison.
TEST_F(Groups, SavedBlockLoadsBackTheSameGroup) {
  TmpDir d;
  d.Write("a.txt", SharedSquare("1 2 3\n1 3 4\n", true));
  d.Write("u.txt", UnsharedSquare(3));
  d.Write("list.txt", TextList(0, {d.File("a.txt"), d.File("u.txt")}));
  ASSERT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("list.txt"), 0), 1);
  ASSERT_EQ(MdlGVBO[0].SaveBinBlok1(d.File("mdl0")), 1);
  d.Write("bin.txt", BinList(1, d.File("mdl0")));
  ASSERT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("bin.txt"), -1), 1);
  ExpectSameGroup(MdlGVBO[0], MdlGVBO[1]);
  // Saving again keeps the first file as the backup.
  ASSERT_EQ(MdlGVBO[1].SaveBinBlok1(d.File("mdl0")), 1);
  // Equal files also show that a group loaded from a block saves to the same bytes as the group
  // loaded from text.
  EXPECT_EQ(ReadAll(d.File("mdl0")), ReadAll(d.File("mdl0_bak")));
}

// Byte offsets in a block of the two-square group above.
struct BlokBytes {
  std::string b;
  int meshOffset(int i, int field) const {
    // header 16; mesh 0 of 2 triangles: 60 + 48 bytes
    return 16 + i * (60 + 48) + field;
  }
  // The copy goes through memcpy since an offset into a string need not be aligned for an int.
  // Nothing checks the range, so at + 4 must not exceed the size of the block.
  void putInt(int at, int v) { std::memcpy(&b[at], &v, 4); }
};

// A refused block either leaves the group as it was (refused before its
// memory is reserved) or keeps the meshes read before the bad record.
TEST_F(Groups, CorruptBlocksAreRefusedAndKeepWhatWasRead) {
  TmpDir d;
  d.Write("a.txt", SharedSquare());
  d.Write("b.txt", SharedSquare());
  d.Write("list.txt", TextList(0, {d.File("a.txt"), d.File("b.txt")}));
  ASSERT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("list.txt"), 0), 1);
  ASSERT_EQ(MdlGVBO[0].SaveBinBlok1(d.File("good")), 1);
  const std::string good = ReadAll(d.File("good"));
  const typeMdlGruVBO& src = MdlGVBO[0];
  // The second mesh record starts at 16 + 108 = 124 and ends at 232, so a cut to 200 bytes falls
  // inside it. The group has 4 + 4 + 1 = 9 vertices, which makes 9 the first bad index, and a
  // range of 4 starting at 7 would end at 11.
  const int kUntouched = -1;
  // Offsets inside a mesh record: 4 index, 8 start, 12 count, 16 triangles,
  // 52 the first index triple.
  const struct {
    int at;  // -1: cut the file to `value` bytes
    int value;
    int kept;  // meshes read whole; kUntouched: the group is as it was
    const char* what;
    // With 9 vertices each coordinate set takes 72 bytes at the end of the file. Cutting 30 bytes
    // damages the second set and leaves three arrays whole; cutting 120 reaches into the first set
    // and leaves two.
    int arrays = 0;  // of positions, normals and the two coordinate sets, read whole
  } cases[] = {
      {4, 2317763, kUntouched, "wrong magic"},
      {8, 50000000, kUntouched, "mesh count past the tape"},
      {12, 90000000, kUntouched, "vertex count past the tape"},
      {8, -3, kUntouched, "negative mesh count"},
      {-1, 200, kUntouched, "file cut inside the meshes"},
      {16 + 108 + 4, 5, 1, "second mesh carries index 5"},
      {16 + 8, 7, 0, "range starts past the group"},
      {16 + 12, -1, 0, "negative vertex run"},
      {16 + 16, 400000, 0, "triangles past the tape"},
      {16 + 52, 9, 0, "index past the group's vertices"},
      {16 + 108 + 52, 9, 1, "second mesh's index past the group's vertices"},
      {-1, static_cast<int>(good.size()) - 120, 2, "file cut inside the first coordinate set", 2},
      {-1, static_cast<int>(good.size()) - 30, 2, "file cut inside the second coordinate set", 3},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Every case starts from a new copy of the good block, so just one thing is wrong at a time.
    BlokBytes bl{good};
    if (k.at >= 0)
      bl.putInt(k.at, k.value);
    else
      bl.b.resize(k.value);
    d.Write("bad", bl.b);
    d.Write("bin.txt", BinList(5, d.File("bad")));
    // One mesh and 10 vertices differ from the 2 and 9 of the block, so the counts tell whether
    // the load replaced the group or left it alone.
    ASSERT_EQ(MdlGVBO[5].ReGetMemory(1, 10), 1);
    EXPECT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("bin.txt"), -1), 0);
    const typeMdlGruVBO& g = MdlGVBO[5];
    if (k.kept == kUntouched) {
      EXPECT_EQ(g.MeshKlv, 1);
      EXPECT_EQ(g.VertxKlv, 10);
      continue;
    }
    // Past the early checks the group takes the block's sizes even though the load fails. The bad
    // mesh and those after it must then be empty, so that none carries half-read counts or
    // indices.
    ASSERT_EQ(g.MeshKlv, 2);
    EXPECT_EQ(g.VertxKlv, src.VertxKlv);
    for (int i = 0; i < 2; ++i) {
      const Mesh0& m = g.mMesh[i];
      if (i < k.kept) {
        EXPECT_EQ(m.VertxStart, src.mMesh[i].VertxStart) << i;
        EXPECT_EQ(m.VertxKlv, src.mMesh[i].VertxKlv) << i;
        ASSERT_EQ(m.TrigKlv, 2) << i;
        ASSERT_NE(m.mInd, nullptr) << i;
        EXPECT_EQ(0, std::memcmp(m.mInd, src.mMesh[i].mInd, 24)) << i;
      } else {
        EXPECT_EQ(m.TrigKlv, 0) << i;
        EXPECT_EQ(m.VertxKlv, 0) << i;
        EXPECT_EQ(m.mInd, nullptr) << i;
      }
    }
    const size_t v = size_t(g.VertxKlv);
    const struct {
      const void *got, *want;
      size_t bytes;
    } arrays[4] = {{g.mVert, src.mVert, v * 12}, {g.mNrm, src.mNrm, v * 12},
                   {g.mUV1, src.mUV1, v * 8}, {g.mUV2, src.mUV2, v * 8}};
    // An array that was cut partway is expected to be zero over its full length, not filled up to
    // the cut. When a mesh record is bad, all four arrays are expected to be zero.
    for (int a = 0; a < 4; ++a) {
      const std::vector<char> zero(arrays[a].bytes, 0);
      EXPECT_EQ(0, std::memcmp(arrays[a].got, a < k.arrays ? arrays[a].want : zero.data(),
                               arrays[a].bytes))
          << "array " << a;
    }
  }
  // Checked against the good block itself.
  d.Write("bin.txt", BinList(5, d.File("good")));
  EXPECT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("bin.txt"), -1), 1);
}

TEST_F(Groups, FailedSaveKeepsTheOldFile) {
  TmpDir d;
  d.Write("a.txt", SharedSquare());
  d.Write("list.txt", TextList(0, {d.File("a.txt")}));
  ASSERT_EQ(_Mesh_Sbor::LoadMeshGru(d.File("list.txt"), 0), 1);
  d.Write("mdl", "OLD");
  // Writes past 64 bytes fail (EFBIG) while the limit holds.
  rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignoring it
  // lets the write return an error that the save can report.
  sighandler_t prev = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, because an ordinary process cannot raise its hard limit again.
  // The old limit returns right after the save, before anything else has to write a file.
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  const int r = MdlGVBO[0].SaveBinBlok1(d.File("mdl"));
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, prev);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(ReadAll(d.File("mdl")), "OLD");
  EXPECT_EQ(MdlGVBO[0].SaveBinBlok1(d.File("no/such/dir/mdl")), 0);
  // A group with no data is refused as well, and must not replace the existing file with an empty
  // block.
  typeMdlGruVBO empty;
  EXPECT_EQ(empty.SaveBinBlok1(d.File("mdl")), 0);
  EXPECT_EQ(ReadAll(d.File("mdl")), "OLD");
}

// ---- tori ----

TEST(Torus, RefusedCallsWriteNothing) {
  const struct {
    float span, tube, ring;
    int sides, rings, first;
    const char* what;
  } cases[] = {
      {2, 1, 5, 64, 64, 0, "8320 vertices"},
      {2, 1, 5, 64, 65, 0, "over 4096 points"},
      {2, 1, 5, 0, 10, 0, "no sides"},
      {2, 1, 5, 10, 0, 0, "no rings"},
      {2, 1, 5, -4, -4, 0, "negative sides and rings"},
      {2, 1, 5, 16, 34, -1, "negative first vertex"},
      {2, 6, 5, 16, 34, 0, "tube wider than the ring"},
      {2, 1, 5, 16, 34, 4000, "runs past the 5000th vertex"},
  };
  for (const auto& k : cases) {
    // Marker values in the counter and in the first and last vertex show whether a refused call
    // wrote anything. The vertex count is 2 * (sides + 1) * rings: 2 * 65 * 64 = 8320, and 16 by
    // 34 gives 1156, which from 4000 would end at 5156.
    TorusVertxNext = 77;
    TorusVerts[4999][0] = 123;
    TorusVerts[0][0] = 123;
    EXPECT_EQ(_Torus_Sbor::CreateTorusArrays(k.span, 2, k.tube, k.ring, k.sides, k.rings, k.first, 1),
              0)
        << k.what;
    EXPECT_EQ(TorusVertxNext, 77) << k.what;
    EXPECT_EQ(TorusVerts[0][0], 123) << k.what;
    EXPECT_EQ(TorusVerts[4999][0], 123) << k.what;
  }
}

// The next free vertex lies one past the strip: 2 * 17 * 34 = 1156 plus 1 is 1157, and 2 * 17 * 48
// = 1632 plus 1 is 1633. Vertex 100 is sampled in between to show that the second torus leaves the
// first intact.
TEST(Torus, TheTwoMarkerToriTake2790Vertices) {
  ASSERT_EQ(_Torus_Sbor::CreateTorusArrays(2, 2, 1, 5, 16, 34, 0, 9), 1);
  EXPECT_EQ(TorusVertxNext, 1157);
  const float a = TorusVerts[100][0];
  ASSERT_EQ(_Torus_Sbor::CreateTorusArrays(2, 2, 1.25f, 9, 16, 48, TorusVertxNext, 1), 1);
  EXPECT_EQ(TorusVertxNext, 1157 + 1633);
  EXPECT_EQ(TorusVerts[100][0], a);
  // A span of 3 or 0 builds the full tube, as 2 does.
  ASSERT_EQ(_Torus_Sbor::CreateTorusArrays(2, 2, 1, 5, 16, 34, 0, 9), 1);
  std::vector<float> full(&TorusVerts[0][0], &TorusVerts[0][0] + 1156 * 3);
  for (float span : {3.0f, 0.0f}) {
    ASSERT_EQ(_Torus_Sbor::CreateTorusArrays(span, 2, 1, 5, 16, 34, 0, 9), 1);
    EXPECT_EQ(0, std::memcmp(full.data(), TorusVerts, full.size() * 4)) << span;
  }
  // Every point lies on the tube.
  for (int i = 0; i < 1156; ++i) {
    const float* p = TorusVerts[i];
    // This is the distance from the z axis less the ring radius 5. With z it forms a circle of
    // radius 1 around the ring: the point (6, 0, 0) gives 1 and 0, whose squares add up to 1.
    const float r = std::sqrt(p[0] * p[0] + p[1] * p[1]) - 5;
    EXPECT_NEAR(r * r + p[2] * p[2], 1, 1e-3) << i;
  }
}

// ---- drawing (GL) ----

// A square of side `size` at (x, y) in pixel units, in either form.
std::string SquareFile(bool unshared, float x, float y, float size) {
  std::ostringstream s;
  s << Head(4, 2, unshared ? 4 : 0, 0, 0, unshared ? 10 : 0, 0) << "vertices\n";
  const float c[4][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  for (const auto& p : c) s << p[0] << " " << p[1] << " 0\n";
  s << "-\ntriangles\n1 2 3\n1 3 4\n-\nnormals\n0 0 1\n0 0 1\n0 0 1\n0 0 1\n-\n";
  if (unshared)
    s << "uv pairs\n0 0\n1 0\n1 1\n0 1\n-\nuv triangles\n1 2 3\n1 3 4\n-\n";
  else
    s << "uv\n0 0\n1 0\n1 1\n0 1\n";
  return s.str();
}

class MeshDraw : public RenderGl {
 protected:
  TmpDir dir;
  // Read when the fixture is constructed, before SetUp changes the option, so TearDown can put the
  // earlier value back.
  int savedVBO = org2n[org2::UseVBO];
  void SetUp() override {
    // The base class goes first because loading the list creates GL buffers. UseVBO must also be
    // set before the load, since the tests expect buffer ids from it.
    RenderGl::SetUp();
    readback::PixelOrtho();
    org2n[org2::UseVBO] = 1;
    org2n[org2::GL_PushClientAll] = 0;
    LogSetFolder(dir.File("").c_str());
    // Mesh 0 unshared from vertex 0, mesh 1 indexed.
    dir.Write("u.txt", SquareFile(true, 10, 10, 50));
    dir.Write("a.txt", SquareFile(false, 100, 10, 50));
    dir.Write("list.txt", TextList(3, {dir.File("u.txt"), dir.File("a.txt")}));
    ASSERT_EQ(_Mesh_Sbor::LoadMeshGru(dir.File("list.txt"), -1), 1);
    glColor3f(1, 1, 1);
  }
  void TearDown() override {
    // The group is unbound before its buffers are released, and the base class is torn down last,
    // after the GL work is done.
    RenderSys2::BindClear_MGru();
    MdlGVBO[3].Sbros();
    org2n[org2::UseVBO] = savedVBO;
    org2n[org2::GL_PushClientAll] = 0;
    LogSetFolder("");
    RenderGl::TearDown();
  }
  // One binding serves both meshes, the unshared one drawn through DrawMesh_EmptyTC and the
  // indexed one through DrawMesh. Clearing the binding at the end matters, as a later bind is
  // refused while another is active.
  static void DrawBoth(int forceRAM) {
    glClear(GL_COLOR_BUFFER_BIT);
    RenderSys2::Bind_MGru(3, forceRAM);
    _Mesh_Sbor::DrawMesh_EmptyTC(0);
    _Mesh_Sbor::DrawMesh(1, 0, 0, 0, 0);
    RenderSys2::BindClear_MGru();
  }
};

TEST_F(MeshDraw, BothFormsAreDrawnFromBuffersAndFromMemory) {
  ASSERT_NE(MdlGVBO[3].VertBuf_VBO_ID, 0u);
  ASSERT_NE(MdlGVBO[3].mMesh[1].ElemBO_ID, 0u);
  for (int forceRAM : {0, 1}) {
    DrawBoth(forceRAM);
    // The region is 2 pixels inside the 50 pixel square on each side, so the result does not hang
    // on how edges are rasterized.
    EXPECT_TRUE(readback::RegionIs(12, 12, 46, 46, {255, 255, 255})) << "unshared " << forceRAM;
    EXPECT_TRUE(readback::RegionIs(102, 12, 46, 46, {255, 255, 255})) << "indexed " << forceRAM;
    EXPECT_TRUE(readback::PixelIs(80, 30, {0, 0, 0}));
    EXPECT_EQ(GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH), 0);
    EXPECT_EQ(Glob_D1g, -1);
  }
}

TEST_F(MeshDraw, IndexedMeshWithoutElementBufferDrawsFromMemory) {
  // The vertex buffer stays, so the draw has to combine positions from a buffer with indices from
  // memory.
  MeshGL_DeleteBuffer(MdlGVBO[3].mMesh[1].ElemBO_ID);
  DrawBoth(0);
  EXPECT_TRUE(readback::RegionIs(102, 12, 46, 46, {255, 255, 255}));
}

TEST_F(MeshDraw, NothingIsDrawnWithoutAGroupOrPastTheLastMesh) {
  glClear(GL_COLOR_BUFFER_BIT);
  _Mesh_Sbor::DrawMesh(0, 0, 0, 0, 0);  // no group bound
  RenderSys2::Bind_MGru(3, 0);
  _Mesh_Sbor::DrawMesh(2, 0, 0, 0, 0);
  _Mesh_Sbor::DrawMesh_EmptyTC(-1);
  Mesh0 odd;
  odd.PrimType = 8;
  // The vertex count is not 0, so an empty mesh is not the reason that nothing appears.
  odd.VertxKlv = 3;
  odd.VertMode = 1;
  _Mesh_Sbor::DrawMesh_Uni(&odd, 1, 1, 0, 0);
  _Mesh_Sbor::DrawMesh_Uni(nullptr, 1, 1, 0, 0);
  RenderSys2::BindClear_MGru();
  EXPECT_EQ(readback::CountColour(0, 0, kW, kH, {0, 0, 0}), kW * kH);
}

TEST_F(MeshDraw, BindingsDoNotNest) {
  Init_Plato88();
  // Each strip has 17 columns by 2 = 34 indices, followed by 2 repeats that join it to the next:
  // 36 a strip. Sixteen strips without the last join end at 16 * 36 - 3 = 573, which is row 15,
  // column 16.
  EXPECT_EQ(Plato88VertsInd[573], 15u * 17 + 16);
  EXPECT_EQ(Plato88VertsInd[33], 16u);
  EXPECT_EQ(Plato88VertsInd[34], 16u);  // degenerate join
  EXPECT_EQ(Plato88VertsInd[35], 34u);
  EXPECT_EQ(Plato88VertsInd[36], 34u);
  Bind_Plato88();
  // The second bind must not push the client state again, because one clear below has to bring the
  // depth back to 0. Until then the torus and the mesh group cannot be bound.
  Bind_Plato88();
  EXPECT_EQ(GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH), 1);
  EXPECT_EQ(_Torus_Sbor::Bind_RAM(), 0);
  RenderSys2::Bind_MGru(3, 0);
  EXPECT_EQ(Glob_D1g, -1);
  BindClear_Plato88();
  EXPECT_EQ(GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH), 0);
  Free_Plato88();
  EXPECT_EQ(Plato88VertBuf_VBO_ID, 0u);
}

// In the game mode the grid draws from its position buffer; a driver that
// reports a size of 0 switches buffers off and the grid draws from memory.
TEST_F(MeshDraw, GridFallsBackToMemoryWhenTheDriverReportsSizeZero) {
  const int savedMode = org2n[org2::AktivIPPI];
  org2n[org2::AktivIPPI] = 2;
  for (const bool zero : {false, true}) {
    SCOPED_TRACE(zero);
    org2n[org2::UseVBO] = 1;
    {
      // The fake driver exists only while the buffer is created; the binding below is queried
      // after it has gone.
      std::unique_ptr<ZeroBufferSizes> fake(zero ? new ZeroBufferSizes : nullptr);
      Init_Plato88();
    }
    EXPECT_EQ(org2n[org2::UseVBO], zero ? 0 : 1);
    EXPECT_NE(Plato88VertBuf_VBO_ID, 0u) << "the buffer id remains";
    Bind_Plato88();
    GLvoid* pointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    EXPECT_EQ(GetInt(GL_ARRAY_BUFFER_BINDING_ARB), zero ? 0 : GLint(Plato88VertBuf_VBO_ID));
    // With a buffer bound, GL takes the pointer as an offset, here 0. A memory address needs
    // buffer 0 bound, or it would be read as an offset into the remaining buffer.
    EXPECT_EQ(pointer, zero ? static_cast<GLvoid*>(Plato88Verts) : nullptr);
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    BindClear_Plato88();
    Free_Plato88();
  }
  org2n[org2::AktivIPPI] = savedMode;
}

TEST_F(MeshDraw, DoubleTorusDraws) {
  _Torus_Sbor::CreateTorusArrays(2, 2, 1, 5, Torus1_RingSides, Torus1_Rings, 0, 9);
  Torus1_VertxStart = 0;
  Torus1_VertxKlv = TorusVertxNext;
  // The start must be taken before the next call moves TorusVertxNext; the second count is the
  // difference between the two. The outer torus reaches 9 + 1.25 = 10.25, inside the 12 of the
  // projection.
  Torus2_VertxStart = TorusVertxNext;
  _Torus_Sbor::CreateTorusArrays(2, 2, 1.25f, 9, Torus2_RingSides, Torus2_Rings,
                                 Torus2_VertxStart, 1);
  Torus2_VertxKlv = TorusVertxNext - Torus2_VertxStart;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-12, 12, -12, 12, -12, 12);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3f(1, 1, 1);
  ASSERT_EQ(_Torus_Sbor::Bind_RAM(), 1);
  _Torus_Sbor::_DrawDblTorus(1, 2, 3);
  _Torus_Sbor::BindClear();
  EXPECT_GT(readback::CountColour(0, 0, kW, kH, {255, 255, 255}, 60), 1000);
  EXPECT_EQ(GetInt(GL_CLIENT_ATTRIB_STACK_DEPTH), 0);
}

TEST_F(MeshDraw, BuffersFreedWithoutAContextAreSkipped) {
  ASSERT_NE(MdlGVBO[3].VertBuf_VBO_ID, 0u);
  // Without a current context the buffers cannot be deleted through GL, but the group must still
  // forget their ids. The context is restored before TearDown, which makes GL calls.
  plat::MakeCurrent(nullptr, nullptr);
  MdlGVBO[3].Sbros();
  MakeCurrentPlain();
  EXPECT_EQ(MdlGVBO[3].VertBuf_VBO_ID, 0u);
  EXPECT_EQ(MdlGVBO[3].MeshKlv, 0);
}

}  // namespace
