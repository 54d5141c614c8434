// The logical-index registry, the index generator and the links of figures.
#include <climits>
#include <vector>

#include "editors/editors.h"
#include "tests/world/world_files_util.h"
#include "tests/world/world_test_util.h"

namespace {

using Links = WorldFiles;

TEST_F(Links, RegistryResolvesFarBeyondTwoThousandRegistrations) {
  // The registry stores plain addresses, so the vector gets its full size at once; growing it
  // later would move the figures.
  std::vector<t_Fgr> figs(5000);
  for (int i = 0; i < 5000; ++i) Fgr_AddUch(100 + i, &figs[i]);
  for (int i = 0; i < 5000; i += 7) EXPECT_EQ(Fgr_FindAdrForIndex(100 + i), &figs[i]) << i;
  // The steps of 7 end at 4998, so the last registration is checked by itself. pFgr_Mega_King then
  // equals the highest index registered, 100 + 4999 = 5099.
  EXPECT_EQ(Fgr_FindAdrForIndex(100 + 4999), &figs[4999]);
  EXPECT_EQ(pFgr_Mega_King, 5099);
  EXPECT_EQ(LogCount("LogIndSys_Err"), 0);
}

// Registering gives a figure the index only if it has none: a keeps its 9 though it is stored
// under 5, while b goes from 0 to 5. With two entries under 5 the lookup returns the earlier one.
TEST_F(Links, RegistryKeepsTheFirstMatchAndTheFiguresOwnIndex) {
  t_Fgr a, b;
  a.logIndex = 9;
  Fgr_AddUch(5, &a);
  EXPECT_EQ(a.logIndex, 9);
  Fgr_AddUch(5, &b);  // the highest again: logged, stored, not found first
  EXPECT_EQ(b.logIndex, 5);
  EXPECT_EQ(Fgr_FindAdrForIndex(5), &a);
  EXPECT_EQ(LogCount("(etap12)"), 1);

  Fgr_AddUch(0, &a);
  Fgr_AddUch(3, nullptr);
  // Index 0 and a null figure are each refused with a log line, so the count stays at the two
  // entries from above.
  EXPECT_EQ(pFgr_Mega_Now, 2);
  EXPECT_EQ(LogCount("LogIndSys_Err mas1> "), 2);
  EXPECT_EQ(Fgr_FindAdrForIndex(0), nullptr);
  EXPECT_EQ(Fgr_FindAdrForIndex(-5), nullptr);
  // A lookup of zero or a negative index returns null quietly, so an empty link makes no noise in
  // the log. Only an unknown positive index such as 77 is logged.
  EXPECT_EQ(LogCount("FindAdrForIndex"), 0);
  EXPECT_EQ(Fgr_FindAdrForIndex(77), nullptr);
  EXPECT_EQ(LogCount("FindAdrForIndex"), 1);
}

TEST_F(Links, AFullRegistryRefusesAndLogs) {
  std::vector<t_Fgr> figs(pFgr_Mega_Last + 2);
  // pFgr_Mega_Last is itself a usable entry, so pFgr_Mega_Last + 1 figures fit. The indexes start
  // at 1 because 0 is refused.
  for (int i = 0; i <= pFgr_Mega_Last; ++i) Fgr_AddUch(i + 1, &figs[i]);
  EXPECT_EQ(LogCount("Now++"), 0);
  t_Fgr& late = figs[pFgr_Mega_Last + 1];
  Fgr_AddUch(pFgr_Mega_Last + 2, &late);
  EXPECT_EQ(LogCount("Now++"), 1);
  // A refused figure gets no index either, so it cannot carry a number that the registry does not
  // know.
  EXPECT_EQ(late.logIndex, 0);
  EXPECT_EQ(Fgr_FindAdrForIndex(1), &figs[0]);
  EXPECT_EQ(Fgr_FindAdrForIndex(pFgr_Mega_Last + 1), &figs[pFgr_Mega_Last]);
}

TEST_F(Links, GeneratorCountsUpFromTheStagePrefix) {
  struct Case {
    int stage, first;
  } cases[] = {{7, 70001}, {0, 1}, {1000, 1}, {999, 9990001}, {48, 480001}};
  for (const Case& c : cases) {
    // Without the reset the generator would go on from the highest index of the case before, as
    // the 123456 example below shows.
    ResetMega();
    ArenV[1].EtapNom = c.stage;
    t_Fgr f[3];
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(f[i].GetCheck_LogIndex(), c.first + i) << c.stage;
    }
  }
  // A higher stored index carries on from itself.
  ResetMega();
  ArenV[1].EtapNom = 7;
  t_Fgr old, fresh;
  Fgr_AddUch(123456, &old);
  EXPECT_EQ(Fgr_GetUniqLogIndex(), 123457);
}

// INT_MAX is the last index given out. After it the generator returns 0 and logs instead of
// overflowing.
TEST_F(Links, GeneratorStopsAtTheIntRange) {
  t_Fgr top, a, b;
  Fgr_AddUch(INT_MAX - 1, &top);
  EXPECT_EQ(a.GetCheck_LogIndex(), INT_MAX);
  EXPECT_EQ(Fgr_GetUniqLogIndex(), 0);
  EXPECT_EQ(LogCount("no logical index left"), 1);
  EXPECT_EQ(b.GetCheck_LogIndex(), 0);
  t_Fgr parent;
  // The parent gets an index of its own, so b's missing one is the only reason left for both links
  // to be refused.
  parent.logIndex = 5;
  parent.LinkNorm(1, &b);
  EXPECT_EQ(parent.pLink[1], nullptr);
  parent.LinkChild(&b, 2, 0);
  EXPECT_EQ(b.pLink[0], nullptr);
  EXPECT_EQ(parent.pLink[2], nullptr);
}

// The limit works in one direction: a teleport may not link to a cube, but a cube may link to a
// teleport. A refused target is left without an index, an accepted one gets it during the link.
// Priv_BloLink returns 1 for blocked, which includes null.
TEST_F(Links, TeleportLinksOnlyDecorAndZones) {
  t_Fgr tp, cube, zone, decor;
  MakeLive(tp, wrk_TelePort);
  MakeLive(cube, wrk_Kubik);
  MakeLive(zone, wrk_LZon);
  MakeLive(decor, wrk_OnlyDekor);
  tp.LinkNorm(-1, &cube);
  EXPECT_EQ(tp.pLink[1], nullptr);
  EXPECT_EQ(cube.logIndex, 0);
  tp.LinkNorm(-1, &zone);
  EXPECT_EQ(tp.pLink[1], &zone);
  EXPECT_EQ(tp.idLink[1], zone.logIndex);
  tp.LinkChild(&cube, 2, 0);
  EXPECT_EQ(cube.pLink[0], nullptr);
  cube.LinkNorm(-1, &tp);
  EXPECT_EQ(cube.pLink[1], &tp);
  EXPECT_EQ(tp.Priv_BloLink(nullptr), 1);
  EXPECT_EQ(tp.Priv_BloLink(&decor), 0);
}

TEST_F(Links, LinkSlotsAndRefusals) {
  // Thirteen targets, so that t[1] to t[12] match the link slots 1 to 12 and t[0] is left over for
  // the refused call. Slot 0 is the parent link, which lets LinkFreeNom use 0 for "none free".
  t_Fgr a, t[13];
  for (int i = 1; i <= 12; ++i) a.LinkNorm(-1, &t[i]);
  EXPECT_EQ(a.LinkFreeNom(), 0);
  a.LinkNorm(-1, &t[0]);  // all used: nothing
  EXPECT_EQ(t[0].logIndex, 0);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(a.Get_pLink(i), &t[i]);
  EXPECT_EQ(a.Get_pLink(0), nullptr);
  EXPECT_EQ(a.Get_pLink(13), nullptr);
  a.Clear_pLink(4);
  EXPECT_EQ(a.LinkFreeNom(), 4);
  EXPECT_EQ(a.idLink[4], 0);

  t_Fgr p, c;
  // -1 means the first free slot for LinkNorm, but LinkChild refuses it, like 13. The refusal
  // comes before any index is given out.
  p.LinkChild(&c, -1, 0);
  p.LinkChild(&c, 13, 0);
  EXPECT_EQ(c.pLink[0], nullptr);
  EXPECT_EQ(p.logIndex, 0);
  c.SetPos(5, 6, 7);
  p.SetPos(1, 1, 1);
  // Slot 0 sets the child's parent link without using up a slot of the parent, so slot 1 is still
  // free. The final 1 sets the child's own position to zero, which puts it at the parent's place.
  p.LinkChild(&c, 0, 1);
  EXPECT_EQ(c.pLink[0], &p);
  EXPECT_EQ(c.idLink[0], p.logIndex);
  EXPECT_EQ(p.LinkFreeNom(), 1);
  EXPECT_FLOAT_EQ(c.obb.pos.x, 0);
  EXPECT_EQ(c.isChild(), 1);
  EXPECT_FLOAT_EQ(c.Pos(1).y, 1);
  c.Clear_pLinkParent();
  EXPECT_EQ(c.isChild(), 0);
  EXPECT_EQ(c.idLink[0], 0);
  // While linked, the position is relative to the parent. Unlinking turns it into a world
  // position, so 0 under a parent at 1 becomes 1 and the figure stays where it was.
  EXPECT_FLOAT_EQ(c.obb.pos.z, 1);
}

// The chain is a, b, c from the top. Each refused call would close a loop, and a walk up the
// parents would then never end. The links made before must survive the attempts, ids included.
TEST_F(Links, LinkChildRefusesParentCycles) {
  t_Fgr a, b, c;
  a.LinkChild(&b, 1, 0);
  b.LinkChild(&c, 1, 0);
  const int ia = a.logIndex, ib = b.logIndex, ic = c.logIndex;
  a.LinkChild(&a, 2, 0);  // onto itself
  c.LinkChild(&b, 2, 0);  // onto its child
  c.LinkChild(&a, 2, 0);  // onto its grandchild
  b.LinkChild(&a, 2, 0);
  EXPECT_EQ(a.pLink[0], nullptr);
  EXPECT_EQ(a.idLink[0], 0);
  EXPECT_EQ(b.pLink[0], &a);
  EXPECT_EQ(b.idLink[0], ia);
  EXPECT_EQ(c.pLink[0], &b);
  EXPECT_EQ(c.idLink[0], ib);
  EXPECT_EQ(a.pLink[2], nullptr);
  EXPECT_EQ(b.pLink[2], nullptr);
  EXPECT_EQ(c.pLink[2], nullptr);
  EXPECT_EQ(c.logIndex, ic);
}

TEST_F(Links, ParametersReachTheLinksButPlatforms) {
  t_Fgr a, plato, box;
  MakeLive(plato, wrk_Plato);
  MakeLive(box, wrk_GabarNorm);
  a.LinkNorm(-1, &plato);
  a.LinkNorm(-1, &box);
  a.SetNewN_ToLinks(40, 17);
  a.SetNewN_ToLinks(134, 1);  // out of range: nothing
  EXPECT_EQ(box.n[40], 17);
  EXPECT_EQ(plato.n[40], 0);
  // With radius 3 the halves 1, 5, 2 become 3, 5, 3: a half is raised to the radius but never
  // lowered to it.
  box.box.SetHalfs(1, 5, 2);
  a.SetNewNF_ToLinks(29, 3.0f);  // the radius raises the box halves it exceeds
  EXPECT_FLOAT_EQ(box.nf[29], 3.0f);
  EXPECT_FLOAT_EQ(plato.nf[29], 0.0f);
  EXPECT_FLOAT_EQ(box.box.hx, 3.0f);
  EXPECT_FLOAT_EQ(box.box.hy, 5.0f);
  EXPECT_FLOAT_EQ(box.box.hz, 3.0f);
  EXPECT_EQ(a.AllLinksToDekor(), 0);
  t_Fgr d, e;
  MakeLive(d, wrk_OnlyDekor);
  // A figure without links counts as having only decor. Empty slots do not matter either, as the
  // link in slot 3 alone shows.
  EXPECT_EQ(e.AllLinksToDekor(), 1);
  e.LinkNorm(3, &d);
  EXPECT_EQ(e.AllLinksToDekor(), 1);
}

TEST_F(Links, CollectionPassesRegisterRelinkAndDropTheDead) {
  Zon.ClearSlots();
  Kub.ClearSlots();
  t_Fgr& z = Zon.fgr[3];
  t_Fgr& k1 = Kub.fgr[1];
  t_Fgr& k2 = Kub.fgr[2];
  MakeLive(z, wrk_LZon);
  MakeLive(k1, wrk_Kubik);
  MakeLive(k2, wrk_Kubik);
  z.logIndex = 10;
  k1.logIndex = 11;
  k2.logIndex = 12;
  z.idLink[1] = 11;
  z.idLink[2] = 99;  // unknown
  k1.idLink[0] = 10;
  k2.n[n_Fgr_Status] = 0;  // not live: not registered
  z.idLink[3] = 12;
  // All collections must be registered before links are resolved, because a stored id may belong
  // to a figure of another collection, as zone and cube do here.
  Zon.RegToMega();
  Kub.RegToMega();
  EXPECT_EQ(pFgr_Mega_Now, 2);
  Zon.SetLinks_WithMega();
  Kub.SetLinks_WithMega();
  EXPECT_EQ(z.pLink[1], &k1);
  EXPECT_EQ(z.pLink[2], nullptr);
  // An id that cannot be resolved is set to 0 as well. This covers 99, which nobody has; 12
  // belongs to a figure that is not live and so was not registered, and its link stays null.
  EXPECT_EQ(z.idLink[2], 0);
  EXPECT_EQ(z.pLink[3], nullptr);
  EXPECT_EQ(k1.pLink[0], &z);

  // The link was valid until the cube died, so the separate clearing pass has to remove both
  // pointer and id.
  k1.n[n_Fgr_Status] = 0;
  Zon.ClearLinksToDeadFgrs();
  EXPECT_EQ(z.pLink[1], nullptr);
  EXPECT_EQ(z.idLink[1], 0);
  Zon.ClearSlots();
  Kub.ClearSlots();
}

TEST_F(Links, RecordCountersCountMarkedFigures) {
  Fish.ClearSlots();
  G_UchotGeneralWasReg = G_UchotVictoryWasReg = 0;
  const int kinds[] = {wrk_FishTarget, wrk_FishPoint, wrk_Kubik, wrk_FishTarget};
  // Three of the four marks are non-zero, which gives the general count of 3. Two of those figures
  // also enter the victory count, which is mirrored in org2n.
  const int marks[] = {102, 5, 1, 0};
  for (int i = 0; i < 4; ++i) {
    MakeLive(Fish.fgr[i + 1], kinds[i]);
    Fish.fgr[i + 1].n[n_Fgr_Uchot] = marks[i];
  }
  Fish.TryAddUchotSys();
  EXPECT_EQ(G_UchotGeneralWasReg, 3);
  EXPECT_EQ(G_UchotVictoryWasReg, 2);
  EXPECT_EQ(org2n[org2::OtrUchotVictoryWasReg], 2);
  Fish.ClearSlots();
  // These counters are global, and nothing in this test's fixture call sequence below resets them,
  // so they are put back by hand.
  G_UchotGeneralWasReg = G_UchotVictoryWasReg = 0;
  org2n[org2::OtrUchotVictoryWasReg] = 0;
}

}  // namespace
