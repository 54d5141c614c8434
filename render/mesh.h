// Meshes of a model group and the text mesh reader.
#pragma once
#include <string>

struct typeMdlGruVBO;
struct OuterUV;

// One drawable mesh of a model group: a run of the group's vertices, its
// index triples and face normals.
struct Mesh0 {
  unsigned ElemBO_ID;  // element buffer of the index triples, 0 = none
  int IndKlv;          // 3 * TrigKlv
  int VertMode;        // 10 unshared, 0 indexed, other: shared drawn in order
  int PrimType;        // 0..7
  int VertxStart;      // first vertex in the group's arrays
  int VertxKlv;        // vertices in the group's arrays
  int TrigKlv;
  float ValF;
  short ValS;
  short FaceNrmE;  // 1 when the file has a face-normal block
  short Ref[8];    // -1 when unset
  unsigned (*mInd)[3];
  float (*mFaceNrm)[3];

  Mesh0();
  ~Mesh0();
  Mesh0(const Mesh0&) = delete;
  Mesh0& operator=(const Mesh0&) = delete;

  // Frees arrays and buffer, then allocates both arrays for TrigKlv; 1 / 0.
  int SetMainMas();
  void Sbros();
  // Element buffer from mInd (IndKlv = 3 * TrigKlv); 1 / 0.
  int Ind_TryStartVBO();
  // Reads a text mesh into this mesh and the group's arrays from
  // LoadOffsetVGru on; 1 / 0.
  int LoadFromTxt(const std::string& path, typeMdlGruVBO* group);

  static void writeTempVertNrmTo(Mesh0& source, float (*pos)[3], float (*nrm)[3],
                                 float (*dstPos)[3], float (*dstNrm)[3]);
  static void writeTempVertexTo(float& x, float& y, float& z, float& nx, float& ny, float& nz,
                                int& counter, float (*dstPos)[3], float (*dstNrm)[3]);
  // Stores the pair of each triangle corner at 3t + k of dst; a corner whose
  // pair number is outside the set gets (0, 0).
  static void writeTempUVTo(OuterUV& set, float (*dst)[2]);

  int LoadBin(const std::string& name, const std::string& archive);
  int SaveBin(const std::string& name, short n);
  void CalcNormals();
};

// A separately indexed texture-coordinate set, used while a file is read.
struct OuterUV {
  int UVKlv;
  float (*mUV)[2];
  int TrigKlv;
  int (*mInd)[3];

  OuterUV();
  ~OuterUV();
  OuterUV(const OuterUV&) = delete;
  OuterUV& operator=(const OuterUV&) = delete;
  int InerInit();
  void Sbros();
};

// Next free vertex of the group being loaded.
extern int LoadOffsetVGru;

// Largest vertex, triangle or pair count a mesh file may give, and the
// largest vertex count of a group read from text meshes.
const int kMeshMaxCount = 1000000;
const int kMdlGruMaxTxtVerts = 8000000;

// 1 while a GL context is current (GL objects are made and freed only then).
int MeshGL_ContextAlive();
// Deletes a buffer object when it exists and a context is current; id = 0.
void MeshGL_DeleteBuffer(unsigned& id);
