// The program's global objects, in their construction order. Objects that
// other translation units define (the rendering base's tables, the key
// commands, the frame clock's helpers) keep their places there; none of the
// constructors here reads another translation unit's dynamically built
// object, so the order between units does not matter. Destruction runs in
// the reverse order after the entry point returns.
#include "app/globals.h"

#include "app/zormodes.h"
#include "editors/editors.h"
#include "game/game.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

float spe_ClimbGainMotorSnd_Piv = 0.07f;
t_MouseMoveForZna MouseMove_ShadRingEdit;
mV3 GlobVector_JustUp;
type_Mx16 ShadMatrix1;
t_Sprr1 Sprr1;
Box0 Glob_KameraOptimBox;
ByteLenta specMenuBL;
mV3 Otrez_PereFgrs_V;
mV3 Otrez_PereLandPlato_V;
vec3 BIgsvetPos;
t_MasLineZna MasLineZna(200);
// The array bounds of this and the next table are repeated in the extern declarations of
// globals.h; both places must change together or this unit does not compile.
t_LineWave1 shLineWave[21];
t_LineWave1 floLineWave[21];
t_LineWave1 VertLineWave1;
t_Etap2 MainEtap;
t_WrkOne WrkOne;
mV3 masSnarBoomLand[351];
Pix_ texSveKvad;
// Only the third coefficient is set, to -0.001, so a third coordinate of 1000 contributes -1 to
// the plane's value. The constant has internal linkage and is defined in globals.h, so it is ready
// in this unit before this line needs it.
float Land0_t_coeff[4] = {0, 0, -Land0_coeff_init, 0};
typeObj_SnowField SnowField1;
t_LinesPole1 KmdGrid;
t_LinesPole1 Pult22;
Hero_vars HeroV[2];
// Starts at the full interval of 30555 instead of 0, and follows the constant in globals.h if that
// is changed.
int WaitNew_BurningGrom = WaitNew_BurningGrom_Interv;
cdOBB obb1;
mV3 Glob_MomentFire_Point1;
mV3 Glob_MomentFire_Point2;
Box0 Box0Cam1_KubikNearKvad;
Box0 Box0Cam1_KubikZoomKvad;
mV3 GlobVertOp[5];
mV3 GlobSoplaFirePos[5];
mV3 TestVis_KamPos;
mV3 TestVis_KamVec;
mV3 TestVis_KamLookTo;
mV3 Test_SekKPH_OldPos;
mV3 Test_SekKPH_Pos;
mV3 Test_SekKPH_Mej;
Box0 G_BunkerBox;
Box0 G_BunkerBoxBig;
// Gives 64. The doubling is done once at start-up, and the result is an ordinary variable that can
// later differ from twice the constant.
float Pushki_halfNFire2 = 2 * Pushki_halfNFire;
mV3 RunTimeSpawnP;
Box0 SveKvad_box;
Box0 EdMdl_BoxVertOtsech;
mV3 SpawnItemPivot;
mV3 PosManipul_OldSel;
mV3 Edit_KameraJumpPos[6];
std::string Loadbinfgr_path;
t_HeroAruj HeroAruj[7];
mV3 Snar_IFC_StPos;
mMatrix3 Snar_IFC_Mtr;
t_HeroSlots HeroSlots[6];
t_Count Count1;
// This table and the next have 301 elements each, so 300 is the last valid index in both.
t_Svet masSvetik[301];
t_SvetLand masLandSvetik[301];
// The extra element makes Land_Last itself a valid index.
cTerra Land[Land_Last + 1];
mV3 TDL_FavorPere;
mV3 TDL_TrgNormal;
mV3 TDL_TempPos;
mV3 TDL_ResultPere;
Sbor_AllMultiSprSingle MuS;
t_MMdl_VertSv MMdl_VertSv[9000];
t_MMdl_FaceSv MMdl_FaceSv[15000];
// In these t_FintFloat definitions the second and third arguments are in rising order. Rows that
// run from 0 to 360 pass 0 as the fifth argument, and the other rows pass 2; keep to that pairing
// when a row is added or its range is changed.
t_FintFloat Mut_PumpScale(1.3f, 1.2f, 1.4f, 0.005f, 2, 20);
t_FintFloat Kubiki_UpDn(0, 0, 1.5f, 0.035f, 2, 20);
t_FintFloat Kubiki_UpDnHarvi(0, 0, 1.2f, 0.027f, 2, 20);
t_FintFloat KubikRnd_UpDn(0, 0, 1, 0.01f, 2, 20);
t_FintFloat Kubiki_Vertush(0, 0, 360, 1.2f, 0, 20);
t_FintFloat KubHarviKrsl(0, 0, 360, 0.9f, 0, 20);
t_FintFloat KubHarviKrsl2(0, 0, 360, 1.5f, 0, 20);
t_FintFloat Kubiki_RndKubKrsl(0, 0, 360, 1.35f, 0, 20);
t_FintFloat KubikRnd_Scale(1.1f, 1.05f, 1.15f, 0.002f, 2, 20);
t_FintFloat Kubiki_PumpScale(1, 0.9f, 1.1f, 0.007f, 2, 20);
t_FintFloat KubHarviPuls(0.2f, 0.2f, 0.4f, 0.01f, 2, 20);
t_FintFloat HarviRostClrPuls(0, 0, 0.5f, 0.02f, 2, 20);
t_FintFloat GlobFint_SensorArr(0.3f, 0.3f, 1, 0.01f, 2, 20);
Fgr_xLineika Fgr_MCar(9, "fgr_player_car");
Fgr_xLineika Fgr_MVert(15, "fgr_player_vert");
Fgr_xLineika Snar_Shab(10, "fgr_snar_shablons");
Fgr_xLineika Snar(75, "fgr_snar");
Fgr_xLineika Fgr_Vr1(80, "fgr_vrag1");
Fgr_xLineika Plato(50, "plato");
Fgr_xLineika Holm(320, "holm");
Fgr_xLineika Kub(500, "kub");
Fgr_xLineika Zon(400, "zon");
Fgr_xLineika Fish(350, "fish");
Fgr_xLineika i1_m0(1200, "item1_with_mesh0x");
Fgr_xLineika i1_m1(50, "item1_with_mesh1x");
Fgr_xLineika FgrWarFly(90, "war_fly_mesh0");
WarFly_ZakazKlons WarFlyZK;
// The six tables from here on differ in size: their last valid indices are 850, 425, 300, 300, 200
// and 200. A limit that suits one of them may overrun another.
typeZakazRenderMVBO RS2_M0Z[851];
typeZakazRenderMVBO RS2_M0ZAlf[426];
typeZakazRenderMVBO RS2_M1Z[301];
typeZakazRenderMVBO RS2_M1ZAlf[301];
typeZakazRenderMVBO RS2_M2Z[201];
typeZakazRenderMVBO RS2_M2ZAlf[201];
// Integer arithmetic: 100 + 100 / 2 gives 150.
int Glob_SnarInitDamageRokets = Glob_SnarInitDamageMin + Glob_SnarInitDamageMin / 2;
// Dividing by 1.75 makes this a double calculation: 100 + 150 / 1.75 is about 185.7, and the cast
// drops the fraction, leaving 185.
int Glob_SnarInitDamageBombs = static_cast<int>(
    Glob_SnarInitDamageMin + (Glob_SnarInitDamageMax - Glob_SnarInitDamageMin) / 1.75);
zelpole1 ZelPole(14, 24, 0);
Pro_ZOR_Elements ZOR_ELS;
mV3 GGa1;
mV3 GGb1;
mV3 GGc1;
mV3 GGd1;
mV3 GGe1;
mV3 GGpere;
t_FintFloat GabarKlin_Fint1(0.3f, 0.8f, 2.1f, 0.03f, 2, 15);
t_FintFloat Gabar_BrikUp1(0, 0.8f, 1.25f, 0.01f, 2, 15);
t_FintFloat Gabar_BrikR1(0, -10, 10, 0.005f, 2, 15);
t_FintFloat PatronsFintSw1(45, 30, 60, 0.8f, 2, 15);
t_FintFloat PatronsFint1(0, 0, 360, 3, 0, 15);
t_FintFloat PatronsFint2(0.4f, 0.4f, 0.8f, 0.008f, 2, 15);
t_FintFloat PatronsFintSc(0.4f, 0.4f, 0.8f, 0.005f, 2, 15);
t_FintFloat MedsFintAlf(0.4f, 0.3f, 0.6f, 0.003f, 2, 15);
t_FintFloat Dekor_UpDn1(0, 0, 2, 0.02f, 2, 15);
t_FintFloat Dekor_UpDn2(0, 0, 2.5f, 0.05f, 2, 15);
t_FintFloat Dekor_Sc1(1, 1, 1.25f, 0.01f, 2, 15);
t_FintFloat Dekor_Sc2(1, 1, 2, 0.03f, 2, 15);
t_FintFloat MedCore_Sc1(1, 0.9f, 1.1f, 0.01f, 2, 15);
t_FintFloat Snar1_VertFint(0, 0, 360, 5, 0, 15);
t_FintFloat KubUnik_StarClrPuls1(0.9f, 0.8f, 1, 0.005f, 2, 15);
t_FintFloat KubUnik_StarClrPuls2(0.1f, 0.05f, 0.25f, 0.007f, 2, 15);
mV3 GlobPriv_WarBallOrbit1;
typeGrassPivot GrassPiv[181];
typeGrassPivot GrassPiv2[251];
// Sized like Land: Rulo_Last is the last valid index, not the element count.
t_Car Rulo[Rulo_Last + 1];
Box0 RootPSS_NormBoxSta;
Box0 RootPSS_NormBox;
objTableRec AchTab1;
objTableRec AchTab_Pauz;
objTableRec AchZelTemp;
objTableRec AchZelPole1;
namespace menu {
Pix_ imgFonFrm1;
Pix_ imgFonFrm2;
Pix_ imgExit;
Pix_ imgFonGameOver_Table;
Pix_ imgFonGameOver;
Pix_ imgFonTitul0;
// An IK_ allocates its field array in the constructor with every field 0. The command is therefore
// inactive, and TryKmd answers 0, until a load fills the fields. The array is released by the
// destructor after the entry point returns.
IK_ ik_Esc;
IK_ ik_Aktivat;
IK_ ik_F1;
IK_ ik_Alter;
}  // namespace menu
namespace LvlGrid {
std::string ArhivLvlFoto;
Pix_ PreFoto;
mV3 Ug00;
mV3 Ug10;
mV3 Ug11;
mV3 Ug01;
IK_ ik_1, ik_2, ik_3, ik_4, ik_5, ik_6, ik_7, ik_8, ik_9, ik_10, ik_11, ik_12;
IK_ ik_EtUp, ik_EtDn, ik_EtRand, ik_RecUp, ik_RecDn;
}  // namespace LvlGrid
// The six vectors have a zero middle component and a length of about 1, since 0.25 + 0.75 = 1
// under the root. They go round the circle in steps of 60 degrees, so 1 and 4, 2 and 5, and 3 and
// 6 are opposites, and each one is the sum of its two neighbours. Reordering them breaks these
// relations.
mV3 GVecHexBase1(-0.5f, 0, -0.866f);
mV3 GVecHexBase2(-1, 0, 0);
mV3 GVecHexBase3(-0.5f, 0, 0.866f);
mV3 GVecHexBase4(0.5f, 0, 0.866f);
mV3 GVecHexBase5(1, 0, 0);
mV3 GVecHexBase6(0.5f, 0, -0.866f);
mMatrix3 ProbSpecM;
mV3 Glob_kursLineNiz;
mV3 Glob_kursLineVerh;
mV3 ShadTexLandPos;
mV3 ShadTexSunPos;
std::string nameMenuEtapLocation = "MenuEtLoc";
std::string Zel_RecFileName = "zelprobr.bin";
// As the last definition here it is built after all the objects above, and is the first of them to
// be destroyed.
tFgrOporPointers FgrOpor1;
