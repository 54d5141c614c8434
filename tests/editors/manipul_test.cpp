// Editing the selection by keyboard: step sizes, moves, turns and resizes,
// held-letter rows, the flat camera keys, the text-line viewer's stepping
// and the read-only parameters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "tests/world/world_files_util.h"
#include "tests/world/world_test_util.h"

namespace {

// Fixture for keyboard editing of one selected figure. Keys, switches, figure collections and the
// camera are globals, so SetUp brings them to a known state, and a test then sets key cells and
// calls an editor handler directly.
class EditKeysBase : public WorldFiles {
 protected:
  // Commands and text buffers are set up once for the suite; the tests then share them.
  static void SetUpTestSuite() {
    LoadGeneral_InitAllKmd();
    LoadGeneral_InitTBufs();
  }
  void SetUp() override {
    WorldFiles::SetUp();
    // The whole switch table is saved, so a test may write any entry of org2n and TearDown puts it
    // back.
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    std::memset(nsMKeys::n, 0, sizeof nsMKeys::n);
    org2n[org2::AktivIPPI] = ippi_Edit1;
    org2n[org2::Ed_FlatKamera] = 0;
    for (Fgr_xLineika* c : {&i1_m0, &Plato, &Kub, &Zon, &Fish}) c->ClearSlots();
    // The camera is created once and kept for later tests. Placed at the origin looking along -z,
    // it is 60 units from a figure at (0, 0, -60).
    if (Camera1 == nullptr) Camera1 = new CCamera;
    Camera1->PositionCamera(0, 0, 0, 0, 0, -1, 0, 1, 0);
    FgrGlobManipul_Sel = nullptr;
    SetF4(1);
    // A frame of 20 ms matches the amount Press adds to the clock for a call.
    gFrameTime = 20;
    Glob_WaitKubClrTog = 0;
    n_FgrGlobManipul_EditLast = nf_FgrGlobManipul_EditLast = 0;
    FgrGlobManipul_EditLastZnaN = 0;
  }
  void TearDown() override {
    std::memset(nsMKeys::n, 0, sizeof nsMKeys::n);
    // The selection goes first, so that it does not point at a figure whose slot is cleared below.
    FgrGlobManipul_Sel = nullptr;
    SetF4(1);
    for (Fgr_xLineika* c : {&i1_m0, &Plato, &Kub, &Zon, &Fish}) c->ClearSlots();
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    WorldFiles::TearDown();
  }
  static void SetF4(int state) { ik_EscF12[4].n[IK_::n_Toggle] = static_cast<short>(state); }
  // A live figure of kind `kind` at p (60 from the eye: step 0.5) in slot `slot` of i1_m0, selected.
  static t_Fgr* Sel(int kind, const mV3& p = mV3(0, 0, -60), int slot = 1) {
    // Slots are reused: a second Sel with the same slot turns the same figure into another kind,
    // and older pointers to it then see the new one.
    t_Fgr& f = i1_m0.fgr[slot];
    MakeLive(f, kind, p);
    // The straight box and the oriented box start with equal halves of 1, so a resize that reaches
    // just one of them shows.
    f.box.SetHalfs(1, 1, 1);
    f.obb.SetHalfs(mV3(1, 1, 1));
    FgrGlobManipul_Sel = &f;
    return &f;
  }
  // Keys held for one call of step, then released (with one more call so
  // once-per-press keys see the release).
  template <class F>
  static void Press(std::initializer_list<int> keys, F step) {
    // Keys are down for the first call and up for the second, with the clock moved 20 ms before
    // both. Keys a test sets by itself, such as a held letter, stay down through both calls.
    for (int k : keys) nsMKeys::n[k] = 1;
    gMilli += 20;
    step();
    for (int k : keys) nsMKeys::n[k] = 0;
    gMilli += 20;
    step();
  }
  // Editor messages go to one text line of buffer group 0.
  static std::string Message() { return gr_TBuf[0][Edit_ModeInfo_TBuf].Text; }
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
};

const int kShift = plat::VK_SHIFT, kUp = plat::VK_UP, kDn = plat::VK_DOWN,
          kLeft = plat::VK_LEFT, kRight = plat::VK_RIGHT, kIns = plat::VK_INSERT,
          kDel = plat::VK_DELETE, kHome = plat::VK_HOME, kEnd = plat::VK_END,
          kPgUp = plat::VK_PRIOR, kPgDn = plat::VK_NEXT;

class EditManipul : public EditKeysBase {};

TEST_F(EditManipul, StepSizeByDistanceClassAndF4State) {
  struct Case {
    float dist;
    int f4;
    int cls;
    float step;
  } cases[] = {{5, 1, 1, 0.1f},    {20, 1, 2, 0.2f},   {60, 1, 3, 0.5f},   {150, 1, 4, 1.0f},
               {300, 1, 5, 1.5f},  {700, 1, 6, 2.0f},  {1500, 1, 7, 5.0f}, {1500, 2, 7, 0.05f},
               {5, 3, 1, 10.0f}};
  // At 1500 units F4 state 2 gives a hundredth of the state 1 step, 0.05 for 5. State 3 gives 10
  // even at a distance of 5.
  for (const Case& c : cases) {
    t_Fgr* f = Sel(wrk_WallOBB, mV3(0, 0, -c.dist));
    SetF4(c.f4);
    EXPECT_EQ(LenIndex_PosFromCamera1(f->Pos(1)), c.cls) << c.dist;
    EXPECT_FLOAT_EQ(Edit1_ManipulPrib(), c.step) << c.dist << " F4 " << c.f4;
    // The step is also kept in a global, which later key handling reads.
    EXPECT_FLOAT_EQ(Glob_RezidPribFromDstKam, c.step);
  }
}

TEST_F(EditManipul, MovesTurnsAndResizes) {
  t_Fgr* f = Sel(wrk_WallOBB);
  // At 60 units the step is 0.5 and a press takes half of it, 0.25, off the x half. From 1 the
  // limit is met after four presses; the rest try to pass it.
  for (int i = 0; i < 40; ++i) Press({kShift, kDel}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(f->obb.gbr.x, 0.05f);  // never below 0.05
  EXPECT_GE(f->box.hx, 0.05f);
  Press({kShift, kHome}, Edit1_MoveTurn_Sel);
  // Home adds 0.25 to the y half, 1 to 1.25, while x stays at its limit.
  EXPECT_FLOAT_EQ(f->obb.gbr.y, 1.25f);

  f = Sel(wrk_GabarNorm);
  f->n[n_Fgr_VersWrkIFC] = 1;
  for (int i = 0; i < 40; ++i) Press({kShift, kEnd}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(f->box.hy, 0.05f);
  EXPECT_FLOAT_EQ(f->obb.gbr.y, 0.05f);  // the box halves go to the oriented box

  // Left 8, right 4: the yaw grows by 4.
  f = Sel(wrk_OnlyDekor);
  f->nf[nf_Fgr_RotY] = 10;
  Press({kShift, kLeft}, Edit1_MoveTurn_Sel);
  Press({kShift, kRight}, Edit1_MoveTurn_Sel);
  // 10 + 8 - 4 = 14.
  EXPECT_FLOAT_EQ(f->nf[nf_Fgr_RotY], 14);

  // F4 state 3: 10 units whatever the distance; the free camera's up is +z.
  SetF4(3);
  // From -60 the figure moves 10 towards the eye. The oriented box and the straight box must keep
  // the same position.
  Press({kUp}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(f->obb.pos.z, -50);
  EXPECT_FLOAT_EQ(f->box.z, -50);
  org2n[org2::Ed_FlatKamera] = 1;
  // The flat camera reverses Up: z goes back from -50 to -60, and Left takes 10 off x.
  Press({kUp, kLeft}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(f->obb.pos.z, -60);
  EXPECT_FLOAT_EQ(f->obb.pos.x, -10);
  org2n[org2::Ed_FlatKamera] = 0;
  SetF4(1);

  // A fish point neither rises nor falls.
  f = Sel(wrk_FishPoint);
  Press({kShift, kUp}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(f->obb.pos.y, 0);
  EXPECT_NE(Message().find("(Up-Dn)"), std::string::npos);

  // A turret turns nf[7] within 0..360.
  f = Sel(wrk_VragPushka);
  // 356 + 8 = 364, which wraps to 4. The yaw field that other kinds turn must stay 0.
  f->nf[nf_Fgr_DkrRotY] = 356;
  Press({kShift, kLeft}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(f->nf[nf_Fgr_DkrRotY], 4);
  EXPECT_FLOAT_EQ(f->nf[nf_Fgr_RotY], 0);

  // A resize the kind refuses: a cube without a sub-type.
  f = Sel(wrk_Kubik);
  // A refusal leaves the size alone and names the refused action in the message line.
  Press({kShift, kIns}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(f->box.hx, 1);
  EXPECT_NE(Message().find("(NewSize)"), std::string::npos);
}

TEST_F(EditManipul, DerivedSizesFollowAResize) {
  // Step 0.5: Insert adds 0.25 to the x half.
  t_Fgr* f = Sel(wrk_Stolb);
  f->box.SetHalfs(1, 3, 1);
  Press({kShift, kIns}, Edit1_MoveTurn_Sel);
  // nf[29] follows the x half as the radius, and nf[49] is the y half less that radius: 3 - 1.25 =
  // 1.75.
  EXPECT_FLOAT_EQ(f->nf[29], 1.25f);
  EXPECT_FLOAT_EQ(f->nf[49], 3 - 1.25f);

  f = Sel(wrk_Sfer);
  // A sphere has one radius, so growing x takes the y and z halves along.
  Press({kShift, kIns}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(f->nf[29], 1.25f);
  EXPECT_FLOAT_EQ(f->box.hy, 1.25f);
  EXPECT_FLOAT_EQ(f->box.hz, 1.25f);

  f = Sel(wrk_Konus);
  f->box.SetHalfs(1, 3, 1);
  Press({kShift, kIns}, Edit1_MoveTurn_Sel);
  // nf[51] is the ratio of nf[29] to nf[50]: 1.25 / 4 = 0.3125. It must be worked out anew after a
  // resize, and the z half follows x to keep the base round.
  EXPECT_FLOAT_EQ(f->nf[29], 1.25f);
  EXPECT_FLOAT_EQ(f->nf[49], 3);
  EXPECT_FLOAT_EQ(f->nf[50], 4);
  EXPECT_FLOAT_EQ(f->nf[51], 1.25f / 4);
  EXPECT_FLOAT_EQ(f->box.hz, 1.25f);

  f = Sel(wrk_GabarKlin);
  f->n[n_Fgr_VersWrkIFC] = 1;
  f->box.SetHalfs(1, 3, 1);
  Press({kShift, kIns}, Edit1_MoveTurn_Sel);
  // The same ratio for this kind divides by 3: 1.25 / 3. The new x half must reach the oriented
  // box as well.
  EXPECT_FLOAT_EQ(f->nf[29], 1.25f);
  EXPECT_FLOAT_EQ(f->nf[49], 2);
  EXPECT_FLOAT_EQ(f->nf[50], 3);
  EXPECT_FLOAT_EQ(f->nf[51], 1.25f / 3);
  EXPECT_FLOAT_EQ(f->obb.gbr.x, 1.25f);
}

TEST_F(EditManipul, ABigPlatformRefusesAResizeButMoves) {
  // The platform lives in its own collection, so it is set up by hand instead of with Sel.
  t_Fgr& p = Plato.fgr[1];
  MakeLive(p, wrk_Plato, mV3(0, 0, -60));
  p.box.SetHalfs(25, 50, 25);
  p.n[n_Fgr_Mesh] = 1;
  FgrGlobManipul_Sel = &p;
  Press({kShift, kIns}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(p.box.hx, 25);
  EXPECT_EQ(Message(), "Ed: P88 only 800m ...");
  Press({kShift, kLeft}, Edit1_MoveTurn_Sel);  // no turning either
  EXPECT_NE(Message().find("(Turn Base)"), std::string::npos);
  // Moving stays allowed after the two refusals: z goes from -60 to -59.
  Press({kUp}, Edit1_MoveTurn_Sel);
  EXPECT_FLOAT_EQ(p.obb.pos.z, -59);  // twice the step of 0.5
}

// Held letters: (letter, kind, key, field, expected after one press from
// start, F4 state).
TEST_F(EditManipul, HeldLetterRows) {
  struct Case {
    int letter, kind, key, field;
    float start, want;
    int f4;
  } cases[] = {
      {'C', wrk_WallOBB, kIns, 20, 0.5f, 0.515f, 1},
      {'C', wrk_WallOBB, kIns, 20, 0.5f, 0.5005f, 2},
      {'C', wrk_WallOBB, kIns, 20, 0.99f, 1, 1},  // limit 1
      {'C', wrk_WallOBB, kEnd, 21, 0.5f, 0.485f, 1},
      {'X', wrk_WallOBB, kPgUp, 54, 0.5f, 0.515f, 1},
      {188, wrk_WallOBB, kPgDn, 11, 0.15f, 0.1f, 1},  // limit 0.1
      {188, wrk_WallOBB, kHome, 10, 1, 1.1f, 1},
      {190, wrk_WallOBB, kIns, 6, 359, 1.5f, 1},   // wrapped
      {190, wrk_WallOBB, kHome, 13, 24.8f, 25, 1},  // within -25..25
      {190, wrk_WallOBB, kHome, 13, 0, 0.05f, 2},
      {'T', wrk_WallOBB, kDel, 61, 0, -0.05f, 1},
      {'T', wrk_WallOBB, kPgUp, 66, 1, 1.05f, 1},
      {'T', wrk_WallOBB, kEnd, 62, 9.98f, 10, 1},  // limit 10
      {'Y', wrk_WallOBB, kIns, 69, 0, 359.8f, 1},  // turn -4 steps, wrapped
      {'Y', wrk_WallOBB, kHome, 66, 14.99f, 15, 1},
      {'Y', wrk_Plato, kHome, 66, 14.99f, 15.04f, 1},
      {'Y', wrk_WallOBB, kPgDn, 65, 0, 0.0025f, 2},
      {'G', wrk_WallOBB, kPgDn, 63, 0, 0.05f, 1},
      {'H', wrk_WallOBB, kEnd, 68, 0, -0.05f, 1},
  };
  // The row number is printed with a failure, since several rows share letter, kind and field.
  int row = 0;
  for (const Case& c : cases) {
    // Platforms must come from the Plato collection, other kinds from i1_m0.
    t_Fgr* f = c.kind == wrk_Plato ? &Plato.fgr[1] : &i1_m0.fgr[1];
    // The figure is made anew for a row, so a field changed by the row before does not carry over.
    MakeLive(*f, c.kind, mV3(0, 0, -60));
    FgrGlobManipul_Sel = f;
    SetF4(c.f4);
    f->nf[c.field] = c.start;
    // The letter is held outside Press, so the second call sees the letter without the arrow or
    // edit key and must change nothing more. Field 6 in the 359 row gains 2.5 once: 361.5 wraps to
    // 1.5.
    nsMKeys::n[c.letter] = 1;
    Press({c.key}, Ed1_Fgr_DopKombiKeys_Smen);
    nsMKeys::n[c.letter] = 0;
    // The tolerance of 1e-4 is still finer than the smallest change in the table, 0.0005.
    EXPECT_NEAR(f->nf[c.field], c.want, 1e-4f) << "row " << row;
    ++row;
  }
  // Texture rows switch their layer's flags on.
  t_Fgr* f = Sel(wrk_WallOBB);
  // The second layer starts without a texture, -1. Scaling it must raise that to 0 and switch on
  // the scale flag but not the shift flag.
  f->n[n_Fgr_Tex2] = -1;
  nsMKeys::n['G'] = 1;
  Press({kIns}, Ed1_Fgr_DopKombiKeys_Smen);
  EXPECT_EQ(f->n[n_Fgr_UseTex2Scale], 1);
  EXPECT_EQ(f->n[n_Fgr_UseTex2Tral], 0);
  EXPECT_EQ(f->n[n_Fgr_Tex2], 0);
  // Delete shifts the texture instead, which switches on the other flag.
  Press({kDel}, Ed1_Fgr_DopKombiKeys_Smen);
  nsMKeys::n['G'] = 0;
  EXPECT_EQ(f->n[n_Fgr_UseTex2Tral], 1);
  EXPECT_EQ(std::string(gr_TBuf[0][TestCar_1TBuf].Text).substr(0, 5), "Tex2:");
}

TEST_F(EditManipul, COnACubeCyclesItsCodeAtMostEvery210Ms) {
  t_Fgr& k = Kub.fgr[1];
  MakeLive(k, wrk_Kubik);
  // The code must not be 0 for the cycle to run, as the check after the loop shows.
  k.n[n_Fgr_u1] = 2;
  FgrGlobManipul_Sel = &k;
  nsMKeys::n['C'] = 1;
  int changes = 0, last = 2;
  int seen[8] = {};
  for (int frame = 0; frame < 44; ++frame) {  // 880 ms
    // The test counts the wait down itself before the call. 210 ms in steps of 20 take 11 frames,
    // so changes fall near frames 0, 11, 22 and 33, and a fifth would come after the 44 frames.
    zn::ToZero(Glob_WaitKubClrTog, gFrameTime);
    Ed1_Fgr_DopKombiKeys_Smen();
    if (k.n[n_Fgr_u1] != last) {
      seen[changes++] = frame;
      last = k.n[n_Fgr_u1];
    }
  }
  nsMKeys::n['C'] = 0;
  // The count is asserted because the loop below reads that many entries of seen.
  ASSERT_EQ(changes, 4);
  for (int i = 1; i < changes; ++i) EXPECT_GE((seen[i] - seen[i - 1]) * 20, 210);
  EXPECT_EQ(k.n[n_Fgr_u1], 2);  // four changes: back where it started

  // A code of 0 stays; kinds 701 and 703 ignore C entirely.
  k.n[n_Fgr_u1] = 0;
  // The wait is cleared so that an unchanged code comes from its value 0 and not from a wait still
  // running.
  Glob_WaitKubClrTog = 0;
  nsMKeys::n['C'] = 1;
  Ed1_Fgr_DopKombiKeys_Smen();
  EXPECT_EQ(k.n[n_Fgr_u1], 0);
  for (int kind : {wrk_Kubik_Rnd, wrk_Kubik_UniK}) {
    MakeLive(k, kind);
    k.n[n_Fgr_u1] = 1;
    // On a wall C with Insert raises nf[20], so it is watched here next to the code.
    k.nf[20] = 0.5f;
    Glob_WaitKubClrTog = 0;
    Press({kIns}, Ed1_Fgr_DopKombiKeys_Smen);
    EXPECT_EQ(k.n[n_Fgr_u1], 1) << kind;
    EXPECT_FLOAT_EQ(k.nf[20], 0.5f) << kind;
  }
  nsMKeys::n['C'] = 0;
}

TEST_F(EditManipul, SpaceAndF5CarryTheEyeIntoTheFlatCamera) {
  Camera1->PositionCamera(12, 5, -30, 12, 5, -31, 0, 1, 0);
  // F5 is F1 + 4. The handler runs twice in Press, yet the camera switches once, because the
  // second call sees the keys released.
  Press({plat::VK_SPACE, plat::VK_F1 + 4}, Ed1_SpaceShifting);
  EXPECT_EQ(org2n[org2::Ed_FlatKamera], 1);
  EXPECT_EQ(org2n[org2::MouseControlView], 0);
  // The flat camera takes the eye's x with its sign turned and the eye's z as its y; the height 5
  // has no place in it.
  EXPECT_FLOAT_EQ(FlatKamP.x, -12);
  EXPECT_FLOAT_EQ(FlatKamP.y, -30);
  EXPECT_EQ(Glob_EdNoPrintTextZnaki, 0);  // Space released in the second call
  // Moving the flat camera before switching back shows that x returns with its sign turned again,
  // -40 to 40.
  FlatKamP.x = -40;
  Press({plat::VK_SPACE, plat::VK_F1 + 4}, Ed1_SpaceShifting);
  EXPECT_EQ(org2n[org2::Ed_FlatKamera], 0);
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.x, 40);
  EXPECT_FLOAT_EQ(Camera1->m_vPosition.z, -30);

  // The scale stays within 8..5000; coarse steps of 10 with F4 state 3.
  SetF4(3);
  // These keys are held over 600 calls without Press, as zooming repeats while held. 600 steps of
  // 10 make 6000, more than the whole range, so both limits are reached.
  nsMKeys::n[plat::VK_SPACE] = 1;
  nsMKeys::n[plat::VK_OEM_PLUS] = 1;
  for (int i = 0; i < 600; ++i) Ed1_SpaceShifting();
  EXPECT_FLOAT_EQ(Glob_FlatKamScale, 5000);
  nsMKeys::n[plat::VK_OEM_PLUS] = 0;
  nsMKeys::n[plat::VK_OEM_MINUS] = 1;
  for (int i = 0; i < 600; ++i) Ed1_SpaceShifting();
  EXPECT_FLOAT_EQ(Glob_FlatKamScale, 8);
  EXPECT_EQ(Glob_EdNoPrintTextZnaki, 1);
  nsMKeys::n[plat::VK_OEM_MINUS] = 0;
  nsMKeys::n[plat::VK_SPACE] = 0;
  // TearDown does not touch the scale, so it is set here for the tests that follow.
  Glob_FlatKamScale = 420;
}

TEST_F(EditManipul, TheViewerLineStepsOnlyInALoadedGroup) {
  // A reference into the switch table: the handler changes the same cell, and TearDown restores
  // it.
  int& line = org2n[org2::LineTBuf_ShowNom];
  for (int group : {99, -1, 7}) {  // out of range; 7 is not loaded
    // Confirms that the group really is unusable. The range is tested first, so gr_TBuf is not
    // indexed with 99 or -1.
    ASSERT_TRUE(group < 0 || group >= TBufGruKlv || gr_TBuf[group] == nullptr);
    org2n[org2::LineTBuf_NowGru] = group;
    line = 3;
    Press({plat::VK_ADD}, ShiftVers_PlusMinus);
    EXPECT_EQ(line, 3) << group;
  }
  org2n[org2::LineTBuf_NowGru] = 0;
  // Starting at the last line, plus must stay there and minus must go back by one.
  line = gr_TBuf_Last[0];
  Press({plat::VK_ADD}, ShiftVers_PlusMinus);
  EXPECT_EQ(line, gr_TBuf_Last[0]);
  Press({plat::VK_SUBTRACT}, ShiftVers_PlusMinus);
  EXPECT_EQ(line, gr_TBuf_Last[0] - 1);
}

TEST_F(EditManipul, DigitsStepTheLastParametersAndTheMeshClampsToTheLoadedModels) {
  t_Fgr* f = Sel(wrk_WallOBB);
  // Called for its effect on the global step, which becomes 0.5 at this distance; the 3 key below
  // steps by it.
  Edit1_ManipulPrib();
  n_FgrGlobManipul_EditLast = 30;
  f->n[30] = 4;
  // 2 with plus adds 1 to the integer parameter edited last and remembers the new value for
  // repeating.
  Press({'2', plat::VK_ADD}, ShiftVers_PlusMinus);
  EXPECT_EQ(f->n[30], 5);
  EXPECT_EQ(FgrGlobManipul_EditLastZnaN, 5);
  EXPECT_EQ(Message(), "Ed Fgr N[30] = 5");
  nf_FgrGlobManipul_EditLast = 29;
  f->nf[29] = 0.25f;
  Press({'3', plat::VK_SUBTRACT}, ShiftVers_PlusMinus);  // by the step size 0.5
  // 0.25 - 0.5 = -0.25: this field has no lower limit at 0.
  EXPECT_FLOAT_EQ(f->nf[29], -0.25f);
  // No meshes loaded: M with plus keeps mesh 0.
  f->n[n_Fgr_Mesh] = 0;
  Press({'M', plat::VK_ADD}, ShiftVers_PlusMinus);
  EXPECT_EQ(f->n[n_Fgr_Mesh], 0);
}

// n[0], n[45] and n[117] are refused by every editor path.
TEST_F(EditManipul, TheLiveFlagShadowIndexAndCollectionCodeAreReadOnly) {
  t_Fgr* f = Sel(wrk_WallOBB);
  // Values other than 0 in these fields let an attempt to write 0 show.
  f->n[n_Fgr_ShadowFanAgent] = 7;
  f->n[n_Fgr_VVodaID] = VVodaID_i1_m0;
  for (int index : {0, 45, 117}) {
    const int before = f->n[index];
    // A fresh editor: last index 0 with value 0 (Space + 2).
    n_FgrGlobManipul_EditLast = index;
    // The remembered value 0 would clear the field if the repeat were let through.
    FgrGlobManipul_EditLastZnaN = 0;
    // Three ways in are tried on the index: repeating the last value, stepping with plus and a
    // typed value. They must leave the field as it was.
    EXPECT_EQ(Ed1_FgrRepeatOldN(), 0);
    Press({'2', plat::VK_ADD}, ShiftVers_PlusMinus);
    Fgr_After_IntInput(f, index, 0);
    EXPECT_EQ(f->n[index], before) << index;
    EXPECT_EQ(Message(), "Ed Fgr N[" + std::to_string(index) + "]: ReadOnly");
    // A refusal must also leave this at 0, while its message stands in the text line.
    EXPECT_EQ(Edit_ModeInfo_Upd, 0);
  }
  // Nor are they handed on by an admin decor.
  t_Fgr* admin = Sel(wrk_OnlyDekor, mV3(0, 0, -60), 2);
  admin->n[n_Fgr_DriverSrc] = 1;
  // With the driver field set and a figure linked, a value typed on the admin could be passed to
  // that figure. Its live flag must stay 1.
  admin->LinkNorm(1, f);
  Fgr_After_IntInput(admin, 0, 0);
  EXPECT_EQ(f->n[0], 1);
}

TEST_F(EditManipul, ShiftStepsTheLastConsoleEntryAndShiftEnterRepeatsTheCommand) {
  // The last console index is not part of org2n, so it is saved and restored by hand.
  const int saved = KmdCase_2_PredYchNom;
  KmdCase_2_PredYchNom = 300;
  org2n[300] = 4;
  // Shift with plus steps the switch remembered by the console, and the text line shows the
  // statement with its result.
  Press({kShift, plat::VK_ADD}, ShiftVers_PlusMinus);
  EXPECT_EQ(org2n[300], 5);
  EXPECT_EQ(std::string(gr_TBuf[0][KmdCase_2_TBuf].Text), " org2n[300] += 1; // now: 5");
  Press({kShift, plat::VK_SUBTRACT}, ShiftVers_PlusMinus);
  EXPECT_EQ(org2n[300], 4);
  KmdCase_2_PredYchNom = 7;  // read-only
  const int before = org2n[7];
  Press({kShift, plat::VK_ADD}, ShiftVers_PlusMinus);
  EXPECT_EQ(org2n[7], before);
  EXPECT_EQ(std::string(gr_TBuf[0][KmdCase_2_TBuf].Text).substr(0, 8), "ReadOnly");
  // Restored before the repeat check, which depends on Glob_LastProcMsg alone.
  KmdCase_2_PredYchNom = saved;

  Glob_LastProcMsg = 612;
  Press({kShift, plat::VK_RETURN}, ShiftVers_PlusMinus);
  EXPECT_EQ(Message(), "Ed: \xCF\xEE\xE2\xF2\xEE\xF0 612");
  EXPECT_EQ(Edit_ModeInfo_Upd, 0);
  // Cleared so that a later Shift with Enter does not repeat 612.
  Glob_LastProcMsg = 0;
}

}  // namespace
