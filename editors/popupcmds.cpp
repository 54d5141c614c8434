// The editor command dispatcher: repeat ids, typed-input starts, camera
// lock and jumps, toggles, saves, log dumps and the clone starts.
#include <filesystem>
#include <string>

#include "app/globals.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/camera.h"
#include "render/mdlgru.h"
#include "render/tbuf.h"
#include "world/world.h"

namespace {

// Commands that toggle one switch.
struct PumToggle {
  // id is the menu command and sw the index of its switch in org2n.
  short id, sw;
};
// RunKmd searches this table before it tests its id ranges. A toggle that only flips its switch
// needs just a row here; one with a further effect, such as 113, has its own case in the switch.
const PumToggle kToggles[] = {
    {112, org2::Ed_MemKamLastPosition},
    {491, org2::LineTBuf_Active},
    {506, org2::BookTBufs_Active},
    {235, org2::AutoSelNewFgr},
    {236, org2::InSel_i1_m0},
    {237, org2::InSel_i1_m1},
    {238, org2::InSel_Zon},
    {239, org2::InSel_Kub},
    {240, org2::InSel_Fish},
    {241, org2::InSel_Plato},
    {242, org2::InSel_FgrWarFly},
    {243, org2::InSel_Fgr_Vr1},
    {244, org2::InSel_Holm},
    {330, org2::ForceSetOpora},
    {331, org2::ForceSetOporaFrustum},
    {440, org2::Ed_DrawSferKurs},
    {441, org2::Ed_DrawAntiGlubinMetka},
    {442, org2::Ed_DrawFPS},
    {443, org2::Ed_DrawFon},
    {444, org2::Edit_DrawHeroLand},
    {445, org2::TerraWireMode},
    {446, org2::TerraDrawNormals},
    {447, org2::TerraDrawVNormals},
    {448, org2::TerraLoskutBoxes},
    {449, org2::DrawEditHelpLines},
    {450, org2::Draw_MonolitZon},
    {451, org2::DrawEd_OnlySel},
    {452, org2::DrawEd_OnlyLinkLines},
};

// The collections the saves walk, in id order from 340 (and 350); 341 and
// 351 are i1_m1.
Fgr_xLineika* SaveColl(int k) {
  // The order is fixed by the menu ids: 340 + k saves entry k in the older form and 350 + k the
  // same entry in block form. Moving an entry would make a menu line save another collection.
  static Fgr_xLineika* const kColl[9] = {&i1_m0, &i1_m1, &Zon, &Kub, &Fish,
                                         &Plato, &FgrWarFly, &Fgr_Vr1, &Holm};
  return k >= 0 && k < 9 ? kColl[k] : nullptr;
}

// One collection saved in block form or the older one; a collection with no
// figure and no file has nothing to save and counts as saved.
int SaveOne(Fgr_xLineika* c, int stage, int block) {
  // The address of the parameter serves as an array of one, so a single save takes the same route
  // as the save of eight.
  return SaveLevelCollections(&c, 1, stage, "", block);
}

// Saves the collections of SaveColl except i1_m1 (k = 1), which is written only by its own
// commands 341 and 351. The counter n advances only for stored entries, so the eight slots fill
// without a gap.
void SaveAllEight(int block) {
  const int stage = ArenV[1].EtapNom;
  Fgr_xLineika* eight[8];
  for (int k = 0, n = 0; k < 9; ++k)
    if (k != 1) eight[n++] = SaveColl(k);
  Ed1_SaveResult(SaveLevelCollections(eight, 8, stage, "", block),
                 ("lvl/e" + std::to_string(stage)).c_str());
}

// Model group `group` into path, the folder "models1" made first.
void SaveMdlGru(int group, const std::string& path) {
  // With an error code the call does not throw, and ec is not examined: an existing folder is
  // fine, and if none can be made the save below gives the result that is reported.
  std::error_code ec;
  std::filesystem::create_directory("models1", ec);
  Ed1_SaveResult(MdlGVBO[group].SaveBinBlok1(path) != 0, path.c_str());
}

// The arguments follow the placeholders of both formats below: one string, the stage number, three
// floats, three ints. A changed format must keep that order. The byte values are cut, not rounded:
// 0.5 gives 127.
void LogColour(const char* format, float r, float g, float b) {
  LogInfo(format, MixDateCh(0, 0, 1), ArenV[1].EtapNom, r, g, b, int(r * 255), int(g * 255),
          int(b * 255));
}

const char kLogSky[] =
    "\n%s..\n \xD6\xE2\xE5\xF2 SkyBox \xE2 \xF6\xE5\xED\xF2\xF0\xE5 \xFD\xEA\xF0\xE0\xED\xE0.. "
    "<\xDD\xF2\xE0\xEF%d\n  (R:%1.3f   G:%1.3f   B:%1.3f) (r:%d g:%d b:%d)\n";
const char kLogCentre[] =
    "\n%s..\n \xD6\xE2\xE5\xF2 \xE2 \xF6\xE5\xED\xF2\xF0\xE5 \xFD\xEA\xF0\xE0\xED\xE0.. "
    "<\xDD\xF2\xE0\xEF%d\n  (R:%1.3f   G:%1.3f   B:%1.3f) (r:%d g:%d b:%d)\n";

// Clone from a collection's template; 477 and 480 have no menu entry.
void KlonFromShab(int group) {
  // The switch is set only when the start succeeds, so a refused clone leaves no request behind.
  if (IFC_PUM_StartKlonCreate(group, 0)) org2n[org2::NewFgrKlon_UseAutoVVoda] = 1;
}

// Runs the command of id outside the selected-figure and land ranges.
void RunKmd(int id) {
  // Each id has one row at most, so the search ends at the first match and the ranges below are
  // not tried.
  for (const PumToggle& t : kToggles) {
    if (t.id == id) {
      SwapIntFlg(org2n[t.sw]);
      return;
    }
  }
  if (id >= 533 && id <= 802) {
    FgrCreate_Arm(id);
    return;
  }
  if (id >= 492 && id <= 495) {
    // Typed input starts only while Glob_vvodF is -1, so a running input is not replaced. The
    // comma keeps both assignments under the if; as two statements the target would change during
    // another input. Ids 492..495 give targets 1..4.
    if (Glob_vvodF == -1) Glob_vvodF = -101, InputFor_TBufOutput = id - 491;
    return;
  }
  if (id >= 507 && id <= 512) {
    // Continues the numbering of the range above: 507..512 give targets 5..10.
    if (Glob_vvodF == -1) Glob_vvodF = -101, InputFor_TBufOutput = id - 502;
    return;
  }
  if (id >= 245 && id <= 252) {
    // This order is the menu's and differs from SaveColl: Holm comes before FgrWarFly, and Fgr_Vr1
    // is absent. The slot is reset with the group, so that one from the previous group is not
    // kept.
    static const int kGroup[8] = {VVodaID_i1_m0, VVodaID_i1_m1, VVodaID_Zon,  VVodaID_Kub,
                                  VVodaID_Fish,  VVodaID_Plato, VVodaID_Holm, VVodaID_FgrWarFly};
    Cycle3DKurs_NowVVoda = kGroup[id - 245];
    Cycle3DKurs_Slot = -1;
    return;
  }
  if ((id >= 340 && id <= 348) || (id >= 350 && id <= 358)) {
    const int stage = ArenV[1].EtapNom;
    // The range test above keeps the index within 0..8, so c is not null when its folder is asked
    // for. For example, 353 gives index 3, Kub, in block form.
    Fgr_xLineika* c = SaveColl(id < 350 ? id - 340 : id - 350);
    Ed1_SaveResult(SaveOne(c, stage, id >= 350), c->LevelFolder(stage, "").c_str());
    return;
  }
  if (id >= 410 && id <= 414) {
    // Ids 410..414 fill places 1..5; without a camera the stored place stays as it was.
    if (Camera1 != nullptr) Edit_KameraJumpPos[id - 409] = Camera1->m_vPosition;
    return;
  }
  if (id >= 425 && id <= 431) {
    // Ids 425..431 ask for places 1..7, two more than the commands above can store.
    Ed1_SetCam1_Pos(id - 424);
    return;
  }
  switch (id) {
    case 106:
      if (Glob_vvodF == -1) Glob_vvodF = -100;
      break;
    case 111: org2n[org2::Hero_KamLookTo] = 1; break;
    case 113:
      SwapIntFlg(org2n[org2::Edit_EmulGameUpdate]);
      // UpdateInEditor is set from the new value of the first switch instead of being flipped
      // itself, so the two cannot drift apart.
      org2n[org2::UpdateInEditor] = org2n[org2::Edit_EmulGameUpdate] != 0 ? 1 : 0;
      break;
    case 114:
      if (Fgr_MVert.fgr != nullptr) Fgr_MVert.fgr[0].SetPos(SpawnItemPivot);
      break;
    case 115: _Edit_Sbor::SetOporaFru_AllNormFgr(0); break;
    case 116: _Edit_Sbor::SetOporaFru_AllNormFgr(1); break;
    case 117: SpeFgr_TrySetFruAll(); break;
    case 118: LoadFgrToEditor1(); break;
    case 360: SaveMdlGru(0, "models1/mdl0"); break;
    case 362: SaveMdlGru(1, "models1/mdl_" + std::to_string(ArenV[1].EtapNom)); break;
    case 364: SaveAllEight(0); break;
    case 365: SaveAllEight(1); break;
    case 395: LogColour(kLogSky, GlobFogRed, GlobFogGreen, GlobFogBlue); break;
    case 396: LogColour(kLogCentre, GlobCentrRed, GlobCentrGreen, GlobCentrBlue); break;
    case 397: org2n[org2::Manipul_CoordToLog] = 1; break;
    case 474:
      // The clone takes its collection from the previous selection, which may be null. As in
      // KlonFromShab, the switch follows only a successful start.
      if (FgrGlobManipul_OldSel != nullptr &&
          IFC_PUM_StartKlonCreate(FgrGlobManipul_OldSel->n[n_Fgr_VVodaID], 1))
        org2n[org2::NewFgrKlon_OldSel] = 1;
      break;
    case 475: KlonFromShab(VVodaID_i1_m0); break;
    case 476: KlonFromShab(VVodaID_Zon); break;
    case 477: KlonFromShab(VVodaID_Kub); break;
    case 478: KlonFromShab(VVodaID_Fish); break;
    case 479: KlonFromShab(VVodaID_FgrWarFly); break;
    case 480: KlonFromShab(VVodaID_Fgr_Vr1); break;
    case 481: KlonFromShab(VVodaID_Holm); break;
    default: break;
  }
}

}  // namespace

// Selected-figure commands end in the first branch and never reach RunKmd; with nothing selected
// they only refresh the ticks. Create commands are noted for the F6 repeat before they run, with
// FgrCreate_R_Spe telling the normal range (1) from the alternative one (2). That second range
// also contains the clone commands 474..481, so these are repeatable too.
void cWinPopUpMenu::ProcMsg(int id) {
  Glob_LastProcMsg = id;
  if (id >= 260 && id <= 309) {
    if (FgrGlobManipul_Sel != nullptr) partWPUM_ProcMsgForSelFgr(unsigned(id));
    UpdateX();
    return;
  }
  if (id >= 533 && id <= 802) {
    FgrCreate_RepeatKmd_KMD = id;
    FgrCreate_R_Spe = 1;
    TBufUpdate(0, testTriug_2TBuf, "F6 Crt %s", CharStr_KmdName_FgrCreate(id));
  } else if (id >= 469 && id <= 488) {
    FgrCreate_RepeatKmd_KMD = id;
    FgrCreate_R_Spe = 2;
    TBufUpdate(0, testTriug_2TBuf, "F6 Crt ALTR %s", CharStr_KmdName_FgrCreate(id));
  }
  if (id >= 156 && id <= 209) {
    if (EditLands_ProcMsg(id) == 0) return;
  } else {
    RunKmd(id);
  }
  UpdateX();
}
