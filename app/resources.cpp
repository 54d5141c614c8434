/*
 * Builds the resources shared by the whole program at start-up and releases a part of them at
 * shut-down. LoadGeneralRes is the entry point: it runs the steps in a fixed order, from switch
 * defaults through menus, layouts and text buffers to key labels, and returns 0 at the first
 * required step that fails. Later steps rely on globals set by earlier ones, above all the screen
 * size in Ekran, the switch table org2n and the text entry numbers. Extras_Kill is the counterpart
 * for the cameras, quadric, display list, fonts, text buffers and pictures.
 */
#include "app/resources.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <cstring>

#include "app/config.h"
#include "app/globals.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/window.h"
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/render.h"
#include "render/tbuf.h"
#include "render/font.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

GLUquadric* GlobQuadric = nullptr;
// One normal per sprite vertex; LoadGeneral_InitSpritesTorus sets them all to the same direction.
float MSpr_Normals[MSpr_NormalsKlv][3];
int HeroMotor_MouseTurnMidlZonHalf = 0;
int GameVerhEdgeVws = 0;
int MenuPrintLoadedNameY = 0;
int GLob_X_SelPrintTekFruShadPlus = 0;
// Released with std::free in Extras_Kill, so whatever is stored here must come from malloc or its
// relatives, not from new.
void* ChainPoiskPole = nullptr;
// An OpenGL display list name; 0 means there is none, which is why Extras_Kill tests it before
// deleting.
unsigned BcgList = 0;

// Entry numbers within text group 0, not handles or pointers. They stay 0 until
// LoadGeneral_InitTBufs assigns them, so text written through one of them before that would go to
// entry 0. KmdGrd_TekButOfs differs from the others: it is the first number of a run of entries,
// used as a base to which an index is added.
int Edit_ModeInfo_TBuf = 0, KmdCase_2_TBuf = 0, TestCar_1TBuf = 0, TestCar_2TBuf = 0,
    TestCar_3TBuf = 0, TestCar_4TBuf = 0, InfoKam1_TBuf = 0, MenuTime_TBuf = 0, PrikGabar_TBuf =
    0, PrikName_TBuf = 0, objectID_NomTBuf = 0, objectSel_NomTBuf = 0, testTriug_1TBuf = 0,
    testTriug_2TBuf = 0, testTriug_3TBuf = 0, RootPlayer_1TBuf = 0, RootPlayer_2TBuf = 0,
    UserName_TBuf = 0, PrintKPH_TBuf = 0, EtapExplore_RuTBuf = 0, EtapExplore_EnTBuf = 0,
    KubScores_TBuf = 0, RecScores_TBuf = 0, General_Armor_TBuf = 0, ZSrcMainKot_TBuf = 0,
    tempPropsLZon_TBuf = 0, SelFgrCoordLine_TBuf = 0, Hero_ArujStatiTBuf = 0, Hero_ArujTekTBuf =
    0, GameStatBarEng_TBuf = 0, GameStatBarLoc_TBuf = 0, Race1_TBufLastLap = 0, Race1_TBufBestLap
    = 0, Race1_TBufGenTimeLast = 0, Race1_TBufGenTimeBest = 0, Race1_TBufGenTime = 0,
    NowIndyBestPrize_TBuf = 0, NowAllEnergys_TBuf = 0, NowExplorPcntEng_TBuf = 0,
    NowExplorPcntLoc_TBuf = 0, NowScoresPauzEng_TBuf = 0, NowScoresPauzLoc_TBuf = 0,
    NowTimeLeftPauzEng_TBuf = 0, NowTimeLeftPauzLoc_TBuf = 0, Race1_OldLastLap_TBuf = 0,
    RecScoresPrib_TBuf = 0, KmdGrd_TekButOfs = 0, NowArmorLeftEng_TBuf = 0, NowArmorLeftLoc_TBuf =
    0, RecScoresPrib_TBuf2 = 0, ArmorHitZigZag_TBuf = 0, ArmorHitZigZag_TBuf2 = 0,
    OBC_TabloLastLap1_TBuf = 0, OBC_TabloLastLap2_TBuf = 0, NowRangArmorEng_TBuf = 0,
    NowRangArmorLoc_TBuf = 0, NowRangMotorEng_TBuf = 0, NowRangMotorLoc_TBuf = 0,
    NowRangHeroEng_TBuf = 0, NowRangHeroLoc_TBuf = 0, GameStatHeroDigits_TBuf = 0,
    MenuAlterHint_TBuf = 0, AlterArujMode_TBuf = 0, GTBuf_LinesPoleText = 0;

void VertLineWave1_Start() {
  VertLineWave1.Init1(2, 18, 20, 1, 3, 18, 1);
  // Stamps the wave with the current gMilli, so its stepping is counted from this start and not
  // from an older one.
  VertLineWave1.lastStep = gMilli;
  const int n = Rand2(3, 8);
  // The values drawn here are dropped; they only move the wave on by a random number of steps, so
  // that it does not begin at the same point on each start.
  for (int i = 0; i < n; ++i) VertLineWave1.GetNextFloat();
}

namespace {
// One row of the defaults: the entry of org2n to set and the value it gets. Entries without a row
// keep what they hold, so a new switch that must start at something definite needs a row here or a
// line in SetOrgDefaults.
struct t_OrgDefault {
  short index;
  int value;
};
// The switch-table defaults of the resource loading.
const t_OrgDefault kOrgDefaults[] = {
    {org2::WinPopUpMenu, 1},
    {org2::LineTBuf_Active, 1},
    {org2::LineTBuf_X, 30},
    {org2::LineTBuf_Y, 8},
    {org2::BookTBufs_Strok, 16},
    {org2::Edit_DrawHeroLand, 1},
    {org2::KubikMesh, 6},
    {org2::DrawFPS, 1},
    {org2::temp_rect_Blend, 38},
    {org2::EkranCentrQuad, 2},
    {org2::DrawCarPredPos, 1},
    {org2::DrawLinkLines, 1},
    {org2::Ed_DrawSferKurs, 1},
    {org2::Ed_DrawAntiGlubinMetka, 1},
    {org2::Ed_DrawFPS, 1},
    {org2::Ed_DrawHMer, 1},
    {org2::DrawEditHelpLines, 1},
    {org2::Draw_MonolitZon, 0},
    {org2::DrawEd_OnlySel, 1},
    {org2::NoControlView, 1},
    {org2::SelectIgnorCTRL, 1},
    {org2::TerraCarAboveYch, 1},
    {org2::TerraTex2_E, 1},
    {org2::TerraLoskutBoxes, 0},
    {org2::Terra_TexNom, 20},
    {org2::Terra_UseFrustum, 1},
    {org2::Terra_TexKombi, 1},
    {org2::Walls_ForcePersonFru, 1},
    {org2::ShadowDet1, 1},
    {org2::SnowFirstE, 1},
    {org2::SnowSecondE, 1},
    {org2::UsePixBuf_Spr, 1},
    {org2::HeroSvetPulsR, 1},
    {org2::EffKubSigOkrugTex, 34},
    {org2::SvetoLandSlowOld, 1},
    {org2::NormalizeFrame208, 20},
    {org2::SleepEachFrame209, 0},
    {org2::KmdGrid_MouseTex1, 117},
    {org2::KmdGrid_MouseTex2, 118},
    {org2::KmdGrid_MouseTex3, 119},
    {org2::KmdGrid_MouseTex4, 120},
    {org2::KmdGrid_MouseTex5, 121},
    {org2::Edit_SvetForce, 1},
    {org2::FontProjTex0, 122},
    {org2::FontProjTex1, 123},
    {org2::FontProjTex2, 124},
    {org2::FontProjTex3, 125},
    {org2::FontProjTex4, 126},
    {org2::Vis_VerFrm0Ram, 1},
    {org2::Car_MoveVers, 2},
    {org2::Car_MouseTurn, 700},
    {org2::Car_PovMinusSpeed, 1},
    {org2::GameOuterKamKran, 2},
    {org2::Vert_MotorZeroSound, 1},
    {org2::Vert_MotorSound, 1},
    {org2::Vert_GearSound, 1},
    {org2::Vert_FireSound, 1},
    {org2::AlfaTreeNoSort, 1},
    {org2::SvetoKv_FgrTeneKrugi, 1},
    {org2::SvetoKv_FgrTeneKruBlend, 38},
    {org2::SvetoKv_SnarBoomLand, 1},
    {org2::SvetoKv_JetSled, 1},
    {org2::Msg_SimpleKubs, 1},
    {org2::ProbLand0_UseTex3, 1},
    {org2::ProbLand0_UseTex4, 1},
    {org2::ProbLand0_Tex3Gru, 0},
    {org2::ProbLand0_Tex3Nom, 12},
    {org2::ProbLand0_Tex3Scale, 38},
    {org2::GrasRVisHafKvad, 180},
    {org2::GrasRVisBort, 0},
    {org2::GrassVisHafKvad, 400},
    {org2::GrassVisBort, 50},
    {org2::NeedLoadEtapZvu, 0},
    {org2::NeedLoadEtapMesh, 0},
    {org2::HeroTurnCamera, 0},
    {org2::HeroVertToGlobMatrixRevX, 1},
    {org2::Medal_Kub_FastCure_PerelomKlv, 15},
    {org2::Medal_AltArujEnable, 1},
    {org2::Gb_CvBonusTex, 136},
    {org2::Gb_CvBonusZvu, 39},
    {org2::Tex0KomRGB, 0},
    {org2::Tex0KomAlf, 0},
    {org2::Tex0KomRGB_s, 200},
    {org2::Tex0KomAlf_s, 100},
    {org2::Tex0Kom_src0, 106},
    {org2::Tex0Kom_op0, 200},
    {org2::Tex0Kom_sr0a, 100},
    {org2::Tex0Kom_op0a, 202},
    {org2::Tex0Kom_src1, 101},
    {org2::Tex0Kom_op1, 200},
    {org2::Tex0Kom_sr1a, 100},
    {org2::Tex0Kom_op1a, 202},
    {org2::Tex0Kom_src2, 0},
    {org2::Tex0Kom_op2, 0},
    {org2::Tex0Kom_sr2a, 0},
    {org2::Tex0Kom_op2a, 0},
    {org2::Tex1KomRGB, 5},
    {org2::Tex1KomAlf, 0},
    {org2::Tex1KomRGB_s, 100},
    {org2::Tex1KomAlf_s, 100},
    {org2::Tex1Kom_src0, 107},
    {org2::Tex1Kom_op0, 200},
    {org2::Tex1Kom_sr0a, 100},
    {org2::Tex1Kom_op0a, 202},
    {org2::Tex1Kom_src1, 102},
    {org2::Tex1Kom_op1, 200},
    {org2::Tex1Kom_sr1a, 102},
    {org2::Tex1Kom_op1a, 202},
    {org2::Tex1Kom_src2, 0},
    {org2::Tex1Kom_op2, 0},
    {org2::Tex1Kom_sr2a, 0},
    {org2::Tex1Kom_op2a, 0},
    {org2::Zel101_StakX, 15},
    {org2::Zel101_StakNiz, 30},
    {org2::Zel101_KubsW, 28},
    {org2::Zel101_KubsH, 28},
    {org2::Zel101_KubTexOfs, 0},
    {org2::Zel101_KubTexWall, 0},
    {org2::Zel101_KubTexFon, 9},
    {org2::Zel101_HelpRam, 0},
    {org2::Zel101_MorozPushPole, 0},
    {org2::Zel101_RecTX, 420},
    {org2::Zel101_RecTNiz, 50},
    {org2::Zel101_RecTStrokH, 30},
    {org2::Zel101_RecTFont, 102},
    {org2::Armor_MejPlus1, 1650},
    {org2::WarFlyTimeForAnimPoz, 16},
    {org2::WarFlyTimeForAnimPozLimit, 26},
    {org2::Eff_IFC_Race1Check, 35},
    {org2::Eff_Kubik_SparksKlv, 66},
    {org2::Eff_Kubik_ZvuBuf, 39},
    {org2::EffSpark_MutantProc, 36},
    {org2::EffSpark_FishPoint, 72},
    {org2::EffSpark_rask2, 24},
    {org2::EffSpark_rask4, 48},
    {org2::EffSpark_rask8, 96},
    {org2::Eff_KubikRnd_SparksKlv, 78},
    {org2::Eff_KubikRnd_ZvuBuf, 33},
    {org2::Eff_KubikSpring_SparksKlv, 90},
    {org2::Eff_KubikSpring_ZvuBuf, 37},
    {org2::Eff_KubikUni_SparksKlv, 54},
    {org2::Eff_KubikUni_ZvuBuf, 33},
    {org2::Eff_KubikUniMimo_ZvuBuf, 19},
    {org2::Eff_KubikHarvi_SparksKlv, 60},
    {org2::Eff_KubikHarvi_ZvuBuf, 31},
    {org2::Eff_KubikHarviOff_ZvuBuf, 21},
    {org2::Eff_KubikYdo_SparksKlv, 42},
    {org2::Eff_KubikYdo_ZvuBuf, 12},
    {org2::Eff_GoodMedalZvu, 35},
    {org2::Eff_MedalSlotUp_Zvu, 20},
    {org2::Eff_LapGateWinQ1_Zvu, 54},
    {org2::Eff_LapGateNotQ1_Zvu, 55},
    {org2::Eff_LapGateWinQ2_Zvu, 56},
    {org2::Eff_LapGateWinQ3_Zvu, 57},
    {org2::Eff_LapGateWinQ23_Zvu, 58},
    {org2::Eff_LapGateAllWin_Zvu, 59},
    {org2::Eff_LapGateNotNxtQ_Zvu, 53},
    {org2::MedalYellowEffDolei, 12},
    {org2::PatronBlueEffDolei, 12},
    {org2::BurningGromEffDolei, 54},
    {org2::AutoSelNewFgr, 1},
    {org2::InSel_i1_m0, 1},
    {org2::InSel_Kub, 1},
    {org2::InSel_Fish, 1},
    {org2::InSel_Plato, 1},
    {org2::InSel_Zon, 1},
    {org2::InSel_FgrWarFly, 1},
    {org2::InSel_Holm, 1},
    {org2::ManualZapretVBO, 0},
    {org2::Vis_Wall, 1},
    {org2::Vis_Stolb, 1},
    {org2::Vis_Gabar, 1},
    {org2::Vis_Sfer, 1},
    {org2::Vis_Dekor, 1},
    {org2::Vis_Smoke, 1},
    {org2::Vis_Pushka, 1},
    {org2::Vis_i1_other, 1},
    {org2::Vis_Zon, 1},
    {org2::Vis_Plato, 1},
    {org2::Vis_KustLug, 1},
    {org2::Vis_HolmOther, 1},
    {org2::Vis_Kubik, 1},
    {org2::Vis_KubikRnd, 1},
    {org2::Vis_KubOther, 1},
    {org2::Vis_FTarget, 1},
    {org2::Vis_FPoint, 1},
    {org2::Vis_FishOther, 1},
    {org2::Vis_Vrag1, 1},
    {org2::Vis_WarFly, 1},
};

// Shared by the load and by the failure message, so the log names the very file that was tried.
const char* const kRuloFile = "base/rulo-v3e.txt";

// Writes the fixed rows first, then the values that depend on the screen. Ekran must already hold
// the real size; anything stored earlier in a listed entry is overwritten.
void SetOrgDefaults() {
  for (const t_OrgDefault& d : kOrgDefaults) org2n[d.index] = d.value;
  // Seven percent of the screen width, cut to whole pixels: a width of 1920 gives 134.4, so 134.
  HeroMotor_MouseTurnMidlZonHalf = static_cast<int>(Ekran.W * 0.07);
  org2n[org2::GenSumVVodSlots] = GeneralSumVVodSlots;
  org2n[org2::Gb_CvBonusW] = static_cast<int>(Ekran.W * 0.05);
  org2n[org2::Gb_CvBonusY] = Ekran.CentrY;
}

// The ground light layer's texture, the size of the second pixel buffer.
int InitTexSveKvad() {
  // Narrowing to short can turn a size too large for it negative; the test below then catches it
  // along with zero and falls back to 1024.
  short w = static_cast<short>(PixBuf512_1.Width), h = static_cast<short>(PixBuf512_1.Height);
  // Pixel buffers are optional: without one the requested size stands.
  if (!PixBuf512_1.Valid || w <= 0 || h <= 0) w = h = 1024;
  // 24 bits are three bytes per pixel, which is where the factor 3 in the fill below comes from:
  // at 1024 by 1024 it covers 3145728 bytes.
  texSveKvad.InitEmpty(w, h, 24);
  // Mid-grey: the neutral layer that terrain adds while no pass has drawn it.
  if (texSveKvad.Pixels != nullptr) std::memset(texSveKvad.Pixels, 128, size_t(w) * size_t(h) * 3);
  texSveKvad.GenTexture(0, 1);
  // OpenGL never hands out 0 as a texture name, so 0 here means that creation failed, and
  // LoadGeneralRes stops the start.
  if (texSveKvad.TexName == 0) return 0;
  // The repeat setting names no texture and acts on the bound one, so the bind has to come first.
  texSveKvad.Bind();
  OGL::TexRepeat(0);
  return 1;
}

void InitLineWaves() {
  shLineWave[0].LoadFromTxt("menu/linewv11.txt");
  floLineWave[0].Init1(2, 16, 20, 1, 3, 16, 1);
  VertLineWave1_Start();
}

int LoadMenus() {
  TitulPoster_Init();
  if (!menu::General_InitMenu()) return 0;
  // The binary block replaces both text collections. When it loads, the text files are not read at
  // all, so edits to them show only after the block has been rebuilt. When it does not load, both
  // texts must parse before a new block is written, which keeps a half-read menu from being
  // stored.
  if (!_MenuLoadBinBlock("menu/sbornik")) {
    if (!_Menu_Sbor::Frms_LoadSbor("menu/frm_sbr1.txt")) return 0;
    if (!_Menu_Sbor::Knopki_LoadSbor("menu/mk_sbr1.txt")) return 0;
    _MenuSaveBinBlock("menu/sbornik");
  }
  // Frame 0 can be made active only now that one of the two routes has filled the frames.
  _Menu_Sbor::SetAktivFrm(0);
  LvlGrid::InitProc();
  StartFotoLevelPix_Init0();
  return 1;
}

// Derives the vertical layout from the screen height, then sets up the bars, icons, panels and
// editor screens. The edge heights are assigned before those calls, so keep them at the top when
// adding a step.
void InitLayouts() {
  const int h = Ekran.H;
  GameNizEdgeVws = static_cast<int>(h * 0.0365);
  GameVerhEdgeVws = GameNizEdgeVws;
  // Taken as the remainder and not as its own percentage, so the three parts add up to the height
  // exactly. For 1080 lines each edge is 39.42 cut to 39, and the window gets 1080 - 39 - 39 =
  // 1002.
  GameOknoVws = h - GameNizEdgeVws - GameVerhEdgeVws;
  MenuPrintLoadedNameY = static_cast<int>(h * 0.097);
  Init_RExtra_UpBar();
  Init_RExtra_DnBar();
  Init_WpnIcons();
  HSlot_InitGbr();
  Init_Gb_Frm0_();
  ListRecords_ReInit();
  Pult22_Init();
  KmdGrid_Init();
  Edit1_Pult1_Init();
  EdMdl_Init();
  MdlMenu_Init();
  LoadGeneral_InitSpritesTorus();
  Init_Plato88();
  opt_ShadowPoly_InitInd();
  HeroAruj_Init();
  SnowField1.init(40, 10);
}
}  // namespace

// Returns 1 when all required resources are in place and 0 otherwise. A failed step returns at
// once and undoes nothing, so what was made before it stays allocated. Steps whose result is not
// tested, such as the render state and material collections, do not stop the start from here.
int LoadGeneralRes() {
  MatRS_InitProc();
  RenderSt_InitProc();
  ZSrcChain_zz_Init();
  KubCharge_Init();
  _Menu_Sbor::InitLoad_Titul0Tex();
  Init_Box0_NearKvads();
  masPointersFgrTeneKrugi_ZeroInit();
  masAlfaTreeGabarSortX_Init();
  GlobVector_JustUp = mV3(0, 1, 0);
  if (!InitTexSveKvad()) return 0;
  // Comes ahead of the loaders so that they find the switches set. Moving it later would also wipe
  // any listed entry that a loader had changed.
  SetOrgDefaults();
  TryVBO_ForUseFlag();
  // The craft's drive values: without them it cannot move.
  for (int i = 2; i <= 4; ++i)
    if (!Rulo[i].LoadFromTxt(kRuloFile)) {
      LogInfo("\n%s..\n %s: %s, the vehicle's drive values; the game cannot start\n",
              MixDateCh(0, 0, 1), MsgBase(26), kRuloFile);
      return 0;
    }
  InitLineWaves();
  if (!MasLineZna._Load("base/linezna1.txt")) return 0;
  if (!LoadMenus()) return 0;
  InitLayouts();
  // Has to run before LoadInit_GameKmdTBufs, which writes to the entries numbered here.
  LoadGeneral_InitTBufs();
  if (!_Mesh_Sbor::LoadMeshGru("base/msh_sbr0.txt", 0)) return 0;
  RenderSt_LoadSbor("base/rs_sbr0.txt");
  Material_RS::LoadFromTxtFile(matTest1, "mat/0-prob.txt");
  MatRS_LoadSbor("base/mat_sbr0.txt");
  FgrOpor1.Load_FgrOP2Flo("base/opor1.txt");
  // Only noted in the log; a machine without GLSL still goes on with the start.
  if (supportsGLSL == 0) LogInfo("\n NOT supportsGLSL \n");
  // The editor pictures are loaded, and can fail the start, only when their group number is not 0.
  if (EditorsTexGru != 0 && !LoadRisGru("base/ris_editors.txt")) return 0;
  LoadGeneral_InitAllKmd();
  GlobQuadric = gluNewQuadric();
  // gluNewQuadric returns null when memory runs out. That is tolerated: the settings are skipped
  // and Extras_Kill tests the pointer too, so code that draws with it must do the same.
  if (GlobQuadric != nullptr) {
    gluQuadricDrawStyle(GlobQuadric, GLU_LINE);
    gluQuadricOrientation(GlobQuadric, GLU_OUTSIDE);
    gluQuadricTexture(GlobQuadric, GL_FALSE);
  }
  if (!LoadPersonSet("set0")) return 0;
  // Near the end because the labels need both the entry numbers from LoadGeneral_InitTBufs and the
  // commands set up by LoadGeneral_InitAllKmd.
  if (!LoadInit_GameKmdTBufs()) return 0;
  LogInfo("\n%s.. LoadGeneralRes: general resources loaded\n", MixDateCh(0, 0, 1));
  return 1;
}

void LoadGeneral_InitTBufs() {
  // Makes room for 94 entries. The calls below take 48 up to KmdGrd_TekButOfs, 15 more for its
  // block and 17 after it, 80 in all, which leaves 14 spare. Count again when adding entries.
  gr_TBuf_Create(0, 94);
  Edit_ModeInfo_TBuf = TBufGetNom(0, 1);
  KmdCase_2_TBuf = TBufGetNom(0, 1);
  // PrintFPS_TBuf is declared as a short, unlike its neighbours, hence the cast.
  PrintFPS_TBuf = static_cast<short>(TBufGetNom(0, 1));
  TestCar_1TBuf = TBufGetNom(0, 1);
  TestCar_2TBuf = TBufGetNom(0, 1);
  TestCar_3TBuf = TBufGetNom(0, 1);
  TestCar_4TBuf = TBufGetNom(0, 1);
  InfoKam1_TBuf = TBufGetNom(0, 1);
  MenuTime_TBuf = TBufGetNom(0, 1);
  PrikGabar_TBuf = TBufGetNom(0, 1);
  PrikName_TBuf = TBufGetNom(0, 1);
  objectID_NomTBuf = TBufGetNom(0, 1);
  objectSel_NomTBuf = TBufGetNom(0, 1);
  testTriug_1TBuf = TBufGetNom(0, 1);
  testTriug_2TBuf = TBufGetNom(0, 1);
  testTriug_3TBuf = TBufGetNom(0, 1);
  RootPlayer_1TBuf = TBufGetNom(0, 1);
  RootPlayer_2TBuf = TBufGetNom(0, 1);
  UserName_TBuf = TBufGetNom(0, 1);
  PrintKPH_TBuf = TBufGetNom(0, 1);
  EtapExplore_RuTBuf = TBufGetNom(0, 1);
  EtapExplore_EnTBuf = TBufGetNom(0, 1);
  KubScores_TBuf = TBufGetNom(0, 1);
  RecScores_TBuf = TBufGetNom(0, 1);
  General_Armor_TBuf = TBufGetNom(0, 1);
  ZSrcMainKot_TBuf = TBufGetNom(0, 1);
  tempPropsLZon_TBuf = TBufGetNom(0, 1);
  SelFgrCoordLine_TBuf = TBufGetNom(0, 1);
  Hero_ArujStatiTBuf = TBufGetNom(0, 1);
  Hero_ArujTekTBuf = TBufGetNom(0, 1);
  GameStatBarEng_TBuf = TBufGetNom(0, 1);
  GameStatBarLoc_TBuf = TBufGetNom(0, 1);
  Race1_TBufLastLap = TBufGetNom(0, 1);
  Race1_TBufBestLap = TBufGetNom(0, 1);
  Race1_TBufGenTimeLast = TBufGetNom(0, 1);
  Race1_TBufGenTimeBest = TBufGetNom(0, 1);
  Race1_TBufGenTime = TBufGetNom(0, 1);
  NowIndyBestPrize_TBuf = TBufGetNom(0, 1);
  NowAllEnergys_TBuf = TBufGetNom(0, 1);
  NowExplorPcntEng_TBuf = TBufGetNom(0, 1);
  NowExplorPcntLoc_TBuf = TBufGetNom(0, 1);
  NowScoresPauzEng_TBuf = TBufGetNom(0, 1);
  NowScoresPauzLoc_TBuf = TBufGetNom(0, 1);
  NowTimeLeftPauzEng_TBuf = TBufGetNom(0, 1);
  NowTimeLeftPauzLoc_TBuf = TBufGetNom(0, 1);
  Race1_OldLastLap_TBuf = TBufGetNom(0, 1);
  RecScoresPrib_TBuf = TBufGetNom(0, 1);
  KmdGrd_TekButOfs = TBufGetNom(0, 1);
  // With KmdGrd_TekButOfs itself the block holds 1 + 15 = 16 entries, and it relies on the numbers
  // being handed out in sequence. LoadInit_GameKmdTBufs writes to the base plus 0 up to
  // ik_hero_Last, so that constant may be at most 15; beyond it the labels would run into
  // NowArmorLeftEng_TBuf.
  for (int i = 0; i < 15; ++i) TBufGetNom(0, 1);  // the rest of its block
  NowArmorLeftEng_TBuf = TBufGetNom(0, 1);
  NowArmorLeftLoc_TBuf = TBufGetNom(0, 1);
  RecScoresPrib_TBuf2 = TBufGetNom(0, 1);
  ArmorHitZigZag_TBuf = TBufGetNom(0, 1);
  ArmorHitZigZag_TBuf2 = TBufGetNom(0, 1);
  OBC_TabloLastLap1_TBuf = TBufGetNom(0, 1);
  OBC_TabloLastLap2_TBuf = TBufGetNom(0, 1);
  NowRangArmorEng_TBuf = TBufGetNom(0, 1);
  NowRangArmorLoc_TBuf = TBufGetNom(0, 1);
  NowRangMotorEng_TBuf = TBufGetNom(0, 1);
  NowRangMotorLoc_TBuf = TBufGetNom(0, 1);
  NowRangHeroEng_TBuf = TBufGetNom(0, 1);
  NowRangHeroLoc_TBuf = TBufGetNom(0, 1);
  GameStatHeroDigits_TBuf = TBufGetNom(0, 1);
  MenuAlterHint_TBuf = TBufGetNom(0, 1);
  AlterArujMode_TBuf = TBufGetNom(0, 1);
  GTBuf_LinesPoleText = TBufGetNom(0, 1);
  // Starting texts for entries that can be shown before anything has updated them; they must
  // follow the numbering above, or they would all land in entry 0.
  TBufUpdate(0, PrintKPH_TBuf, "0");
  TBufUpdate(0, RecScores_TBuf, "0");
  TBufUpdate(0, KubScores_TBuf, "\xCA\xF3\xE1\xE8\xEA\xEE\xE2: ");
  TBufUpdate(0, Hero_ArujStatiTBuf, "Aruj: ");
  TBufUpdate(0, GameStatBarEng_TBuf, "* * *");
  TBufUpdate(0, GameStatBarLoc_TBuf, "* * *");
  TBufUpdate(0, testTriug_3TBuf, "F7 - repeat kmd for SelFgr");
  // Starts 100 pixels left of the screen centre, so a centre of 960 gives 860.
  GLob_X_SelPrintTekFruShadPlus = Ekran.CentrX - 100;
  TBuf_InitGru_CoordsBin();
}

// Loads text group 1 from its file, then fills the command labels, which live in group 0. Each
// label joins the names of a command's two buttons, the second in brackets. The texts are composed
// here once, so a changed key binding does not show in them until they are written again.
int LoadInit_GameKmdTBufs() {
  if (!LoadTBufGru("base/tbuf-g01.txt", 1)) return 0;
  for (int i = 0; i <= ik_hero_Last; ++i)
    TBufUpdate(0, KmdGrd_TekButOfs + i, " %s  ( %s )", GameKmd_GetNameButton(i, 1, 0),
               GameKmd_GetNameButton(i, 2, 0));
  return 1;
}

void LoadGeneral_InitSpritesTorus() {
  // Sprites are flat and face along +Z, so each vertex gets the same unit normal (0, 0, 1).
  for (auto& n : MSpr_Normals) {
    n[0] = 0;
    n[1] = 0;
    n[2] = 1;
  }
  // Both tori share one run of vertices, and CreateTorusArrays moves TorusVertxNext past what it
  // adds. The counts are therefore differences: if the first torus ends at 600 and the second at
  // 1000, they get start 0 with 600 vertices and start 600 with 400. Reordering these lines would
  // break the ranges.
  Torus1_VertxStart = 0;
  _Torus_Sbor::CreateTorusArrays(2, 2, 1, 5, Torus1_RingSides, Torus1_Rings, Torus1_VertxStart,
                                 Torus1_RingSides / 2 + 1);
  Torus1_VertxKlv = TorusVertxNext - Torus1_VertxStart;
  Torus2_VertxStart = TorusVertxNext;
  _Torus_Sbor::CreateTorusArrays(2, 2, 1.25f, 9, Torus2_RingSides, Torus2_Rings, Torus2_VertxStart,
                                 1);
  Torus2_VertxKlv = TorusVertxNext - Torus2_VertxStart;
}

void GL_DisableAllClientState() {
  glDisableClientState(GL_VERTEX_ARRAY);
  // The texture coordinate array is switched per texture unit, so each unit has to be selected and
  // turned off in turn. The entry point is an extension and may be null, hence the second test.
  if (org2n[org2::MultiTexE] && glx2::glClientActiveTextureARB != nullptr) {
    glx2::glClientActiveTextureARB(GL_TEXTURE0_ARB);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // Unit 1 is only selected here; the shared call after the block turns its array off. Without
    // multitexturing that same call serves the single unit. After the block, unit 1 stays the
    // selected client unit.
    glx2::glClientActiveTextureARB(GL_TEXTURE1_ARB);
  }
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_EDGE_FLAG_ARRAY);
  glDisableClientState(GL_INDEX_ARRAY);
}

// Each pointer and name is reset after its release, so a second call
// releases nothing.
void Extras_Kill() {
  // Asked once and used for the direct OpenGL calls below, which need a living context. Memory on
  // the program's side is released either way.
  const int gl = MeshGL_ContextAlive();
  if (gl) GL_DisableAllClientState();
  Free_Plato88();
  // Deleting a null pointer does nothing, so the cameras need no test, unlike the quadric and the
  // free below.
  delete Camera1;
  Camera1 = nullptr;
  delete CameraShaders;
  CameraShaders = nullptr;
  if (GlobQuadric != nullptr) {
    gluDeleteQuadric(GlobQuadric);
    GlobQuadric = nullptr;
  }
  if (ChainPoiskPole != nullptr) {
    std::free(ChainPoiskPole);
    ChainPoiskPole = nullptr;
  }
  if (BcgList != 0) {
    if (gl) glDeleteLists(BcgList, 1);
    // Cleared even when no context is left, because the list has gone with its context and the old
    // name must not be used again.
    BcgList = 0;
  }
  // Fonts, text groups, command groups and pictures are released whole through their own reset
  // functions, so new entries inside them need no line here, whereas a new standalone global does.
  for (t_WFont& f : org_WFont) f.Sbros();
  for (t_TexFont& f : tex_font) f.Sbros();
  gr_TBuf_SbrosAll();
  IKmdGru_FreeAll();
  for (int g = 0; g < PixGruKlv; ++g) gr_Pix_Sbros(g);
}

int LoadPersonSet(const char*) {
  nsMKeys::nFlushProc();
  return 1;
}

int SavePersonSet(const char*) { return 0; }
