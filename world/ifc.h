// Initialisers of new figures: the item collection's dispatcher and its
// members, and the flyer, ball and ground-enemy factories.
#pragma once

struct t_Fgr;

// Bonus maxima of the lap gates.
const int ATA_Max_BaseBonus = 25, CTT_Max_QualifAchBonus = 50, CTT_Max_PrizeAchBonus = 250,
          CTT_Max_ChampAchBonus = 900;
// First mesh of the ground enemies.
const int G_Vrag1MeshFirst = 92;

// The i1_m0 collection's initialisers. Each member writes its kind's slots
// into a figure the dispatcher has prepared; none fails.
struct IFC_i1_m0 {
  // Turns a claimed, cleared slot into a figure of kind and sub-type: 1 when
  // made; 0 when the kind or sub-type is refused or an editor clone failed
  // (the slot is free again). Null: 0.
  static int i1_m0_InitFromCode(t_Fgr* fgr, int kind, int sub);

  static void Prop_Default(t_Fgr* f);
  // Smoke sources (3).
  static void Smoke1_IFC(t_Fgr* f);
  static void SmokeConst1_IFC(t_Fgr* f);
  // Decorations (8) and the flying decoration (10).
  static void OnlyDekor_DefaultIFC(t_Fgr* f);
  static void OnlyDekor_TorusIFC(t_Fgr* f);
  static void OnlyDekor_AdRing(t_Fgr* f);
  static void OnlyDekor_AdLine(t_Fgr* f);
  static void OnlyDekor_Way1(t_Fgr* f);
  static void DekorFly_IFC(t_Fgr* f);
  // Spawners (403, 420).
  static void Spawner_IFC(t_Fgr* f);
  static void SpawnerCiv_IFC(t_Fgr* f);
  // Gun turrets (415).
  static void VragPushka1_IFC(t_Fgr* f);
  static void VragPushka2_IFC(t_Fgr* f);
  static void VragPushka1_Tank_IFC(t_Fgr* f);
  static void VragPushka2_Tank_IFC(t_Fgr* f);
  // Pillars (901).
  static void Stolb1_InitFromCode(t_Fgr* f);
  static void Stolb2_IFC(t_Fgr* f);
  static void Stolb3_IFC(t_Fgr* f);
  static void StolbWaterFat_IFC(t_Fgr* f);
  static void StolbGenerat_IFC(t_Fgr* f);
  static void StolbDom_IFC(t_Fgr* f);
  static void StolbBigBak_IFC(t_Fgr* f);
  // Walls and doors (904).
  static void WallOBB_InitFromCode(t_Fgr* f);
  static void WallOBB_Door_IFC(t_Fgr* f);
  static void WallOBB_Klins(t_Fgr* f);
  static void WallOBB_Bort(t_Fgr* f);
  static void WallOBB_BigFort(t_Fgr* f);
  // Spheres (905) and the cone (907).
  static void Sfer1_IFC(t_Fgr* f);
  static void SferKrona_IFC(t_Fgr* f);
  static void Konus1_IFC(t_Fgr* f);
  // Teleport (1400).
  static void TelePort_IFC(t_Fgr* f);
  // Blocks (1504, 1505, 1507, 1510, 1511, 1512).
  static void GabarNorm_InitFromCode(t_Fgr* f);
  static void GabarNorm2_IFC(t_Fgr* f);
  static void GabarNormBak_IFC(t_Fgr* f);
  static void GabarMini_InitFromCode(t_Fgr* f);
  static void GabarMiniArrow_IFC(t_Fgr* f);
  static void GabarMiniRocks_IFC(t_Fgr* f);
  static void GabarKlin_InitFromCode(t_Fgr* f);
  static void GabarKlinLift_InitFromCode(t_Fgr* f);
  static void GabarKlinGoriz_InitFromCode(t_Fgr* f);
  static void GabarKlinGorizKBase_IFC(t_Fgr* f);
  static void GabarKlinGorizKBase2_IFC(t_Fgr* f);
  static void GabarKlinZub_IFC(t_Fgr* f);
  static void GabarBriket_InitFromCode(t_Fgr* f);
  static void GabarBriket2_IFC(t_Fgr* f);
  static void GabarBriketNakladOnly_IFC(t_Fgr* f);
  static void GabarBriketLamp_IFC(t_Fgr* f);
  static void GabarBolt_InitFromCode(t_Fgr* f);
  static void GabarBoltBig_IFC(t_Fgr* f);
  static void GabarBoltTrio_IFC(t_Fgr* f);
  static void GabarStop_InitFromCode(t_Fgr* f);
  // Race start (1520) and lap gates (1521).
  static void StaRace1_IFC(t_Fgr* f);
  static void LapGate_AnyTime_IFC(t_Fgr* f);
  static void LapGate_RaceOne_IFC(t_Fgr* f);
  static void LapGate_Indy500_IFC(t_Fgr* f);
  // Flares (1801).
  static void Flare1_InitFromCode(t_Fgr* f);
  static void FlareMini_IFC(t_Fgr* f);
};

// Flyers (11), fire and acid balls (12), thunder balls (13), way flyers (14).
// The adder answers the FgrWarFly slot or 0; the initialiser 1, or 0 with the
// slot freed (also for null).
int FgrWarFly_AddNew(int kind, int preset);
int FgrWarFly_InitFromCode(t_Fgr* f, int kind, int preset);
void WarFly0_IFC(t_Fgr* f);
void WarFlyLine_IFC(t_Fgr* f);
void WarFlyStorm_IFC(t_Fgr* f);
void WarBallFire_IFC(t_Fgr* f);
void WarBallAcid_IFC(t_Fgr* f);
void GromBall_IFC(t_Fgr* f);
void WayWFly_IFC(t_Fgr* f);

// Ground enemies (400); same answers, Fgr_Vr1 slots.
int Fgr_Vr1_AddNew(int kind, int preset);
int Fgr_Vr1_InitFromCode(t_Fgr* f, int kind, int preset);
void IFC_Vrag1_DefaultMain(t_Fgr* f);
void IFC_Vrag1_DefGabars(t_Fgr* f);
void IFC_Vrag1_DefDkr(t_Fgr* f);
void IFC_Vrag1_DefRndClr(t_Fgr* f);
