// The program's long-lived global objects of the shell and the values
// computed while they are constructed. They are all defined in globals.cpp,
// in one translation unit, so that they are built in a fixed order.
#pragma once
#include <string>

#include "foundation/anim.h"
#include "foundation/box.h"
#include "foundation/bytelenta.h"
#include "foundation/obb.h"
#include "foundation/vec3.h"
#include "foundation/vector.h"
#include "render/pix.h"

extern float spe_ClimbGainMotorSnd_Piv;
extern mV3 GlobVector_JustUp;
extern type_Mx16 ShadMatrix1;
extern Box0 Glob_KameraOptimBox;
extern ByteLenta specMenuBL;
extern mV3 Otrez_PereFgrs_V, Otrez_PereLandPlato_V;
extern vec3 BIgsvetPos;
extern t_LineWave1 shLineWave[21];
extern t_LineWave1 floLineWave[21];
extern t_LineWave1 VertLineWave1;
extern mV3 masSnarBoomLand[351];
extern Pix_ texSveKvad;  // the ground light layer's texture
const float Land0_coeff_init = 0.001f;
extern float Land0_t_coeff[4];  // a texture-generation plane: four floats
extern int WaitNew_BurningGrom;
const int WaitNew_BurningGrom_Interv = 30555;
extern cdOBB obb1;
extern mV3 Glob_MomentFire_Point1, Glob_MomentFire_Point2;
extern Box0 Box0Cam1_KubikNearKvad, Box0Cam1_KubikZoomKvad;
extern mV3 GlobVertOp[5], GlobSoplaFirePos[5];
extern mV3 TestVis_KamPos, TestVis_KamVec, TestVis_KamLookTo;
extern mV3 Test_SekKPH_OldPos, Test_SekKPH_Pos, Test_SekKPH_Mej;
extern Box0 G_BunkerBox, G_BunkerBoxBig;
const float Pushki_halfNFire = 32;
extern float Pushki_halfNFire2;
extern mV3 RunTimeSpawnP;
extern Box0 SveKvad_box, EdMdl_BoxVertOtsech;
extern mV3 SpawnItemPivot, PosManipul_OldSel;
extern mV3 Edit_KameraJumpPos[6];
extern std::string Loadbinfgr_path;
extern mV3 Snar_IFC_StPos;
extern mMatrix3 Snar_IFC_Mtr;
extern t_FintFloat Mut_PumpScale, Kubiki_UpDn, Kubiki_UpDnHarvi, KubikRnd_UpDn, Kubiki_Vertush,
    KubHarviKrsl, KubHarviKrsl2, Kubiki_RndKubKrsl, KubikRnd_Scale, Kubiki_PumpScale, KubHarviPuls,
    HarviRostClrPuls, GlobFint_SensorArr;
const int Glob_SnarInitDamageMin = 100;
const int Glob_SnarInitDamageMax = 250;
extern int Glob_SnarInitDamageRokets, Glob_SnarInitDamageBombs;
extern mV3 GGa1, GGb1, GGc1, GGd1, GGe1, GGpere;
extern Box0 RootPSS_NormBoxSta, RootPSS_NormBox;
extern mV3 GVecHexBase1, GVecHexBase2, GVecHexBase3, GVecHexBase4, GVecHexBase5, GVecHexBase6;
extern mMatrix3 ProbSpecM;
extern mV3 Glob_kursLineNiz, Glob_kursLineVerh, ShadTexLandPos, ShadTexSunPos;
extern std::string Zel_RecFileName;
