// Stand-in: the shadow-circle list is not built yet.
#include "scene/scene.h"
#include "world/world.h"

int masPointersFgrTeneKrugi_NowKlv = 0;
void masPointersFgrTeneKrugi_Add(t_Fgr*) {
  StandIn_Note("masPointersFgrTeneKrugi_Add");
  ++masPointersFgrTeneKrugi_NowKlv;
}

void masJetSled_AddElem(float, float, float, float) {}
int MuSStandIn_BoomLandKlv = 0;
void masSnarBoomLand_AddElem(mV3) { ++MuSStandIn_BoomLandKlv; }
void MuS_Proc::_Create_KubSignal(int, t_Fgr*, int) {}

int MuSStandIn_SigFreeKlv = 0;
// Stand-in: no particles yet.
void MuS_Proc::_Create_KubSigFree(int, int count, mV3, float, float, float, float, float, float,
                                  float) {
  if (count > 0) MuSStandIn_SigFreeKlv += count;
}

// Stand-ins: the per-frame scene steps only count their calls.
int SceneStandin_FrameStepKlv = 0;
void Flare_Sbor::FlareChain_Reset() { ++SceneStandin_FrameStepKlv; }
void SveKvad_box_UpdPos() { ++SceneStandin_FrameStepKlv; }
extern int SvetStandIn_Klv;
void PeregonSvetikTo_LandSvetik() {
  ++SceneStandin_FrameStepKlv;
  SvetStandIn_Klv = 0;  // the frame's lights are handed on
}
void PixBuf_RenderSveKvad() { ++SceneStandin_FrameStepKlv; }

int MuSStandIn_SnowKlv = 0, MuSStandIn_SnowPool = -1;
mV3 MuSStandIn_SnowPos;
float MuSStandIn_SnowClr[4] = {0, 0, 0, 0};
// Stand-in: no particles yet.
void MuS_Proc::_Create_Snow1(int pool, mV3 pos, float, float, float, float r, float g, float b,
                             float a) {
  ++MuSStandIn_SnowKlv;
  MuSStandIn_SnowPool = pool;
  MuSStandIn_SnowPos = pos;
  MuSStandIn_SnowClr[0] = r;
  MuSStandIn_SnowClr[1] = g;
  MuSStandIn_SnowClr[2] = b;
  MuSStandIn_SnowClr[3] = a;
}

int MuSStandIn_AuraKlv[8] = {0};
// Stand-ins: no particles yet; the calls are counted per pool.
int MuS_Proc::_Create_Aura1_OneFrame(int pool, mV3, float, int, int) {
  if (pool >= 0 && pool < 8) ++MuSStandIn_AuraKlv[pool];
  return 0;
}
int MuS_Proc::_Create_Aura1_OneFrame_(int pool, mV3, float, int, int, float, float, float, float) {
  if (pool >= 0 && pool < 8) ++MuSStandIn_AuraKlv[pool];
  return 0;
}

int SceneStandin_PoorSparksKlv = 0;
void SetKubs_PoorSparks() { ++SceneStandin_PoorSparksKlv; }

// Stand-ins until the particle pools and effects land: counted only.
int MuSStandIn_Boom1Klv = 0, MuSStandIn_BoomExplsnKlv = 0, MuSStandIn_ExplosFrom16Klv = 0;
void MuS_Proc::_Create_Boom1(int, mV3, mV3, int) { ++MuSStandIn_Boom1Klv; }
void MuS_Proc::_Create_BoomExplsn(int, mV3, mV3, int count, float, float, float, int) {
  if (count > 0) MuSStandIn_BoomExplsnKlv += count;
}
void MuS_Proc::_Create_ExplosFrom16(int, mV3, float, int, float, float, float, float) {
  ++MuSStandIn_ExplosFrom16Klv;
}
int MuSStandIn_FlashKlv = 0;
int MuS_Proc::_Create_Flash(int, mV3, int, int, int, int, float, float, float, float, float) {
  return MuSStandIn_FlashKlv++;
}

// Stand-in light table until the ground light layer lands.
#include "render/light.h"
int SvetStandIn_Klv = 0;
static t_Svet SvetStandIn_Tab[300];
t_Svet* GetSvetikPro(int noTest, mV3 pos, float range) {
  if (SvetStandIn_Klv >= 300) return nullptr;
  if (range > 5000) range = 5000;
  if (!noTest && range <= 4) return nullptr;
  t_Svet& s = SvetStandIn_Tab[SvetStandIn_Klv++];
  s.Reset();
  s.range = static_cast<int>(range);
  s.x = pos.x, s.y = pos.y, s.z = pos.z;
  return &s;
}
void Add_SvetBallPos(mV3 pos, int radius, float dr, float dg, float db, float sr, float sg,
                     float sb) {
  t_Svet* s = GetSvetikPro(0, pos, static_cast<float>(radius));
  if (s == nullptr) return;
  s->diffuse[0] = dr, s->diffuse[1] = dg, s->diffuse[2] = db;
  s->specular[0] = sr, s->specular[1] = sg, s->specular[2] = sb;
}

int MuSStandIn_SmokeKlv = 0;
float MuSStandIn_SmokeClr[4] = {0, 0, 0, 0};
void MuS_Proc::_Create_Smoke(int, mV3, mV3, float, float, float, int, float, float, float, float,
                             float r, float g, float b, float a) {
  ++MuSStandIn_SmokeKlv;
  MuSStandIn_SmokeClr[0] = r, MuSStandIn_SmokeClr[1] = g, MuSStandIn_SmokeClr[2] = b;
  MuSStandIn_SmokeClr[3] = a;
}
