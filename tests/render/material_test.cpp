/*
 * Covers materials and render states in two halves: loading them from text and binary files into
 * the global tables, and binding materials to GL. The file tests write small lists and entries
 * into a temporary current folder, load them, and compare the table slots, the return value and
 * the log. The GL tests bind hand-made materials and read the material and colour state back. Both
 * halves depend on shared state, the tables in one and Material_RS::PredBind in the other, so the
 * fixtures reset it before each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "foundation/bytelenta.h"
#include "foundation/log.h"
#include "image_fixtures.h"
#include "render/material.h"
#include "render_gl.h"

namespace {

// A fresh folder under /tmp made current for the test; the old folder and
// the log folder come back afterwards.
class InTempDir : public ::testing::Test {
 protected:
  imgfx::TempDirTest tmp_;

  // Enter comes first so that the relative names used by the tests land in the new folder. The
  // tables are global and keep what earlier tests loaded, so each slot is cleared; the loops
  // include the last index.
  void SetUp() override {
    tmp_.Enter();
    for (int i = 0; i <= MatRS_Last; ++i) MatRS[i].StartVers();
    for (int i = 0; i <= RenderSt_Last; ++i)
      for (int k = 0; k <= _RState_Sbor::n_Last; ++k) RenderSt[i].Zna[k] = 0;
    MatRS_InitProc();
    RenderSt_InitProc();
  }
  void TearDown() override { tmp_.Leave(); }

  static void Write(const std::string& name, const std::string& text) {
    imgfx::WriteText(name, text);
  }
  // A log file that does not exist reads as an empty string, so comparing with "" means that
  // nothing was logged.
  std::string Log() const { return tmp_.Log(); }
};

// A title line is followed by 19 numbers: colour with alpha (4), then ambient, diffuse, specular
// and emission (3 each), then shininess and two extras.
const char kRedMat[] =
    "red plastic\r\n"
    "1 0.2 0.15 1\r\n0.25 0.05 0.05\r\n0.9 0.15 0.1\r\n0.6 0.6 0.6\r\n0 0 0\r\n40 7 8\r\n";

// Lines the fields up in file order, so one flat table can be compared. Taking the array by
// reference to exactly 19 floats makes a shorter table a compile error.
void ExpectMat(const Material_RS& m, const float (&v)[19]) {
  const float got[19] = {m.Clr[0],      m.Clr[1],      m.Clr[2],      m.Clr[3],      m.Ambient[0],
                         m.Ambient[1],  m.Ambient[2],  m.Diffuse[0],  m.Diffuse[1],  m.Diffuse[2],
                         m.Specular[0], m.Specular[1], m.Specular[2], m.Emission[0], m.Emission[1],
                         m.Emission[2], m.Shininess,   m.Extra[0],    m.Extra[1]};
  for (int i = 0; i < 19; ++i) EXPECT_FLOAT_EQ(got[i], v[i]) << "float " << i;
}

TEST(MaterialDefaults, ConstructionAndNumbering) {
  Material_RS m;
  const float want[19] = {1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ExpectMat(m, want);
  // A material outside the table has number 0, while table slots are numbered from 1 (index + 1),
  // so the two cannot be confused.
  EXPECT_EQ(matTest1.Nomer, 0);
  MatRS_InitProc();
  RenderSt_InitProc();
  EXPECT_EQ(MatRS[0].Nomer, 1);
  EXPECT_EQ(MatRS[500].Nomer, 501);
  EXPECT_EQ(RenderSt[1000].Nomer, 1001);
  // The last valid index is 500 for materials and 1000 for render states; anything outside gives a
  // null pointer, not the nearest slot.
  EXPECT_EQ(MatRS_Get(501), nullptr);
  EXPECT_EQ(MatRS_Get(-1), nullptr);
  EXPECT_EQ(MatRS_Get(500), &MatRS[500]);
  EXPECT_EQ(RenderSt_Get(1001), nullptr);
  EXPECT_EQ(RenderSt_Get(1000), &RenderSt[1000]);
}

using MaterialFiles = InTempDir;

TEST_F(MaterialFiles, TextAndBinaryEntriesRoundTripIntoTheTable) {
  Write("red.txt", kRedMat);
  ByteLenta tape;
  // A binary entry starts with an int and an unsigned, and the floats follow. Other tests here
  // write different numbers in these two places and load just as well.
  tape.IntWrite(7, 1);
  tape.UIntWrite(9, 1);
  for (int i = 0; i < 19; ++i) tape.FloWrite(0.5f + i, 1);
  ASSERT_GT(tape.SaveToFile(tmp_.Dir() + "/blue.bin", 1, -1, 1), 0);
  // Count and modes end their lines; slot 700 is cut to 500; blanks around names.
  Write("list.txt",
        "materials\r\n2\r\nfirst\r\n700\r\n1\r\n  red.txt \t\r\n\r\nsecond\r\n3 0\r\nblue.bin\r\n"
        "arh\r\n");
  // After the title and the count, each entry has a name, a slot, a mode, a file name and one more
  // line that may be blank. Mode 1 reads text and mode 0 binary, so red.txt goes to slot 500 and
  // blue.bin to slot 3.
  ASSERT_EQ(MatRS_LoadSbor("list.txt"), 1);
  const float red[19] = {1,   0.2f, 0.15f, 1, 0.25f, 0.05f, 0.05f, 0.9f, 0.15f, 0.1f,
                         0.6f, 0.6f, 0.6f, 0, 0,     0,     40,    7,    8};
  ExpectMat(MatRS[500], red);
  float blue[19];
  // The values run from 0.5 to 18.5 without repeating, so two swapped fields would be noticed.
  for (int i = 0; i < 19; ++i) blue[i] = 0.5f + i;
  ExpectMat(MatRS[3], blue);
  EXPECT_EQ(MatRS[500].Nomer, 501);  // numbers are not touched by loading
  EXPECT_EQ(Log(), "");
}

TEST_F(MaterialFiles, ShortFilesKeepTheRestAndAreLogged) {
  Write("short.txt", "half a material\n0.1 0.2 0.3\n");
  // Set beforehand to a value that is not the default, so finding 33 afterwards proves that the
  // short file left this field alone rather than resetting it.
  MatRS[4].Shininess = 33;
  Write("list.txt", "m\n1\nc\n4\n1\nshort.txt\n\n");
  ASSERT_EQ(MatRS_LoadSbor("list.txt"), 1);  // still counts as loaded
  EXPECT_FLOAT_EQ(MatRS[4].Clr[2], 0.3f);
  EXPECT_FLOAT_EQ(MatRS[4].Clr[3], 1);
  EXPECT_FLOAT_EQ(MatRS[4].Shininess, 33);
  EXPECT_NE(Log().find("short.txt"), std::string::npos) << Log();

  // A short binary block reads zeros past its end.
  ByteLenta tape;
  tape.IntWrite(0, 1);
  tape.UIntWrite(0, 1);
  tape.FloWrite(0.25f, 1);
  ASSERT_GT(tape.SaveToFile(tmp_.Dir() + "/short.bin", 1, -1, 1), 0);
  // Unlike the short text file, which keeps old values, the binary load overwrites the missing
  // fields with zeros: one float was written, so Clr[1] becomes 0.
  ASSERT_EQ(Material_RS::LoadBin(MatRS[5], "short.bin", ""), 1);
  EXPECT_FLOAT_EQ(MatRS[5].Clr[0], 0.25f);
  EXPECT_FLOAT_EQ(MatRS[5].Clr[1], 0);
  EXPECT_FLOAT_EQ(MatRS[5].Extra[1], 0);
}

TEST_F(MaterialFiles, BadListsAnswerZero) {
  Write("red.txt", kRedMat);
  // An empty list with a valid count is a success, whereas a list that breaks off or names a bad
  // entry gives 0. In the fourth case the second entry has a name but no slot.
  struct Case {
    const char* list;
    int want;
  } cases[] = {
      {"m\n0\n", 1},                                     // count 0 loads nothing
      {"m\n1\nc\n-2\n1\nred.txt\n\n", 0},                // negative slot
      {"m\n1\nc\n2\n1\nmissing.txt\n\n", 0},             // entry that does not load
      {"m\n2\nc\n6\n1\nred.txt\n\nc\n", 0},              // list ends inside an entry
      {"m\nx\n", 0},                                     // no count
      {"", 0},                                           // empty file
      {"m\n1\nc\n2\n1\nred.txt\n", 0},                   // line B missing
  };
  for (const Case& c : cases) {
    Write("list.txt", c.list);
    EXPECT_EQ(MatRS_LoadSbor("list.txt"), c.want) << c.list;
  }
  EXPECT_EQ(MatRS_LoadSbor("nothere.txt"), 0);
  // Entries before a failure stay loaded.
  Write("list.txt", "m\n2\nc\n6\n1\nred.txt\n\nc\n7\n1\nmissing.txt\n\n");
  // The fourth case above already loaded red into slot 6, so it is cleared to show that this call
  // filled it before failing on the second entry.
  MatRS[6].StartVers();
  EXPECT_EQ(MatRS_LoadSbor("list.txt"), 0);
  EXPECT_FLOAT_EQ(MatRS[6].Shininess, 40);
  EXPECT_NE(Log().find("missing.txt"), std::string::npos);
}

using RenderStateFiles = InTempDir;

TEST_F(RenderStateFiles, TextBinaryAndShortFiles) {
  std::string full = "all 24\r\n";
  // Each line starts with the value, from -5 up to 23 * 3 - 5 = 64; the words and the 99 after it
  // must be ignored.
  for (int i = 0; i < 24; ++i) full += std::to_string(i * 3 - 5) + "   slot comment 99\r\n";
  Write("full.txt", full);
  std::string ten = "only 10\n";
  for (int i = 0; i < 10; ++i) ten += "7\n";
  Write("ten.txt", ten);
  ByteLenta tape;
  tape.IntWrite(1, 1);
  tape.UIntWrite(2, 1);
  for (int i = 0; i < 5; ++i) tape.ShortWrite(static_cast<short>(-100 - i), 1);
  ASSERT_GT(tape.SaveToFile(tmp_.Dir() + "/rs.bin", 1, -1, 1), 0);
  // The filler 42 tells kept values from zeroed ones: slot 9 keeps it after the ten values of its
  // text file, while slot 8 gets zeros after the five shorts of its binary file.
  for (int k = 0; k < 24; ++k) RenderSt[9].Zna[k] = 42;
  for (int k = 0; k < 24; ++k) RenderSt[8].Zna[k] = 42;
  Write("list.txt",
        "render states\n3\na\n700 1\nfull.txt\n\nb\n9\n1\nten.txt\n\nc\n8\n0\nrs.bin\n\n");
  ASSERT_EQ(RenderSt_LoadSbor("list.txt"), 1);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(RenderSt[700].Zna[i], i * 3 - 5);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(RenderSt[9].Zna[i], 7);
  for (int i = 10; i < 24; ++i) EXPECT_EQ(RenderSt[9].Zna[i], 42);
  EXPECT_NE(Log().find("ten.txt"), std::string::npos);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RenderSt[8].Zna[i], -100 - i);
  for (int i = 5; i < 24; ++i) EXPECT_EQ(RenderSt[8].Zna[i], 0);
  // Slot 1200 is limited to 1000.
  Write("list.txt", "r\n1\na\n1200\n1\nfull.txt\n\n");
  ASSERT_EQ(RenderSt_LoadSbor("list.txt"), 1);
  EXPECT_EQ(RenderSt[1000].Zna[23], 64);
}

TEST_F(RenderStateFiles, ShippedListsLoad) {
  // The lists name their entries by relative path, so the data folder must be current. The log
  // still goes to the temporary folder, whose path is absolute, and Leave can delete that folder
  // from anywhere.
  ASSERT_EQ(chdir(ZOR_TEST_DATA), 0);
  EXPECT_EQ(MatRS_LoadSbor("base/mat_sbr0.txt"), 1);
  EXPECT_EQ(RenderSt_LoadSbor("base/rs_sbr0.txt"), 1);
  Material_RS t;
  EXPECT_EQ(Material_RS::LoadFromTxtFile(t, "mat/0-prob.txt"), 1);
  EXPECT_EQ(Log(), "") << "every shipped file is complete";
  EXPECT_FLOAT_EQ(MatRS[2].Diffuse[0], 0.9f);           // red plastic
  EXPECT_GT(MatRS[8].Emission[0], 0.5f);                // a glow
  EXPECT_EQ(RenderSt[2].Zna[_RState_Sbor::n_AlfaMode], 38);  // alpha blended
  EXPECT_EQ(RenderSt[3].Zna[_RState_Sbor::n_AlfaMode], 34);  // additive
  EXPECT_EQ(RenderSt[4].Zna[_RState_Sbor::n_AlfaTestE], 1);  // alpha tested
}

// ---- binding on a real context ----

class MaterialGl : public RenderGl {
 protected:
  void SetUp() override {
    RenderGl::SetUp();
    // Bind skips its material calls when the number matches PredBind. No material here is numbered
    // -10, so the first bind of each test is really issued.
    Material_RS::PredBind = -10;
    MatRS_InitProc();
  }
  static float SpecularRed(GLenum face) {
    float v[4] = {0, 0, 0, 0};
    glGetMaterialfv(face, GL_SPECULAR, v);
    return v[0];
  }
  static void Colour(float* c) { glGetFloatv(GL_CURRENT_COLOR, c); }
};

TEST_F(MaterialGl, BindShortcutSkipsTheMaterialOfTheLastBind) {
  Material_RS a, b;
  // The shortcut goes by Nomer, so the two materials need different numbers for the second to
  // count as another one.
  a.Nomer = 70;
  b.Nomer = 71;
  a.Specular[0] = 0.5f;
  a.Emission[0] = 0.25f;
  b.Specular[0] = 0.75f;
  Material_RS::Bind(a, 1);
  EXPECT_FLOAT_EQ(SpecularRed(GL_FRONT), 0.5f);
  float shin = 0;
  glGetMaterialfv(GL_FRONT, GL_SHININESS, &shin);
  EXPECT_FLOAT_EQ(shin, a.Shininess);
  // Specular's fourth float is emission red.
  float specular[4];
  glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
  EXPECT_FLOAT_EQ(specular[3], 0.25f);

  const float poke[4] = {0.1f, 0.1f, 0.1f, 1};
  // Changes the state behind Bind's back: if the next call issued the material again, 0.5 would
  // return, so reading 0.1 proves that it was skipped.
  glMaterialfv(GL_FRONT, GL_SPECULAR, poke);
  Material_RS::Bind(a, 1);  // same material: no material calls
  EXPECT_FLOAT_EQ(SpecularRed(GL_FRONT), 0.1f);
  Material_RS::Bind(b, 1);
  Material_RS::Bind(a, 1);  // another one in between: issued again
  EXPECT_FLOAT_EQ(SpecularRed(GL_FRONT), 0.5f);

  // Face code 3 reaches the back face, which code 1 was not asked to set. The last bind was a, so
  // the shortcut does not apply.
  Material_RS::Bind(b, 3);
  EXPECT_FLOAT_EQ(SpecularRed(GL_BACK), 0.75f);
  EXPECT_EQ(Material_RS::PredBind, 71);
}

TEST_F(MaterialGl, FaceZeroSetsOnlyTheColour) {
  Material_RS a;
  a.Nomer = 80;
  a.Specular[0] = 0.9f;
  a.Clr[0] = 0.5f;
  glDisable(GL_COLOR_MATERIAL);
  Material_RS::Bind(a, 0);
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  EXPECT_NE(SpecularRed(GL_FRONT), 0.9f);
  // Since the material itself was not sent, PredBind must stay as it was; otherwise a later bind
  // of the same material with a real face would be skipped.
  EXPECT_EQ(Material_RS::PredBind, -10);
  float c[4];
  Colour(c);
  EXPECT_FLOAT_EQ(c[0], 0.5f);
}

TEST_F(MaterialGl, BindAlterReplacesColourAndDiffuse) {
  Material_RS a;
  a.Nomer = 90;
  a.Clr[3] = 0.5f;
  glDisable(GL_COLOR_MATERIAL);
  // The three floats replace the colour and the diffuse part, while alpha still comes from Clr[3],
  // here 0.5.
  Material_RS::BindAlter(a, 1, 0.2f, 0.3f, 0.4f);
  float c[4];
  Colour(c);
  EXPECT_FLOAT_EQ(c[2], 0.4f);
  EXPECT_FLOAT_EQ(c[3], 0.5f);
  glDisable(GL_COLOR_MATERIAL);  // colour tracking would overwrite diffuse
  float d[4];
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, d);
  EXPECT_NEAR(d[1], 0.3f, 1e-3f);
  // Same material again: only the current colour changes.
  Material_RS::BindAlter(a, 1, 0.9f, 0.9f, 0.9f);
  Colour(c);
  EXPECT_FLOAT_EQ(c[0], 0.9f);
}

TEST_F(MaterialGl, ColourShortcuts) {
  glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
  glEnable(GL_COLOR_MATERIAL);
  // The first argument is alpha. At 0 the call switches colour tracking off and leaves the current
  // colour alone, so red still reads 0.1.
  ColorMat(0, 255, 255, 255);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
  float c[4];
  Colour(c);
  EXPECT_FLOAT_EQ(c[0], 0.1f);

  ColorMat(255, 255, 0, 0);
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  Colour(c);
  EXPECT_FLOAT_EQ(c[0], 1);
  EXPECT_FLOAT_EQ(c[1], 0);
  // A visible colour also binds table slot 1, whose number is 2 because numbering starts at 1.
  EXPECT_EQ(Material_RS::PredBind, MatRS[1].Nomer);

  // The float version treats a tiny alpha like zero, so 0.000005 turns colour tracking off as
  // well.
  ColorMatF(0.000005f, 1, 1, 1);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
  ColorMatF(0.5f, 0.25f, 0.5f, 0.75f);
  Colour(c);
  EXPECT_FLOAT_EQ(c[3], 0.5f);
  EXPECT_FLOAT_EQ(c[2], 0.75f);

  ColorMatF_lit1(0);
  Colour(c);
  EXPECT_FLOAT_EQ(c[0], 0.6f);
  // With 1 as the first argument the first triple is used, so green reads 0.2 and not 0.8.
  ColorMatF_rgb1(1, 0.1f, 0.2f, 0.3f, 0.7f, 0.8f, 0.9f);
  Colour(c);
  EXPECT_FLOAT_EQ(c[1], 0.2f);
}

TEST_F(MaterialGl, SpecialColourCodes) {
  struct Case {
    unsigned char code;
    float r, g, b;
  } cases[] = {{0, 1, 1, 1},      {1, 1, 0, 0},         {9, 1, 0.5f, 0.6f},
               {10, 0, 0, 0},     {15, 1, 0.95f, 0.75f}, {16, 1, 1, 1},
               {255, 1, 1, 1}};
  for (const Case& k : cases) {
    // No expected component equals 0.3, so a code that set no colour at all would fail on its row.
    glColor3f(0.3f, 0.3f, 0.3f);
    GL_SetSpeIndColor(k.code);
    float c[4];
    Colour(c);
    EXPECT_FLOAT_EQ(c[0], k.r) << int(k.code);
    EXPECT_FLOAT_EQ(c[1], k.g) << int(k.code);
    EXPECT_FLOAT_EQ(c[2], k.b) << int(k.code);
  }
}

}  // namespace
