// Model groups on vertex buffers, the mesh collection's loading and drawing,
// the platform grid buffers and the double marker torus.
#pragma once
#include <istream>
#include <string>

#include "render/mesh.h"

struct ByteLenta;

// Meshes sharing one set of vertex arrays, in memory and in vertex buffers.
struct typeMdlGruVBO {
  int VertxKlv;
  int MeshKlv;
  unsigned VertBuf_VBO_ID;
  unsigned NrmBuf_VBO_ID;
  unsigned UV1_VBO_ID;
  unsigned UV2_VBO_ID;
  float (*mVert)[3];
  float (*mNrm)[3];
  float (*mUV1)[2];
  float (*mUV2)[2];
  Mesh0* mMesh;

  typeMdlGruVBO();
  ~typeMdlGruVBO();
  typeMdlGruVBO(const typeMdlGruVBO&) = delete;
  typeMdlGruVBO& operator=(const typeMdlGruVBO&) = delete;

  void InitZero();
  Mesh0* Get_pMesh(int i);
  int ReGetMem_mMesh(int n);
  int ReGetMem_mVert(int n);
  int ReGetMemory(int meshCount, int vertCount);
  int UpLoadToVBO();
  void SetPointerRAM();
  int SetPointerVBO();
  void Sbros_mVert();
  void Sbros_mMesh();
  void Sbros_VBO();
  void Sbros();
  // Writes the binary block; 1, or 0 with an earlier file left in place.
  int SaveBinBlok1(const std::string& path);
  // Reads a block after its header into reserved memory; 1, or 0 keeping
  // what was read: the meshes before the bad record (that one left empty)
  // and the arrays that were whole.
  int LoadBinBlok1(ByteLenta* tape);
};

// Header magic of the binary block.
const unsigned kMdlBlokMagic = 2317762;
const int kMdlGruSlots = 6;

extern typeMdlGruVBO MdlGVBO[kMdlGruSlots];
// Slot bound for drawing, -1 = none.
extern int Glob_D1g;
// Indexed meshes drawn from their element buffers (else from memory).
extern int priv_DrawMeshWayVBO;
// Test seam: called with every mesh DrawMesh_Uni is about to draw, its
// texture-coordinate arrays set; null off.
extern void (*MeshDrawHook)(const Mesh0* mesh);

struct _Mesh_Sbor {
  // A mesh list (a model block or one text mesh per entry) into slot (or the
  // list's own when slot < 0). 1 loaded; 0 and a log line naming the list and
  // what is wrong with it.
  static int LoadMeshGru(const std::string& listPath, int slot);
  static int PrepLoadFromSingles(std::istream& in, std::string& name, std::string& archive,
                                 int count);
  static void DrawMesh_Uni(const Mesh0* mesh, int keepTC0, int keepTC1, int, int);
  static void DrawMesh(int n, int, int, int, int);
  static void DrawMesh_EmptyTC(int n);
  static void DrawMesh_SferTC(int n);
  // Copies mesh `mesh` of group `group` into the editors' master model; 1
  // loaded, 0 refused (the previous model stays). Defined in editors/.
  static int Mesh0_ToMasterMdl(int group, int mesh);
};

// Platform grid: 17 x 17 points, 574 triangle-strip indices.
const int Plato88_Side = 17;
const int Plato88_VertKlv = Plato88_Side * Plato88_Side;
const int Plato88_IndKlv = 574;
const float Plato88_EdgeMetraj = 800.0f;
extern float Plato88Verts[Plato88_VertKlv][3];
extern unsigned Plato88VertsInd[Plato88_IndKlv];
extern float (*Plato88_UV1)[2];
extern float (*Plato88_UV2)[2];
extern unsigned Plato88VertsInd_ElemBO_ID;
extern unsigned Plato88VertBuf_VBO_ID;
extern unsigned Plato88_UV1_VBO_ID;
extern unsigned Plato88_UV2_VBO_ID;

// Static buffer of `bytes` on `target` (array or element buffer) into *id,
// replacing the one there; nothing without data, context or extension. A
// buffer that keeps no data switches buffers off for the program.
void StaticBuffer_TryStart(unsigned target, const void* data, int bytes, unsigned* id);
void Plato88Ind_TryStartVBO();
void Plato88VertBuf_TryStartVBO();
void Plato88_UV1_VBO_ID_TryStartVBO();
void Plato88_UV2_VBO_ID_TryStartVBO();
void Plato88_ClearVBO();
void Free_Plato88();
void Bind_Plato88();
void BindClear_Plato88();

// Torus arrays, room for 5000 vertices.
const int TorusMaxVerts = 5000;
extern float TorusVerts[TorusMaxVerts][3];
extern float TorusNS[TorusMaxVerts][3];
extern float TorusUV_1[TorusMaxVerts][2];
extern float TorusUV_2[TorusMaxVerts][2];
extern int TorusVertxNext;
extern int Torus1_VertxStart, Torus1_VertxKlv, Torus2_VertxStart, Torus2_VertxKlv;
const int Torus1_RingSides = 16;
const int Torus1_Rings = 34;
const int Torus2_RingSides = 16;
const int Torus2_Rings = 48;
// Pictures of group 0 for the second torus by code.
const int Glob_NomTexATA = 81;
const int Glob_NomTexCTT = 82;
const int Glob_NomTexOBC = 83;
const int Glob_NomTexEXIT = 84;

struct _Torus_Sbor {
  // Writes one torus from firstVertex on; refused calls write nothing.
  // 1 when written (the original gave no result).
  static int CreateTorusArrays(float span, float sweep, float tubeRadius, float ringRadius,
                               int sides, int rings, int firstVertex, int vShift);
  static int Bind_RAM();
  static void BindClear();
  static void _DrawDblTorus(int texture1, int texture2, int kind);
  static void Prob0_DATorus2_TexUse(int& texture2, int& kind, int clamp);
};
