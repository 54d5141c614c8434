// Particle pools, their quads, the effects that fill them and the dynamic
// light tables the effects light.
#pragma once
#include "foundation/vec3.h"

struct t_Fgr;
struct t_Svet;
struct t_SvetLand;

// Tells the pool that holds the particle record at rec that the record was
// freed (its live byte went to 0); records outside every pool are ignored.
void MultiSpr_SlotFreed(const void* rec);

// A particle's live byte: 0 free, 100 live but not drawn, else live. Setting
// it to 0 tells the pool's free-slot search.
struct ParticleOn {
  unsigned char v;
  operator unsigned char() const { return v; }
  ParticleOn& operator=(unsigned char x) {
    if (x == 0 && v != 0) MultiSpr_SlotFreed(this);
    v = x;
    return *this;
  }
};

// One particle.
struct PersonParticleSvo {
  float r, g, b, a;
  float speed;
  float spare;
  float value;  // per effect: distance, fade rate or a second size
  float size;
  float fx, fy;
  float width, height;
  int age;
  float x, y, z;
  float dx, dy, dz;
  float speedChange, rise, speedLimit;
  short stage;  // -1 lives one drawn frame
  short step;
  ParticleOn on;
  unsigned char spareByte;
  unsigned char col, row;
  unsigned char col2, row2;

  void Reset();
  void SetPos(float px, float py, float pz);
  void SetGabar(float s, float kx, float ky);
  void MoveXZ1(float d);
  void MoveXYZ1(float d);
  void CopyFromPntr(const PersonParticleSvo* o);
};

// One particle pool.
struct MultiSpr_ {
  short type = 0;
  short tex1[2] = {0, 0};  // picture group and index
  short tex2[2] = {0, 0};
  short count = 0;
  short idle = 1;
  short grid = 0;
  short grid2 = 0;
  PersonParticleSvo* p = nullptr;
  int cursor = 1;
  int cursor2 = 0;
  // Non-zero (the eight pools only): the last search found slots 1..full - 1
  // all live and none has been freed since.
  int full = 0;
  mV3* corner[4] = {nullptr, nullptr, nullptr, nullptr};

  MultiSpr_() = default;
  ~MultiSpr_();
  MultiSpr_(const MultiSpr_&) = delete;
  MultiSpr_& operator=(const MultiSpr_&) = delete;

  void NewNabor(int n);
  void Sbros();
  void AllOff();
  void SetPosN(int i, float x, float y, float z);
  void SetGabaritsN(int i, float s, float kx, float ky);
  void GetVerts2D(int i);
  void GetVertsN_Rose(int i);
  static void SelectTCoord(int corner, float& u, float& v, int grid, int column, int row);
  void SendVertOnly(int i, int c, const mV3& pos);
  void SendVert(int i, int c, const mV3& pos, const float* uv1, const float* uv2);
  void SendQuads_2D();
  void SendQuads_Rose();
  int NextFreeParticleLoop(int search);
  int NextFreeKK_Loop();
  void Update();
  void Draw();
};

// The eight pools.
struct Sbor_AllMultiSprSingle {
  static const int PoolKlv = 8;
  static const int kRoom[PoolKlv];
  static const int kGrid[PoolKlv];
  MultiSpr_ Spr[PoolKlv];
  Sbor_AllMultiSprSingle();
  void ResetOnLoadNewLevel();
};
extern Sbor_AllMultiSprSingle MuS;

// The shared vertex batch.
const int MSpr_LastVert = 20500;
extern float MSpr_Vert[MSpr_LastVert][3];
extern float MSpr_RGBA[MSpr_LastVert][4];
extern float MSpr_UV1[MSpr_LastVert][2];
extern float MSpr_UV2[MSpr_LastVert][2];
extern int MSpr_TekV, MSpr_TexLayers;

extern int speFlag_PoorSparks;  // the menu option (menu/machine.cpp)
void SetKubs_PoorSparks();

struct MuS_Proc {
  static void Draw_X(int pool);
  static void Draw_2D_Flares(int pool);
  static void SprTexParam();

  static void Upd_Sparks(int pool);
  static void Upd_Dust(int pool);
  static void Upd_Smoke(int pool);
  static void Upd_Medals(int pool);
  static void Upd_ExplsnX(int pool);
  static void GeneralStadiSbor(int pool, PersonParticleSvo* p);
  static void UpdFlashLine(PersonParticleSvo* p);
  static void Upd_BoomExplsn(PersonParticleSvo* p);
  static void UpdFrom16(PersonParticleSvo* p);
  static void Upd_Smoke220(PersonParticleSvo* p);
  static void Upd_Smoke221(PersonParticleSvo* p);
  static void Upd_Smoke230(PersonParticleSvo* p);
  static void Upd_Smoke231(PersonParticleSvo* p);
  static void UpdCircleStadi(PersonParticleSvo* p);
  static void UpdSprkCircle(PersonParticleSvo* p);
  static void UpdSprkCircle3Stadi(PersonParticleSvo* p);
  static void UpdSnowStadi(PersonParticleSvo* p);
  static void UpdSnow1(PersonParticleSvo* p);
  static void UpdRayBoom1(PersonParticleSvo* p);
  static void UpdCentrBoom1(PersonParticleSvo* p);
  static void UpdCentrKubSignal(PersonParticleSvo* p);

  static PersonParticleSvo* _GetPointerFreeParticle(int pool, int search);
  static int _CreateGet_Aura1(int pool, mV3 pos, float size, int column, int row);
  static int _Create_Aura1_OneFrame(int pool, mV3 pos, float size, int column, int row);
  static int _Create_Aura1_OneFrame_(int pool, mV3 pos, float size, int column, int row, float r,
                                     float g, float b, float a);
  static void _Create_Flare1(float x, float y, float size, int& column, int& row, float& r,
                             float& g, float& b, float a);
  static PersonParticleSvo* _Create_ExplosFrom16(int pool, mV3 pos, float size, int row, float r,
                                                 float g, float b, float a);
  static void _Create_BoomExplsn(int pool, mV3 pos, mV3 dir, int count, float sizeLow,
                                 float sizeHigh, float speed, int withCentre);
  static void _Create_KubSigFree(int pool, int count, mV3 pos, float speed, float sizeMin,
                                 float sizeMax, float r, float g, float b, float a);
  static void _Create_Smoke(int pool, mV3 pos, mV3 dir, float speed, float speedChange,
                            float speedLimit, int code, float rise, float sizeLow, float sizeHigh,
                            float fade, float r, float g, float b, float a);
  static void _Create_Snow1(int pool, mV3 pos, float speed, float sizeMin, float sizeMax, float r,
                            float g, float b, float a);
  static int _Create_FlashLine(int pool, mV3 from, mV3 to);
  static int _Create_Flash(int pool, mV3 pos, int cxMin, int cxMax, int cyMin, int cyMax, float r,
                           float g, float b, float a, float size);
  static void _Create_Boom1(int pool, mV3 pos, mV3 dir, int count);
  static void _Create_KubSignal(int pool, t_Fgr* fgr, int count);
  static void CrtCentrBoom1(int pool, float x, float y, float z);
  static void CrtCentrKubSignal(int pool, t_Fgr* fgr, float x, float y, float z);
};

// Dynamic lights of this frame (entry 0 the sun) and ground spots.
const int masSvetik_Last = 300, masLandSvetik_Last = 300;
extern int NowIn_masSvetik, NowIn_masLandSvetik;
extern t_Svet masSvetik[301];
extern t_SvetLand masLandSvetik[301];
t_Svet* GetSvetikPro(int noTest, mV3 pos, int range);
void Add_SvetBallPos(mV3 pos, int range, float dr, float dg, float db, float sr, float sg,
                     float sb);
void Add_LandSvetikPro(mV3 pos, int radius, int picture, float r, float g, float b, float a);
