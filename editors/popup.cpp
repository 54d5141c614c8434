// The two right-click command trees: building, ticks, greying, opening and
// destruction.
#include "app/keys.h"
#include "app/modes.h"
#include "app/window.h"
#include "editors/editors.h"
#include "foundation/switches.h"

namespace WPUM {
// These are global variables because the tables below store their addresses. The handles are
// created in BaseStart and set back to null in BaseFinish, so between those two calls is the only
// time they can be used.
plat::Menu hmBase, hmBaseLands, hm1, hm1_1, hm1_2, hm2, hm3, hm3e, hm4, hm4_1, hm4_2, hm4_3, hm4_4,
    hm4_5, hm4_6, hm4_7, hm4_8, hm4_9, hm4_10, hm4_12, hm4_13, hm5, hm7, hm8, hm9, hm10, hm11,
    hm101, hm102, hm103, hm104;
}

// TryAktivPopUpMenu raises this to 3 just before it opens a menu and does not lower it again
// itself.
int WPUM_OnWork = 0;

namespace {

// One entry: a command (id > 0), a sub-menu entry (child set) or a separator.
struct PumLine {
  // Zero for separators and sub-menu entries. Command ids are unique across both trees, which
  // matters because a menu command is identified by its id alone, without the menu it came from.
  unsigned id;
  const char* label;
  // Points at the handle variable and not at a handle, since no menu exists yet when these
  // constant tables are initialised. BaseStart reads the handle through it, and tests this field
  // before the id.
  plat::Menu* child;
};
// Ties a handle variable to its lines, so BaseStart can build every menu with one loop.
struct PumMenu {
  plat::Menu* menu;
  const PumLine* lines;
  // Number of entries in lines, separators included.
  unsigned klv;
};

// Labels hold non-ASCII text as hex escapes. In C++ such an escape swallows every hex digit that
// follows it, so a plain character 0-9 or a-f directly after one needs the literal to be split.
// Only 491 here is a toggle; the others are plain commands.
const PumLine k_hm1_1[] = {
    {491, " \xCA\xEB\xFE\xF7: Uni-Line-TBuf", nullptr},
    {0, nullptr, nullptr},
    {492, " Input TBufGru", nullptr},
    {493, " Input TBufNom", nullptr},
    {494, " Input PrintX", nullptr},
    {495, " Input PrintY", nullptr},
};
// Same shape as the previous table: a toggle on top, 506, with its tick driven by kTicks1, then
// plain commands below the separator.
const PumLine k_hm1_2[] = {
    {506, " \xCA\xEB\xFE\xF7: \xD1\xF2\xF0\xE0\xED\xE8\xF6\xFB BookTBufs", nullptr},
    {0, nullptr, nullptr},
    {507, " Input Case", nullptr},
    {508, " Input NeedFon", nullptr},
    {509, " Input TextBlend", nullptr},
    {510, " Input Gru", nullptr},
    {511, " Input Offset", nullptr},
    {512, " Input Klv", nullptr},
};
// Lines appear in table order and ids play no part in it: 541 stands second and 561 sits between
// 551 and 552. Moving a line is therefore harmless to its command, while changing its id is not.
const PumLine k_hm4_1[] = {
    {533, " wrk_OnlyDekor", nullptr},
    {541, " _OnlyDekor_Torus", nullptr},
    {0, nullptr, nullptr},
    {551, " wrk_Sfer", nullptr},
    {561, " wrk_Sfer  Krona", nullptr},
    {552, " wrk_Konus", nullptr},
    {0, nullptr, nullptr},
    {537, " wrk_VragPushka1", nullptr},
    {538, " VragPushka2", nullptr},
    {0, nullptr, nullptr},
    {539, " wrk_DekorFly", nullptr},
    {0, nullptr, nullptr},
    {540, " wrk_TelePort", nullptr},
    {542, " wrk_StaRace1", nullptr},
    {543, " LapGate AnyTime", nullptr},
    {544, " LapGate RaceOne", nullptr},
    {545, " LapGate TimeTrial", nullptr},
    {0, nullptr, nullptr},
    {546, " VragPushka1_Tank", nullptr},
    {547, " VragPushka2_Tank", nullptr},
    {554, " wrk_Spawner", nullptr},
    {0, nullptr, nullptr},
    {555, " wrk_SmokeConst1", nullptr},
    {559, " wrk_SmokeDyn1", nullptr},
    {556, " OnlyDekor Admin okrug", nullptr},
    {557, " OnlyDekor Admin line", nullptr},
    {558, " OnlyDekor  Way-1", nullptr},
    {560, " wrk_SpawnerCiv", nullptr},
};
// Id 593 stands with the 573 to 577 group although its number lies beyond the rest of this menu,
// so a new entry must be checked against the whole table and not just its neighbours.
const PumLine k_hm4_2[] = {
    {563, " Norm", nullptr},
    {564, " Norm2 (trio)", nullptr},
    {565, " Norm (\xE1\xE0\xEA)", nullptr},
    {0, nullptr, nullptr},
    {568, " Mini (cap1)", nullptr},
    {569, " Mini (Navi-arrow-cap1)", nullptr},
    {570, " GabarMini (Dtl-rocks wo tex)", nullptr},
    {0, nullptr, nullptr},
    {573, " Klin Big", nullptr},
    {574, " Klin Lift", nullptr},
    {575, " Klin Goriz", nullptr},
    {576, " Klin KvadBase", nullptr},
    {577, " Klin Base2", nullptr},
    {593, " Klin Zub", nullptr},
    {0, nullptr, nullptr},
    {578, " Briket (warning 1)", nullptr},
    {579, " Briket (Red)", nullptr},
    {580, " BriketNak (solo naklad)", nullptr},
    {581, " Briket (Lamp)", nullptr},
    {0, nullptr, nullptr},
    {583, " Bolt (\xF1\xE1\xE8\xE2\xE0\xE5\xEC\xE0\xFF \xF8\xEB\xFF\xEF\xEA\xE0)", nullptr},
    {584, " Bolt (big)", nullptr},
    {0, nullptr, nullptr},
    {588, " Stop (\xEF\xEB\xE8\xF2\xE0 \xF1 \xEF\xE8\xEA\xE0\xEC\xE8)", nullptr},
    {0, nullptr, nullptr},
};
// The ids are not in order here either: 612 follows 604, and 618 stands between 611 and 609.
const PumLine k_hm4_3[] = {
    {603, " LZon (default Triger)", nullptr},
    {604, " (\xD2\xF0\xE8\xE3\xE5\xF0 \xEE\xE4\xED\xEE-\xF0\xE0\xE7)", nullptr},
    {612, " Auto-start in 5 sek Triger", nullptr},
    {0, nullptr, nullptr},
    {605, " (Uni Box0)", nullptr},
    {606, " (Uni Sfer)", nullptr},
    {607, " (Uni Stolb)", nullptr},
    {608, " (Uni OBB)", nullptr},
    {0, nullptr, nullptr},
    {611, " PoisonOBB Life", nullptr},
    {618, "Race OBB Start-Fin", nullptr},
    {609, " Race OBB Trap (SpecSwap 1034)", nullptr},
    {613, " RaceTrap after WarSens", nullptr},
    {0, nullptr, nullptr},
    {614, " Box0 TrapHero", nullptr},
    {615, " Sfer  TrapHero", nullptr},
    {616, " Stolb TrapHero", nullptr},
    {617, " OBB  TrapHero", nullptr},
};
// Two entries have an "n85 as 240" twin with a distant id: 623 pairs with 645, and 644 with 646.
const PumLine k_hm4_4[] = {
    {623, " Kubik (RYGB)", nullptr},
    {645, "n85 as 240 Kubik (RYGB)", nullptr},
    {627, " Kubik_Rnd (\xC1\xE5\xEB\xFB\xE9)", nullptr},
    {0, nullptr, nullptr},
    {634, " Kubik_UniK (\xEF\xEE\xEF\xEB\xE0\xE2\xEE\xEA)", nullptr},
    {0, nullptr, nullptr},
    {635, " Kubik_Harvi (RYGB)", nullptr},
    {0, nullptr, nullptr},
    {629, " Kubik_Spring (RYGB)", nullptr},
    {640, " AutoSwapLock Spring (RYGB)", nullptr},
    {0, nullptr, nullptr},
    {644, " Secret Kubik (RYGB)", nullptr},
    {646, "n85 as 240 Secret Kubik (RYGB)", nullptr},
};
// The number at the start of a label is not a fixed distance from its id. Label 1 is 661 and label
// 14 is 674, both 660 apart, but label 3 is 667 and label 10 is 663. Entry 662 is greyed at the
// end of BaseStart.
const PumLine k_hm4_5[] = {
    {653, " FishTarget (for snar)", nullptr},
    {654, " FishPoint (sensor)", nullptr},
    {0, nullptr, nullptr},
    {656, " \xCF\xE0\xF2\xF0\xEE\xED\xFB (Aruj 2)", nullptr},
    {657, " \xCF\xE0\xF2\xF0\xEE\xED\xFB (Aruj 3)", nullptr},
    {659, " \xC1\xEE\xEC\xE1\xFB (Aruj 5)", nullptr},
    {660, "\xEF\xEE\xE4\xE0\xF0\xEE\xEA for aruj <Blue Fog>", nullptr},
    {0, nullptr, nullptr},
    {661, "1 Aruj_NowMaxKlvPlus <Blue Fog>", nullptr},
    {662, "2 Medal Aruj_TripleRokets", nullptr},
    {663, "10       Aruj_Fast", nullptr},
    {664, "11 Aruj_Might         <Bros1>", nullptr},
    {665, "12   Anti Aruj_Might <Bros1>", nullptr},
    {666, "13 Aruj_Bomber", nullptr},
    {0, nullptr, nullptr},
    {667, "3 Medal_Turbo", nullptr},
    {668, "4       ResetTurbo  <Blue Fog>", nullptr},
    {669, "5 Medal_Bolt  <Fog>", nullptr},
    {670, "6     Anti_Bolt <Fog>", nullptr},
    {671, "7 ReArmor      <Fog>", nullptr},
    {672, "8 KeyPorts       <Fog>", nullptr},
    {673, "9     Anti KeyPorts <Fog>", nullptr},
    {674, "14 Medal_Rengen   <Fog>", nullptr},
    {675, "15     Kub_FastCure  <Blue Fog>", nullptr},
    {676, "16 Medal Kub_Sun  <Fog>", nullptr},
    {677, "17     Anti Kub_Sun  <Fog>", nullptr},
    {678, "18 Kub_Double", nullptr},
    {679, "19 Plus", nullptr},
    {680, "20 MedalSlotUp  <Blue Fog>", nullptr},
    {681, "21 Sur Etap (LogRCase) <Blue Fog>", nullptr},
};
// The two extrude groups run in parallel, four ids apart: Z+ is 695 for the first and 699 for the
// second, and X- is 698 and 702.
const PumLine k_hm4_6[] = {
    {693, " Plato (default)", nullptr},
    {694, " Plato88 (big)", nullptr},
    {0, nullptr, nullptr},
    {695, " P. Extrude Z+", nullptr},
    {696, " P. Extrude Z-", nullptr},
    {697, " P. Extrude X+", nullptr},
    {698, " P. Extrude X-", nullptr},
    {0, nullptr, nullptr},
    {699, " P88. Extrude Z+", nullptr},
    {700, " P88. Extrude Z-", nullptr},
    {701, " P88. Extrude X+", nullptr},
    {702, " P88. Extrude X-", nullptr},
    {0, nullptr, nullptr},
};
const PumLine k_hm4_7[] = {
    {713, " i1_m1 now empty", nullptr},
    {714, " now empty", nullptr},
};
// The first line, 723, serves as a notice: BaseStart greys it, so it can be read but not chosen.
const PumLine k_hm4_8[] = {
    {723, "  must be VragiOn", nullptr},
    {724, " an Scout", nullptr},
    {725, " Line Sharp", nullptr},
    {726, " an Storm", nullptr},
    {727, " FireBall", nullptr},
    {728, " AcidOriginal", nullptr},
    {730, " Way Point WFly", nullptr},
};
// As in the previous table, the first line is a greyed notice, here 733.
const PumLine k_hm4_9[] = {
    {733, "  must be VragiOn", nullptr},
    {734, " an Vrag1", nullptr},
    {735, " now empty", nullptr},
};
const PumLine k_hm4_10[] = {
    {743, " wrk_Trampa", nullptr},
    {744, " Kust Lug R8", nullptr},
    {745, " Lug R5", nullptr},
    {746, " Lug R3", nullptr},
    {747, " Lug Gr3", nullptr},
    {748, " Lug Gr5", nullptr},
    {749, " Lug Gr8", nullptr},
    {750, "Sektor (Vis Optim)", nullptr},
};
// Id 764 comes after the separator, away from 763 and 765, because grouping on screen takes
// precedence over numeric order.
const PumLine k_hm4_12[] = {
    {763, " wrk_Stolb", nullptr},
    {765, " Stolb2 Hi ", nullptr},
    {766, " Stolb3 Fat (\xCC\xE0\xFF\xEA) ", nullptr},
    {767, " Water Fat  ", nullptr},
    {768, " StolbGenerat ", nullptr},
    {769, " StolbDom ", nullptr},
    {770, " Stolb BigBak ", nullptr},
    {771, " x ", nullptr},
    {0, nullptr, nullptr},
    {764, " WallOBB", nullptr},
    {772, " WallOBB_Door", nullptr},
    {773, " Klins ", nullptr},
    {774, " mini Bort", nullptr},
    {775, " BigFort", nullptr},
    {776, " x", nullptr},
    {777, " x", nullptr},
};
// The closing separator is a real entry: BaseStart appends table rows as they stand and does not
// trim separators at the end, at the start or in pairs.
const PumLine k_hm4_13[] = {
    {788, " wrk_Flare", nullptr},
    {789, " Flare (mini)", nullptr},
    {0, nullptr, nullptr},
};
// Sub-menu entries carry id 0, which would mean a separator if child were null. The pointer is
// what tells the two apart.
const PumLine k_hm1[] = {
    {0, " Uni-Line-TBuf >", &WPUM::hm1_1},
    {0, nullptr, nullptr},
    {0, " \xD1\xF2\xF0\xE0\xED\xE8\xF6\xFB BookTBufs >", &WPUM::hm1_2},
};
// Entries 235 to 244 are independent toggles, ticked from kTicks1. Entries 245 to 252 form a group
// with a single tick, set through CycleEntry. The two runs list collections differently towards
// the end: FgrWarFly is 242 above and 252 below, so one id cannot be computed from the other by a
// constant.
const PumLine k_hm2[] = {
    {235, " \xC0\xE2\xF2\xEE-\xF1\xE5\xEB\xE5\xEA\xF2 \xCD\xEE\xE2\xE8\xF7\xEA\xE0.", nullptr},
    {0, nullptr, nullptr},
    {236, " i1_m0 (\xE5\xF1\xF2\xFC)", nullptr},
    {237, " i1_m1 (\xE5\xF1\xF2\xFC)", nullptr},
    {238, " Zon (\xE5\xF1\xF2\xFC)", nullptr},
    {0, nullptr, nullptr},
    {239, " Kub  (\xE5\xF1\xF2\xFC)", nullptr},
    {240, " Fish  (\xE5\xF1\xF2\xFC)", nullptr},
    {0, nullptr, nullptr},
    {241, " Plato  (\xE5\xF1\xF2\xFC)", nullptr},
    {244, " Holm  (\xE5\xF1\xF2\xFC)", nullptr},
    {0, nullptr, nullptr},
    {242, " FgrWarFly  (\xE5\xF1\xF2\xFC)", nullptr},
    {243, " Fgr_Vr1  (\xE5\xF1\xF2\xFC)", nullptr},
    {0, nullptr, nullptr},
    {0, nullptr, nullptr},
    {245, "Cycle3DKurs  i1_m0", nullptr},
    {246, "Cycle3DKurs  i1_m1", nullptr},
    {247, "Cycle3DKurs  Zon", nullptr},
    {248, "Cycle3DKurs  Kub", nullptr},
    {249, "Cycle3DKurs  Fish", nullptr},
    {250, "Cycle3DKurs  Plato", nullptr},
    {251, "Cycle3DKurs  Holm", nullptr},
    {252, "Cycle3DKurs  FgrWarFly", nullptr},
};
// Shares the number range 260 to 301 with k_hm3e, and the two interleave: 262, 265 and 271 to 276
// belong to the other table. Check both before giving out an id. Toggles are 280 and 288; 289 is
// greyed.
const PumLine k_hm3[] = {
    {282, " \xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2  _RotShab", nullptr},
    {283, " \xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2   _GbrShab", nullptr},
    {284, " \xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2    _DkrShab", nullptr},
    {285, " \xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2     _ClrShab", nullptr},
    {266, " \xC7\xE0\xED\xE5\xF1\xF2\xE8 \xE2 \xD8\xE0\xE1\xEB\xEE\xED \xC2\xEE\xE5\xE2\xEE\xE4\xFB", nullptr},
    {267, " \xCA\xEE\xEF\xE8\xF0 \xE8\xE7 \xD8\xE0\xE1\xEB\xEE\xED\xE0 \xC2\xEE\xE5\xE2\xEE\xE4\xFB", nullptr},
    {0, nullptr, nullptr},
    {260, " input  n[XX]            (F2)", nullptr},
    {261, " input  nf[XX]           (F3)", nullptr},
    {0, nullptr, nullptr},
    {291, " Rot  from  Pred", nullptr},
    {292, " Clr  from  Pred", nullptr},
    {293, " n[]  from  Pred (if same wrk)", nullptr},
    {294, " nf[]  from  Pred (if same wrk)", nullptr},
    {0, nullptr, nullptr},
    {278, " n[] & nf[]  from  Pred (if same wrk)", nullptr},
    {279, " Clon Pred (if same wrk) (base-copy)", nullptr},
    {0, nullptr, nullptr},
    {281, "Start-\xF4\xE8\xED-\xF7\xE5\xEA LapOFF (\xE8\xF1\xEF\xEE\xEB\xED\xFF\xF2 \xEF\xF0\xE8 1\xEE\xEC GameUpd)", nullptr},
    {268, " MeshNom (hold M add + or -)", nullptr},
    {0, nullptr, nullptr},
    {280, " \xD0\xE5\xE6\xE8\xEC \xE7\xE0\xF5\xE2\xE0\xF2\xE0 \xF6\xE2\xE5\xF2\xE0 (\xF6.\xFD\xEA\xF0)", nullptr},
    {269, " \xD6\xE2\xE5\xF2 RGB ColorDialog", nullptr},
    {277, " \xD6\xE2\xE5\xF2 Export To ColorDialog", nullptr},
    {288, " nf_x123  \xE2\xEC\xE5\xF1\xF2\xEE nf_ClrRGB", nullptr},
    {289, " ^ X+ C+ (ins del, hom end, pup pdn)", nullptr},
    {0, nullptr, nullptr},
    {270, " \xD1\xF2\xE5\xF0\xE5\xF2\xFC ...", nullptr},
};
// Uses the ids of the 260 to 301 range that k_hm3 does not take. Its leading separator does not
// disturb later state changes, since entries are addressed by id and not by position. Both 297 and
// 298 are greyed at start.
const PumLine k_hm3e[] = {
    {0, nullptr, nullptr},
    {271, " .SavePos for UnDoMove", nullptr},
    {262, " \xCA\xE0\xEC\xE5\xF0\xF3 \xED\xE0 \xED\xE5\xE3\xEE (lock) ", nullptr},
    {272, " .SetPos from UnDoMove", nullptr},
    {265, " CentrXZ OnLandYch ", nullptr},
    {0, nullptr, nullptr},
    {273, " .SetPos from PredSelected", nullptr},
    {274, " .SetX  from  PredSelected", nullptr},
    {275, " .SetY  from  PredSelected", nullptr},
    {276, " .SetZ  from  PredSelected", nullptr},
    {0, nullptr, nullptr},
    {297, " _ SferKurPos to  SelFgr-> nf_TargetXYZ", nullptr},
    {286, "SKP (fr Wall LookAt) (M\xF3\xE2 \xCA\xF3\xE4\xE0)  (reSpwn vec)", nullptr},
    {287, "SKP (From Wall Point) (M\xF3\xE2 \xC2\xEE\xE7\xE2\xF0\xE0\xF2) (Rail Out) ", nullptr},
    {298, " ^ SferKurPos to  SelFgr-> nf_GlobP1XYZ", nullptr},
    {290, " SferKurPos   as  SelFgr   NewPos", nullptr},
    {0, nullptr, nullptr},
    {295, " Rand +-0.04  for Color SelFgr", nullptr},
    {296, " Rand +-0.1    for Color SelFgr", nullptr},
    {299, " Rand +-0.25   for Color SelFgr", nullptr},
    {0, nullptr, nullptr},
    {300, " Swap (Tex1 & Tex2 All Props)  on SelFgr", nullptr},
    {0, nullptr, nullptr},
    {301, " Save SelFgr   a_sys/selfgr", nullptr},
};
// Holds no commands, just sub-menus and separators. Each sub-menu named here has to come before
// hm4 in kBuild.
const PumLine k_hm4[] = {
    {0, " i1_m0 >", &WPUM::hm4_1},
    {0, " i1_m0 St&St >", &WPUM::hm4_12},
    {0, " i1_m0 Flares >", &WPUM::hm4_13},
    {0, " i1_m0 Gabars >", &WPUM::hm4_2},
    {0, nullptr, nullptr},
    {0, " Zon >", &WPUM::hm4_3},
    {0, nullptr, nullptr},
    {0, "  Kub >", &WPUM::hm4_4},
    {0, "  Fish >", &WPUM::hm4_5},
    {0, nullptr, nullptr},
    {0, " Plato Proc. >", &WPUM::hm4_6},
    {0, " Holm >", &WPUM::hm4_10},
    {0, nullptr, nullptr},
    {0, " LVL  i1_m1 >", &WPUM::hm4_7},
    {0, nullptr, nullptr},
    {0, " FgrWarFly >", &WPUM::hm4_8},
    {0, " Fgr_Vr1 >", &WPUM::hm4_9},
    {0, nullptr, nullptr},
    {0, nullptr, nullptr},
};
// The block entries in the second group are the save entries plus 10: i1_m0 is 340 and 350, Zon is
// 342 and 352, Holm is 348 and 358. A new collection should keep to that spacing.
const PumLine k_hm5[] = {
    {364, "Try Save (\xE2\xF1\xE5 \xE2\xEE\xE5\xE2\xEE\xE4\xFB) Norm", nullptr},
    {0, nullptr, nullptr},
    {365, "Try Save (\xE2\xF1\xE5 \xE2\xEE\xE5\xE2\xEE\xE4\xFB) BLOCKS", nullptr},
    {0, nullptr, nullptr},
    {340, ". Save  i1_m0", nullptr},
    {342, ". Save  Zon", nullptr},
    {343, ". Save  Kub", nullptr},
    {344, ". Save  Fish", nullptr},
    {345, ". Save  Plato", nullptr},
    {346, ". Save  FgrWarFly", nullptr},
    {347, ". Save  Fgr_Vr1", nullptr},
    {348, ". Save  Holm", nullptr},
    {0, nullptr, nullptr},
    {0, nullptr, nullptr},
    {350, ". \xC1\xEB\xEE\xEA  i1_m0", nullptr},
    {352, ". \xC1\xEB\xEE\xEA  Zon", nullptr},
    {353, ". \xC1\xEB\xEE\xEA  Kub", nullptr},
    {354, ". \xC1\xEB\xEE\xEA  Fish", nullptr},
    {355, ". \xC1\xEB\xEE\xEA  Plato", nullptr},
    {356, ". \xC1\xEB\xEE\xEA  FgrWarFly", nullptr},
    {357, ". \xC1\xEB\xEE\xEA  Fgr_Vr1", nullptr},
    {358, ". \xC1\xEB\xEE\xEA  Holm", nullptr},
    {0, nullptr, nullptr},
    {360, "Bin Mdl  Gru 0", nullptr},
    {0, nullptr, nullptr},
    {362, "Bin Mdl  Gru 1 (Lvl)", nullptr},
};
const PumLine k_hm7[] = {
    {395, " \xD6\xE2\xE5\xF2 SkyBox \xE2 \xF6\xE5\xED\xF2\xF0\xE5 \xFD\xEA\xF0\xE0\xED\xE0", nullptr},
    {396, " \xD6\xE2\xE5\xF2  \xE8\xE7 \xF6\xE5\xED\xF2\xF0\xE0 \xFD\xEA\xF0\xE0\xED\xE0 ", nullptr},
    {0, nullptr, nullptr},
    {397, " \xCA\xE0\xF0\xE4\xE8\xED\xFB \xC2\xFB\xE1\xF0\xE0\xED\xEE\xE9 \xF4\xE8\xE3\xF3\xF0\xFB ", nullptr},
};
// Pairs with k_hm9: p1 to p5 are 410 to 414, and the matching jump entries are 15 higher, 425 to
// 429.
const PumLine k_hm8[] = {
    {410, " p1", nullptr},
    {411, " p2", nullptr},
    {412, " p3", nullptr},
    {413, " p4", nullptr},
    {414, " p5", nullptr},
    {0, nullptr, nullptr},
};
// The first five entries mirror k_hm8; 430 and 431 have no counterpart there.
const PumLine k_hm9[] = {
    {425, " pos1", nullptr},
    {426, " pos2", nullptr},
    {427, " pos3", nullptr},
    {428, " pos4", nullptr},
    {429, " pos5", nullptr},
    {0, nullptr, nullptr},
    {430, " HeroPos ", nullptr},
    {431, " Selected Fgr ", nullptr},
};
// All thirteen commands, 440 to 452, are toggles, and each has a row in kTicks2. An entry added
// here without such a row would never show a tick.
const PumLine k_hm10[] = {
    {440, " SferKursor1 ", nullptr},
    {441, " AntiGlubinMetka ", nullptr},
    {442, " FramesPerS ", nullptr},
    {443, " Background ", nullptr},
    {0, nullptr, nullptr},
    {444, " HeroLand ", nullptr},
    {445, " ^ WireMode ", nullptr},
    {446, " ^ DrawNormals ", nullptr},
    {447, " ^ DrawVNormals ", nullptr},
    {448, " ^ LoskutBoxes ", nullptr},
    {0, nullptr, nullptr},
    {449, " Edit HelpLines (no DstEndAlfa)", nullptr},
    {450, " Edit MonolitZon+", nullptr},
    {451, " Only Sel & OldSel HelpLines", nullptr},
    {452, " Only LinksLines", nullptr},
    {0, nullptr, nullptr},
};
// Covers fewer collections than the creation menu: Kub, Plato and Fgr_Vr1 have no entry, and the
// ids skip 477 and 480.
const PumLine k_hm11[] = {
    {474, " Klon from  NowOldSel", nullptr},
    {0, nullptr, nullptr},
    {475, " from  i1_m0  Shab", nullptr},
    {0, nullptr, nullptr},
    {476, " from  Zon    Shab", nullptr},
    {478, " from  Fish      Shab", nullptr},
    {0, nullptr, nullptr},
    {479, " from  FgrWarFly Shab", nullptr},
    {481, " from  Holm   Shab", nullptr},
};
// Root of the first tree, opened when AktivIPPI is 11. Of its own commands only 112 and 113 have
// rows in the tick tables; the rest, such as 111 and 114, show no state.
const PumLine k_hmBase[] = {
    {0, " TBufs >", &WPUM::hm1},
    {0, nullptr, nullptr},
    {0, " \xD2\xE5\xF5\xED\xE8\xEA\xE0 \xE2\xFB\xE1\xEE\xF0\xE0 >", &WPUM::hm2},
    {0, " \xC2\xFB\xE1\xF0\xE0\xED\xFB\xE9 >", &WPUM::hm3},
    {0, " \xC2\xFB\xE1\xF0\xE0\xED\xFB\xE9 part2 >", &WPUM::hm3e},
    {0, " \xD1\xEE\xE7\xE4\xE0\xED\xE8\xE5 >", &WPUM::hm4},
    {0, " \xC0\xEB\xFC\xF2\xE5\xF0-\xD1\xEE\xE7\xE4\xE0\xED\xE8\xE5 >", &WPUM::hm11},
    {0, " \xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC >", &WPUM::hm5},
    {0, nullptr, nullptr},
    {106, " orgF[x] ", nullptr},
    {0, nullptr, nullptr},
    {0, " Info To Log >", &WPUM::hm7},
    {0, " Save Pos+View >", &WPUM::hm8},
    {0, " Jump to Pos+View >", &WPUM::hm9},
    {0, " Editor \xCE\xF2\xF0\xE8\xF1\xEE\xE2\xEA\xE0 >", &WPUM::hm10},
    {0, nullptr, nullptr},
    {111, " \xCA\xE0\xEC\xE5\xF0\xF3 \xED\xE0 \xE2\xE5\xF0\xF2\xEE\xEB\xE5\xF2\xE8\xEA ", nullptr},
    {112, " \xCA\xE0\xEC\xE5\xF0\xE0 \xEF\xEE\xEC\xED\xE8\xF2 \xEF\xEE\xE7\xE8\xF6\xE8\xFE ", nullptr},
    {113, " GameUpdate ON ", nullptr},
    {114, " \xC2\xE5\xF0\xF2\xE8\xEA \xED\xE0 \xEF\xEE\xE7\xE8\xF6 SferKurs ", nullptr},
    {0, nullptr, nullptr},
    {115, " SetOpora       to All (But not all) ", nullptr},
    {116, " SetOpora + Fru to All (But not all) ", nullptr},
    {117, "Only Set Frustum to All (But not all) ", nullptr},
    {0, nullptr, nullptr},
    {118, " LoadBin Fgr ", nullptr},
};
// First of the four sub-menus of the second root, k_hmBaseLands. None of them has a row in the
// tick tables, so UpdateX leaves this tree alone.
const PumLine k_hm101[] = {
    {160, " [x] \xCD\xE0\xE7\xED\xE0\xF7. U \xE2\xFB\xE1\xF0\xE0\xED\xEE\xEC\xF3 \xE2\xE5\xF0\xF2\xE5\xEA\xF1\xF3", nullptr},
    {161, " [x] \xCD\xE0\xE7\xED\xE0\xF7. V \xE2\xFB\xE1\xF0\xE0\xED\xEE\xEC\xF3", nullptr},
    {162, " \xCF\xEE\xE2\xF2\xEE\xF0 \xEF\xEE\xF1\xEB\xE5\xE4\xED\xE8\xF5 U V", nullptr},
    {163, " \xD1\xEB\xF3\xF7\xE0\xE9\xED\xE0\xFF \xEA\xE0\xF0\xE4\xE8\xED\xE0 (0 -- 1)", nullptr},
    {164, " U=0.5f  V=0.5f", nullptr},
    {0, nullptr, nullptr},
};
const PumLine k_hm102[] = {
    {175, " Axis-Line1> XVers", nullptr},
    {176, " Axis-Line1> ZVers", nullptr},
    {0, nullptr, nullptr},
    {177, " Axis-Line2>  XVers", nullptr},
    {178, " Axis-Line2>  ZVers", nullptr},
};
const PumLine k_hm103[] = {
    {190, " [x] \xC2\xE2\xE5\xF1\xF2\xE8 \xE2\xF1\xE5\xEC \xE7\xED\xE0\xF7\xE5\xED\xE8\xE5 UU", nullptr},
    {191, " [x] \xC2\xE2\xE5\xF1\xF2\xE8 \xE2\xF1\xE5\xEC \xE7\xED\xE0\xF7\xE5\xED\xE8\xE5 VV", nullptr},
    {0, nullptr, nullptr},
    {192, " \xCF\xEE\xE2\xF2\xEE\xF0 \xEF\xEE\xF1\xEB\xE5\xE4\xED\xE8\xF5 UU VV", nullptr},
    {0, nullptr, nullptr},
    {193, " \xD1\xEB\xF3\xF7\xE0\xE9\xED\xFB\xE5 \xEA\xE0\xF0\xE4\xE8\xED\xFB (0 -- 1)", nullptr},
    {194, " \xC2\xF1\xE5\xEC 0.5f", nullptr},
    {195, " \xC2\xF1\xE5\xEC from Tek-kurs Tek-land", nullptr},
    {0, nullptr, nullptr},
};
const PumLine k_hm104[] = {
    {205, " \xC4\xF3\xE1\xEB\xE8\xF0\xEE\xE2\xE0\xF2\xFC \xE8\xE7 1-\xEE\xE9", nullptr},
    {206, " \xC4\xF3\xE1\xEB\xE8\xF0\xEE\xE2\xE0\xF2\xFC \xE8\xE7 2-\xEE\xE9", nullptr},
    {0, nullptr, nullptr},
    {207, " 1  Copy To  2", nullptr},
    {208, " 2  Copy To  1", nullptr},
    {0, nullptr, nullptr},
    {209, " [x] Copy RandomSide", nullptr},
};
// Root of the second tree, opened when AktivIPPI is 13. It shares no sub-menu with the first, so
// each tree can be destroyed independently.
const PumLine k_hmBaseLands[] = {
    {0, " \xC2\xFB\xE1\xF0\xE0\xED\xFB\xE9 \xE2\xE5\xF0\xF2\xE5\xEA\xF1 >", &WPUM::hm101},
    {0, nullptr, nullptr},
    {0, " \xC8\xE7\xE1\xF0\xE0\xED\xE8\xE5 \xEB\xE8\xED\xE8\xE9 >", &WPUM::hm102},
    {0, " Axis-Line1 Tools >", &WPUM::hm103},
    {0, " Axis-Line1 & Axis-Line2 >", &WPUM::hm104},
    {156, " 105 ", nullptr},
};

// Order matters: a sub-menu must stand before the menu that lists it, because BaseStart copies the
// child's handle while appending the parent's line. So hm1_1 precedes hm1, hm1 precedes hmBase,
// and hm101 to hm104 precede hmBaseLands. With the order reversed, the parent would be given a
// handle not yet created. The sizeof quotients follow the tables by themselves when lines are
// added.
const PumMenu kBuild[] = {
    {&WPUM::hm1_1, k_hm1_1, sizeof k_hm1_1 / sizeof k_hm1_1[0]},
    {&WPUM::hm1_2, k_hm1_2, sizeof k_hm1_2 / sizeof k_hm1_2[0]},
    {&WPUM::hm4_1, k_hm4_1, sizeof k_hm4_1 / sizeof k_hm4_1[0]},
    {&WPUM::hm4_2, k_hm4_2, sizeof k_hm4_2 / sizeof k_hm4_2[0]},
    {&WPUM::hm4_3, k_hm4_3, sizeof k_hm4_3 / sizeof k_hm4_3[0]},
    {&WPUM::hm4_4, k_hm4_4, sizeof k_hm4_4 / sizeof k_hm4_4[0]},
    {&WPUM::hm4_5, k_hm4_5, sizeof k_hm4_5 / sizeof k_hm4_5[0]},
    {&WPUM::hm4_6, k_hm4_6, sizeof k_hm4_6 / sizeof k_hm4_6[0]},
    {&WPUM::hm4_7, k_hm4_7, sizeof k_hm4_7 / sizeof k_hm4_7[0]},
    {&WPUM::hm4_8, k_hm4_8, sizeof k_hm4_8 / sizeof k_hm4_8[0]},
    {&WPUM::hm4_9, k_hm4_9, sizeof k_hm4_9 / sizeof k_hm4_9[0]},
    {&WPUM::hm4_10, k_hm4_10, sizeof k_hm4_10 / sizeof k_hm4_10[0]},
    {&WPUM::hm4_12, k_hm4_12, sizeof k_hm4_12 / sizeof k_hm4_12[0]},
    {&WPUM::hm4_13, k_hm4_13, sizeof k_hm4_13 / sizeof k_hm4_13[0]},
    {&WPUM::hm1, k_hm1, sizeof k_hm1 / sizeof k_hm1[0]},
    {&WPUM::hm2, k_hm2, sizeof k_hm2 / sizeof k_hm2[0]},
    {&WPUM::hm3, k_hm3, sizeof k_hm3 / sizeof k_hm3[0]},
    {&WPUM::hm3e, k_hm3e, sizeof k_hm3e / sizeof k_hm3e[0]},
    {&WPUM::hm4, k_hm4, sizeof k_hm4 / sizeof k_hm4[0]},
    {&WPUM::hm5, k_hm5, sizeof k_hm5 / sizeof k_hm5[0]},
    {&WPUM::hm7, k_hm7, sizeof k_hm7 / sizeof k_hm7[0]},
    {&WPUM::hm8, k_hm8, sizeof k_hm8 / sizeof k_hm8[0]},
    {&WPUM::hm9, k_hm9, sizeof k_hm9 / sizeof k_hm9[0]},
    {&WPUM::hm10, k_hm10, sizeof k_hm10 / sizeof k_hm10[0]},
    {&WPUM::hm11, k_hm11, sizeof k_hm11 / sizeof k_hm11[0]},
    {&WPUM::hmBase, k_hmBase, sizeof k_hmBase / sizeof k_hmBase[0]},
    {&WPUM::hm101, k_hm101, sizeof k_hm101 / sizeof k_hm101[0]},
    {&WPUM::hm102, k_hm102, sizeof k_hm102 / sizeof k_hm102[0]},
    {&WPUM::hm103, k_hm103, sizeof k_hm103 / sizeof k_hm103[0]},
    {&WPUM::hm104, k_hm104, sizeof k_hm104 / sizeof k_hm104[0]},
    {&WPUM::hmBaseLands, k_hmBaseLands, sizeof k_hmBaseLands / sizeof k_hmBaseLands[0]},
};

// Toggle entries and their switches, in refresh order.
struct PumTick {
  // Has to be the menu whose table contains the id, as the state is set through this handle.
  plat::Menu* menu;
  unsigned id;
  short sw;  // org2n index
};
// These rows are refreshed before the cursor-cycling group and kTicks2 after it. A toggle missing
// from both tables keeps working as a command but its tick is not updated.
const PumTick kTicks1[] = {
    {&WPUM::hmBase, 112, org2::Ed_MemKamLastPosition},
    {&WPUM::hmBase, 113, org2::Edit_EmulGameUpdate},
    {&WPUM::hm1_1, 491, org2::LineTBuf_Active},
    {&WPUM::hm1_2, 506, org2::BookTBufs_Active},
    {&WPUM::hm2, 235, org2::AutoSelNewFgr},
    {&WPUM::hm2, 236, org2::InSel_i1_m0},
    {&WPUM::hm2, 237, org2::InSel_i1_m1},
    {&WPUM::hm2, 238, org2::InSel_Zon},
    {&WPUM::hm2, 239, org2::InSel_Kub},
    {&WPUM::hm2, 240, org2::InSel_Fish},
    {&WPUM::hm2, 241, org2::InSel_Plato},
    {&WPUM::hm2, 242, org2::InSel_FgrWarFly},
    {&WPUM::hm2, 243, org2::InSel_Fgr_Vr1},
    {&WPUM::hm2, 244, org2::InSel_Holm},
};
// The last row decides what UpdateX returns, at present the result for entry 452.
const PumTick kTicks2[] = {
    {&WPUM::hm3, 280, org2::Manipul_UpdateColorFromCEkr},
    {&WPUM::hm3, 288, org2::EdFgr_ColorTo_x123},
    {&WPUM::hm10, 440, org2::Ed_DrawSferKurs},
    {&WPUM::hm10, 441, org2::Ed_DrawAntiGlubinMetka},
    {&WPUM::hm10, 442, org2::Ed_DrawFPS},
    {&WPUM::hm10, 443, org2::Ed_DrawFon},
    {&WPUM::hm10, 444, org2::Edit_DrawHeroLand},
    {&WPUM::hm10, 445, org2::TerraWireMode},
    {&WPUM::hm10, 446, org2::TerraDrawNormals},
    {&WPUM::hm10, 447, org2::TerraDrawVNormals},
    {&WPUM::hm10, 448, org2::TerraLoskutBoxes},
    {&WPUM::hm10, 449, org2::DrawEditHelpLines},
    {&WPUM::hm10, 450, org2::Draw_MonolitZon},
    {&WPUM::hm10, 451, org2::DrawEd_OnlySel},
    {&WPUM::hm10, 452, org2::DrawEd_OnlyLinkLines},
};

int Tick(const PumTick& t) {
  // Any non-zero switch counts as on, negative values included. A zero state removes the tick, and
  // it would lift greying as well, so greyed entries stay out of the tick tables.
  return plat::SetMenuItemState(*t.menu, t.id, org2n[t.sw] != 0 ? plat::MFS_CHECKED : 0);
}

// Entry of the cursor-cycling group for a collection code.
unsigned CycleEntry(int group) {
  // The codes follow no order of the ids: 2 gives 250 (Plato), 7 gives 251 (Holm) and 12 gives 246
  // (i1_m1). Codes without a case, 1 and 3 among them, fall to 245, so some entry is ticked
  // whatever the code.
  switch (group) {
    case 2: return 250;
    case 4: return 247;
    case 5: return 248;
    case 6: return 249;
    case 7: return 251;
    case 8: return 252;
    case 12: return 246;
    default: return 245;
  }
}

int KeyHeld(int vk) {
  // Either source is enough: the key table, reached through KeyIndex, or the direct query, which
  // takes the virtual key code itself. A key missed by one is still caught by the other.
  return nsMKeys::IsDown(nsMKeys::KeyIndex(vk)) || nsMKeys::ASyncKey(vk);
}

}  // namespace

// Must run before UpdateX, SetLineToGray or TryAktivPopUpMenu, all of which use the handles made
// here. Calling it again without BaseFinish in between would overwrite the handles of live menus.
void cWinPopUpMenu::BaseStart() {
  for (const PumMenu& m : kBuild) {
    *m.menu = plat::CreatePopupMenu();
    for (unsigned i = 0; i < m.klv; ++i) {
      const PumLine& l = m.lines[i];
      // The child test comes first because sub-menu lines also have id 0 and would otherwise
      // become separators.
      if (l.child != nullptr)
        plat::AppendMenu(*m.menu, plat::MF_POPUP, plat::MenuParam(*l.child), l.label);
      else if (l.id == 0)
        plat::AppendMenu(*m.menu, plat::MF_SEPARATOR, 0, nullptr);
      else
        plat::AppendMenu(*m.menu, plat::MF_STRING, l.id, l.label);
    }
  }
  // Greying needs the entries to exist, so it follows the build loop. None of these six ids is
  // touched by UpdateX, so they stay grey after a refresh.
  SetLineToGray(WPUM::hm4_5, 662);
  SetLineToGray(WPUM::hm4_8, 723);
  SetLineToGray(WPUM::hm4_9, 733);
  SetLineToGray(WPUM::hm3, 289);
  SetLineToGray(WPUM::hm3e, 297);
  SetLineToGray(WPUM::hm3e, 298);
}

// Copies the switches into the ticks in one direction; org2n is not changed. The value returned is
// that of the last state call, so it says nothing about the earlier ones.
int cWinPopUpMenu::UpdateX() {
  int r = 0;
  for (const PumTick& t : kTicks1) r = Tick(t);
  // Clears the whole group before one tick is set, which gives radio-button behaviour without
  // remembering the previous choice. With Cycle3DKurs_NowVVoda at 5, for example, 245 to 252 are
  // cleared and 248 is ticked.
  for (unsigned id = 245; id <= 252; ++id) r = plat::SetMenuItemState(WPUM::hm2, id, 0);
  r = plat::SetMenuItemState(WPUM::hm2, CycleEntry(Cycle3DKurs_NowVVoda), plat::MFS_CHECKED);
  for (const PumTick& t : kTicks2) r = Tick(t);
  return r;
}

int cWinPopUpMenu::SetLineToGray(plat::Menu& menu, unsigned id) {
  // Sets the entry's state to greyed alone, with no tick kept beside it.
  return plat::SetMenuItemState(menu, id, plat::MFS_GRAYED);
}

void cWinPopUpMenu::BaseFinish() {
  // Two calls are enough because every other menu hangs below one of these roots, and DestroyMenu,
  // as in Win32, also destroys attached sub-menus. Destroying a child separately would release it
  // twice.
  plat::DestroyMenu(WPUM::hmBase);
  plat::DestroyMenu(WPUM::hmBaseLands);
  // The sub-menu handles died with their roots, so all the variables are reset, not just the two
  // named above.
  for (const PumMenu& m : kBuild) *m.menu = nullptr;
}

void TryAktivPopUpMenu() {
  if (org2n[org2::WinPopUpMenu] == 0) return;
  // Ctrl or Space held down suppresses the menu, leaving the right click free for combinations
  // with those keys.
  if (KeyHeld(plat::VK_CONTROL) || KeyHeld(plat::VK_SPACE)) return;
  plat::Menu menu;
  int x, y, cx, cy;
  // The two modes with a menu fill in every local; any other mode leaves before they are read. The
  // pair x, y places the menu, while cx, cy goes to the cursor swap.
  switch (org2n[org2::AktivIPPI]) {
    case 11: menu = WPUM::hmBase, x = 25, y = 50, cx = 48, cy = 92; break;
    case 13: menu = WPUM::hmBaseLands, x = 35, y = 60, cx = 70, cy = 90; break;
    default: return;
  }
  AppSleep(28);
  WPUM_OnWork = 3;
  // The swap has to enclose the menu call: TrackPopupMenu, as in Win32, returns only after the
  // menu has closed, so ProcEnd runs once the user has chosen or cancelled.
  nsSwapKursor::ProcBegin(cx, cy, 1);
  // The ticks shown are those of the last UpdateX, since this function does not refresh them. With
  // no return-command flag given, the choice goes to hWnd as a message and is not handled here.
  plat::TrackPopupMenu(menu, 0, x, y, 0, hWnd, &WPUM_Rect);
  nsSwapKursor::ProcEnd();
  // Comes after the menu closes, because key and button changes during its modal loop may not have
  // reached the key state in the usual way.
  nsMKeys::nFlushProc();
}
