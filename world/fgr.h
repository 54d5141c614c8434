// The figure record t_Fgr: every object of a stage, its slot and kind constants.
#pragma once
#include <cstdio>
#include <string>

#include "foundation/box.h"
#include "foundation/geom.h"
#include "foundation/obb.h"
#include "foundation/vec3.h"
#include "render/light.h"

class CCamera;
struct ByteLenta;

// Slots of the integer array n (n_Fgr_*) and of the float array nf (nf_Fgr_*).
// Slot 50 has three names for its three uses.
const short
    n_Fgr_Status = 0, n_Fgr_Err = 1, n_Fgr_Active = 2, n_Fgr__Brn = 3, n_Fgr__Wrk = 4,
    n_Fgr_LifeStep = 5, n_Fgr_LifeTimeLeft = 6, n_Fgr_Fru_ax = 7, n_Fgr_Fru_by = 8,
    n_Fgr_Fru_cz = 9, n_Fgr_Mesh = 10, n_Fgr_UpdateWay = 11, n_Fgr_RenderWay = 12,
    n_Fgr_InCity = 13, n_Fgr_InPlato = 14, n_Fgr_In_aw = 15, n_Fgr_In_bx = 16, n_Fgr_In_cy = 17,
    n_Fgr_In_dz = 18, n_Fgr_OnSurface = 19, n_Fgr_IgnorCDTest = 20, n_Fgr_IgnorMove = 21,
    n_Fgr_IgnorRender = 22, n_Fgr_IgnorUpdate = 23, n_Fgr_ZeroVel = 24, n_Fgr_SklonJump = 25,
    n_Fgr_Dst_LOD = 26, n_Fgr_ShowExtraCase = 27, n_Fgr_u1 = 28, n_Fgr_u1_ = 29, n_Fgr_u2 = 30,
    n_Fgr_u2_ = 31, n_Fgr_u3 = 32, n_Fgr_u3_ = 33, n_Fgr_u4 = 34, n_Fgr_u4_ = 35, n_Fgr_u5 = 36,
    n_Fgr_u5_ = 37, n_Fgr_u6 = 38, n_Fgr_u6_ = 39, n_Fgr_u7 = 40, n_Fgr_u7_ = 41, n_Fgr_u8 = 42,
    n_Fgr_u8_ = 43, n_Fgr_BlendBox = 44, n_Fgr_ShadowFanAgent = 45, n_Fgr_ShowMesh = 46,
    n_Fgr_SelectMode = 47, n_Fgr_LogRKapkan = 48, n_Fgr_LogRCase = 49, n_Fgr_AnimSrc = 50,
    n_Fgr_Flare_DoFlare = 50, n_Fgr_LZon_MsgNom = 50, n_Fgr_AnimNom = 51, n_Fgr_FintsSrc = 52,
    n_Fgr_FintsNom = 53, n_Fgr_PlanetaSrc = 54, n_Fgr_PlanetaNom = 55, n_Fgr_BodySfersSrc = 56,
    n_Fgr_BodySfersNom = 57, n_Fgr_GeometrBaseSrc = 58, n_Fgr_GeometrBaseNom = 59,
    n_Fgr_Device1Src = 60, n_Fgr_Device1Nom = 61, n_Fgr_Device2Src = 62, n_Fgr_Device2Nom = 63,
    n_Fgr_ArujSrc = 64, n_Fgr_ArujNom = 65, n_Fgr_DriverSrc = 66, n_Fgr_DriverNom = 67,
    n_Fgr_RollTrackSrc = 68, n_Fgr_RollTrackNom = 69, n_Fgr_DvigSrc = 70, n_Fgr_DvigNom = 71,
    n_Fgr_LifeSysSrc = 72, n_Fgr_LifeSysNom = 73, n_Fgr_LineWaveSrc = 74, n_Fgr_LineWaveNom = 75,
    n_Fgr_LineWv2Src = 76, n_Fgr_LineWv2Nom = 77, n_Fgr_LineWv3Src = 78, n_Fgr_LineWv3Nom = 79,
    n_Fgr_FintsDopSrc = 80, n_Fgr_FintsDopNom = 81, n_Fgr_DrawPropSrc = 82, n_Fgr_DrawPropNom = 83,
    n_Fgr_Uchot = 84, n_Fgr_SpecSwap = 85, n_Fgr_CDWith_Wrk = 86, n_Fgr_ZvPrior = 87,
    n_Fgr_ZvKan = 88, n_Fgr_DoOrder = 89, n_Fgr_DoOrder_ = 90, n_Fgr_ParentDraw = 91,
    n_Fgr_Tex1 = 92, n_Fgr_Tex1_ = 93, n_Fgr_Tex2 = 94, n_Fgr_Tex2_ = 95, n_Fgr_Tex3 = 96,
    n_Fgr_Tex3_ = 97, n_Fgr_Tex4 = 98, n_Fgr_Tex4_ = 99, n_Fgr_SvetMesh1 = 100,
    n_Fgr_SvetMesh2 = 101, n_Fgr_SvetMesh3 = 102, n_Fgr_SvetMesh4 = 103, n_Fgr_MatRS1 = 104,
    n_Fgr_MatRS2 = 105, n_Fgr_MatRS3 = 106, n_Fgr_MatRS4 = 107, n_Fgr_ExtraMesh1 = 108,
    n_Fgr_ExtraMesh2 = 109, n_Fgr_ExtraMesh3 = 110, n_Fgr_ExtraMesh4 = 111, n_Fgr_ShadowType = 112,
    n_Fgr_MovingCase = 113, n_Fgr_SendOrder = 114, n_Fgr_SendOrder_ = 115, n_Fgr_VersWrkIFC = 116,
    n_Fgr_VVodaID = 117, n_Fgr_UseTex1Tral = 118, n_Fgr_UseTex2Tral = 119,
    n_Fgr_UseTex1Scale = 120, n_Fgr_UseTex2Scale = 121, n_Fgr_UseTex1Rot = 122,
    n_Fgr_UseTex2Rot = 123, n_Fgr_OnSimpleSignal = 124, n_Fgr_OnSimpleSignal_ = 125,
    n_Fgr_UnderSun = 126, n_Fgr_CDWith2 = 127, n_Fgr_Turn90Cnt = 128, n_Fgr_OddLostMilli = 129,
    n_Fgr_any07 = 130, n_Fgr_any08 = 131, n_Fgr_any09 = 132, n_Fgr_any10 = 133;
const short
    nf_Fgr_RotX = 0, nf_Fgr_RotY = 1, nf_Fgr_RotZ = 2, nf_Fgr_OldRotX = 3, nf_Fgr_OldRotY = 4,
    nf_Fgr_OldRotZ = 5, nf_Fgr_DkrRotX = 6, nf_Fgr_DkrRotY = 7, nf_Fgr_DkrRotZ = 8,
    nf_Fgr_DkrSX = 9, nf_Fgr_DkrSY = 10, nf_Fgr_DkrSZ = 11, nf_Fgr_DkrTX = 12, nf_Fgr_DkrTY = 13,
    nf_Fgr_DkrTZ = 14, nf_Fgr_Dst1 = 15, nf_Fgr_Dst2 = 16, nf_Fgr_DstFromKam = 17,
    nf_Fgr_DstBeginAlfa = 18, nf_Fgr_DstEndAlfa = 19, nf_Fgr_ClrR = 20, nf_Fgr_ClrG = 21,
    nf_Fgr_ClrB = 22, nf_Fgr_ClrA = 23, nf_Fgr_TargetX = 24, nf_Fgr_TargetY = 25,
    nf_Fgr_TargetZ = 26, nf_Fgr_YFloor1 = 27, nf_Fgr_YFloor2 = 28, nf_Fgr_FreeRadius = 29,
    nf_Fgr_GlobP1X = 30, nf_Fgr_GlobP1Y = 31, nf_Fgr_GlobP1Z = 32, nf_Fgr_uf1 = 33,
    nf_Fgr_uf2 = 34, nf_Fgr_uf3 = 35, nf_Fgr_uf4 = 36, nf_Fgr_uf5 = 37, nf_Fgr_uf6 = 38,
    nf_Fgr_uf7 = 39, nf_Fgr_uf8 = 40, nf_Fgr_uf9 = 41, nf_Fgr_XShadowGbr = 42,
    nf_Fgr_ZShadowGbr = 43, nf_Fgr_YC_Shadow = 44, nf_Fgr_Y1_Shadow = 45, nf_Fgr_Y2_Shadow = 46,
    nf_Fgr_Y3_Shadow = 47, nf_Fgr_Y4_Shadow = 48, nf_Fgr_StolbH = 49, nf_Fgr_OriginKonH = 50,
    nf_Fgr_OriginKonTan = 51, nf_Fgr_x1 = 52, nf_Fgr_x2 = 53, nf_Fgr_x3 = 54, nf_Fgr_x4 = 55,
    nf_Fgr_x5 = 56, nf_Fgr_x6 = 57, nf_Fgr_x7 = 58, nf_Fgr_x8 = 59, nf_Fgr_x9 = 60,
    nf_Fgr_Tex1TralX = 61, nf_Fgr_Tex1TralY = 62, nf_Fgr_Tex2TralX = 63, nf_Fgr_Tex2TralY = 64,
    nf_Fgr_Tex1ScX = 65, nf_Fgr_Tex1ScY = 66, nf_Fgr_Tex2ScX = 67, nf_Fgr_Tex2ScY = 68,
    nf_Fgr_Tex1Rot = 69, nf_Fgr_Tex2Rot = 70, nf_Fgr_Turn90Ray = 71, nf_Fgr_zapFlo2 = 72,
    nf_Fgr_zapFlo3 = 73, nf_Fgr_zapFlo4 = 74, nf_Fgr_zapFlo5 = 75, nf_Fgr_zapFlo6 = 76,
    nf_Fgr_zapFlo7 = 77, nf_Fgr_zapFlo8 = 78, nf_Fgr_zapFlo9 = 79, nf_Fgr_zapFlo10 = 80,
    nf_Fgr_zapFlo11 = 81, nf_Fgr_zapFlo12 = 82;
const short n_Fgr_Last = 133, nf_Fgr_Last = 82;
const short n_Fgr_Last_sz = 536, nf_Fgr_Last_sz = 332;  // byte sizes of n and nf

// Kind codes, n[n_Fgr__Wrk].
const short
    wrk_Zero = 0, wrk_Koleso = 1, wrk_Oblomok = 2, wrk_Smoke = 3, wrk_Pr1 = 5, wrk_Pr2 = 6,
    wrk_OnlyDekor = 8, wrk_Soplo = 9, wrk_DekorFly = 10, wrk_WarFly = 11, wrk_WarBall = 12,
    wrk_GromBall = 13, wrk_WayWFly = 14, wrk_MainCar = 100, wrk_MainVert = 101, wrk_Snar = 200,
    wrk_Bomb = 201, wrk_PowerSnar = 202, wrk_Missile = 203, wrk_SnarV1 = 204, wrk_LZon = 300,
    wrk_Vrag1 = 400, wrk_Spawner = 403, wrk_VragPushka = 415, wrk_VragWalker = 416,
    wrk_SpawnerCiv = 420, wrk_AnCar = 500, wrk_Kubik = 700, wrk_Kubik_Rnd = 701,
    wrk_Kubik_Spring = 702, wrk_Kubik_UniK = 703, wrk_Kubik_Harvi = 704, wrk_Patrons = 804,
    wrk_Medals = 805, wrk_Stolb = 901, wrk_WallOBB = 904, wrk_Sfer = 905, wrk_Konus = 907,
    wrk_Plato = 1100, wrk_TelePort = 1400, wrk_GabarNorm = 1504, wrk_GabarMini = 1505,
    wrk_GabarKlin = 1507, wrk_GabarBriket = 1510, wrk_GabarBolt = 1511, wrk_GabarStop = 1512,
    wrk_StaRace1 = 1520, wrk_LapGate = 1521, wrk_Trampa = 1608, wrk_KustLug = 1610,
    wrk_Sektor = 1620, wrk_FishTarget = 1703, wrk_FishPoint = 1704, wrk_Flare = 1801;

// Kind code and display name; kind 14 has none ("no_name").
struct t_WrkName {
  short wrk;
  const char* name;
};
const int WrkName_Klv = 54;
extern const t_WrkName WrkNameTable[WrkName_Klv];

// Family codes, n[n_Fgr__Brn]: carried, never read.
const short brn_Zero = 0, brn_MainCar = 1, brn_Snar = 2, brn_LZon = 3, brn_Vrag = 4, brn_AnCar = 5,
            brn_Boom = 6, brn_Kubik = 7, brn_Item = 8, brn_Body = 9, brn_Dom = 10, brn_Plato = 11,
            brn_KubikStadium = 12, brn_GalaxyStatium = 13, brn_TelePort = 14, brn_Marker = 15,
            brn_Road = 16, brn_Spec = 17, brn_Svet = 18;

// Input groups, n[n_Fgr_VVodaID]: the figure's collection.
const short VVodaID_Snar = 1, VVodaID_Plato = 2, VVodaID_i1_m0 = 3, VVodaID_Zon = 4,
            VVodaID_Kub = 5, VVodaID_Fish = 6, VVodaID_Holm = 7, VVodaID_FgrWarFly = 8,
            VVodaID_Fgr_Vr1 = 9, VVodaID_MainCar = 10, VVodaID_MainVert = 11, VVodaID_i1_m1 = 12;

// One figure. Records live in the collections' slot arrays and are copied
// field by field or by assignment, never byte-wise (the vectors have a
// virtual destructor).
struct t_Fgr {
  int n[n_Fgr_Last + 1];     // integer parameters, meanings per kind
  float nf[nf_Fgr_Last + 1]; // float parameters, meanings per kind
  int logIndex;              // logical index, 0 none
  cdOBB obb;                 // pivot (relative to the parent), axes as rows, half sizes
  Box0 box;                  // overlap box; its centre follows the pivot
  mV3 vel;                   // world displacement over the last ~100 ms sample
  mV3 basePos;               // world position at the end of the last update
  mV3 freeNaprav;            // unit direction along the rail
  mV3 velDir;                // unit direction of vel, zero when standing
  float reserveF;
  float fallStep;            // fall distance of this frame
  float speed;               // length of vel (plus the overshoot carry)
  int velTimer;              // ms to the next velocity sample
  int auraPart;              // aura particle of a medal
  t_Svet* mpSvet[8];         // lights on the figure this frame; not owned, unused null
  int sizeN;                 // n_Fgr_Last_sz
  int sizeNF;                // nf_Fgr_Last_sz
  mV3 prevPos;               // world position at the last velocity sample
  t_Fgr* pLink[13];          // [0] parent, [1..12] links; not owned
  int idLink[13];            // logical indices of the same figures
  int reserveI;

  t_Fgr();
  ~t_Fgr() {}

  // Construction and clearing.
  void Clear_n();
  void Clear_nf();
  // Arrays, n[88] = -1, ResetBase, index and links, lights and the scalars;
  // box, vel, freeNaprav, velDir and prevPos stay.
  void ClearAll();
  // basePos zero; obb at basePos, half sizes and base (1, 1, 1), identity; n[24] = 1.
  void ResetBase();
  void Reset_mpSvet();
  // logIndex 0, links 1..12 emptied, the parent too when withParent is non-zero.
  void ClearLogIndexPlusLinks(int withParent);

  // 1 when the figure takes part in this frame: live, active, no unaccepted
  // fault and, outside the level editor, its stage gate n[85] open.
  int isOK() const {
    if (n[n_Fgr_Status] <= 0 || n[n_Fgr_Active] <= 0 || n[n_Fgr_Err] > 1) return 0;
    const int gate = n[n_Fgr_SpecSwap];
    return gate < 1 || gate > 3 ? 1 : isOK_Gate(gate);
  }
  // Gate 1..3 open: in the level editor, or the stage's NaviOn, AntiOn, VragiOn.
  static int isOK_Gate(int gate);
  int ErrorSolution() const { return n[n_Fgr_Err] == 1 ? 1 : 0; }
  int WrkAs(int kind) const { return n[n_Fgr__Wrk] == kind ? 1 : 0; }
  // Decoration of sub-type 2 or 3.
  int WrkAsAdmin() const;
  // A trap zone: n[48] > 0, n[49] < 0, n[31] > 0.
  int isYdoZon() const;
  // Consumes the skip-render mark n[22]: 1 when it was set.
  int TryIgnorRender();
  int underSun1() const;
  // The pivot; with world non-zero and a parent, taken to world space.
  mV3 Pos(int world) const;

  // basePos = the old world position; pivot and box centre = p; n[24] = 1.
  void SetPos(float x, float y, float z);
  void SetPos(const mV3& p);
  // Oriented-box half sizes (w/2, h/2, d/2); box unchanged.
  void SetGabar(float w, float h, float d);
  // Below 0.0001 nothing; else obb halfs * k, box halfs = k * old obb halfs, nf[29] * k.
  void AllGab_Mult(float k);
  // Oriented-box half sizes = box half sizes.
  void DoSinhroHalfs();
  // Rotation, half sizes, base and box from other; box centre on the own pivot.
  void CopyBaseFrom(const t_Fgr* other);
  // Copies n but for n[8], n[9], n[44], n[45]; n[7] only when other's is 1.
  void CopyOther_n(const t_Fgr* other);
  // Copies nf but for nf[3..5] and nf[42..48]; the angles go to nf[3..5]
  // first and are taken only from a wall.
  void CopyOther_nf(const t_Fgr* other);
  static int CopyOther_n_IgnorYch(int i, const t_Fgr* other);
  static int CopyOther_nf_IgnorYch(int i);

  // Orientation.
  void DoAngles();
  void DoAnglesNew();
  void RotY_Right(float angle);
  void RotY_Left(float angle);
  void ReversNaprav();
  void ViewToPoint(const mV3& point, int yawOnly);
  // 1 when every angle that moves has arrived.
  int ViewToPoint_PlavnoDone(float pitchStep, float yawStep, const mV3& point, int yawOnly);

  // Movement and velocity.
  void Move1(float distance, int axis);
  void Translate(const mV3& v, float scale);
  void Translate(float dx, float dy, float dz);
  void VelUpdate(float scale);
  void VelToZero();

  // Points and directions.
  mV3 _VecZ(float y, int flatten) const;
  mV3 RearVec(float distance) const;
  mV3 TailPos(float distance) const;
  mV3 TailStrafePos(float back, float angle, float side) const;
  mV3 PosOnKmra(float distance) const;
  // parent's rotation x point + parent's pivot, up the chain; a chain deeper
  // than 32 (looped link data) is cut there.
  static mV3 PointFromParent(const mV3& point, const t_Fgr* parent);
  void FillGlobBox(Box0* out) const;
  void FreeNaprav_UpdForRail(int reverse);
  float Find_XUg(const mV3& a1, const mV3& a2, const mV3& b1, const mV3& b2, float limit) const;
  void FgrCar_FindNosBokUgs(int noseOnly);

  // OpenGL transforms of the current matrix.
  void GLTrans() const;
  void GLTransPlusY(float dy) const;
  void GLTrans2() const;

  // Shape tests; the figure's sphere is its world position with radius nf[29].
  int TryPereSfer(const mV3& point, float radius) const;
  int TryPereOBB(cdOBB* other) const;
  int TryPereBox0(const Box0* other) const;
  int inKameraOptimBox() const;
  int TryPereStolb(const t_Fgr* other, float radius, int noTop) const;
  int TryPereKonus(t_Fgr* other, float radius) const;
  int PointInLogRKapkan(const mV3& point);
  // A light with negative range never; weight below 0.5 (the sun) by underSun1;
  // else the cube of half size range round it against the box.
  int isUnderSvetik(const t_Svet* light) const {
    if (light == nullptr || light->range < 0) return 0;
    if (light->w < 0.5f) return underSun1();
    return gt3D::Kub_PereBox0(mV3(light->x, light->y, light->z),
                              static_cast<float>(light->range), &box);
  }

  // Logical index and links (slot 0 the parent, 1..12 the links).
  // Registers the figure under a new index when it has none; the index, 0 when none is left.
  int GetCheck_LogIndex();
  // 1 when linking target is refused: null, or a teleport's target other than decor or a zone.
  int Priv_BloLink(const t_Fgr* target) const;
  // Lowest empty link slot 1..12, 0 when all are used.
  int LinkFreeNom() const;
  // Stores target in slot (a negative slot: the first empty one).
  void LinkNorm(int slot, t_Fgr* target);
  // Makes child a child of this figure (and its link in slot 1..12 when slot is
  // non-zero); refuses slots outside 0..12 and a child that is this figure or
  // one of its ancestors. zeroOffset puts the child's pivot on the parent's.
  void LinkChild(t_Fgr* child, int slot, int zeroOffset);
  t_Fgr* Get_pLink(int slot) const;
  void Clear_pLink(int slot);
  // The pivot becomes the world position; parent pointer and index cleared.
  void Clear_pLinkParent();
  int isChild() const { return pLink[0] != nullptr ? 1 : 0; }
  // 1 when every linked figure is a decoration (also with no links).
  int AllLinksToDekor() const;
  // n[index] / nf[index] into every linked figure but platforms.
  void SetNewN_ToLinks(int index, int value);
  void SetNewNF_ToLinks(int index, float value);
  // Pointers from the stored indices through the registry; unknown indices and
  // a parent that would close a cycle are cleared.
  void AfterLoad_UseIDLinks();

  // The 1072-byte record. Raises a record mark 1..99 by 100 first; 0 for a
  // null stream or a failed write.
  int SaveBin_AddToFile(std::FILE* f);
  // offset -1 reads at the tape's position, else at offset; 0 when the record
  // is not whole inside the tape or its counts are wrong (n[0] = 0 then).
  int LoadBin_ReadLenta(ByteLenta& tape, int offset);
  // The record as a file of its own (and the ".lapgate" companion of a lap
  // gate), each written whole before it replaces the old one; the record and
  // its companion are both new or both old. 0 and a log line when a write fails.
  int SaveBin(const std::string& path);
  int LoadBin(const std::string& path, const std::string& tag);
  // Placement code n[44] of a loaded figure: support provider or bunker spot.
  void TrySmenPosition();

  // Ground support by kind (defined in sim/): n[19] the result.
  void FindOpora();
  // Body of kinds 100 and 500 on its wheels.
  void FindOpora_MCar();
  // Rest at nf[29] (wheels, kind 9) or 0.5 above the support.
  void FindOpora_Default();

  // Frame update: hooks, then the kind's behaviour (Wrks_StdUpdProc).
  static void _MainUpdate(t_Fgr* fgr);
  // Visibility, distance and editor tests, then the kind's drawing.
  static void Draw(t_Fgr* fgr);
  // The editor's polygon pass: with a parent only its children, without one
  // no child its parent draws.
  void DrawPoly(t_Fgr* parent);
  // Sets n[22] when the figure is out of view this frame.
  void TryFrustumProc();
  // 1 when linked sectors hide the figure from the camera; 0 for null.
  int RenderCancelFromSektor(const CCamera* camera);
};
