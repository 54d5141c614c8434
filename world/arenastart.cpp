// Level start: the stage description reader, the per-stage resets, the value
// checks, the craft, the cameras and the sky box.
#include "world/arenastart.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <locale>

#include "app/globals.h"
#include "app/resources.h"
#include "app/textinput.h"
#include "editors/editors.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "menu/menu.h"
#include "render/camera.h"
#include "render/glstate.h"
#include "render/mdlgru.h"
#include "render/pix.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "sound/sound.h"
#include "world/world.h"

// The last stage that started, set at the end of _LoadEtapNom; LoadEtap_preFinalSet compares it to
// spot a replay. It holds -22 until a first start succeeds.
int Glob_PredLoadedEtap = -22;
float HalfAxisFogFar = 700, HalfAxisFogFar2 = 1400;
mV3 GlobVector_ViewToSun(0, 1, 0);
// The level switches as read from general.txt. ArenV[1] gets copies, while WriteGalochki saves
// these globals, not the record.
int Arena_NaviOn = 0, Arena_NaviLock = 0, Arena_AntiOn = 0, Arena_AntiLock = 0,
    Arena_VragiOn = 0, Arena_VragiLock = 0;

namespace {

// Skips what follows the last value of a line (its comment) and the line end.
void SkipRest(std::istream& in) { in.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

// A braced list is evaluated left to right, so the values are read in argument order. A line with
// too few numbers takes the missing ones from the next line, because >> skips line ends, and the
// lines after it are then read out of step.
template <class... T>
void ReadLine(std::istream& in, T&... v) {
  (void)std::initializer_list<int>{((in >> v), 0)...};
  SkipRest(in);
}

// A stage start that stops: one log line with the reason; 0.
int EtapFails(int n, const std::string& why) {
  LogInfo("\n%s.. stage %d does not start: %s\n", MixDateCh(0, 0, 1), n, why.c_str());
  return 0;
}

// The nine collections a stage folder holds, in load order.
Fgr_xLineika* const StageKolls[9] = {&Zon, &Plato, &Holm, &Kub, &Fish, &i1_m0, &i1_m1,
                                     &FgrWarFly, &Fgr_Vr1};

}  // namespace

// Reads general.txt by position into ArenV[1] and the globals that go with it, so the order of the
// calls below is the file format. Values are stored as they are read: after a return of 0 the
// record may be partly filled. Range checks come later, in ProverArenaZna.
int ArenaStart::Arena_ReadGeneral(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  // The classic locale keeps the dot as decimal point whatever the program's global locale is.
  in.imbue(std::locale::classic());
  std::string header;
  if (!StreamReadLine(in, header)) return 0;
  Arena_vars& a = ArenV[1];

  ReadLine(in, a.TimeReserv);
  ReadLine(in, a.TimeLeft);
  ReadLine(in, Arena_NaviOn, Arena_NaviLock);
  ReadLine(in, Arena_AntiOn, Arena_AntiLock);
  ReadLine(in, Arena_VragiOn, Arena_VragiLock);
  a.NaviOn = Arena_NaviOn;
  a.NaviLock = Arena_NaviLock;
  a.AntiOn = Arena_AntiOn;
  a.AntiLock = Arena_AntiLock;
  a.VragiOn = Arena_VragiOn;
  a.VragiLock = Arena_VragiLock;
  ReadLine(in, a.FonKind);
  ReadLine(in, a.ReservA, a.ReservB);
  ReadLine(in, a.ReservC);
  ReadLine(in, a.StartPos[0], a.StartPos[1], a.StartPos[2]);
  ReadLine(in, a.StartYaw);

  float bx = 0, by = 0, bz = 0;
  ReadLine(in, bx, by, bz);
  // Both boxes get the same pivot; the next two lines of the file give each its own half sizes.
  G_BunkerBox.SinhroToPivot(bx, by, bz);
  G_BunkerBoxBig.SinhroToPivot(bx, by, bz);
  ReadLine(in, bx, by, bz);
  G_BunkerBox.SetHalfs(bx, by, bz);
  ReadLine(in, bx, by, bz);
  G_BunkerBoxBig.SetHalfs(bx, by, bz);

  ReadLine(in, a.ArenaX, a.ArenaXUpd);
  ReadLine(in, a.FogClr[0], a.FogClr[1], a.FogClr[2], a.FogClr[3]);
  ReadLine(in, a.SkyClr[0], a.SkyClr[1], a.SkyClr[2], a.SkyClr[3]);
  ReadLine(in, org2n[org2::FogDejCase], org2n[org2::FogDejNear], org2n[org2::FogDejFar]);
  float kx = 0, ky = 0, kz = 0;
  ReadLine(in, kx, ky, kz);
  // The cameras are rebuilt at this point of the reading, so VertInit later finds Camera1 at this
  // stage's position.
  ReNewCamera(kx, ky, kz);
  ReadLine(in, a.ReservE);
  if (a.ReservE < 1.1f) a.ReservE = 1.1f;
  ReadLine(in, a.PrizeMedal[0], a.PrizeMedal[1], a.PrizeMedal[2]);
  ReadLine(in, org2n[org2::SkyKupBlend]);
  ReadLine(in, org2n[63], org2n[64], org2n[65]);
  ReadLine(in, org2n[66], org2n[67], org2n[68]);
  ReadLine(in, org2n[org2::SkyKupScrollCase]);
  ReadLine(in, org2n[org2::SkyKupAlfTest]);
  // The pool size sets how many lines are read here, so changing PoolKlv changes the file format.
  for (int k = 0; k < Sbor_AllMultiSprSingle::PoolKlv; ++k) {
    MultiSpr_& t = MuS.Spr[k];
    ReadLine(in, t.tex1[0], t.tex1[1], t.tex2[0], t.tex2[1]);
  }
  ReadLine(in, GrassKamni_Tex1G, GrassKamni_Tex1N, GrassKamni_Tex2G, GrassKamni_Tex2N);
  ReadLine(in, GrassKust_Tex1G, GrassKust_Tex1N, GrassKust_Tex2G, GrassKust_Tex2N);
  ReadLine(in, a.MonolitOn);
  ReadLine(in, a.MonolitXMin, a.MonolitXMax, a.MonolitZMin, a.MonolitZMax);
  ReadLine(in, a.DamageY, a.SlopeFloorY, a.TopY);
  ReadLine(in, a.SlopeNormY);
  ReadLine(in, a.SkyDY, a.CloudDY);
  mV3& sun = GlobVector_ViewToSun;
  ReadLine(in, sun.x, sun.y, sun.z);
  ReadLine(in, a.SunAmbient[0], a.SunAmbient[1], a.SunAmbient[2]);
  ReadLine(in, a.SunDiffuse[0], a.SunDiffuse[1], a.SunDiffuse[2]);
  ReadLine(in, a.SunSpecular[0], a.SunSpecular[1], a.SunSpecular[2]);
  // The direction is scaled to length 1: (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). A
  // vector of almost no length stays as read, which avoids a division by zero.
  const float len = std::sqrt(sun.x * sun.x + sun.y * sun.y + sun.z * sun.z);
  if (len >= 0.00001f) sun = mV3(sun.x / len, sun.y / len, sun.z / len);

  // Four grass lines close the file. Type 0, or an Init that refuses the values, resets the pivot,
  // so no pivot keeps what an earlier stage put there.
  for (int i = 0; i < 4; ++i) {
    int type = 0;
    float x = 0, y = 0, z = 0, half = 0;
    ReadLine(in, type, x, y, z, half);
    typeGrassPivot& p = GrassPiv[i];
    if (type != 0 && p.Init(1, 100, mV3(x, y, z), half))
      GrassPiv_InitCase(&p, type);
    else
      p.Sbros();
    // A failed stream stays failed, so a bad value in any line above is also caught here, on the
    // first pass. The log names EtapNom, which the caller must have set before.
    if (in.fail()) {
      LogInfo("\n... \xED\xE5-\xE4\xEE\xF7\xE8\xF2\xE0\xED lvl %d  general.txt\n", a.EtapNom);
      return 0;
    }
  }
  return 1;
}

// Replaces both camera objects, so a pointer kept to an old one is invalid after this call.
// Deleting a null pointer does nothing, which covers the first start. CameraShaders gets the same
// arguments as Camera1 except for its position, which is the origin.
void ArenaStart::ReNewCamera(float& x, float& y, float& z) {
  delete Camera1;
  delete CameraShaders;
  Camera1 = new CCamera();
  CameraShaders = new CCamera();
  Camera1->PositionCamera(x, y, z, 0, 0, z - 1, 0, 1, 0);
  CameraShaders->PositionCamera(0, 0, 0, 0, 0, z - 1, 0, 1, 0);
  org2n[org2::MouseControlView] = 0;
  // The box round the camera follows the third value of glaz1, less 50 on x and z: 1000 gives half
  // sizes of 950, with 650 in height.
  const float f = static_cast<float>(glaz1[2]);
  Glob_KameraOptimBox.SinhroToPivot(x, y, z);
  Glob_KameraOptimBox.SetHalfs(f - 50, 650, f - 50);
}

// Clears two runs of fields by address, so it depends on the field order of Hero_vars: a field put
// inside either run is wiped too. Fields outside the runs keep their values from stage to stage.
void ArenaStart::ResetAnHeroVars(Hero_vars* h) {
  if (h == nullptr) return;
  // The reserved int between gravi and kph, then kph.
  char* afterGravi = reinterpret_cast<char*>(&h->gravi) + sizeof h->gravi;
  // The length is the distance from the end of gravi to the start of kph, so kph itself is not
  // covered and is zeroed on its own.
  std::memset(afterGravi, 0, reinterpret_cast<char*>(&h->kph) - afterGravi);
  h->kph = 0;
  // rangArmor .. kmdTormoz: 17 ints in a row.
  static_assert(offsetof(Hero_vars, kmdTormoz) - offsetof(Hero_vars, rangArmor) == 16 * sizeof(int),
                "the hero record's ints from rangArmor to kmdTormoz");
  std::memset(&h->rangArmor, 0, 17 * sizeof(int));
}

// Returns the game's shared state to its start values. _LoadEtapNom calls it before any stage file
// is read; Arena_ReadGeneral then fills MuS, GrassPiv and parts of org2n, which a reset after the
// reading could wipe.
void ArenaStart::preLoadResetSbor() {
  spe_2008g_resetOnStartEtap();
  GameStep_ResetCarried();
  GameShown_ResetCarried();
  SimMotion_ResetState();
  SimDecor_ResetState();
  SnowField1.restart();
  SceneAnimators_Reset();
  VertLineWave1_Start();
  ResetAnHeroVars(&HeroV[0]);
  ResetAnHeroVars(&HeroV[1]);
  Glob_FirstFruBug = 0;
  Glob_FinTablePlace = 0;
  FgrKubSClr_ReInit();
  ResetOnNewLevel_Uchot();
  ResetMega();
  opt_ShadowPoly_BeforeAdd();
  Reset_org2n_SpeFlags();
  ZSrc_ResetOnStartLevel();
  MuS.ResetOnLoadNewLevel();
  GrassPiv_ResetPreStartEtap();
  SetZeroStatistics_AllRaceTypes();
  masPFgrAlfaTree_ZeroInit();
  masPointersFgrTeneKrugi_ZeroInit();
  masSnarBoomLand_Sbros();
  masJetSled_Sbros();
  ZigZag_Reset();
  ResetStatusBarSystem();
  HeroAruj_Init();
  RootPSS_ReInit1();
  OtmotkaSbor1_Sbros();
  Need_BurningGrom = GlobPriv_NeedNewGromBall = 0;
  Game_PausePriemKmd = 3000;
  Game_TimeStartMesto = 1200;
  GameToMenu_FirstFrmResult = 1;
  Msg_3Minute = Msg_1Minute = 0;
  Vznos_Nakop = 0;
  Vznos_NeedNakop = 1;
  Vznos_SumPred = Vznos_LastColor = Vznos_Target = Vznos_HalfPrib = 0;
  Glob_CaptainRang = 2;
  // Of the points left over, more than 5 carry over as 1 and the rest are lost: 6 gives 1, 5 gives
  // 0.
  Glob_Captain_ReservSkilPoints = Glob_Captain_ReservSkilPoints > 5 ? 1 : 0;
  Glob_MotorTemperaMnoj = 9;
  Glob_MotorTempera = 0;
  Glob_Race1ClearLapBonus = 50;
  Glob_Race1ClearLapBonusFaza = First5_PushkaCount = First5_WarFlyCount = 0;
  GrassKustErrInfo = GrassRockErrInfo = 0;
  Glob_OneMoreRangStarFlash = Glob_OneMoreRangStarFlashExtra = 0;
  SetZero_EditKamJumpPos();
  FgrOpor1.ResetOpor();
  Glob_NewVrag1Wait = 50234;
  orgFn[orgF::Ed_PosOldPlusX] = orgFn[orgF::Ed_PosOldPlusY] = orgFn[orgF::Ed_PosOldPlusZ] = 0.0f;
}

// Code 1 is the one kind accepted. Code 0 means no special arena, and _LoadEtapNom does not ask
// about it.
int ArenaStart::StartArenaX(int code) { return code == 1 ? 1 : 0; }

// Accepts ids 3..19 without 4 and 15; ProverArenaZna turns a refused id into 0, no prize.
int ArenaStart::StaPrizeMedalOtbor(int id) {
  if (id < 3 || id > 19) return 0;
  return id == 4 || id == 15 ? 0 : 1;
}

// A slot outside 0..2 is treated as no prize and names picture 0. With medal 7 in slot 0 and
// EngText 0 the result is "menu/sta-prize/loc/7.tga".
std::string ArenaStart::StaPrizeTex_GetName(int slot) {
  const int id = slot >= 0 && slot <= 2 ? ArenV[1].PrizeMedal[slot] : 0;
  return std::string("menu/sta-prize/") + (org2n[org2::EngText] != 0 ? "eng/" : "loc/") +
         std::to_string(id) + ".tga";
}

// The names come from PrizeMedal, so this must run after refused ids have been set to 0. Each slot
// drops its old texture and pixels first, and a picture that does not load leaves texture name 0
// instead of the last stage's prize.
void ArenaStart::StaPrizeTex_Load() {
  for (int s = 0; s < 3; ++s) {
    Pix_& p = StaPrizeTex[s];
    p.SbrosTex();
    p.SbrosPix();
    if (p.LoadImg(StaPrizeTex_GetName(s), "none", 0))
      p.GenTexture(1, 0);
    else
      p.TexName = 0;
  }
}

// Width and height of picture i of group 1; 0, 0 when missing.
static void BcgPicSize(int i, int& w, int& h) {
  // Zeroed first, so the early return reports a missing picture as 0 x 0. gr_Pix_Last is the last
  // valid index, not a count.
  w = h = 0;
  if (gr_Pix[1] == nullptr || i > gr_Pix_Last[1]) return;
  w = gr_Pix[1][i].Width;
  h = gr_Pix[1][i].Height;
}

// Mends the values that have a sensible substitute and returns 0 for those that have none. It runs
// after LoadRisGru because it measures the background pictures, and before anything is built from
// the values.
int ArenaStart::ProverArenaZna() {
  Arena_vars& a = ArenV[1];
  a.TimeZna();
  if (!ProverSetGalochki()) return 0;
  // The walls need at least 1 unit between them on both axes; otherwise they are switched off and
  // the stage still starts.
  if (a.MonolitOn != 0 &&
      (a.MonolitXMin + 1 > a.MonolitXMax || a.MonolitZMin + 1 > a.MonolitZMax))
    a.MonolitOn = 0;
  // The three heights are put in order: damage below slope floor below top. With DamageY 20,
  // SlopeFloorY 100 and TopY -5, the top becomes 10, the slope floor 0, and the repeated test then
  // moves the damage height to -90.
  if (a.DamageY > a.SlopeFloorY - 1) a.DamageY = a.SlopeFloorY - 90;
  if (a.TopY < 0) a.TopY = 10;
  if (a.SlopeFloorY > a.TopY) a.SlopeFloorY = a.TopY - 10;
  // Mended: the damage height must stay below a lowered slope floor too.
  if (a.DamageY > a.SlopeFloorY - 1) a.DamageY = a.SlopeFloorY - 90;
  // The y part of a unit normal is the cosine of the slope, so 0.1..0.9 keeps the steepness limit
  // between about 84 and 26 degrees.
  if (a.SlopeNormY < 0.1f) a.SlopeNormY = 0.1f;
  if (a.SlopeNormY > 0.9f) a.SlopeNormY = 0.9f;
  if (a.FonKind < 0 || a.FonKind > 3) return 0;
  if (a.FonKind != 0) {
    for (int i = 0; i < 4; ++i) {
      int w, h;
      BcgPicSize(i, w, h);
      // Kind 1 draws walls about half as high as they are wide and takes no square pictures; kinds
      // 2 and 3 have square walls and need square ones. A missing picture counts as 0 x 0: refused
      // for kind 1, accepted for the others, where BcgFace binds texture 0.
      if (a.FonKind == 1 ? w == h : w != h) return 0;
    }
  }
  for (int& id : a.PrizeMedal)
    if (!StaPrizeMedalOtbor(id)) id = 0;
  StaPrizeTex_Load();
  return 1;
}

// Joins the loaded collections into one stage. Each of the first three steps finishes for all nine
// before the next begins, so linking can count on every collection being registered, and the swap
// step on every link being set.
void ArenaStart::posleVVodLoading() {
  for (Fgr_xLineika* k : StageKolls) k->RegToMega();
  for (Fgr_xLineika* k : StageKolls) k->SetLinks_WithMega();
  for (Fgr_xLineika* k : StageKolls) k->AfterLoadSwapProc();
  AfterLoadSwapKub_RY_Exe();
  AfterLoadSwapKub_RG_Exe();
  AfterLoadSwapKub_RB_Exe();
  AfterLoadSwapKub_YG_Exe();
  AfterLoadSwapKub_YB_Exe();
  AfterLoadSwapKub_GB_Exe();
  AfterLoadSwapKub_RYG_Exe();
  AfterLoadSwapKub_RYB_Exe();
  AfterLoadSwapKub_RGB_Exe();
  AfterLoadSwapKub_YGB_Exe();
  AfterLoadSwapKub_RYGB_Exe();
  Zon.AfterLoadToFgrOpor();
  i1_m0.AfterLoadToFgrOpor();
  i1_m1.AfterLoadToFgrOpor();
  Zon.TryAddUchotSys();
  Kub.TryAddUchotSys();
  Fish.TryAddUchotSys();
  Kub.ShadowPolyOptima();
  Fish.ShadowPolyOptima();
  i1_m0.ShadowPolyOptima();
  // The fog distance read for this stage plus 200, but at least 700: a fog end of 300 gives 700
  // and 1400, one of 900 gives 1100 and 2200.
  HalfAxisFogFar = static_cast<float>(org2n[org2::FogDejFar]) + 200;
  if (HalfAxisFogFar < 700) HalfAxisFogFar = 700;
  HalfAxisFogFar2 = 2 * HalfAxisFogFar;
}

// Prepares the result screen's state and settles how many hero slots the new stage allows. It must
// run before Glob_PredLoadedEtap takes the new number, or each start would look like a replay.
void ArenaStart::LoadEtap_preFinalSet(int n) {
  org2n[org2::Msg_SimpleKubs] = 1;
  GLob_InputNamePredPauza = 1950;
  Glob_MayUseAchTable = 0;
  GLob_InputNameActive = 1;
  InputUserName_StringE = 0;
  GameResultFon_Part = 1;
  Wait_AfterAchTableTry = 0;
  GameResultScreen_MayUseESC = 0;
  // A replay of the same stage forgets the slot count noted before, so the branches below fall
  // back to 2 slots.
  if (n == Glob_PredLoadedEtap) LastArena_KlvMedalSlotUp = 0;
  if (MayTakeMedalExtraSlotToNextEtap != 0) {
    // With the carry flag set, a noted 1 takes two slots off and a noted 2 takes one off: 5 slots
    // become 3 or 4. The limit further down lifts a result of 1 or less back to 2.
    if (LastArena_KlvMedalSlotUp == 1)
      HeroSlots_NowMaxKlv -= 2;
    else if (LastArena_KlvMedalSlotUp == 2)
      HeroSlots_NowMaxKlv -= 1;
    else
      HeroSlots_NowMaxKlv = 2;
  } else {
    HeroSlots_NowMaxKlv = 2;
  }
  // Both notes are used up here, so they affect one stage start and not the one after.
  LastArena_KlvMedalSlotUp = 0;
  MayTakeMedalExtraSlotToNextEtap = 0;
  if (HeroSlots_NowMaxKlv <= 1) HeroSlots_NowMaxKlv = 2;
  HeroSlots_ClearAll();
}

// Sets what depends on the finished record and the loaded figures: medal flags, counters, sky
// list, craft and sun. ProverArenaZna must have accepted the record by now.
void ArenaStart::LoadEtap_FinalSet() {
  const Arena_vars& a = ArenV[1];
  if (Fgr_MVert.fgr != nullptr) Fgr_MVert.fgr[0].n[n_Fgr_ZeroVel] = 1;
  // The two loops skip Medal_Turbo + 4, which keeps its value across the start.
  for (int i = org2::Medal_Turbo; i <= org2::Medal_Turbo + 3; ++i) org2n[i] = 0;
  for (int i = org2::Medal_Turbo + 5; i <= org2::Medal_Plus; ++i) org2n[i] = 0;
  org2n[org2::Car_PovMinusSpeed] = a.AntiOn != 0 ? 1 : 0;
  // This has to follow preLoadResetSbor, which sets Vznos_Target to 0.
  if (a.AntiOn != 0) Vznos_Target = 1;
  Hero_SbrosArujOnStartLevel();
  Count1.ResetAll();
  TBufUpdate(0, KubScores_TBuf, "%s",
             "\xCA\xF3\xE1\xE8\xEA\xEE\xE2:0  (last prib 0) (last clr 0) [klv 0]");
  TBufUpdate(0, General_Armor_TBuf, "%d", Count1.Get_General_Armor());
  TBufUpdate(0, RecScores_TBuf, "%s", "0");
  // Kind 0 compiles no list; a BcgList from an earlier stage stays until the next sky box replaces
  // it.
  switch (a.FonKind) {
    case 1: DoListBcg1(); break;
    case 2: DoListBcg2(); break;
    case 3: DoListBcg3(); break;
    default: break;
  }
  VertInit();
  TBufUpdate(0, GameStatHeroDigits_TBuf, "%s", "(0/1)");
  t_Svet& sun = masSvetik[0];
  sun.range = 0;
  sun.x = GlobVector_ViewToSun.x;
  sun.y = GlobVector_ViewToSun.y;
  sun.z = GlobVector_ViewToSun.z;
  // In OpenGL a light with w = 0 has a direction instead of a place, so x, y, z point towards the
  // sun and distance plays no part.
  sun.w = 0;
  for (int i = 0; i < 3; ++i) {
    sun.ambient[i] = a.SunAmbient[i];
    sun.diffuse[i] = a.SunDiffuse[i];
    sun.specular[i] = a.SunSpecular[i];
  }
  sun.ambient[3] = sun.diffuse[3] = sun.specular[3] = 1;
  GPriv_Ed_AutoSaveOldMinutes = -1;
  GPriv_Ed_AutoSaveWait =
      org2n[org2::Ed_AutoSaveMinutes] != 0 ? org2n[org2::Ed_AutoSaveMinutes] * 1000 : 10000;
}

namespace {

// One nozzle or helper slot of the craft: position, full sizes, base.
struct VertSlot {
  int slot, kind;
  float px, py, pz;
  float w, h, d;
  float bx, by, bz;
  float freeRadius;  // 0 keeps it
  int link;          // link slot on the craft, -1 none
};

// Rows stand in start order, not slot order: the helper for slot 5 is first because VertInit
// starts the camera figure just before row 1. The loop there has the row count 5 written out, so a
// new row needs a change there too.
const VertSlot VertSlots[] = {
    {5, wrk_Zero, 0, 5, -6, 0.24f, 0.24f, 0.24f, 0, 0.3f, 1, 0, 5},
    {1, wrk_Soplo, -0.7f, 0, -1.75f, 0.25f, 0.5f, 0.5f, 1, 0.25f, 0, 0.5f, 1},
    {2, wrk_Soplo, 0.7f, 0, -1.75f, 0.25f, 0.5f, 0.5f, 0.75f, 0.5f, 0, 0.5f, 2},
    {3, wrk_Soplo, -1.4f, -2.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0, 0.75f, 0.5f, 0.5f, 3},
    {4, wrk_Soplo, 1.4f, -2.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0, 0.25f, 1, 0.5f, 4},
};

// Callers set position, size and base after this call, so their values stand whatever ResetBase
// changes.
void VertSlotStart(t_Fgr& f, int kind) {
  f.n[n_Fgr_Active] = 1;
  f.n[n_Fgr_Status] = 1;
  f.n[n_Fgr_RenderWay] = 1;
  f.n[n_Fgr__Wrk] = kind;
  f.ResetBase();
  // The craft starts at rest, whatever it did in the stage before.
  f.vel.set(0, 0, 0);
  f.velDir.set(0, 0, 0);
  f.speed = 0;
}

}  // namespace

// Places the craft at the start position, then starts the camera figure and hangs the helper and
// the four nozzles on the craft. Fgr_MVert must have been cleared before, as _LoadEtapNom does.
void ArenaStart::VertInit() {
  // An override of 0.2 or less counts as not set and leaves the current value alone.
  if (orgFn[orgF::Vint2TransY_alter] > 0.2f) Glob_Vint2TransY = orgFn[orgF::Vint2TransY_alter];
  if (orgFn[orgF::Glob_Vint2Sc_alter] > 0.2f) Glob_Vint2Sc = orgFn[orgF::Glob_Vint2Sc_alter];
  if (Fgr_MVert.fgr == nullptr || Fgr_MVert.capacity < 6) return;
  t_Fgr* m = Fgr_MVert.fgr;
  const Arena_vars& a = ArenV[1];

  t_Fgr& v = m[0];
  v.n[n_Fgr_Mesh] = 44;
  VertSlotStart(v, wrk_MainVert);
  v.obb.pos = mV3(a.StartPos[0], a.StartPos[1], a.StartPos[2]);
  // The yaw must be stored before DoAngles, which turns the stored angles into the craft's
  // orientation.
  v.nf[nf_Fgr_RotY] = a.StartYaw;
  v.DoAngles();
  v.SetGabar(4, 4, 4.6f);
  v.obb.base = mV3(1, 0.9f, 0.3f);
  v.box.SetHalfs(1.4f, 1, 1.4f);
  v.box.SinhroToPivot(v.obb.pos.x, v.obb.pos.y, v.obb.pos.z);
  v.nf[nf_Fgr_FreeRadius] = 1.75f;
  v.nf[nf_Fgr_XShadowGbr] = 6;
  v.nf[nf_Fgr_ZShadowGbr] = 6;

  for (int i = 0; i < 5; ++i) {
    const VertSlot& s = VertSlots[i];
    if (i == 1) {  // the camera figure comes between the helper and the nozzles
      t_Fgr& c = m[6];
      VertSlotStart(c, wrk_Zero);
      // Camera1 was made by ReNewCamera while general.txt was read, so the figure starts at this
      // stage's camera position.
      if (Camera1 != nullptr) c.SetPos(Camera1->m_vPosition);
      c.SetGabar(0.76f, 0.76f, 1.8f);
    }
    t_Fgr& f = m[s.slot];
    VertSlotStart(f, s.kind);
    f.SetPos(s.px, s.py, s.pz);
    f.SetGabar(s.w, s.h, s.d);
    if (s.freeRadius > 0) f.nf[nf_Fgr_FreeRadius] = s.freeRadius;
    f.obb.base = mV3(s.bx, s.by, s.bz);
    v.LinkChild(&f, s.link, 0);
  }
}

// Overwrites the six switches in place, from byte 8 of the file on. Returns 1 when the seek, all
// six writes and the close succeed; after a 0 some of the switches may already be changed.
int ArenaStart::WriteGalochki(const std::string& path) {
  // Only an existing file is patched: a new one would stay a stub when the
  // write fails.
  if (!FileReadable(path)) return 0;
  std::FILE* f = BinFileWrite(path, "", 3, 1);
  if (f == nullptr) return 0;
  int ok = std::fseek(f, 8, SEEK_SET) == 0;
  const int v[6] = {Arena_NaviOn, Arena_NaviLock, Arena_AntiOn,
                    Arena_AntiLock, Arena_VragiOn, Arena_VragiLock};
  // After a first failure && skips the remaining writes, so nothing lands at a wrong offset when
  // the seek has failed.
  for (int x : v) ok = ok && IntWrite(x, f) == 4;
  // Buffered data may reach the disk as late as the close, so a failing fclose counts as a failed
  // write.
  if (std::fclose(f) != 0) ok = 0;
  return ok ? 1 : 0;
}

// Texture parameters belong to the bound texture, so the picture must be bound first, as BcgFace
// does. Clamping keeps the linear filter from mixing in the opposite border, which would show as
// lines along the edges of the box.
void ArenaStart::SetupBcgTex() {
  OGL::Layer_Modulate();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

namespace {

// Binds picture i of group 1 (nothing when missing) and sets the sky-box state.
void BcgFace(int i) {
  // Runs while the list is being compiled and outside glBegin and glEnd, where binding is not
  // allowed. The list keeps the texture names of that moment, so pictures reloaded under new names
  // need a new list.
  if (gr_Pix[1] != nullptr && i <= gr_Pix_Last[1])
    gr_Pix[1][i].Bind();
  else
    glBindTexture(GL_TEXTURE_2D, 0);
  ArenaStart::SetupBcgTex();
}

// Compiles the sky box with wall bottom y0 into a new BcgList.
void DoListBcg(float y0, int floor) {
  // The old list is freed first, so repeated stage starts do not pile up lists. When glGenLists
  // fails it returns 0, and BcgList then says that there is no box.
  if (BcgList != 0) glDeleteLists(BcgList, 1);
  BcgList = glGenLists(1);
  if (BcgList == 0) return;
  const float t = 100;
  glNewList(BcgList, GL_COMPILE);
  // These switches are recorded in the list and not undone at its end: after it is called,
  // lighting is off and texturing is on.
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  // Seen from inside, u grows to the right and v upwards on each wall. Pictures 0, 1, 2, 3 follow
  // one another to the left: the left edge of 0 and the right edge of 1 meet at x = z = 100.
  BcgFace(0);  // z = +100
  glBegin(GL_QUADS);
  glTexCoord2f(1, 0); glVertex3f(-t, y0, t);
  glTexCoord2f(0, 0); glVertex3f(t, y0, t);
  glTexCoord2f(0, 1); glVertex3f(t, t, t);
  glTexCoord2f(1, 1); glVertex3f(-t, t, t);
  glEnd();
  BcgFace(2);  // z = -100
  glBegin(GL_QUADS);
  glTexCoord2f(1, 0); glVertex3f(t, y0, -t);
  glTexCoord2f(0, 0); glVertex3f(-t, y0, -t);
  glTexCoord2f(0, 1); glVertex3f(-t, t, -t);
  glTexCoord2f(1, 1); glVertex3f(t, t, -t);
  glEnd();
  BcgFace(4);  // top
  glBegin(GL_QUADS);
  glTexCoord2f(1, 1); glVertex3f(t, t, t);
  glTexCoord2f(0, 1); glVertex3f(-t, t, t);
  glTexCoord2f(0, 0); glVertex3f(-t, t, -t);
  glTexCoord2f(1, 0); glVertex3f(t, t, -t);
  glEnd();
  // The floor lies at -100 whatever y0 is, so the box closes when the walls reach down to -100, as
  // they do for DoListBcg3.
  if (floor) {
    BcgFace(5);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0); glVertex3f(-t, -t, t);
    glTexCoord2f(1, 0); glVertex3f(t, -t, t);
    glTexCoord2f(1, 1); glVertex3f(t, -t, -t);
    glTexCoord2f(0, 1); glVertex3f(-t, -t, -t);
    glEnd();
  }
  BcgFace(1);  // x = +100
  glBegin(GL_QUADS);
  glTexCoord2f(1, 0); glVertex3f(t, y0, t);
  glTexCoord2f(0, 0); glVertex3f(t, y0, -t);
  glTexCoord2f(0, 1); glVertex3f(t, t, -t);
  glTexCoord2f(1, 1); glVertex3f(t, t, t);
  glEnd();
  BcgFace(3);  // x = -100
  glBegin(GL_QUADS);
  glTexCoord2f(1, 0); glVertex3f(-t, y0, -t);
  glTexCoord2f(0, 0); glVertex3f(-t, y0, t);
  glTexCoord2f(0, 1); glVertex3f(-t, t, t);
  glTexCoord2f(1, 1); glVertex3f(-t, t, -t);
  glEnd();
  glEndList();
}

}  // namespace

// Kind 1 walls run from -1 to 100, just past eye level, with the whole picture height stretched
// over those 101 units.
void ArenaStart::DoListBcg1() { DoListBcg(-1, 0); }
void ArenaStart::DoListBcg2() { DoListBcg(-100, 0); }
void ArenaStart::DoListBcg3() { DoListBcg(-100, 1); }

// Starts stage n and returns 1, or logs a reason and returns 0. The order is reset, read, check,
// load, link, then final settings, each step using the results of those before. After a failure
// Loaded is 0, while ArenV[0] and Glob_PredLoadedEtap still describe the last stage that started.
int ArenaStart::_LoadEtapNom(int n) {
  const std::string folder = "lvl/e" + std::to_string(n) + "/";
  preLoadResetSbor();
  Arena_vars& a = ArenV[1];
  const int level = a.LevelNom;  // the menu's level survives the reset
  a.SbrosZna();
  a.LevelNom = level;
  a.EtapNom = n;
  if (!Arena_ReadGeneral(folder + "general.txt")) {
    // The folder is looked at after the read has failed, just to give the log the more exact
    // reason.
    if (!std::filesystem::is_directory(folder))
      return EtapFails(n, "the stage folder " + folder + " is missing");
    return EtapFails(n, folder + "general.txt does not load");
  }
  // Turns the piece count into the last index: 4 pieces give 3, and none gives -1, which stops the
  // start.
  a.LandLast = Land_LoadSbor((folder + "lnd_sbr.txt").c_str()) - 1;
  if (a.LandLast < 0) return EtapFails(n, folder + "lnd_sbr.txt gives no terrain");
  a.ReservD = 0;
  if (!LoadRisGru(folder + "ris_sbr.txt")) return EtapFails(n, folder + "ris_sbr.txt does not load");
  if (!ProverArenaZna()) return EtapFails(n, "its values or background pictures are refused");
  // Sounds and meshes of the stage's own are optional: when they are not wanted or do not load,
  // the OK flag stays 0 and the start goes on.
  org2n[org2::NeedLoadEtapZvuOK] = 0;
  if (org2n[org2::NeedLoadEtapZvu] != 0 && LoadZvuGru((folder + "zvu_sbr.txt").c_str()))
    org2n[org2::NeedLoadEtapZvuOK] = 1;
  org2n[org2::NeedLoadEtapMeshOK] = 0;
  if (org2n[org2::NeedLoadEtapMesh] != 0 && _Mesh_Sbor::LoadMeshGru(folder + "msh_sbr.txt", 1))
    org2n[org2::NeedLoadEtapMeshOK] = 1;
  Create_SkyBelt1(250.0f, 24, a.SkyClr[0], a.SkyClr[1], a.SkyClr[2], a.FogClr[0], a.FogClr[1],
                  a.FogClr[2]);
  // A stage holds the collections it has folders for; one whose folder is
  // there but whose file is missing or refused plays empty, one that loads
  // in part plays with what loaded. The log says which.
  for (Fgr_xLineika* k : StageKolls) {
    const int loaded = k->_Load(a.EtapNom, "");
    if (loaded && k->lostOnLoad == 0) continue;
    const int live = k->LiveKlv();
    const std::string dir = k->LevelFolder(a.EtapNom, "");
    // Nothing loaded and nothing lost means there was no usable list of figures. Without a folder
    // that is normal and goes unlogged.
    if (live == 0 && k->lostOnLoad == 0) {
      if (std::filesystem::is_directory(dir))
        LogInfo("\n%s.. stage %d: collection %s (%s/%s) is missing or refused, the stage plays without it\n",
                MixDateCh(0, 0, 1), n, k->name.c_str(), dir.c_str(), ctZaglavName.c_str());
      continue;
    }
    // Listed figures are those alive plus those lost: 12 alive and 3 lost read as "12 of the 15".
    // Widening before the addition keeps the sum from overflowing an int.
    LogInfo("\n%s.. stage %d: collection %s (%s/%s) is damaged: %d of the %lld figures it lists "
            "load, the stage plays with those\n",
            MixDateCh(0, 0, 1), n, k->name.c_str(), dir.c_str(), ctZaglavName.c_str(), live,
            static_cast<long long>(live) + k->lostOnLoad);
  }
  // Emptied before the linking step and before VertInit, which fills Fgr_MVert anew with the
  // craft.
  Fgr_MVert.ClearSlots();
  Snar.ClearSlots();
  posleVVodLoading();
  // Asked after posleVVodLoading, whose TryAddUchotSys calls come first. A stage without a target
  // is logged but still starts.
  if (G_UchotVictoryWasReg == 0)
    LogInfo("\n%s.. stage %d: no victory target (fish point or fish target) is loaded; the "
            "bunker opens at the start\n",
            MixDateCh(0, 0, 1), n);
  LoadEtap_preFinalSet(n);
  LoadEtap_FinalSet();
  if (a.ArenaX != 0 && !StartArenaX(a.ArenaX))
    return EtapFails(n, "its arena kind " + std::to_string(a.ArenaX) + " is not known");
  // Set before the copy below, so ArenV[0] also records the stage as started.
  a.Loaded = 1;
  if (org2n[org2::DoFruToAllFromLoadLvl] != 0) SpeFgr_TrySetFruAll();
  SveKvad_box_InitAfterArenaStart();
  ArenV[0] = ArenV[1];
  SetListenerToHero();
  // Reached by a successful start alone, so a failed attempt does not make the next one count as a
  // replay.
  Glob_PredLoadedEtap = n;
  return 1;
}
