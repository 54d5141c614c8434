/*
 * Reads a text mesh into the vertex arrays its group shares, and keeps the mesh's own triangle
 * indices and face normals in memory, with a copy of the indices in an element buffer where GL
 * allows it. LoadFromTxt drives the work: it reads the header, chooses shared or per-corner
 * vertices, checks that the group has room, then fills the arrays through a positional reader
 * whose failures stick. Per-corner meshes pass through temporary arrays before they are expanded.
 * LoadOffsetVGru links successive loads, so meshes of one group must be loaded one after another.
 */
#include "render/mesh.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <new>

#include "foundation/bytelenta.h"
#include "foundation/helpers.h"
#include "platform/gl.h"
#include "render/glext2.h"
#include "render/mdlgru.h"

// First free vertex row of the group being filled. It moves on only after a successful load: from
// 100, a mesh of 36 vertices leaves it at 136, while a refused mesh leaves it at 100.
int LoadOffsetVGru = 0;

int MeshGL_ContextAlive() {
  return plat::GetCurrentContext() != nullptr ? 1 : 0;
}

void MeshGL_DeleteBuffer(unsigned& id) {
  if (id != 0 && MeshGL_ContextAlive() && glx2::glDeleteBuffersARB != nullptr) {
    const GLuint name = id;
    glx2::glDeleteBuffersARB(1, &name);
  }
  // The number is forgotten even when no context was there to delete the buffer, so a second call
  // does nothing.
  id = 0;
}

// ---- Mesh0 ----

Mesh0::Mesh0()
    : ElemBO_ID(0),
      IndKlv(0),
      VertMode(0),
      PrimType(0),
      VertxStart(0),
      VertxKlv(0),
      TrigKlv(0),
      ValF(0),
      ValS(0),
      FaceNrmE(0),
      mInd(nullptr),
      mFaceNrm(nullptr) {
  for (short& r : Ref) r = -1;
}

Mesh0::~Mesh0() {
  Sbros();
}

// Leaves the counts alone; SetMainMas relies on TrigKlv surviving this call. Pointers are nulled,
// so repeated calls are harmless.
void Mesh0::Sbros() {
  MeshGL_DeleteBuffer(ElemBO_ID);
  delete[] mInd;
  mInd = nullptr;
  delete[] mFaceNrm;
  mFaceNrm = nullptr;
}

// TrigKlv must be set beforehand. Zero triangles still get one zeroed row, so after success both
// pointers are non-null.
int Mesh0::SetMainMas() {
  Sbros();
  if (TrigKlv < 0 || TrigKlv > kMeshMaxCount) return 0;
  const int n = TrigKlv > 0 ? TrigKlv : 1;
  mInd = new (std::nothrow) unsigned[n][3]();
  mFaceNrm = new (std::nothrow) float[n][3]();
  if (mInd == nullptr || mFaceNrm == nullptr) {
    Sbros();
    return 0;
  }
  return 1;
}

// Gives 1 only when the driver reports stored data. IndKlv is set before the checks, so it is
// right even if no buffer can be made.
int Mesh0::Ind_TryStartVBO() {
  IndKlv = 3 * TrigKlv;
  MeshGL_DeleteBuffer(ElemBO_ID);
  if (TrigKlv <= 0 || mInd == nullptr || !MeshGL_ContextAlive() ||
      glx2::glGenBuffersARB == nullptr || glx2::glBindBufferARB == nullptr ||
      glx2::glBufferDataARB == nullptr || glx2::glGetBufferParameterivARB == nullptr)
    return 0;
  GLuint id = 0;
  glx2::glGenBuffersARB(1, &id);
  ElemBO_ID = id;
  glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, id);
  // Three 4-byte indices make 12 bytes a triangle, so 10 triangles take 120. The cast comes first
  // so that the product is formed in the wider type.
  glx2::glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(TrigKlv) * 12,
                        mInd, GL_STATIC_DRAW_ARB);
  GLint size = 0;
  glx2::glGetBufferParameterivARB(GL_ELEMENT_ARRAY_BUFFER_ARB, GL_BUFFER_SIZE_ARB, &size);
  // While an element buffer stays bound, glDrawElements takes its pointer as an offset into that
  // buffer, which would break drawing from memory.
  glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
  if (size > 0) return 1;
  MeshGL_DeleteBuffer(ElemBO_ID);
  return 0;
}

void Mesh0::writeTempVertexTo(float& x, float& y, float& z, float& nx, float& ny, float& nz,
                              int& counter, float (*dstPos)[3], float (*dstNrm)[3]) {
  FloOkrugl4(x, 100);
  FloOkrugl4(y, 100);
  FloOkrugl4(z, 100);
  FloOkrugl4(nx, 1000);
  FloOkrugl4(ny, 1000);
  FloOkrugl4(nz, 1000);
  dstPos[counter][0] = x;
  dstPos[counter][1] = y;
  dstPos[counter][2] = z;
  dstNrm[counter][0] = nx;
  dstNrm[counter][1] = ny;
  dstNrm[counter][2] = nz;
  ++counter;
}

// Gives every triangle corner its own row: corner k of triangle t lands at 3 * t + k, so corner 1
// of triangle 2 goes to row 7. The indices must count from the start of pos, and the targets need
// 3 * TrigKlv rows.
void Mesh0::writeTempVertNrmTo(Mesh0& source, float (*pos)[3], float (*nrm)[3],
                               float (*dstPos)[3], float (*dstNrm)[3]) {
  int counter = 0;
  for (int t = 0; t < source.TrigKlv; ++t) {
    for (int k = 0; k < 3; ++k) {
      const unsigned v = source.mInd[t][k];
      float x = pos[v][0], y = pos[v][1], z = pos[v][2];
      float nx = nrm[v][0], ny = nrm[v][1], nz = nrm[v][2];
      writeTempVertexTo(x, y, z, nx, ny, nz, counter, dstPos, dstNrm);
    }
  }
}

// Uses the same 3 * t + k order as the expanded positions, which keeps coordinates and corners
// matched. An index outside the set, including -1, gives (0, 0).
void Mesh0::writeTempUVTo(OuterUV& set, float (*dst)[2]) {
  for (int t = 0; t < set.TrigKlv; ++t) {
    for (int k = 0; k < 3; ++k) {
      const int i = set.mInd[t][k];
      float* d = dst[3 * t + k];
      if (i >= 0 && i < set.UVKlv) {
        d[0] = set.mUV[i][0];
        d[1] = set.mUV[i][1];
      } else {
        d[0] = 0;
        d[1] = 0;
      }
    }
  }
}

int Mesh0::LoadBin(const std::string& name, const std::string& archive) {
  ByteLenta tape;
  if (!GetByteLenta(tape, name, "", archive, 0)) return 0;
  tape.IntRead(1);
  tape.UIntRead(1);
  VertxKlv = tape.IntRead(1);
  return 1;
}

int Mesh0::SaveBin(const std::string&, short) {
  return 1;
}

void Mesh0::CalcNormals() {}

// ---- OuterUV ----

OuterUV::OuterUV() : UVKlv(0), mUV(nullptr), TrigKlv(0), mInd(nullptr) {}

OuterUV::~OuterUV() {
  Sbros();
}

// The caller sets both counts first. Failure also zeroes them, so loops over the set then do
// nothing.
int OuterUV::InerInit() {
  delete[] mUV;
  delete[] mInd;
  mUV = nullptr;
  mInd = nullptr;
  if (UVKlv < 0 || TrigKlv < 0 || UVKlv > kMeshMaxCount || TrigKlv > kMeshMaxCount) {
    Sbros();
    return 0;
  }
  mUV = new (std::nothrow) float[UVKlv > 0 ? UVKlv : 1][2]();
  mInd = new (std::nothrow) int[TrigKlv > 0 ? TrigKlv : 1][3]();
  if (mUV == nullptr || mInd == nullptr) {
    Sbros();
    return 0;
  }
  return 1;
}

void OuterUV::Sbros() {
  delete[] mUV;
  delete[] mInd;
  mUV = nullptr;
  mInd = nullptr;
  UVKlv = 0;
  TrigKlv = 0;
}

// ---- text reader ----

namespace {

// Positional reader of a text mesh. Each value line is read value by value
// and its rest skipped up to the line feed (a CR before it belongs to the
// rest). Once the stream has failed every further value reads as 0.
struct TxtIn {
  std::istream& in;
  std::string scratch;

  explicit TxtIn(std::istream& s) : in(s) {}

  // Tests failure, not end of file, so a last line without a line feed still counts as read.
  bool ok() const { return !in.fail(); }
  void skipLines(int n) {
    for (int i = 0; i < n; ++i) std::getline(in, scratch);
  }
  void endLine() {
    if (ok()) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  // Extraction skips line feeds too, so a line with too few values takes the missing ones from the
  // next line. A number outside int fails the stream.
  int i() {
    long long v = 0;
    if (!(in >> v)) return 0;
    if (v < INT32_MIN || v > INT32_MAX) {
      in.setstate(std::ios::failbit);
      return 0;
    }
    return static_cast<int>(v);
  }
  short s() { return static_cast<short>(i()); }
  float f() {
    float v = 0;
    if (!(in >> v)) return 0;
    return v;
  }
  // A 1-based number in 1..n as 0-based; -1 after the stream has failed,
  // -2 when a number was read but lies outside.
  long long index(int n) {
    // The -2 result leaves the stream good, so ok() does not reveal it and callers must test the
    // value.
    long long v = 0;
    if (!(in >> v)) return -1;
    if (v < 1 || v > n) return -2;
    return v - 1;
  }
};

bool countOk(int n) {
  return n >= 0 && n <= kMeshMaxCount;
}

// F lines of three 1-based indices into n vertices, kept 0-based plus base;
// false at a missing or outside index.
bool readTriangles(TxtIn& r, unsigned (*ind)[3], int F, int n, long long base) {
  bool good = true;
  for (int t = 0; good && t < F; ++t) {
    for (int k = 0; k < 3; ++k) {
      const long long a = r.index(n);
      if (a < 0) {
        good = false;
        break;
      }
      // With base 100, file index 5 is stored as 104.
      ind[t][k] = static_cast<unsigned>(base + a);
    }
    r.endLine();
  }
  return good;
}

// A title line, F face normals and the line after them.
void readFaceNormals(TxtIn& r, float (*nrm)[3], int F) {
  r.skipLines(1);
  for (int t = 0; t < F; ++t) {
    for (int k = 0; k < 3; ++k) nrm[t][k] = r.f();
    r.endLine();
  }
  r.skipLines(1);
}

// The values of lines 3 to 15.
struct TxtHead {
  int V, F, T1, T2;
  int mirror[3];
  float offset[3];
  int offsetOn[3];
  int askedMode;
};

}  // namespace

// Gives 1 when loaded, 0 when refused. Header fields may already hold the new file's values after
// a refusal.
int Mesh0::LoadFromTxt(const std::string& path, typeMdlGruVBO* group) {
  if (group == nullptr) return 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) return 0;
  TxtIn r(file);
  r.skipLines(2);
  if (!r.ok()) return 0;

  VertxStart = LoadOffsetVGru;
  TxtHead h;
  h.V = r.i();
  h.F = r.i();
  h.T1 = r.i();
  h.T2 = r.i();
  r.endLine();
  FaceNrmE = r.s();
  r.endLine();
  for (int k = 0; k < 4; ++k) {
    Ref[2 * k] = r.s();
    Ref[2 * k + 1] = r.s();
    r.endLine();
  }
  for (int k = 0; k < 3; ++k) h.mirror[k] = r.i();
  r.endLine();
  for (int k = 0; k < 3; ++k) {
    h.offset[k] = r.f();
    h.offsetOn[k] = r.i();
    r.endLine();
  }
  ValF = r.f();
  ValS = r.s();
  r.endLine();
  h.askedMode = r.i();
  r.endLine();
  PrimType = r.i();
  r.endLine();
  // One check covers the whole header, because a failed stream stays failed.
  if (!r.ok()) return 0;
  if (!countOk(h.V) || !countOk(h.F) || !countOk(h.T1) || !countOk(h.T2)) return 0;

  bool unshared = h.askedMode == 10;
  VertMode = h.askedMode;
  // Shared vertices need one coordinate pair per vertex. With 8 vertices and 14 pairs the
  // numbering differs, so the mesh is forced to mode 10; a count of 0 means the set is absent.
  if (!unshared && ((h.T1 != 0 && h.T1 != h.V) || (h.T2 != 0 && h.T2 != h.V))) {
    VertMode = 10;
    unshared = true;
  }
  if (unshared) VertMode = 10;

  // The group must hold this mesh's vertices from the load offset on.
  const long long need = unshared ? 3LL * h.F : static_cast<long long>(h.V);
  if (VertxStart < 0 || group->mVert == nullptr || group->mNrm == nullptr ||
      group->mUV1 == nullptr || group->mUV2 == nullptr ||
      VertxStart + need > static_cast<long long>(group->VertxKlv))
    return 0;

  VertxKlv = static_cast<int>(need);
  TrigKlv = h.F;
  if (!SetMainMas()) return 0;

  float (*gPos)[3] = group->mVert + VertxStart;
  float (*gNrm)[3] = group->mNrm + VertxStart;
  bool good = true;

  if (!unshared) {
    r.skipLines(1);
    if (!r.ok()) good = false;
    for (int v = 0; good && v < h.V; ++v) {
      for (int k = 0; k < 3; ++k) {
        float c = r.f();
        // Offset comes before mirroring: 10 with offset 5 becomes -15, where the other order would
        // give -5.
        if (h.offsetOn[k] != 0) c += h.offset[k];
        if (h.mirror[k] != 0) c = -c;
        gPos[v][k] = c;
      }
      r.endLine();
    }
    if (good) {
      r.skipLines(2);
      if (!r.ok()) good = false;
    }
    // Indices are stored relative to the group's arrays, hence the base VertxStart.
    if (good) good = readTriangles(r, mInd, h.F, h.V, VertxStart);
    if (good) {
      r.skipLines(1);
      if (FaceNrmE != 0) readFaceNormals(r, mFaceNrm, h.F);
      if (!r.ok()) good = false;
    }
    if (good) {
      // From here a file that ends early leaves zeros.
      r.skipLines(1);
      for (int v = 0; v < h.V; ++v) {
        for (int k = 0; k < 3; ++k) gNrm[v][k] = r.f();
        r.endLine();
      }
      r.skipLines(2);
      float (*uv)[2] = group->mUV1 + VertxStart;
      for (int v = 0; v < h.V; ++v) {
        uv[v][0] = r.f();
        uv[v][1] = r.f();
        r.endLine();
      }
    }
  } else {
    // The file's own vertices wait here because triangles refer to them by file number; only the
    // expanded corners go to the group.
    float (*pos)[3] = new (std::nothrow) float[h.V > 0 ? h.V : 1][3]();
    float (*nrm)[3] = new (std::nothrow) float[h.V > 0 ? h.V : 1][3]();
    if (pos == nullptr || nrm == nullptr) good = false;
    if (good) {
      r.skipLines(1);
      if (!r.ok()) good = false;
    }
    for (int v = 0; good && v < h.V; ++v) {
      for (int k = 0; k < 3; ++k) {
        float c = r.f();
        if (std::fabs(c) < 0.0001f) c = 0;
        if (h.offsetOn[k] != 0) c += h.offset[k];
        if (h.mirror[k] != 0) c = -c;
        FloOkrugl4(c, 100);
        pos[v][k] = c;
      }
      r.endLine();
    }
    if (good) {
      r.skipLines(2);
      if (!r.ok()) good = false;
    }
    // Base 0, since these indices address the temporary arrays and not the group.
    if (good) good = readTriangles(r, mInd, h.F, h.V, 0);
    if (good) {
      r.skipLines(1);
      if (FaceNrmE != 0) readFaceNormals(r, mFaceNrm, h.F);
      r.skipLines(1);
      if (!r.ok()) good = false;
    }
    if (good) {
      // From here a file that ends early leaves zeros.
      for (int v = 0; v < h.V; ++v) {
        for (int k = 0; k < 3; ++k) nrm[v][k] = r.f();
        r.endLine();
      }
      r.skipLines(1);
      writeTempVertNrmTo(*this, pos, nrm, gPos, gNrm);
      const int counts[2] = {h.T1, h.T2};
      float (*dst[2])[2] = {group->mUV1 + VertxStart, group->mUV2 + VertxStart};
      for (int set = 0; good && set < 2; ++set) {
        // An absent set has no lines in the file, so nothing may be skipped for it.
        if (counts[set] == 0) continue;
        OuterUV uv;
        uv.UVKlv = counts[set];
        uv.TrigKlv = h.F;
        if (!uv.InerInit()) {
          good = false;
          break;
        }
        r.skipLines(1);
        for (int p = 0; p < uv.UVKlv; ++p) {
          uv.mUV[p][0] = r.f();
          uv.mUV[p][1] = r.f();
          r.endLine();
        }
        r.skipLines(2);
        for (int t = 0; good && t < h.F; ++t) {
          for (int k = 0; k < 3; ++k) {
            const long long a = r.index(uv.UVKlv);
            // A wrong number refuses the mesh, while a file that merely ends early does not.
            if (a == -2) {
              good = false;
              break;
            }
            uv.mInd[t][k] = static_cast<int>(a);  // -1: missing, drawn as (0, 0)
          }
          r.endLine();
        }
        r.skipLines(1);
        if (good) writeTempUVTo(uv, dst[set]);
      }
    }
    // No path in this branch returns early, so both arrays are freed here, even if one allocation
    // failed.
    delete[] pos;
    delete[] nrm;
  }

  if (!good) {
    Sbros();
    return 0;
  }
  // The result is ignored on purpose of loading: without a buffer the indices remain in mInd and
  // the mesh still counts as loaded.
  Ind_TryStartVBO();
  LoadOffsetVGru += VertxKlv;
  return 1;
}
