// Shot and prize factories.
#pragma once
#include "foundation/vec3.h"

struct t_Fgr;

// The figure that fires the next ordered shot (its link 2); every order
// clears it, whether the shot was made or not.
extern t_Fgr* Snar_IFC_pOrigin;

// Icon pictures of the medals.
const int Med_Turbo_InitTex1 = 69, Med_Bolt_InitTex1 = 108, Med_ABolt_InitTex1 = 109,
          Med_ReArmor_InitTex1 = 110, Med_KeyP_InitTex1 = 73, Med_AKeyP_InitTex1 = 74,
          Med_ArujFast_InitTex1 = 112, Med_ArujPwr_InitTex1 = 113,
          Med_ArujBomb_InitTex1 = 114, Med_Rengen_InitTex1 = 107, Med_KubSun_InitTex1 = 41,
          Med_AKubSun_InitTex1 = 42, Med_KubD_InitTex1 = 71, Med_Plus_InitTex1 = 72;

// Orders one shot of kind 200, 201, 202 or 204 at Snar_IFC_StPos with the
// axes Snar_IFC_Mtr (app/globals.h); the Snar slot number, or 0.
int Snar_AnZakaz(int kind, int extra);
// Fills a claimed Snar slot; 1, or 0 with the slot freed.
int Snar_InitFromCode(t_Fgr* fgr, int kind, const mV3& position, const mMatrix3& matrix,
                      int extra);
void SnarDefault_IFC(t_Fgr* fgr);
void Snar2_IFC(t_Fgr* fgr);
void Snar23_IFC(t_Fgr* fgr);
void PowerSnar_IFC(t_Fgr* fgr);
void PowerSnarSpeed_IFC(t_Fgr* fgr);
void PowerSnarMini_IFC(t_Fgr* fgr);
void Bomb_IFC(t_Fgr* fgr);
void SnarVrag1_IFC(t_Fgr* fgr, int extra);
// Slot 0 of Snar_Shab cleared as a shot template.
t_Fgr* Snar_Shab_IFC();

// Prizes of kinds 804, 805, 1703, 1704 in the Fish collection; slot or 0.
int Fish_AddNew(int kind, int preset);
// 1, or 0 with the slot freed (also when no ground lies within 300 below).
int Fish_InitFromCode(t_Fgr* fgr, int kind, int preset);
void FishPoint_IFC(t_Fgr* fgr);
void FishPointLift_IFC(t_Fgr* fgr);
