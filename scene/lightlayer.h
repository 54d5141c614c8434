// The ground light layer: spots from this frame's lights, scorch marks, the
// jet trail and shadow circles, drawn from above into an off-screen layer
// that terrain and platforms add on texture unit 3.
#pragma once
#include "foundation/vec3.h"

struct Box0;
struct t_Fgr;
struct t_SvetLand;

const int masSnarBoomLand_Last = 350, masJetSled_Last = 3500, masPointersFgrTeneKrugi_Last = 250;
const float masSnarBoomLand_ElemRadius = 14, masJetSled_ElemRadius = 12;
extern int masSnarBoomLand_PrivNext, masSnarBoomLand_PrivFirstFill;
extern float masJetSled[masJetSled_Last + 1][4];  // x, z, red, blue
extern int masJetSledB[masJetSled_Last + 1];      // writes of each entry
extern int masJetSled_PrivNext, masJetSled_PrivFirstFill;
extern t_Fgr* masPointersFgrTeneKrugi[masPointersFgrTeneKrugi_Last + 1];
extern int masPointersFgrTeneKrugi_NowKlv;
extern float Land0_s_coeff[4];

void masSnarBoomLand_Sbros();
void masSnarBoomLand_AddElem(mV3 pos);
int masSnarBoomLand_ElemPere(float x, float z);
void masSnarBoomLand_Draw();
void masJetSled_Sbros();
void masJetSled_AddElem(float x, float z, float red, float blue);
int masJetSled_ElemPere(float x, float z);
void masJetSled_Draw();
void masPointersFgrTeneKrugi_ZeroInit();
void masPointersFgrTeneKrugi_Add(t_Fgr* fgr);
void masPointersFgrTeneKrugi_Draw(const t_SvetLand* spot);
float DstSvetikDarkShadowKmpnt(const t_SvetLand* spot, mV3 v);

int SveKrugNormVwsLand(int& radius, mV3 pos);
void PeregonSvetikTo_LandSvetik();
void SveKvad_box_UpdPos();
void SveKvad_box_InitAfterArenaStart();
void PixBuf_RenderSveKvad();
int needSvetoLayer(const Box0* layer, const Box0* object);
