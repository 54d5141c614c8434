// The figure-create commands: one table of the requests they arm and their
// status names, and the random cube colour.
#include "editors/editors.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "world/fgr.h"

// {id, collection, kind, second value, colour, test drive off, status name},
// by menu in menu order, then the ids without a menu entry.
const FgrCreateKmd FgrCreateKmds[] = {
    {533, VVodaID_i1_m0, wrk_OnlyDekor, 0, 0, 0, "OnlyDekor"},
    {541, VVodaID_i1_m0, wrk_OnlyDekor, 1, 0, 0, "OnlyDekorTorus"},
    {551, VVodaID_i1_m0, wrk_Sfer, 0, 0, 0, "Sfer"},
    {561, VVodaID_i1_m0, wrk_Sfer, 1, 0, 0, nullptr},
    {552, VVodaID_i1_m0, wrk_Konus, 0, 0, 0, "Konus"},
    {537, VVodaID_i1_m0, wrk_VragPushka, 1, 0, 0, "VragPushka1"},
    {538, VVodaID_i1_m0, wrk_VragPushka, 2, 0, 0, "VragPushka2"},
    {539, VVodaID_i1_m0, wrk_DekorFly, 0, 0, 0, "DekorFly"},
    {540, VVodaID_i1_m0, wrk_TelePort, 0, 0, 0, "TelePort"},
    {542, VVodaID_i1_m0, wrk_StaRace1, 0, 0, 0, "StaRace1"},
    {543, VVodaID_i1_m0, wrk_LapGate, 0, 0, 0, "LapGate AnyTime"},
    {544, VVodaID_i1_m0, wrk_LapGate, 1, 0, 0, "LapGate RaceOne"},
    {545, VVodaID_i1_m0, wrk_LapGate, 2, 0, 0, "LapGate TimeTrial"},
    {546, VVodaID_i1_m0, wrk_VragPushka, 3, 0, 0, "VragPushka1_Tank"},
    {547, VVodaID_i1_m0, wrk_VragPushka, 4, 0, 0, "VragPushka2_Tank"},
    {554, VVodaID_i1_m0, wrk_Spawner, 0, 0, 0, "Spawner"},
    {555, VVodaID_i1_m0, wrk_Smoke, 0, 0, 0, "SmokeConst1"},
    {559, VVodaID_i1_m0, wrk_Smoke, 1, 0, 0, "SmokeDyn1"},
    {556, VVodaID_i1_m0, wrk_OnlyDekor, 2, 0, 0, "OnlyDekor Admin okrug"},
    {557, VVodaID_i1_m0, wrk_OnlyDekor, 3, 0, 0, "OnlyDekor Admin line"},
    {558, VVodaID_i1_m0, wrk_OnlyDekor, 4, 0, 0, "OnlyDekor Way-1"},
    {560, VVodaID_i1_m0, wrk_SpawnerCiv, 0, 0, 0, nullptr},
    {763, VVodaID_i1_m0, wrk_Stolb, 0, 0, 0, "wrk_Stolb"},
    {765, VVodaID_i1_m0, wrk_Stolb, 1, 0, 0, "Stolb2 Hi"},
    {766, VVodaID_i1_m0, wrk_Stolb, 2, 0, 0, "Stolb3 Fat (\xCC\xE0\xFF\xEA)"},
    {767, VVodaID_i1_m0, wrk_Stolb, 3, 0, 0, "Water Fat"},
    {768, VVodaID_i1_m0, wrk_Stolb, 4, 0, 0, "StolbGenerat"},
    {769, VVodaID_i1_m0, wrk_Stolb, 5, 0, 0, "StolbDom"},
    {770, VVodaID_i1_m0, wrk_Stolb, 6, 0, 0, "Stolb BigBak"},
    {771, VVodaID_i1_m0, wrk_Stolb, 7, 0, 0, "stolb x"},
    {764, VVodaID_i1_m0, wrk_WallOBB, 0, 0, 0, "WallOBB"},
    {772, VVodaID_i1_m0, wrk_WallOBB, 1, 0, 0, "WallOBB_Door"},
    {773, VVodaID_i1_m0, wrk_WallOBB, 2, 0, 0, "Klins"},
    {774, VVodaID_i1_m0, wrk_WallOBB, 3, 0, 0, "mini Bort"},
    {775, VVodaID_i1_m0, wrk_WallOBB, 4, 0, 0, "BigFort"},
    {776, VVodaID_i1_m0, wrk_WallOBB, 5, 0, 0, "wall x"},
    {777, VVodaID_i1_m0, wrk_WallOBB, 6, 0, 0, "wall x2"},
    {788, VVodaID_i1_m0, wrk_Flare, 0, 0, 0, "Flare"},
    {789, VVodaID_i1_m0, wrk_Flare, 1, 0, 0, "Flare (mini)"},
    {563, VVodaID_i1_m0, wrk_GabarNorm, 0, 0, 0, "GbrNorm"},
    {564, VVodaID_i1_m0, wrk_GabarNorm, 1, 0, 0, "GbrNormTrio"},
    {565, VVodaID_i1_m0, wrk_GabarNorm, 2, 0, 0, "GbrNormBak"},
    {568, VVodaID_i1_m0, wrk_GabarMini, 0, 0, 0, "Mini (cap1)"},
    {569, VVodaID_i1_m0, wrk_GabarMini, 1, 0, 0, "Mini (Navi-cap)"},
    {570, VVodaID_i1_m0, wrk_GabarMini, 2, 0, 0, "GabarMini (Dtl)"},
    {573, VVodaID_i1_m0, wrk_GabarKlin, 0, 0, 0, "Klin Big"},
    {574, VVodaID_i1_m0, wrk_GabarKlin, 1, 0, 0, "Klin Lift"},
    {575, VVodaID_i1_m0, wrk_GabarKlin, 2, 0, 0, "Klin Goriz"},
    {576, VVodaID_i1_m0, wrk_GabarKlin, 3, 0, 0, "Klin KvadBase"},
    {577, VVodaID_i1_m0, wrk_GabarKlin, 4, 0, 0, "Klin Base2"},
    {593, VVodaID_i1_m0, wrk_GabarKlin, 5, 0, 0, "Klin Zub"},
    {578, VVodaID_i1_m0, wrk_GabarBriket, 0, 0, 0, "Briket (warning 1)"},
    {579, VVodaID_i1_m0, wrk_GabarBriket, 1, 0, 0, "Briket (Red)"},
    {580, VVodaID_i1_m0, wrk_GabarBriket, 2, 0, 0, "BriketNak (solo naklad)"},
    {581, VVodaID_i1_m0, wrk_GabarBriket, 3, 0, 0, "Briket (Lamp)"},
    {583, VVodaID_i1_m0, wrk_GabarBolt, 0, 0, 0, "Bolt (\xF1\xE1\xE8\xE2. \xF8\xEB\xFF\xEF\xEA\xE0)"},
    {584, VVodaID_i1_m0, wrk_GabarBolt, 1, 0, 0, "Bolt (big)"},
    {588, VVodaID_i1_m0, wrk_GabarStop, 0, 0, 0, "Stop (\xEF\xEB\xE8\xF2\xE0 \xF1 \xEF\xE8\xEA\xE0\xEC\xE8)"},
    {603, VVodaID_Zon, wrk_LZon, 0, 0, 0, "LZon (dflt Triger)"},
    {604, VVodaID_Zon, wrk_LZon, 1, 0, 0, "(\xD2\xF0\xE8\xE3\xE5\xF0 \xEE\xE4\xED\xEE-\xF0\xE0\xE7)"},
    {612, VVodaID_Zon, wrk_LZon, 9, 0, 0, "LZ Auto-start in 5 sek"},
    {605, VVodaID_Zon, wrk_LZon, 2, 0, 0, "LZ (Uni Box0)"},
    {606, VVodaID_Zon, wrk_LZon, 3, 0, 0, "LZ (Uni Sfer)"},
    {607, VVodaID_Zon, wrk_LZon, 4, 0, 0, "LZ (Uni Stolb)"},
    {608, VVodaID_Zon, wrk_LZon, 5, 0, 0, "LZ (Uni OBB)"},
    {611, VVodaID_Zon, wrk_LZon, 8, 0, 0, "LZ PoisonOBB Life"},
    {618, VVodaID_Zon, wrk_LZon, 15, 0, 0, nullptr},
    {609, VVodaID_Zon, wrk_LZon, 6, 0, 0, "LZ RaceOBB Trap (SSwap 1034)"},
    {613, VVodaID_Zon, wrk_LZon, 10, 0, 0, "LZ RaceTrap after WarSens"},
    {614, VVodaID_Zon, wrk_LZon, 11, 0, 0, "LZ Box0 TrapHero"},
    {615, VVodaID_Zon, wrk_LZon, 12, 0, 0, "LZ Sfer  TrapHero"},
    {616, VVodaID_Zon, wrk_LZon, 13, 0, 0, "LZ Stolb TrapHero"},
    {617, VVodaID_Zon, wrk_LZon, 14, 0, 0, "LZ OBB  TrapHero"},
    {623, VVodaID_Kub, wrk_Kubik, 0, kFgrCreate_RandClr, 0, "Kubik (RYGB)"},
    {645, VVodaID_Kub, wrk_Kubik, 1, 1, 0, "n85 as 240 Kubik (RYGB)"},
    {627, VVodaID_Kub, wrk_Kubik_Rnd, 0, 50, 0, "Kubik_Rnd (\xC1\xE5\xEB\xFB\xE9)"},
    {634, VVodaID_Kub, wrk_Kubik_UniK, 0, 100, 0, "Kubik_UniK (\xEF\xEE\xEF\xEB\xE0\xE2\xEE\xEA)"},
    {635, VVodaID_Kub, wrk_Kubik_Harvi, 0, kFgrCreate_RandClr, 0, "Kubik_Harvi (RYGB)"},
    {629, VVodaID_Kub, wrk_Kubik_Spring, 0, kFgrCreate_RandClr, 0, "Kubik_Spring (RYGB)"},
    {640, VVodaID_Kub, wrk_Kubik_Spring, 1, kFgrCreate_RandClr, 0, "AutoSwapLock Spring (RYGB)"},
    {644, VVodaID_Kub, wrk_Kubik, 1000, kFgrCreate_RandClr, 0, "Secret Kubik (RYGB)"},
    {646, VVodaID_Kub, wrk_Kubik, 1001, 1, 0, "n85 as 240 Secret Kubik (RYGB)"},
    {653, VVodaID_Fish, wrk_FishTarget, 0, 0, 0, "FishTarget (for snar)"},
    {654, VVodaID_Fish, wrk_FishPoint, 0, 0, 0, "FishPoint (sensor)"},
    {656, VVodaID_Fish, wrk_Patrons, 1, 0, 0, "\xCF\xE0\xF2\xF0\xEE\xED\xFB (Aruj 2)"},
    {657, VVodaID_Fish, wrk_Patrons, 2, 0, 0, "\xCF\xE0\xF2\xF0\xEE\xED\xFB (Aruj 3)"},
    {659, VVodaID_Fish, wrk_Patrons, 4, 0, 0, "\xC1\xEE\xEC\xE1\xFB (Aruj 5)"},
    {660, VVodaID_Fish, wrk_Patrons, 5, 0, 0, "\xEF\xEE\xE4\xE0\xF0\xEE\xEA for aruj"},
    {661, VVodaID_Fish, wrk_Medals, 1, 0, 0, "m1 Aruj_NowMaxKlvPlus"},
    {662, VVodaID_Fish, wrk_Medals, 2, 0, 0, nullptr},
    {663, VVodaID_Fish, wrk_Medals, 10, 0, 0, "m10 Aruj_Fast"},
    {664, VVodaID_Fish, wrk_Medals, 11, 0, 0, "m11 Aruj_Might"},
    {665, VVodaID_Fish, wrk_Medals, 12, 0, 0, "m12 Aruj_Might Anti"},
    {666, VVodaID_Fish, wrk_Medals, 13, 0, 0, "m13 Aruj_Bomber"},
    {667, VVodaID_Fish, wrk_Medals, 3, 0, 0, "m3  Turbo"},
    {668, VVodaID_Fish, wrk_Medals, 4, 0, 0, "m4  ResetTurbo"},
    {669, VVodaID_Fish, wrk_Medals, 5, 0, 0, "m5  Bolt"},
    {670, VVodaID_Fish, wrk_Medals, 6, 0, 0, "m6  Bolt Anti"},
    {671, VVodaID_Fish, wrk_Medals, 7, 0, 0, "m7 ReArmor"},
    {672, VVodaID_Fish, wrk_Medals, 8, 0, 0, "m8 KeyPorts"},
    {673, VVodaID_Fish, wrk_Medals, 9, 0, 0, "m9 KeyPorts Anti"},
    {674, VVodaID_Fish, wrk_Medals, 14, 0, 0, "m14 Rengen"},
    {675, VVodaID_Fish, wrk_Medals, 15, 0, 0, "m15  Kub_FastCure"},
    {676, VVodaID_Fish, wrk_Medals, 16, 0, 0, "m16  Kub_Sun"},
    {677, VVodaID_Fish, wrk_Medals, 17, 0, 0, "m17  Kub_Sun Anti"},
    {678, VVodaID_Fish, wrk_Medals, 18, 0, 0, "m18  Kub_Double"},
    {679, VVodaID_Fish, wrk_Medals, 19, 0, 0, "m19 Plus"},
    {680, VVodaID_Fish, wrk_Medals, 20, 0, 0, "m20 MedalSlotUp"},
    {681, VVodaID_Fish, wrk_Medals, 21, 0, 0, "m21 Sur Etap (LogRCase)"},
    {693, VVodaID_Plato, wrk_Plato, 1, 0, 0, " Plato (default)"},
    {694, VVodaID_Plato, wrk_Plato, 2, 0, 0, " Plato88 (big)"},
    {695, VVodaID_Plato, wrk_Plato, 3, 0, 0, " P. Extrude Z+"},
    {696, VVodaID_Plato, wrk_Plato, 4, 0, 0, " P. Extrude Z-"},
    {697, VVodaID_Plato, wrk_Plato, 5, 0, 0, " P. Extrude X+"},
    {698, VVodaID_Plato, wrk_Plato, 6, 0, 0, " P. Extrude X-"},
    {699, VVodaID_Plato, wrk_Plato, 7, 0, 0, " P88. Extrude Z+"},
    {700, VVodaID_Plato, wrk_Plato, 8, 0, 0, " P88. Extrude Z-"},
    {701, VVodaID_Plato, wrk_Plato, 9, 0, 0, " P88. Extrude X+"},
    {702, VVodaID_Plato, wrk_Plato, 10, 0, 0, " P88. Extrude X-"},
    {743, VVodaID_Holm, wrk_Trampa, 0, 0, 0, "wrk_Trampa"},
    {744, VVodaID_Holm, wrk_KustLug, 0, 0, 1, " Kust Lug"},
    {745, VVodaID_Holm, wrk_KustLug, 5, 0, 1, nullptr},
    {746, VVodaID_Holm, wrk_KustLug, 4, 0, 1, nullptr},
    {747, VVodaID_Holm, wrk_KustLug, 1, 0, 1, nullptr},
    {748, VVodaID_Holm, wrk_KustLug, 2, 0, 1, nullptr},
    {749, VVodaID_Holm, wrk_KustLug, 3, 0, 1, nullptr},
    {750, VVodaID_Holm, wrk_Sektor, 0, 0, 0, nullptr},
    {713, 0, 0, 0, 0, 0, " i1_m1 now empty"},
    {714, 0, 0, 0, 0, 0, " now empty"},
    {723, 0, 0, 0, 0, 0, nullptr},
    {724, VVodaID_FgrWarFly, wrk_WarFly, 0, 0, 0, " an Scout"},
    {725, VVodaID_FgrWarFly, wrk_WarFly, 1, 0, 0, " Line Sharp"},
    {726, VVodaID_FgrWarFly, wrk_WarFly, 2, 0, 0, " an Storm"},
    {727, VVodaID_FgrWarFly, wrk_WarBall, 0, 0, 0, " FireBall"},
    {728, VVodaID_FgrWarFly, wrk_WarBall, 1, 0, 0, " AcidOriginal"},
    {730, VVodaID_FgrWarFly, wrk_WayWFly, 0, 0, 0, nullptr},
    {733, 0, 0, 0, 0, 0, nullptr},
    {734, VVodaID_Fgr_Vr1, wrk_Vrag1, 0, 0, 0, nullptr},
    {735, 0, 0, 0, 0, 0, nullptr},
    {534, VVodaID_i1_m0, wrk_Pr2, 0, 0, 0, nullptr},
    {548, VVodaID_i1_m0, wrk_VragWalker, 1, 0, 0, nullptr},
    {571, VVodaID_i1_m0, wrk_GabarMini, 3, 0, 0, nullptr},
    {572, VVodaID_i1_m0, wrk_GabarMini, 4, 0, 0, nullptr},
    {582, VVodaID_i1_m0, wrk_GabarBriket, 4, 0, 0, nullptr},
    {585, VVodaID_i1_m0, wrk_GabarBolt, 2, 0, 0, nullptr},
    {586, VVodaID_i1_m0, wrk_GabarBolt, 3, 0, 0, nullptr},
    {587, VVodaID_i1_m0, wrk_GabarBolt, 4, 0, 0, nullptr},
    {589, VVodaID_i1_m0, wrk_GabarStop, 1, 0, 0, nullptr},
    {590, VVodaID_i1_m0, wrk_GabarStop, 2, 0, 0, nullptr},
    {591, VVodaID_i1_m0, wrk_GabarStop, 3, 0, 0, nullptr},
    {592, VVodaID_i1_m0, wrk_GabarStop, 4, 0, 0, nullptr},
    {655, VVodaID_Fish, wrk_FishPoint, 1, 0, 0, nullptr},
    {658, VVodaID_Fish, wrk_Patrons, 3, 0, 0, nullptr},
};
// Row count taken from the table itself, so a row added or removed needs no change here. The
// division works only where the whole array is visible, which is why the count is defined next to
// it.
const int FgrCreateKmds_Klv = sizeof FgrCreateKmds / sizeof FgrCreateKmds[0];

namespace {

// Kind entry and second value entry of a collection's create request.
struct CreateEntries {
  // group is compared with the group of a FgrCreateKmd row. kind and second are not values but
  // indexes into org2n, telling FgrCreate_Arm where to put the kind and the second value of that
  // row.
  short group, kind, second;
};
// Covers the collections that FgrCreateKmds uses, one row for each. A command for a further
// collection needs a row here too, or FgrCreate_Arm returns 0 for it. The groups are distinct, so
// the order of the rows does not matter.
const CreateEntries kEntries[] = {
    {VVodaID_i1_m0, org2::AddIn_i1_m0, org2::Add_i1Vers},
    {VVodaID_Zon, org2::AddIn_Zon, org2::Add_ZonPreset},
    {VVodaID_Kub, org2::AddIn_Kub, org2::Add_KubVers},
    {VVodaID_Fish, org2::AddIn_Fish, org2::Add_FishPreset},
    {VVodaID_Plato, org2::AddIn_Plato, org2::Add_PlatoProc},
    {VVodaID_Holm, org2::AddIn_Holm, org2::Add_HolmVers},
    {VVodaID_FgrWarFly, org2::AddIn_FgrWarFly, org2::Add_WarFlyVers},
    {VVodaID_Fgr_Vr1, org2::AddIn_Fgr_Vr1, org2::Add_FgrVr1Vers},
};

}  // namespace

// Returns a pointer into the constant table, so the caller has nothing to free and may keep it.
// FgrCreate_Arm and CharStr_KmdName_FgrCreate both go through this lookup, which keeps a command
// and its status name in the same row.
const FgrCreateKmd* FgrCreate_Find(int id) {
  // A plain walk, because the ids are not sorted: 612 stands between 604 and 605, and the ids
  // without a menu entry come last. The first match wins, so a second row with the same id would
  // have no effect.
  for (const FgrCreateKmd& k : FgrCreateKmds)
    if (k.id == id) return &k;
  // An id that is not in the table gives null; callers must test for it before they read a field.
  return nullptr;
}

// Turns a command id into a create request by writing org2n switches; it makes no figure itself.
// Id 645, for example, puts wrk_Kubik into AddIn_Kub, 1 into Add_KubVers and 1 into AddKubikColor.
// The result is 1 when the request was armed, and 0 when nothing was written.
int FgrCreate_Arm(int id) {
  const FgrCreateKmd* k = FgrCreate_Find(id);
  // The null test has to come first, as the second one reads the row. Rows with group 0, such as
  // 713 and 723, are known ids that create nothing; they leave the switches as they were.
  if (k == nullptr || k->group == 0) return 0;
  for (const CreateEntries& e : kEntries) {
    if (e.group != k->group) continue;
    // This switch is shared by the collections, so it has no column in kEntries. It is written
    // only after the group has matched, which keeps a refused id from leaving half a request
    // behind.
    org2n[org2::AddNormUse] = 1;
    org2n[e.kind] = k->kind;
    // Written even when it is 0, so the value of an earlier command does not carry over: arming
    // 541 leaves 1 here, and arming 533 after it sets 0 again.
    org2n[e.second] = k->second;
    // The colour column has three cases: the random mark draws a colour, another non-zero number
    // is stored as it is, and 0 leaves the switch alone. Arming 627 and then 533 therefore keeps
    // 50 in AddKubikColor. The mark must differ from 0 and from the plain colours 1, 50 and 100,
    // since it is tested first.
    if (k->colour == kFgrCreate_RandClr) ProcMsg_AddKubClr();
    else if (k->colour != 0) org2n[org2::AddKubikColor] = k->colour;
    // Set in the wrk_KustLug rows, 744 to 749. Clearing Edit_EmulGameUpdate makes
    // _Edit_Sbor::Update1 skip its game commands and game update. Nothing in this function turns
    // the two switches on again, so they stay off when a later command is armed.
    if (k->driveOff) {
      org2n[org2::Edit_EmulGameUpdate] = 0;
      org2n[org2::UpdateInEditor] = 0;
    }
    // Leaves at the first matching row, as one command arms one collection.
    return 1;
  }
  // Reached only by a row whose non-zero group has no line in kEntries. No switch has been touched
  // by then, so 0 has the same meaning as for an unknown id.
  return 0;
}

// The result is a constant string or "<?>", not null, so it can go straight into a text format.
// Some names hold bytes outside ASCII and some begin with a space; both are passed on unchanged.
const char* CharStr_KmdName_FgrCreate(int id) {
  // 533 and 789 are the smallest and largest ids of the table, so the range test only saves the
  // walk for other ids. A row added outside the range could still be armed but would show as "<?>"
  // until the limits are widened.
  const FgrCreateKmd* k = id >= 533 && id <= 789 ? FgrCreate_Find(id) : nullptr;
  // Two cases share this answer: an id without a row, such as 536, and a row without a name, such
  // as 561. The text alone does not tell whether the command exists.
  return k != nullptr && k->name != nullptr ? k->name : "<?>";
}

// Picks the colour for rows marked kFgrCreate_RandClr. It stores the colour in the switch and
// hands back the draw; FgrCreate_Arm uses only the stored colour.
int ProcMsg_AddKubClr() {
  const int draw = Rand2(1, 4);
  // Keeps the stored colour within 1 to 4 whatever the draw: 2 stays 2, 4 stays 4, and a draw
  // outside the range, say 0 or 5, becomes 4.
  org2n[org2::AddKubikColor] = draw >= 1 && draw <= 3 ? draw : 4;
  // This is the raw draw and not the stored colour; the two are equal as long as the draw lies in
  // 1 to 4.
  return draw;
}
