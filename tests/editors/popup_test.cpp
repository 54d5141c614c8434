// The right-click command trees, their ticks and opening, the command
// dispatcher, the saves and the figure-create commands.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/modes.h"
#include "app/resources.h"
#include "app/window.h"
#include "editors/editors.h"
#include "platform/platform.h"
#include "render/camera.h"
#include "render/tbuf.h"
#include "tests/editors/editor_window.h"
#include "tests/support/msgbase.h"
#include "tests/world/world_files_util.h"
#include "tests/world/world_test_util.h"

namespace fs = std::filesystem;

namespace {

// Entries of a menu and its sub-menus, depth first.
void Walk(plat::Menu m, std::vector<plat::MenuEntry>& out) {
  // Each entry is stored before its sub-menu is entered, so a popup entry comes ahead of its
  // children. The result goes through a parameter because ASSERT_EQ needs a function that returns
  // void.
  const int n = plat::GetMenuItemCount(m);
  for (int i = 0; i < n; ++i) {
    plat::MenuEntry e;
    ASSERT_EQ(plat::GetMenuItem(m, i, &e), 1);
    out.push_back(e);
    if (e.kind == plat::MF_POPUP) Walk(e.child, out);
  }
}

// A negative state means the menu gave no state for the id. It has to be ruled out first, since a
// number such as -1 has its tick bit set and would read as ticked.
int Checked(plat::Menu m, unsigned id) {
  const int s = plat::GetMenuItemState(m, id);
  return s >= 0 && (s & plat::MFS_CHECKED) != 0;
}

// The line on which the create commands announce what F6 will repeat, as "F6 Crt " and the
// command's name.
std::string Status() { return gr_TBuf[0][testTriug_2TBuf].Text; }

// The trees built over a scratch folder, with the switch table restored.
class Popup : public WorldFiles {
 protected:
  // Loaded once for the whole suite: the tests read the text lines, and build their expected save
  // messages from MsgBase, where 209 stands in the line of a successful save and 210 in that of a
  // failed one.
  static void SetUpTestSuite() {
    LoadGeneral_InitTBufs();
    LoadDataMsgBase();
  }
  static void TearDownTestSuite() { FreeMsgBase(); }
  static std::string SaveLine() { return gr_TBuf[0][Edit_ModeInfo_TBuf].Text; }
  void SetUp() override {
    WorldFiles::SetUp();
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    ClearNine();
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
    // At -1 no input is running, which the input commands need before they will start one.
    Glob_vvodF = -1;
    InputFor_TBufOutput = 0;
    cWinPopUpMenu::BaseStart();
  }
  void TearDown() override {
    cWinPopUpMenu::BaseFinish();
    // These pointers may aim at slots of the nine collections, so they are dropped before the
    // slots are cleared.
    FgrGlobManipul_Sel = FgrGlobManipul_OldSel = nullptr;
    FgrGlob_i1_m0Shab = nullptr;
    ClearNine();
    Glob_vvodF = -1;
    Glob_LastProcMsg = FgrCreate_RepeatKmd_KMD = FgrCreate_R_Spe = Fgr_RepeatKmdForSel_KMD = 0;
    Cycle3DKurs_NowVVoda = 3;
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
    WorldFiles::TearDown();
  }
  static void ClearNine() {
    for (int i = 0; i < 9; ++i) NineCollections()[i]->ClearSlots();
  }
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
};

TEST_F(Popup, TheTreesHoldTheirEntriesInBuildOrder) {
  struct Count {
    plat::Menu* menu;
    int cmds, seps, subs;
  } counts[] = {
      {&WPUM::hm1_1, 5, 1, 0},  {&WPUM::hm1_2, 7, 1, 0},   {&WPUM::hm4_1, 22, 6, 0},
      {&WPUM::hm4_2, 19, 6, 0}, {&WPUM::hm4_3, 15, 3, 0},  {&WPUM::hm4_4, 9, 4, 0},
      {&WPUM::hm4_5, 27, 3, 0}, {&WPUM::hm4_6, 10, 3, 0},  {&WPUM::hm4_7, 2, 0, 0},
      {&WPUM::hm4_8, 7, 0, 0},  {&WPUM::hm4_9, 3, 0, 0},   {&WPUM::hm4_10, 8, 0, 0},
      {&WPUM::hm4_12, 15, 1, 0}, {&WPUM::hm4_13, 2, 1, 0}, {&WPUM::hm1, 0, 1, 2},
      {&WPUM::hm2, 18, 6, 0},   {&WPUM::hm3, 22, 6, 0},    {&WPUM::hm3e, 18, 6, 0},
      {&WPUM::hm4, 0, 7, 12},   {&WPUM::hm5, 20, 6, 0},    {&WPUM::hm7, 3, 1, 0},
      {&WPUM::hm8, 5, 1, 0},    {&WPUM::hm9, 7, 1, 0},     {&WPUM::hm10, 13, 3, 0},
      {&WPUM::hm11, 6, 3, 0},   {&WPUM::hmBase, 9, 6, 11}, {&WPUM::hm101, 5, 1, 0},
      {&WPUM::hm102, 4, 1, 0},  {&WPUM::hm103, 6, 3, 0},   {&WPUM::hm104, 5, 2, 0},
      {&WPUM::hmBaseLands, 1, 1, 4},
  };
  // Handles are gathered in a set, so its final size of 31, one for each row above, shows that no
  // two names share a menu.
  std::set<plat::Menu> handles;
  for (const Count& c : counts) {
    ASSERT_TRUE(plat::IsMenu(*c.menu));
    handles.insert(*c.menu);
    int cmds = 0, seps = 0, subs = 0;
    for (int i = 0; i < plat::GetMenuItemCount(*c.menu); ++i) {
      plat::MenuEntry e;
      plat::GetMenuItem(*c.menu, i, &e);
      cmds += e.kind == plat::MF_STRING;
      seps += e.kind == plat::MF_SEPARATOR;
      subs += e.kind == plat::MF_POPUP;
    }
    EXPECT_EQ(cmds, c.cmds) << c.menu - &WPUM::hmBase;
    EXPECT_EQ(seps, c.seps);
    EXPECT_EQ(subs, c.subs);
  }
  EXPECT_EQ(handles.size(), 31u);

  std::vector<plat::MenuEntry> all;
  Walk(WPUM::hmBase, all);
  Walk(WPUM::hmBaseLands, all);
  int cmds = 0, seps = 0, subs = 0;
  std::set<unsigned> ids, grey;
  for (const plat::MenuEntry& e : all) {
    seps += e.kind == plat::MF_SEPARATOR;
    subs += e.kind == plat::MF_POPUP;
    if (e.kind != plat::MF_STRING) continue;
    ++cmds;
    // An id may occur once across both trees, because ProcMsg is given the id alone and could not
    // tell two entries apart.
    EXPECT_TRUE(ids.insert(e.id).second) << "twice: " << e.id;
    EXPECT_GE(e.id, 106u);
    EXPECT_LE(e.id, 789u);
    if (e.state & plat::MFS_GRAYED) grey.insert(e.id);
  }
  // The totals agree with the table: 293 commands, 84 separators and 29 sub-menus make 406
  // entries, and 29 is the 31 menus without the two roots.
  EXPECT_EQ(all.size(), 406u);
  EXPECT_EQ(cmds, 293);
  EXPECT_EQ(seps, 84);
  EXPECT_EQ(subs, 29);
  EXPECT_EQ(grey, (std::set<unsigned>{289, 297, 298, 662, 723, 733}));

  // Labels byte for byte: blanks, " >" and Cyrillic.
  struct Label {
    plat::Menu* menu;
    int pos;
    const char* text;
  } labels[] = {
      {&WPUM::hmBase, 0, " TBufs >"},
      {&WPUM::hmBase, 5, " \xD1\xEE\xE7\xE4\xE0\xED\xE8\xE5 >"},
      {&WPUM::hmBase, 9, " orgF[x] "},
      {&WPUM::hmBase, 17, " \xCA\xE0\xEC\xE5\xF0\xE0 \xEF\xEE\xEC\xED\xE8\xF2 \xEF\xEE\xE7\xE8\xF6\xE8\xFE "},
      {&WPUM::hmBase, 23, "Only Set Frustum to All (But not all) "},
      {&WPUM::hm4, 7, "  Kub >"},
      {&WPUM::hm4_12, 3, " Water Fat  "},
      {&WPUM::hm5, 2, "Try Save (\xE2\xF1\xE5 \xE2\xEE\xE5\xE2\xEE\xE4\xFB) BLOCKS"},
      {&WPUM::hm4_5, 6, "\xEF\xEE\xE4\xE0\xF0\xEE\xEA for aruj <Blue Fog>"},
      {&WPUM::hmBaseLands, 5, " 105 "},
  };
  for (const Label& l : labels) {
    plat::MenuEntry e;
    ASSERT_EQ(plat::GetMenuItem(*l.menu, l.pos, &e), 1);
    // Turned into a std::string so that the text is compared and not the two pointers.
    EXPECT_EQ(std::string(e.label), l.text);
  }
  plat::MenuEntry e;
  plat::GetMenuItem(WPUM::hmBase, 5, &e);
  EXPECT_EQ(e.child, WPUM::hm4);
}

TEST_F(Popup, BaseFinishDestroysBothTrees) {
  // The handles are copied first because BaseFinish sets the WPUM members to null. The copies then
  // show that the sub-menus were destroyed along with their roots.
  const plat::Menu base = WPUM::hmBase, sub = WPUM::hm4_13, lands = WPUM::hm104;
  cWinPopUpMenu::BaseFinish();
  EXPECT_FALSE(plat::IsMenu(base));
  EXPECT_FALSE(plat::IsMenu(sub));
  EXPECT_FALSE(plat::IsMenu(lands));
  EXPECT_EQ(WPUM::hmBase, nullptr);
  EXPECT_EQ(WPUM::hm4_13, nullptr);
  EXPECT_EQ(WPUM::hmBaseLands, nullptr);
  cWinPopUpMenu::BaseFinish();  // twice is harmless
  cWinPopUpMenu::BaseStart();
}

TEST_F(Popup, UpdateXTicksTogglesAndOneCycleEntry) {
  // Each row ties a menu entry to the switch in org2n that its tick shows.
  struct Sw {
    plat::Menu* menu;
    unsigned id;
    int entry;
  } sws[] = {
      {&WPUM::hmBase, 112, 94},  {&WPUM::hmBase, 113, 76},  {&WPUM::hm1_1, 491, 45},
      {&WPUM::hm1_2, 506, 50},   {&WPUM::hm2, 235, 1999},   {&WPUM::hm2, 236, 2200},
      {&WPUM::hm2, 237, 2201},   {&WPUM::hm2, 238, 2304},   {&WPUM::hm2, 239, 2301},
      {&WPUM::hm2, 240, 2302},   {&WPUM::hm2, 241, 2303},   {&WPUM::hm2, 244, 2306},
      {&WPUM::hm2, 242, 2305},   {&WPUM::hm2, 243, 2251},   {&WPUM::hm3, 280, 71},
      {&WPUM::hm3, 288, 260},    {&WPUM::hm10, 440, 86},    {&WPUM::hm10, 441, 87},
      {&WPUM::hm10, 442, 89},    {&WPUM::hm10, 443, 85},    {&WPUM::hm10, 444, 75},
      {&WPUM::hm10, 445, 123},   {&WPUM::hm10, 446, 124},   {&WPUM::hm10, 447, 125},
      {&WPUM::hm10, 448, 128},   {&WPUM::hm10, 449, 96},    {&WPUM::hm10, 450, 101},
      {&WPUM::hm10, 451, 102},   {&WPUM::hm10, 452, 103},
  };
  // Any value but 0 counts as on for the tick, so -1 and 7 must show one just as 1 does.
  for (int value : {0, 1, -1, 7}) {
    for (const Sw& s : sws) org2n[s.entry] = value;
    cWinPopUpMenu::UpdateX();
    for (const Sw& s : sws) EXPECT_EQ(Checked(*s.menu, s.id), value != 0) << s.id << " " << value;
  }
  // A switch changed without a refresh shows only at the next one.
  org2n[85] = 0;
  // The loop ended with 7 in these switches, so entry 443 is still ticked from then although its
  // switch, 85, is now 0.
  EXPECT_TRUE(Checked(WPUM::hm10, 443));
  cWinPopUpMenu::UpdateX();
  EXPECT_FALSE(Checked(WPUM::hm10, 443));

  // Pairs an input group with the one entry of 245 to 252 that must be ticked for it. A group
  // without an entry of its own, such as 0, 9, -3 or 1000, falls back to 245, the entry of group
  // 3.
  struct Cyc {
    int group;
    unsigned id;
  } cycles[] = {{2, 250}, {3, 245}, {4, 247}, {5, 248}, {6, 249}, {7, 251},
                {8, 252}, {12, 246}, {0, 245}, {9, 245}, {-3, 245}, {1000, 245}};
  for (const Cyc& c : cycles) {
    Cycle3DKurs_NowVVoda = c.group;
    cWinPopUpMenu::UpdateX();
    for (unsigned id = 245; id <= 252; ++id)
      EXPECT_EQ(Checked(WPUM::hm2, id), id == c.id) << c.group << " " << id;
  }
  // The grey entries stay grey.
  for (unsigned id : {289u, 297u, 298u})
    EXPECT_TRUE(plat::GetMenuItemState(WPUM::hmBase, id) & plat::MFS_GRAYED);
}

TEST_F(Popup, EveryIdLandsInTheLastCommandAndSelectionIdsNeedASelection) {
  for (int id : {0, 106, 156, 209, 260, 309, 330, 469, 541, 713, 802, 803, 999}) {
    cWinPopUpMenu::ProcMsg(id);
    EXPECT_EQ(Glob_LastProcMsg, id);
    cWinPopUpMenu::ProcMsg(331);  // toggled back below
    cWinPopUpMenu::ProcMsg(331);
  }
  // Without a selection a selected-figure command only refreshes the ticks.
  org2n[org2::Ed_DrawFon] = 1;
  // Ticks entry 443, after which the switch is cleared with no refresh. The stale tick then works
  // as a probe: it goes away as soon as a command refreshes the menu.
  cWinPopUpMenu::UpdateX();
  org2n[org2::Ed_DrawFon] = 0;
  Fgr_RepeatKmdForSel_KMD = 0;
  const std::string before = Status();
  cWinPopUpMenu::ProcMsg(270);
  EXPECT_EQ(Glob_LastProcMsg, 270);
  // Without a selection the command is not remembered for repeating either.
  EXPECT_EQ(Fgr_RepeatKmdForSel_KMD, 0);
  EXPECT_EQ(Status(), before);
  EXPECT_FALSE(Checked(WPUM::hm10, 443));
  // A land command refreshes the ticks only when the land editor answers 1;
  // a value command without its axis line answers 0.
  org2n[org2::Ed_DrawFon] = 1;
  cWinPopUpMenu::ProcMsg(190);
  // The probe is now turned round: the switch is 1 and the tick is off, so a refresh would have
  // brought the tick back.
  EXPECT_FALSE(Checked(WPUM::hm10, 443));
  cWinPopUpMenu::ProcMsg(330);  // a toggle refreshes them
  cWinPopUpMenu::ProcMsg(330);
  EXPECT_TRUE(Checked(WPUM::hm10, 443));
}

TEST_F(Popup, TogglesFlipTheirSwitchAndTwiceRestores) {
  const struct {
    int id, entry;
  } toggles[] = {{112, 94},   {491, 45},   {506, 50},   {235, 1999}, {236, 2200}, {237, 2201},
                 {238, 2304}, {239, 2301}, {240, 2302}, {241, 2303}, {242, 2305}, {243, 2251},
                 {244, 2306}, {330, 111},  {331, 112},  {440, 86},   {441, 87},   {442, 89},
                 {443, 85},   {444, 75},   {445, 123},  {446, 124},  {447, 125},  {448, 128},
                 {449, 96},   {450, 101},  {451, 102},  {452, 103},  {113, 76}};
  // A toggle turns a value above 0 into 0 and anything else into 1. So 5 goes to 0 and then 1, and
  // -2 goes to 1 and then 0: two calls restore on or off, not the number itself.
  for (const auto& t : toggles) {
    for (int start : {0, -2, 5}) {
      org2n[t.entry] = start;
      cWinPopUpMenu::ProcMsg(t.id);
      EXPECT_EQ(org2n[t.entry], start > 0 ? 0 : 1) << t.id;
      cWinPopUpMenu::ProcMsg(t.id);
      EXPECT_EQ(org2n[t.entry], start > 0 ? 1 : 0) << t.id;
    }
  }
  // The test drive carries entry 199 along, and the menu shows the new tick.
  org2n[76] = 0;
  // Both entries start at 0, so that 199 can be seen to follow 76 in both directions.
  org2n[199] = 0;
  cWinPopUpMenu::ProcMsg(113);
  EXPECT_EQ(org2n[199], 1);
  EXPECT_TRUE(Checked(WPUM::hmBase, 113));
  cWinPopUpMenu::ProcMsg(113);
  EXPECT_EQ(org2n[199], 0);
  EXPECT_FALSE(Checked(WPUM::hmBase, 113));
}

TEST_F(Popup, InputStartsCursorCyclingAndRequests) {
  cWinPopUpMenu::ProcMsg(106);
  EXPECT_EQ(Glob_vvodF, -100);
  Glob_vvodF = -202;  // an input already running is left alone
  cWinPopUpMenu::ProcMsg(106);
  cWinPopUpMenu::ProcMsg(493);
  EXPECT_EQ(Glob_vvodF, -202);
  EXPECT_EQ(InputFor_TBufOutput, 0);
  // These commands share the input code -101 and are told apart by the setting number in
  // InputFor_TBufOutput: 495 gives 4 and 507 gives 5.
  const struct {
    int id, setting;
  } inputs[] = {{492, 1}, {495, 4}, {507, 5}, {509, 7}, {512, 10}};
  for (const auto& in : inputs) {
    // Set back on each pass, because the input started by the pass before would make the next
    // command do nothing.
    Glob_vvodF = -1;
    cWinPopUpMenu::ProcMsg(in.id);
    EXPECT_EQ(Glob_vvodF, -101);
    EXPECT_EQ(InputFor_TBufOutput, in.setting);
  }
  // The groups in id order, the reverse of the table in the tick test: 245 picks group 3 and 246
  // picks group 12.
  const int groups[8] = {3, 12, 4, 5, 6, 2, 7, 8};
  for (int id = 245; id <= 252; ++id) {
    // A marker value, so the reset to -1 shows that choosing a group restarts the cycle's slot.
    Cycle3DKurs_Slot = 17;
    cWinPopUpMenu::ProcMsg(id);
    EXPECT_EQ(Cycle3DKurs_NowVVoda, groups[id - 245]);
    EXPECT_EQ(Cycle3DKurs_Slot, -1);
    for (int e = 245; e <= 252; ++e) EXPECT_EQ(Checked(WPUM::hm2, unsigned(e)), e == id);
  }
  org2n[org2::Hero_KamLookTo] = 0;
  org2n[org2::Manipul_CoordToLog] = 0;
  cWinPopUpMenu::ProcMsg(111);
  cWinPopUpMenu::ProcMsg(397);
  EXPECT_EQ(org2n[org2::Hero_KamLookTo], 1);
  EXPECT_EQ(org2n[org2::Manipul_CoordToLog], 1);
  // Camera positions 1..5 are stored from the camera and jumped back to.
  CCamera* saved = Camera1;
  // Camera1 points at this local camera until the end of the test. The checks in between are
  // EXPECT and not ASSERT, since an early return would skip the restore and leave a dangling
  // pointer.
  CCamera cam;
  Camera1 = &cam;
  cam.PositionCamera(4, 5, 6, 4, 5, 0, 0, 1, 0);
  cWinPopUpMenu::ProcMsg(412);
  EXPECT_FLOAT_EQ(Edit_KameraJumpPos[3].z, 6);
  // The camera is moved to the origin, so the y of 5 found after the jump must come from the
  // stored position.
  cam.PositionCamera(0, 0, 0, 0, 0, -1, 0, 1, 0);
  cWinPopUpMenu::ProcMsg(427);
  EXPECT_FLOAT_EQ(cam.m_vPosition.y, 5);
  Camera1 = saved;
}

TEST_F(Popup, ColourDumpsGoToTheLog) {
  // Byte values are the fractions times 255, cut and not rounded: 0.5 gives 127.5 and prints 127,
  // 0.25 gives 63.75 and prints 63. In the second dump 0.999 gives 254.745 and prints 254.
  GlobFogRed = 1, GlobFogGreen = 0.5f, GlobFogBlue = 0.25f;
  cWinPopUpMenu::ProcMsg(395);
  GlobCentrRed = 0, GlobCentrGreen = 0.1f, GlobCentrBlue = 0.999f;
  cWinPopUpMenu::ProcMsg(396);
  const std::string log = Log();
  // The literal is broken before "12" on purpose: a \x escape takes all the hex digits after it,
  // so unbroken it would swallow them.
  EXPECT_NE(log.find(" \xD6\xE2\xE5\xF2 SkyBox \xE2 \xF6\xE5\xED\xF2\xF0\xE5 \xFD\xEA\xF0\xE0\xED\xE0.. "
                     "<\xDD\xF2\xE0\xEF" "12\n  (R:1.000   G:0.500   B:0.250) (r:255 g:127 b:63)\n"),
            std::string::npos) << log;
  EXPECT_NE(log.find(" \xD6\xE2\xE5\xF2 \xE2 \xF6\xE5\xED\xF2\xF0\xE5 \xFD\xEA\xF0\xE0\xED\xE0.. <\xDD"
                     "\xF2\xE0\xEF" "12\n  (R:0.000   G:0.100   B:0.999) (r:0 g:25 b:254)\n"),
            std::string::npos) << log;
}

// A live figure in slot 1 of each of the nine collections.
void FillNine() {
  Fgr_xLineika* const* nine = NineCollections();
  for (int i = 0; i < 9; ++i) MakeLive(nine[i]->fgr[1], wrk_OnlyDekor);
  // Replaces the plain decor just put in this slot, so that the flyer collection holds a flyer.
  MakeLive(FgrWarFly.fgr[1], wrk_WarFly);
}

TEST_F(Popup, SavesAtStageZeroWriteNothing) {
  ArenV[1].EtapNom = 0;
  FillNine();
  // Goes through the whole range of save ids but two. Id 360 is left out because it makes the
  // folder models1 instead of saving to a stage, as the next test shows.
  for (int id = 340; id <= 365; ++id)
    if (id != 360 && id != 362) cWinPopUpMenu::ProcMsg(id);
  // The working directory is the scratch folder, so an entry other than the log means that a save
  // wrote something.
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_EQ(e.path().filename(), "log.txt") << "written: " << e.path();
  EXPECT_EQ(SaveLine(), std::string("Ed: ") + MsgBase(210) + " lvl/e0");
}

TEST_F(Popup, SavesWriteTheirCollectionsAndTheModelSaveMakesItsFolder) {
  FillNine();
  cWinPopUpMenu::ProcMsg(343);  // Kub, per figure
  EXPECT_TRUE(fs::exists("lvl/e12/" + Kub.name + "/zaglav.bin"));
  EXPECT_EQ(SaveLine(), std::string("Ed: ") + MsgBase(209) + " lvl/e12/" + Kub.name);
  EXPECT_EQ(LogCount(std::string("Ed: ") + MsgBase(209) + " lvl/e12/" + Kub.name), 1);
  // The file "0" marks the per-figure form. The block form has zaglav.bin without it, as checked
  // for i1_m1 below.
  EXPECT_TRUE(fs::exists("lvl/e12/" + Kub.name + "/0"));
  // A directory iterator equals the default one only at its end, so this says that the folder is
  // not empty.
  EXPECT_EQ(fs::directory_iterator("lvl/e12") == fs::directory_iterator(), false);
  cWinPopUpMenu::ProcMsg(351);  // i1_m1, block, no menu entry
  EXPECT_TRUE(fs::exists("lvl/e12/" + i1_m1.name + "/zaglav.bin"));
  EXPECT_FALSE(fs::exists("lvl/e12/" + i1_m1.name + "/0"));
  // The earlier saves are removed, so the folders counted next all come from command 364.
  fs::remove_all("lvl");
  cWinPopUpMenu::ProcMsg(364);  // the eight, without i1_m1
  int folders = 0;
  for (const auto& e : fs::directory_iterator("lvl/e12")) folders += e.is_directory();
  EXPECT_EQ(folders, 8);
  EXPECT_FALSE(fs::exists("lvl/e12/" + i1_m1.name));
  EXPECT_EQ(SaveLine(), std::string("Ed: ") + MsgBase(209) + " lvl/e12");
  cWinPopUpMenu::ProcMsg(360);
  EXPECT_TRUE(fs::is_directory("models1"));
}

// Stored halves of the flyer record in slot 1 after a reload.
TEST_F(Popup, TwoBlockSavesKeepAFlyersStoredBoxAndDrawScale) {
  ArenV[1].EtapNom = 12;
  t_Fgr& f = FgrWarFly.fgr[1];
  MakeLive(f, wrk_WarFly);
  f.obb.SetHalfs(mV3(2, 3, 4));
  f.box.SetHalfs(2, 3, 4);
  f.nf[nf_Fgr_FreeRadius] = 5;
  f.nf[nf_Fgr_DkrSX] = f.nf[nf_Fgr_DkrSY] = f.nf[nf_Fgr_DkrSZ] = 20;
  // Saves, loads and saves again. The two files must match byte for byte, so a load that rescaled
  // the box or the draw scale would show up as a difference in the second file.
  cWinPopUpMenu::ProcMsg(365);
  const std::string folder = "lvl/e12/" + FgrWarFly.name;
  const std::string first = ReadWholeFile(folder + "/zaglav.bin");
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(FgrWarFly._Load(12, ""), 1);
  cWinPopUpMenu::ProcMsg(365);
  EXPECT_EQ(ReadWholeFile(folder + "/zaglav.bin"), first);
  ASSERT_EQ(FgrWarFly._Load(12, ""), 1);
  // The flyer was made in slot 1, but as the lone saved figure it comes back in slot 0.
  const t_Fgr& back = FgrWarFly.fgr[0];
  EXPECT_NEAR(back.obb.gbr.y, 3, 1e-4f);
  EXPECT_NEAR(back.box.hz, 4, 1e-4f);
  EXPECT_FLOAT_EQ(back.nf[nf_Fgr_DkrSX], 20);
}

TEST_F(Popup, AnEmptiedCollectionIsSavedEmptyAndStaysEmpty) {
  // Both forms of "save all" are tried, each on an empty lvl folder so that backups from the first
  // pass aren't counted in the second.
  for (int id : {364, 365}) {
    fs::remove_all("lvl");
    MakeLive(Fish.fgr[2], wrk_FishPoint);
    cWinPopUpMenu::ProcMsg(id);
    Fish.fgr[2].ClearAll();  // its last figure freed
    // With no live figure left the collection must still be written. If it were skipped, the
    // folder would keep the fish and the next load would bring it back.
    cWinPopUpMenu::ProcMsg(id);
    const std::string zaglav = ReadWholeFile("lvl/e12/" + Fish.name + "/zaglav.bin");
    ASSERT_GE(zaglav.size(), 4u) << id;
    int backups = 0;
    for (const auto& e : fs::directory_iterator("lvl/e12"))
      backups += e.path().filename().string().rfind(Fish.name + "_BAK_", 0) == 0;
    // The first save found no old folder to keep and the second found one, which makes a single
    // backup.
    EXPECT_EQ(backups, 1) << id;
    // A figure is put in memory before the load, to show that loading an empty collection also
    // clears what was there.
    MakeLive(Fish.fgr[3], wrk_FishPoint);
    ASSERT_EQ(Fish._Load(12, ""), 1);
    int live = 0;
    for (int i = 0; i <= Fish.capacity; ++i) live += Fish.fgr[i].n[n_Fgr_Status] != 0;
    EXPECT_EQ(live, 0) << id;
  }
}

// "Save all" with the disk full in the middle: the eight folders are as they
// were and the status line says the level was not saved.
TEST_F(Popup, SaveAllUnderAFullDiskLeavesTheWholeLevelOld) {
  FillNine();
  cWinPopUpMenu::ProcMsg(365);
  std::vector<std::pair<std::string, std::string>> before;
  for (const auto& e : fs::directory_iterator("lvl/e12"))
    before.emplace_back(e.path().string(), ReadWholeFile(e.path().string() + "/zaglav.bin"));
  ASSERT_EQ(before.size(), 8u);
  Fgr_xLineika* const* nine = NineCollections();
  // A second figure in each collection makes each new file differ from the saved one, so old and
  // new contents can be told apart below.
  for (int i = 0; i < 9; ++i) MakeLive(nine[i]->fgr[2], wrk_OnlyDekor, mV3(5, 0, 0));
  // With two figures a collection takes 12 + 2 * 1080 = 2172 bytes. Four of them end at 8688, so
  // the limit of 8788 is reached 100 bytes into the fifth, when four are already written.
  FgrFileSetWriteFailAfter(4 * (12 + 2 * 1080) + 100);  // inside the fifth collection
  cWinPopUpMenu::ProcMsg(365);
  // The limit is lifted before the checks, or the save further down would fail as well.
  FgrFileSetWriteFailAfter(-1);
  EXPECT_EQ(SaveLine(), std::string("Ed: ") + MsgBase(210) + " lvl/e12");
  int entries = 0;
  for (const auto& e : fs::directory_iterator("lvl/e12")) {
    (void)e;
    ++entries;
  }
  // Still eight entries, so the failed save left neither half-written folders nor backups behind.
  EXPECT_EQ(entries, 8);
  // Compared inside EXPECT_TRUE, so that a mismatch prints the path and not two binary files.
  for (const auto& b : before) EXPECT_TRUE(ReadWholeFile(b.first + "/zaglav.bin") == b.second) << b.first;
  cWinPopUpMenu::ProcMsg(365);
  EXPECT_EQ(SaveLine(), std::string("Ed: ") + MsgBase(209) + " lvl/e12");
  for (const auto& b : before) EXPECT_FALSE(ReadWholeFile(b.first + "/zaglav.bin") == b.second) << b.first;
}

// The autosave under a full disk leaves no snapshot that looks whole, says
// "Not saved:" on the status line, and a later autosave writes one whole.
TEST_F(Popup, AFailedAutosaveLeavesNoSnapshotAndSaysSo) {
  FillNine();
  const std::string folder = "temp/e12_autosave_2026_12_31_06_00_00";
  // One figure per collection this time, 1092 bytes each: three end at 3276 and the limit of 3326
  // falls 50 bytes into the fourth.
  FgrFileSetWriteFailAfter(3 * (12 + 1080) + 50);  // inside the fourth collection
  Edit1_TryAutoSaveLevel();
  FgrFileSetWriteFailAfter(-1);
  EXPECT_EQ(SaveLine(), std::string("Ed: ") + MsgBase(210) + " " + folder);
  // Has to be an ASSERT, because is_empty throws when the folder does not exist.
  ASSERT_TRUE(fs::is_directory("temp"));
  EXPECT_TRUE(fs::is_empty("temp"));
  // This run expects the same folder name as the failed one, so it also shows that the failure
  // left nothing in its way.
  Edit1_TryAutoSaveLevel();
  EXPECT_EQ(SaveLine(), std::string("Ed: ") + MsgBase(209) + " " + folder);
  int collections = 0;
  for (const auto& e : fs::directory_iterator(folder))
    collections += fs::exists(e.path() / "zaglav.bin");
  EXPECT_EQ(collections, 8);
  EXPECT_FALSE(fs::exists(folder + ".part"));
}

TEST_F(Popup, ClonesStartFromATemplateOrThePreviousSelection) {
  cWinPopUpMenu::ProcMsg(475);  // no template: nothing armed
  EXPECT_EQ(org2n[org2::AddNormUse], 0);
  EXPECT_EQ(org2n[org2::NewFgrKlon_UseAutoVVoda], 0);
  // The command is remembered for F6 even though it armed nothing. FgrCreate_R_Spe is 2 for this
  // clone, where the plain create commands leave 1.
  EXPECT_EQ(FgrCreate_RepeatKmd_KMD, 475);
  EXPECT_EQ(FgrCreate_R_Spe, 2);
  EXPECT_EQ(Status(), "F6 Crt ALTR <?>");
  MakeLive(i1_m0.fgr[4], wrk_Stolb);
  // A clone command reads this id to choose the request entry: a template from i1_m0 arms
  // AddIn_i1_m0, and the zone below arms AddIn_Zon.
  i1_m0.fgr[4].n[n_Fgr_VVodaID] = VVodaID_i1_m0;
  FgrGlob_i1_m0Shab = &i1_m0.fgr[4];
  cWinPopUpMenu::ProcMsg(475);
  EXPECT_EQ(org2n[org2::AddNormUse], 1);
  EXPECT_EQ(org2n[org2::AddIn_i1_m0], wrk_Stolb);
  EXPECT_EQ(org2n[org2::NewFgrKlon_UseAutoVVoda], 1);
  // From the previous selection, its collection's entry.
  org2n[org2::AddNormUse] = 0;
  MakeLive(Zon.fgr[2], wrk_LZon);
  Zon.fgr[2].n[n_Fgr_VVodaID] = VVodaID_Zon;
  FgrGlobManipul_OldSel = &Zon.fgr[2];
  cWinPopUpMenu::ProcMsg(474);
  EXPECT_EQ(org2n[org2::AddIn_Zon], wrk_LZon);
  EXPECT_EQ(org2n[org2::NewFgrKlon_OldSel], 1);
  EXPECT_EQ(org2n[org2::AddNormUse], 1);
}

// The request entries of the create commands, by collection.
const short kKindEntry[] = {2000, 2104, 2101, 2102, 2103, 2106, 2105, 2051};
// Runs parallel to kKindEntry: the same index in both arrays belongs to one collection, so 2104
// goes with 147 and 2101 with 140. A change to the order of one must be made in the other.
const short kSecondEntry[] = {145, 147, 140, 144, 146, 141, 143, 142};

TEST_F(Popup, CreateCommandsArmOnlyTheirCollectionsRequest) {
  // Transcribed rows: id, kind entry, kind, second entry, second value.
  const struct {
    int id, kindEntry, kind, secondEntry, second;
  } rows[] = {
      {533, 2000, 8, 145, 0},      {561, 2000, 905, 145, 1},   {547, 2000, 415, 145, 4},
      {771, 2000, 901, 145, 7},    {777, 2000, 904, 145, 6},   {789, 2000, 1801, 145, 1},
      {593, 2000, 1507, 145, 5},   {592, 2000, 1512, 145, 4},  {618, 2104, 300, 147, 15},
      {612, 2104, 300, 147, 9},    {646, 2101, 700, 140, 1001}, {634, 2101, 703, 140, 0},
      {659, 2102, 804, 144, 4},    {681, 2102, 805, 144, 21},  {655, 2102, 1704, 144, 1},
      {702, 2103, 1100, 146, 10},  {750, 2106, 1620, 141, 0},  {749, 2106, 1610, 141, 3},
      {730, 2105, 14, 143, 0},     {728, 2105, 12, 143, 1},    {734, 2051, 400, 142, 0},
  };
  for (const auto& r : rows) {
    // Fills the entries with -7, a value no row here writes, so that an entry the command didn't
    // touch can be recognised. For 618 that leaves 300 in 2104, 15 in 147 and -7 in the other
    // fourteen.
    for (int i = 0; i < 8; ++i) org2n[kKindEntry[i]] = org2n[kSecondEntry[i]] = -7;
    org2n[org2::AddNormUse] = 0;
    cWinPopUpMenu::ProcMsg(r.id);
    EXPECT_EQ(org2n[org2::AddNormUse], 1) << r.id;
    EXPECT_EQ(org2n[r.kindEntry], r.kind) << r.id;
    EXPECT_EQ(org2n[r.secondEntry], r.second) << r.id;
    EXPECT_EQ(FgrCreate_RepeatKmd_KMD, r.id);
    EXPECT_EQ(FgrCreate_R_Spe, 1);
    for (int i = 0; i < 8; ++i) {
      if (kKindEntry[i] == r.kindEntry) continue;
      EXPECT_EQ(org2n[kKindEntry[i]], -7) << r.id << " " << kKindEntry[i];
      EXPECT_EQ(org2n[kSecondEntry[i]], -7) << r.id << " " << kSecondEntry[i];
    }
  }
  // Every row of the table touches exactly its own pair.
  EXPECT_EQ(FgrCreateKmds_Klv, 153);
  std::set<int> ids;
  for (int k = 0; k < FgrCreateKmds_Klv; ++k) {
    const FgrCreateKmd& c = FgrCreateKmds[k];
    EXPECT_TRUE(ids.insert(c.id).second) << c.id;
    EXPECT_TRUE(c.id >= 533 && c.id <= 802) << c.id;
    for (int i = 0; i < 8; ++i) org2n[kKindEntry[i]] = org2n[kSecondEntry[i]] = -7;
    org2n[org2::AddNormUse] = 0;
    cWinPopUpMenu::ProcMsg(c.id);
    int changed = 0;
    for (int i = 0; i < 8; ++i) changed += org2n[kKindEntry[i]] != -7;
    // A row with group 0 is a command that arms nothing, so it must leave the kind entries and the
    // go signal as they were.
    EXPECT_EQ(changed, c.group != 0 ? 1 : 0) << c.id;
    EXPECT_EQ(org2n[org2::AddNormUse], c.group != 0 ? 1 : 0) << c.id;
  }
}

TEST_F(Popup, CubeColoursTestDriveAndNames) {
  // A fixed seed makes the draws repeat from run to run, so the check that all four colours turn
  // up can't fail by chance.
  Rand2Seed(11);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int draw = ProcMsg_AddKubClr();
    EXPECT_GE(draw, 1);
    EXPECT_LE(draw, 4);
    EXPECT_EQ(org2n[org2::AddKubikColor], draw);
    // The command draws a colour of its own over the one just checked, and it is this second draw
    // that goes into the set.
    cWinPopUpMenu::ProcMsg(623);
    seen.insert(org2n[org2::AddKubikColor]);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
  const struct {
    int id, colour;
  } fixed[] = {{627, 50}, {634, 100}, {645, 1}, {646, 1}};
  for (const auto& f : fixed) {
    cWinPopUpMenu::ProcMsg(f.id);
    EXPECT_EQ(org2n[org2::AddKubikColor], f.colour) << f.id;
  }
  // The 1610 presets stop the test drive; the trampoline and sector do not.
  for (int id : {744, 745, 749, 743, 750}) {
    org2n[76] = org2n[199] = 1;
    cWinPopUpMenu::ProcMsg(id);
    const int off = id >= 744 && id <= 749;
    EXPECT_EQ(org2n[76], off ? 0 : 1) << id;
    EXPECT_EQ(org2n[199], off ? 0 : 1) << id;
  }
  const struct {
    int id;
    const char* name;
  } names[] = {{533, "OnlyDekor"},
               {561, "<?>"},
               {618, "<?>"},
               {745, "<?>"},
               {744, " Kust Lug"},
               {766, "Stolb3 Fat (\xCC\xE0\xFF\xEA)"},
               {583, "Bolt (\xF1\xE1\xE8\xE2. \xF8\xEB\xFF\xEF\xEA\xE0)"},
               {667, "m3  Turbo"},
               {713, " i1_m1 now empty"},
               {545, "LapGate TimeTrial"},
               {475, "<?>"},
               {790, "<?>"},
               {532, "<?>"},
               {0, "<?>"}};
  // An id without a name gives "<?>" and not null, so the result can be put straight into the F6
  // line.
  for (const auto& n : names) EXPECT_EQ(std::string(CharStr_KmdName_FgrCreate(n.id)), n.name);
  cWinPopUpMenu::ProcMsg(766);
  EXPECT_EQ(Status(), "F6 Crt Stolb3 Fat (\xCC\xE0\xFF\xEA)");
}

TEST_F(Popup, AnEmptyCreateArmsNothingButF6RepeatsIt) {
  org2n[org2::AddNormUse] = 0;
  cWinPopUpMenu::ProcMsg(713);
  EXPECT_EQ(org2n[org2::AddNormUse], 0);
  EXPECT_EQ(FgrCreate_RepeatKmd_KMD, 713);
  EXPECT_EQ(Status(), "F6 Crt  i1_m1 now empty");
  // Zeroed so that finding 713 here again proves that the repeat went through ProcMsg.
  Glob_LastProcMsg = 0;
  FgrCreate_RepeatKmd();
  EXPECT_EQ(Glob_LastProcMsg, 713);
  EXPECT_EQ(org2n[org2::AddNormUse], 0);
  cWinPopUpMenu::ProcMsg(612);
  // Clears the signal and the request as if the placement step had used them, so the values
  // checked below must come from the repeat.
  org2n[org2::AddNormUse] = 0;
  org2n[org2::AddIn_Zon] = 0;
  FgrCreate_RepeatKmd();
  EXPECT_EQ(org2n[org2::AddIn_Zon], wrk_LZon);
  EXPECT_EQ(org2n[org2::Add_ZonPreset], 9);
}

// Opening on a right click, over a window of the game's size.
std::vector<int> g_sleeps;
// Stands in for AppSleep, so the tests don't wait and can check how long the pause would have
// been.
void RecordSleep(int ms) { g_sleeps.push_back(ms); }

class PopupOpen : public ::testing::Test {
 protected:
  static plat::Wnd Window() { return EditorWindow::Get().wnd; }
  void SetUp() override {
    ASSERT_NE(EditorWindow::Get().rc, nullptr) << "no OpenGL context (is the test run under xvfb-run?)";
    std::memcpy(savedOrg_, org2n, sizeof savedOrg_);
    savedWnd_ = hWnd;
    // The menu code works on the global window handle, so it is pointed at the shared test window
    // and put back in TearDown.
    hWnd = Window();
    savedSleep_ = AppSleep;
    AppSleep = RecordSleep;
    g_sleeps.clear();
    plat::TestClearMenuAnswers();
    nsMKeys::nFlushProc();
    WPUM_OnWork = 0;
    Glob_LastProcMsg = 0;
    org2n[org2::WinPopUpMenu] = 1;
    org2n[org2::AktivIPPI] = 11;
    org2n[org2::MouseControlView] = 0;
    cWinPopUpMenu::BaseStart();
    // Drains messages left in the queue, so that a test starts with its own input alone.
    Pump();
  }
  void TearDown() override {
    cWinPopUpMenu::BaseFinish();
    plat::TestClearMenuAnswers();
    plat::TestResetInput();
    // Resetting the input may queue messages of its own, so they are delivered before the key
    // table is flushed.
    Pump();
    nsMKeys::nFlushProc();
    WPUM_OnWork = 0;
    Glob_LastProcMsg = 0;
    AppSleep = savedSleep_;
    hWnd = savedWnd_;
    std::memcpy(org2n, savedOrg_, sizeof savedOrg_);
  }
  // Messages of the window through the window procedure; the count.
  static int Pump() {
    // Runs until the queue is empty, so messages posted while one is being handled are delivered
    // in the same call.
    int k = 0;
    for (plat::Msg m; plat::PeekMessage(&m, plat::PM_REMOVE); ++k)
      WndProc(m.wnd, m.message, m.wParam, m.lParam);
    return k;
  }
  int savedOrg_[sizeof(org2n) / sizeof(org2n[0])];
  plat::Wnd savedWnd_ = nullptr;
  void (*savedSleep_)(int) = nullptr;
};

TEST_F(PopupOpen, NothingOpensOutsideTheEditorsOrDuringGestures) {
  const auto opensNothing = [&](const char* what) {
    plat::TestClearMenuAnswers();
    // An answer is waiting, so a menu opened by mistake would choose 443 and show up in
    // Glob_LastProcMsg after the Pump. If none opens, the answer stays unused and the next call
    // clears it.
    plat::TestPushMenuAnswer(443);
    g_sleeps.clear();
    TryAktivPopUpMenu();
    EXPECT_EQ(WPUM_OnWork, 0) << what;
    EXPECT_TRUE(g_sleeps.empty()) << what;
    Pump();
    EXPECT_EQ(Glob_LastProcMsg, 0) << what;
  };
  org2n[org2::WinPopUpMenu] = 0;
  opensNothing("entry 42 at 0");
  org2n[org2::WinPopUpMenu] = 1;
  for (int mode : {1, 2, 8, 12}) {
    org2n[org2::AktivIPPI] = mode;
    opensNothing("mode");
  }
  org2n[org2::AktivIPPI] = 11;
  for (int key : {plat::VK_CONTROL, plat::VK_SPACE}) {
    plat::TestInjectKey(Window(), key, 1);
    // The key reaches the program's key state through the window procedure, so it has to be pumped
    // before the check. The release is pumped too, so that space is tried without ctrl.
    Pump();
    opensNothing(key == plat::VK_SPACE ? "space" : "ctrl");
    plat::TestInjectKey(Window(), key, 0);
    Pump();
  }
}

TEST_F(PopupOpen, ClosingWithoutAChoiceRunsNothingButBlocksAndFlushes) {
  // The answer 0 stands for a menu closed without a choice.
  plat::TestPushMenuAnswer(0);
  // Marks a key as held, to show that opening the menu flushes the key table.
  nsMKeys::n['W'] = 1;
  TryAktivPopUpMenu();
  EXPECT_EQ(WPUM_OnWork, 3);
  EXPECT_EQ(nsMKeys::n['W'], 0);
  EXPECT_EQ(g_sleeps, std::vector<int>{28});
  EXPECT_EQ(org2n[org2::WinExtraToolsOn], 0);
  Pump();
  EXPECT_EQ(Glob_LastProcMsg, 0);
}

TEST_F(PopupOpen, AChoiceArrivesAfterTheTrackCallAsACommand) {
  org2n[org2::Ed_DrawFon] = 0;
  plat::TestPushMenuAnswer(443);
  TryAktivPopUpMenu();
  // The choice is only queued when the call returns, so neither the last command nor the switch
  // has changed until Pump delivers it.
  EXPECT_EQ(Glob_LastProcMsg, 0);
  EXPECT_EQ(org2n[org2::Ed_DrawFon], 0);
  EXPECT_EQ(WPUM_OnWork, 3);
  Pump();
  EXPECT_EQ(Glob_LastProcMsg, 443);
  EXPECT_EQ(org2n[org2::Ed_DrawFon], 1);
  EXPECT_TRUE(Checked(WPUM::hm10, 443));
  // The land editor opens its own tree; a grey entry cannot be chosen.
  org2n[org2::AktivIPPI] = 13;
  plat::TestPushMenuAnswer(175);
  TryAktivPopUpMenu();
  Pump();
  EXPECT_EQ(Glob_LastProcMsg, 175);
  // Back to mode 11, whose tree holds the grey entry 289. The last command stays 175 because that
  // choice is refused.
  org2n[org2::AktivIPPI] = 11;
  plat::TestPushMenuAnswer(289);
  TryAktivPopUpMenu();
  Pump();
  EXPECT_EQ(Glob_LastProcMsg, 175);
}

TEST_F(PopupOpen, ARightButtonReleaseOpensTheMenu) {
  plat::TestPushMenuAnswer(442);
  org2n[org2::Ed_DrawFPS] = 0;
  plat::TestInjectMouseButton(Window(), 3, 1, 100, 100);
  plat::TestInjectMouseButton(Window(), 3, 0, 100, 100);
  Pump();
  // The first Pump delivers the release that opens the menu, and this one makes sure that the
  // command it queued has arrived too.
  Pump();
  EXPECT_EQ(org2n[org2::Ed_DrawFPS], 1);
}

}  // namespace
