// The model editor: loading the master model from a model group, its face
// and marker passes (counted in GL feedback), and the mouse drags.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "foundation/box.h"
#include "foundation/switches.h"
#include "platform/platform.h"
#include "render/mdlgru.h"
#include "render/panel.h"
#include "render/screen.h"
#include "support/gl_fixture.h"

namespace {

// The tests load their models into this group; TearDown empties it again.
const int kGroup = 5;

// Model group 5 with mesh 0: `verts` vertices from 2, faces by index triple.
void MakeGroup(int verts, const std::vector<std::array<unsigned, 3>>& faces, float height = 1) {
  // Vertices start at 2, so the stored face indices count from the start of the group's array and
  // the loader has to take 2 off. Corner 2 of a face is stored as 4 and must arrive in the master
  // model as 2.
  typeMdlGruVBO& g = MdlGVBO[kGroup];
  // Tests may call this twice, so the earlier model is released first.
  g.Sbros();
  ASSERT_EQ(g.ReGetMemory(2, verts + 2 > 3 ? verts + 2 : 3), 1);
  Mesh0& m = g.mMesh[0];
  m.VertxStart = 2;
  m.VertxKlv = verts;
  m.TrigKlv = static_cast<int>(faces.size());
  // The face count has to be set before this call, since mInd is filled right after it.
  ASSERT_EQ(m.SetMainMas(), 1);
  for (size_t j = 0; j < faces.size(); ++j)
    for (int k = 0; k < 3; ++k) m.mInd[j][k] = faces[j][k] + 2;
  // x alternates 0 and 1, y rises by height after two vertices, and z runs 0, 1, 2. Vertex 3 is
  // (1, height, 0); with height 0 the model is flat.
  for (int i = 0; i < verts; ++i) {
    g.mVert[2 + i][0] = float(i % 2);
    g.mVert[2 + i][1] = height * float(i / 2);
    g.mVert[2 + i][2] = float(i % 3);
    g.mNrm[2 + i][1] = 1;
  }
}

// Polygons and points of GL feedback while `draw` runs.
struct Feedback {
  // Draws in the constructor and counts what GL hands back instead of pixels. finiteColours starts
  // at 1 and drops to 0 at the first infinite or NaN colour value.
  int polygons = 0, lines = 0, finiteColours = 1;
  template <typename F>
  explicit Feedback(F draw) {
    // Static, because 400000 floats are too much for the stack. If the buffer overflows,
    // glRenderMode returns a negative number, the loop does not run and the counts stay 0.
    static float buf[400000];
    // GL wants the buffer named before feedback mode is entered.
    glFeedbackBuffer(400000, GL_3D_COLOR, buf);
    glRenderMode(GL_FEEDBACK);
    draw();
    const int n = glRenderMode(GL_RENDER);
    // Position x, y, z and four colour values. A triangle takes 23 floats: the token, the count 3
    // and 3 * 7.
    const int vertexFloats = 3 + 4;
    for (int i = 0; i < n;) {
      const int token = int(buf[i++]);
      int count = 0;
      if (token == GL_POLYGON_TOKEN) {
        count = int(buf[i++]);
        ++polygons;
      } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
        count = 2;
        ++lines;
      } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
                 token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
        count = 1;
      } else if (token == GL_PASS_THROUGH_TOKEN) {
        // A pass-through token carries one value and no vertex.
        ++i;
        continue;
      } else {
        // The length of an unknown entry is not known, so the walk cannot go on.
        break;
      }
      for (int v = 0; v < count; ++v, i += vertexFloats)
        for (int c = 3; c < 7; ++c) finiteColours &= std::isfinite(buf[i + c]) ? 1 : 0;
    }
  }
};

// Fixture for the model editor on a fixed 1024 x 768 screen. Mouse and Space set the input
// globals, after which a test calls the drag or draw method itself.
class MdlEdit : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    LoadGeneral_InitAllKmd();
    nsMKeys::nFlushProc();
    glMatrixMode(GL_PROJECTION);
    // The small models lie inside this volume; primitives clipped away would not appear in the
    // feedback.
    glOrtho(-10, 10, -10, 10, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    // The smallest and largest height start crossed over, so the first vertex replaces both.
    MMdl_NowVtxMinY = 800, MMdl_NowVtxMaxY = -800;
    // The screen size is set before EdMdl_Init, as the window layout is worked out from it.
    Ekran.W = 1024, Ekran.H = 768;
    GameNizEdgeVws = 28;
    GameOknoVws = 768 - 56;
    EdMdl_Init();
    MdlMenu_Init();
    // Set after the init calls so that the drag tests count from known values: zoom 16 and normal
    // length 1.
    EdMdl_ScaleFactor = 16;
    EdMdl_Normali = 1, EdMdl_Normali_Dop = 0;
    EdMdl_L_DblKlik = -1;
  }
  void TearDown() override {
    nsMKeys::nFlushProc();
    MdlGVBO[kGroup].Sbros();
    // The master pointer leads into the group's mesh, which has just been released.
    pMasterMdlMesh = nullptr;
    MMdl_VertNowKlv = MMdl_FaceNowKlv = 0;
  }
  static void Mouse(int x, int y, int left, int right) {
    // Sets the state for the next call without calling a handler. Cells 301 and 302 are the left
    // and right buttons.
    gMX = x, gMY = y;
    nsMKeys::n[301] = short(left);
    nsMKeys::n[302] = short(right);
    gMilli += 20;
  }
  static void Space(int down) { nsMKeys::n[plat::VK_SPACE] = short(down); }
};

TEST_F(MdlEdit, AMeshOverCapacityIsRefusedAndBadFacesAreSkipped) {
  MakeGroup(4, {{0, 1, 2}, {1, 2, 7}, {2, 3, 0}});
  ASSERT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(kGroup, 0), 1);
  EXPECT_EQ(MMdl_VertNowKlv, 4);
  EXPECT_EQ(MMdl_FaceNowKlv, 2);  // the face with vertex 7 is left out
  // The kept faces close up: the third one given, (2, 3, 0), moves into place 1.
  EXPECT_EQ(MMdl_Face[1][0], 2);
  EXPECT_FLOAT_EQ(MMdl_Vert[3][1], 1);
  Mesh0* first = pMasterMdlMesh;
  // Over either capacity: refused, the model stays.
  MdlGVBO[kGroup].mMesh[1].VertxStart = 0;
  // Mesh 1 has a count but no vertices behind it, so the refusal must come before its data is
  // read.
  MdlGVBO[kGroup].mMesh[1].VertxKlv = MMdl_VertMaxKlv + 1;
  EXPECT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(kGroup, 1), 0);
  MdlGVBO[kGroup].mMesh[1].VertxKlv = 3;
  MdlGVBO[kGroup].mMesh[1].TrigKlv = MMdl_FaceMaxKlv + 1;
  EXPECT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(kGroup, 1), 0);
  // Set back so that no later step meets a face count without faces.
  MdlGVBO[kGroup].mMesh[1].TrigKlv = 0;
  // The group was made with two meshes, so 2 is one past the last.
  for (int bad : {-1, 2}) EXPECT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(kGroup, bad), 0);
  for (int g : {-1, 6, 4}) EXPECT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(g, 0), 0);
  EXPECT_EQ(pMasterMdlMesh, first);
  EXPECT_EQ(MMdl_VertNowKlv, 4);
}

TEST_F(MdlEdit, TwoVerticesDrawNoFaceThreeDrawOne) {
  MakeGroup(2, {{0, 1, 0}});
  ASSERT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(kGroup, 0), 1);
  EXPECT_EQ(Feedback([] { _MasterMdl_Sbor::_DrawMesh(1, 1, 1); }).polygons, 0);
  MakeGroup(3, {{0, 1, 2}});
  ASSERT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(kGroup, 0), 1);
  EXPECT_EQ(Feedback([] { _MasterMdl_Sbor::_DrawMesh(1, 1, 1); }).polygons, 1);
  // The face passes: filled once, then twice as outlines; a hidden face never.
  const Feedback all([] { _Edit_Sbor::DrawMasterMdl(); });
  EXPECT_EQ(all.polygons, 1);
  // Three edges drawn in two passes make 6 lines.
  EXPECT_EQ(all.lines, 2 * 3);
  // State 2 hides the face in the filled pass and in both outlines.
  MMdl_FaceSv[0].state = 2;
  const Feedback hidden([] { _Edit_Sbor::DrawMasterMdl(); });
  EXPECT_EQ(hidden.polygons + hidden.lines, 0);
  // The face states are not reset by TearDown.
  MMdl_FaceSv[0].state = 0;
}

TEST_F(MdlEdit, AFlatModelGivesFiniteColours) {
  MakeGroup(6, {{0, 1, 2}, {3, 4, 5}}, 0);
  ASSERT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(kGroup, 0), 1);
  // With height 0 the lowest and highest vertex meet, so a colour scaled by the height range would
  // divide by 0.
  const Feedback f([] { _Edit_Sbor::DrawMasterMdlExtra(); });
  EXPECT_EQ(f.polygons, 6 * 12);  // one cube a vertex, its quads in two triangles
  EXPECT_EQ(f.finiteColours, 1);
  EXPECT_FLOAT_EQ(MMdl_NowVtxMinY, 0);
  EXPECT_FLOAT_EQ(MMdl_NowVtxMaxY, 0);
}

TEST_F(MdlEdit, HoldingSpaceHidesTheMarkersAndShowsFaceNormals) {
  MakeGroup(3, {{0, 1, 2}});
  Mesh0& m = MdlGVBO[kGroup].mMesh[0];
  // MakeGroup fills in vertex normals but no face normals, so the one to be drawn is given here.
  m.mFaceNrm[0][0] = 0, m.mFaceNrm[0][1] = 1, m.mFaceNrm[0][2] = 0;
  ASSERT_EQ(_Mesh_Sbor::Mesh0_ToMasterMdl(kGroup, 0), 1);
  // Normals are switched off, so the line drawn later comes from holding Space.
  EdMdl_Normali_Flag = 0;
  auto frame = [] {
    _MasterMdl_Sbor::_DrawMesh(1, 1, 1);
    _Edit_Sbor::DrawMasterMdlExtra();
  };
  const Feedback idle(frame);
  // One face and three marker cubes of 12 triangles: 37.
  EXPECT_EQ(idle.polygons, 1 + 3 * 12);
  EXPECT_EQ(idle.lines, 0);
  Space(1);
  const Feedback held(frame);
  // Released before the checks so that it does not reach a later step.
  Space(0);
  EXPECT_EQ(held.polygons, 1);  // the face only
  EXPECT_EQ(held.lines, 1);     // its normal
  EdMdl_Normali_Flag = 1;
}

TEST_F(MdlEdit, TheWidthSplitterStopsAtItsMaximum) {
  const int x = EdMdl_LeftWinsW;
  // The press lies 2 pixels from the splitter, close enough to take hold of it. Space is needed to
  // begin; the drag then goes on without it.
  Mouse(x + 2, 300, 1, 0);
  Space(1);
  EXPECT_EQ(_Edit_Sbor::LMB_MoveX(), 1);
  Space(0);
  Mouse(1020, 300, 1, 0);
  EXPECT_EQ(_Edit_Sbor::LMB_MoveX(), 1);
  // The mouse at 1020 is past the limit of 921, the whole part of 0.9 * 1024.
  EXPECT_EQ(EdMdl_LeftWinsW, EdMdl_LeftWinsW_Max);
  EXPECT_EQ(EdMdl_LeftWinsW_Max, int(0.9 * 1024));
  Mouse(1020, 300, 0, 0);
  EXPECT_EQ(_Edit_Sbor::LMB_MoveX(), 1);  // the release ends it
  // The release also starts the 200 ms in which a second press counts as a double click.
  EXPECT_EQ(EdMdl_L_DblKlik, 200);
  // Ending that time by hand leaves neither a drag nor a click pending, so the next call returns
  // 0.
  EdMdl_L_DblKlik = -1;
  EXPECT_EQ(_Edit_Sbor::LMB_MoveX(), 0);
  // Brings back the normal window layout after the splitter was moved.
  EdMdl_Init();
}

TEST_F(MdlEdit, ADoubleClickInTheTopViewReCentresIt) {
  const int cx = EdMdl_LeftWinsW / 2, cy = EdMdl_TopWinY + EdMdl_TopWinH / 2;
  Mouse(cx, cy, 1, 0);
  Space(1);
  ASSERT_EQ(_Edit_Sbor::LMB_MoveX(), 1);
  Space(0);
  Mouse(cx - 32, cy + 16, 1, 0);
  _Edit_Sbor::LMB_MoveX();
  // Pixels are divided by the zoom of 16 and the sign is turned: -32 gives 2 and +16 gives -1.
  EXPECT_FLOAT_EQ(EdMdl_TopTransX, 2);
  EXPECT_FLOAT_EQ(EdMdl_TopTransZ, -1);
  Mouse(cx - 32, cy + 16, 0, 0);
  _Edit_Sbor::LMB_MoveX();
  // 150 ms later the second press lands in the window.
  EdMdl_L_DblKlik -= 150;
  // 50 ms of the 200 are left, so this press re-centres the view without Space and uses up the
  // remaining time.
  Mouse(cx, cy, 1, 0);
  EXPECT_EQ(_Edit_Sbor::LMB_MoveX(), 1);
  EXPECT_FLOAT_EQ(EdMdl_TopTransX, 0);
  EXPECT_FLOAT_EQ(EdMdl_TopTransZ, 0);
  EXPECT_EQ(EdMdl_L_DblKlik, 0);
}

TEST_F(MdlEdit, DraggingSpecialLineTwoLeftLengthensTheNormals) {
  const t_LinesPole1& p = MdlMenuSpec;
  MdlMenuSpec.X = EdMdl_LeftWinsW;
  MdlMenuSpec.Y = Ekran.H / 2;
  const int x = p.X + p.W / 2, y = p.LineBottom(2) + p.LineH / 2;
  Mouse(x, y, 1, 0);
  Space(1);
  ASSERT_EQ(_Edit_Sbor::LMB_MoveX(), 1);
  Space(0);
  ASSERT_EQ(MdlMenuSpec.KursorLine, 2);
  Mouse(x - 40, y, 1, 0);
  _Edit_Sbor::LMB_MoveX();
  // 40 pixels give 2, so a pixel counts 0.05. During the drag the change is kept apart; the
  // release adds it, 1 + 2 = 3, and clears it.
  EXPECT_FLOAT_EQ(EdMdl_Normali_Dop, 2);
  EXPECT_FLOAT_EQ(EdMdl_Normali, 1);
  Mouse(x - 40, y, 0, 0);
  _Edit_Sbor::LMB_MoveX();
  EXPECT_FLOAT_EQ(EdMdl_Normali, 3);
  EXPECT_FLOAT_EQ(EdMdl_Normali_Dop, 0);
  EXPECT_EQ(EdMdl_Normali_Flag, 1);
}

TEST_F(MdlEdit, AZoomDragAddsATenthOfThePixelsAndNeverGoesBelowAHalf) {
  const int cx = EdMdl_LeftWinsW / 2, cy = EdMdl_LeftNizWinY + EdMdl_LeftNizWinH / 2;
  Mouse(cx, cy, 0, 1);
  Space(1);
  ASSERT_EQ(_Edit_Sbor::RMB_MoveX(), 1);
  Space(0);
  Mouse(cx, cy - 30, 0, 1);
  _Edit_Sbor::RMB_MoveX();
  // 30 pixels give 3, held apart from the zoom of 16 until the release makes it 19.
  EXPECT_FLOAT_EQ(EdMdl_ScaleFactorDop, 3);
  EXPECT_FLOAT_EQ(EdMdl_ScaleFactor, 16);
  Mouse(cx, cy - 30, 0, 0);
  _Edit_Sbor::RMB_MoveX();
  EXPECT_FLOAT_EQ(EdMdl_ScaleFactor, 19);
  // Up by 500 px: the running zoom and the result stop at 0.5.
  Mouse(cx, cy, 0, 1);
  Space(1);
  ASSERT_EQ(_Edit_Sbor::RMB_MoveX(), 1);
  Space(0);
  Mouse(cx, cy + 500, 0, 1);
  _Edit_Sbor::RMB_MoveX();
  // 500 pixels would take 50 off 19. The running change is cut to -18.5, so that the sum stops at
  // 0.5 during the drag as well as after it.
  EXPECT_FLOAT_EQ(EdMdl_ScaleFactor + EdMdl_ScaleFactorDop, 0.5f);
  Mouse(cx, cy + 500, 0, 0);
  _Edit_Sbor::RMB_MoveX();
  EXPECT_FLOAT_EQ(EdMdl_ScaleFactor, 0.5f);
  // A look-at drag in the perspective area moves the look-at height.
  const float before = Glob_TransYKamLockPoint;
  Mouse(800, 300, 0, 1);
  Space(1);
  ASSERT_EQ(_Edit_Sbor::RMB_MoveX(), 1);
  Space(0);
  // Moving and releasing in one step still counts the movement: 30 pixels raise the height by 2.
  Mouse(800, 270, 0, 0);
  _Edit_Sbor::RMB_MoveX();
  EXPECT_FLOAT_EQ(Glob_TransYKamLockPoint, before + 2);
  // This height is a global that TearDown does not restore.
  Glob_TransYKamLockPoint = before;
  // Without Space nothing starts.
  Mouse(cx, cy, 0, 1);
  EXPECT_EQ(_Edit_Sbor::RMB_MoveX(), 0);
}

TEST_F(MdlEdit, WindowsUnderTheMouseAndAnEmptyPick) {
  Mouse(10, EdMdl_TopWinY + 5, 0, 0);
  // The top view is window 1, the one at EdMdl_LeftNizWinY is 2, and the area right of the
  // splitter is 0.
  EXPECT_EQ(_Edit_Sbor::EdMdl_NomWindowUnderKursor(), 1);
  Mouse(10, EdMdl_LeftNizWinY + 5, 0, 0);
  EXPECT_EQ(_Edit_Sbor::EdMdl_NomWindowUnderKursor(), 2);
  Mouse(EdMdl_LeftWinsW + 5, 300, 0, 0);
  EXPECT_EQ(_Edit_Sbor::EdMdl_NomWindowUnderKursor(), 0);
  // No model is loaded in this test, so a pick finds nothing, whichever window number is given.
  for (int w : {0, 1, 2}) EXPECT_EQ(SelectObjMdl_OGL(w, 10, EdMdl_TopWinY + 5), 0u);
}

}  // namespace
