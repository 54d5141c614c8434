/*
 * Holds groups of meshes that share one set of vertex arrays, loads and saves them, and draws them
 * with the platform grid and the tori. LoadMeshGru fills a slot of MdlGVBO from a binary block or
 * from single text meshes and then tries to copy the arrays into GL buffers; the memory arrays
 * stay as the fallback. To draw, a group's pointers are set first, Glob_D1g names the group, and
 * the DrawMesh calls pick a mesh in it. Grid and torus bindings save the client state under one
 * shared flag, so each bind needs its clear before the next.
 */
#include "render/mdlgru.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <new>

#include "foundation/anim.h"
#include "foundation/bytelenta.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "render/glext2.h"
#include "render/glstate.h"
#include "render/blend.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"

// Saving and loading move whole arrays as raw memory, so the byte order of the file is that of the
// machine.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "blocks are copied as little-endian");

// Numbered texts of the message base.
const char* MsgBase(int n);
// Animated torus turns and texture scroll, advanced by the figure drawing.
extern t_FintFloat TorusRotate1;
extern t_FintFloat TorusRotate2;
extern t_FintFloat torusTex1_ScrolX;

typeMdlGruVBO MdlGVBO[kMdlGruSlots];
// -1 selects no group: the DrawMesh calls that take a mesh number then draw nothing.
int Glob_D1g = -1;
// Non-zero lets DrawMesh_Uni take indices from a mesh's element buffer; with 0 they come from
// memory.
int priv_DrawMeshWayVBO = 0;
void (*MeshDrawHook)(const Mesh0* mesh) = nullptr;

namespace {

void bindArray(unsigned id) {
  // Without the extension there is no buffer to unbind, so doing nothing is enough for drawing
  // from memory.
  if (glx2::glBindBufferARB != nullptr) glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, id);
}
void bindElem(unsigned id) {
  if (glx2::glBindBufferARB != nullptr) glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, id);
}
void clientUnit(int u) {
  if (glx2::glClientActiveTextureARB != nullptr)
    glx2::glClientActiveTextureARB(GL_TEXTURE0_ARB + u);
}

// Coordinates for texture units 0 and 1; unit 0 is left the client's active one.
void texCoords01(const void* uv0, const void* uv1) {
  clientUnit(0);
  glTexCoordPointer(2, GL_FLOAT, 0, uv0);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  clientUnit(1);
  glTexCoordPointer(2, GL_FLOAT, 0, uv1);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  clientUnit(0);
}

// Vertex, normal and two coordinate arrays from memory.
void arraysFromRam(const void* vert, const void* nrm, const void* uv0, const void* uv1) {
  bindArray(0);  // memory pointers, not buffer offsets
  glVertexPointer(3, GL_FLOAT, 0, vert);
  glEnableClientState(GL_VERTEX_ARRAY);
  glNormalPointer(GL_FLOAT, 0, nrm);
  glEnableClientState(GL_NORMAL_ARRAY);
  texCoords01(uv0, uv1);
}

// Pushes all client state unless pushed already (false then).
bool pushClientAll() {
  // The flag allows one level of saving, shared by the grid and the tori. While one of them is
  // bound, binding the other does nothing and the first one's arrays stay in force.
  if (org2n[org2::GL_PushClientAll] != 0) return false;
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  org2n[org2::GL_PushClientAll] = 1;
  return true;
}

// Mesh n of the current group (Glob_D1g), or null.
const Mesh0* currentGroupMesh(int n) {
  if (Glob_D1g < 0 || Glob_D1g >= kMdlGruSlots) return nullptr;
  return MdlGVBO[Glob_D1g].Get_pMesh(n);
}

bool skipLines(std::istream& in, int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    if (!StreamReadLine(in, s)) return false;
  return true;
}

const int kMaxListMeshes = 100000;

}  // namespace

// ---- typeMdlGruVBO ----

typeMdlGruVBO::typeMdlGruVBO() {
  InitZero();
}

typeMdlGruVBO::~typeMdlGruVBO() {
  Sbros();
}

// Clears the pointers without freeing anything, so it suits a new object; on a filled group it
// would lose the arrays and buffers. Sbros is the call that releases.
void typeMdlGruVBO::InitZero() {
  VertxKlv = 0;
  MeshKlv = 0;
  VertBuf_VBO_ID = NrmBuf_VBO_ID = UV1_VBO_ID = UV2_VBO_ID = 0;
  mVert = nullptr;
  mNrm = nullptr;
  mUV1 = nullptr;
  mUV2 = nullptr;
  mMesh = nullptr;
}

Mesh0* typeMdlGruVBO::Get_pMesh(int i) {
  if (mMesh == nullptr || i < 0 || i >= MeshKlv) return nullptr;
  return &mMesh[i];
}

int typeMdlGruVBO::ReGetMem_mMesh(int n) {
  // A refused count leaves the old meshes in place. Past this point they are gone, even if the
  // allocation then fails. Pointers from Get_pMesh do not survive this call.
  if (n <= 0) return 0;
  Sbros_mMesh();
  mMesh = new (std::nothrow) Mesh0[n];
  if (mMesh == nullptr) return 0;
  MeshKlv = n;
  return 1;
}

int typeMdlGruVBO::ReGetMem_mVert(int n) {
  // At least three vertices, enough for one triangle, are required.
  if (n <= 2) return 0;
  Sbros_mVert();
  mVert = new (std::nothrow) float[n][3]();
  mNrm = new (std::nothrow) float[n][3]();
  mUV1 = new (std::nothrow) float[n][2]();
  mUV2 = new (std::nothrow) float[n][2]();
  // The four arrays exist together or not at all, so code that finds mVert set can rely on the
  // other three. The trailing () in the allocations zeroes them.
  if (mVert == nullptr || mNrm == nullptr || mUV1 == nullptr || mUV2 == nullptr) {
    Sbros_mVert();
    return 0;
  }
  VertxKlv = n;
  return 1;
}

int typeMdlGruVBO::ReGetMemory(int meshCount, int vertCount) {
  if (!ReGetMem_mMesh(meshCount)) return 0;
  if (!ReGetMem_mVert(vertCount)) {
    // Meshes without vertex arrays would be of no use, so the first half is undone.
    Sbros_mMesh();
    return 0;
  }
  return 1;
}

int typeMdlGruVBO::UpLoadToVBO() {
  if (VertxKlv <= 0 || mVert == nullptr) return 0;
  // The old buffers go first, since they hold the previous arrays. A missing context then returns
  // 0 with the memory arrays intact, and SetPointerVBO falls back to them.
  Sbros_VBO();
  if (!MeshGL_ContextAlive()) return 0;
  if (TryLoadStaticVBO_3FloBuf(mVert, &VertBuf_VBO_ID, VertxKlv) > 0 &&
      TryLoadStaticVBO_3FloBuf(mNrm, &NrmBuf_VBO_ID, VertxKlv) > 0 &&
      TryLoadStaticVBO_2FloBuf(mUV1, &UV1_VBO_ID, VertxKlv) > 0 &&
      TryLoadStaticVBO_2FloBuf(mUV2, &UV2_VBO_ID, VertxKlv) > 0)
    return 1;
  // One failed upload drops the buffers already made, so positions and normals never come from
  // different sources.
  Sbros_VBO();
  return 0;
}

void typeMdlGruVBO::SetPointerRAM() { arraysFromRam(mVert, mNrm, mUV1, mUV1); }

int typeMdlGruVBO::SetPointerVBO() {
  if (org2n[org2::UseVBO] == 0 || VertBuf_VBO_ID == 0 || NrmBuf_VBO_ID == 0 || UV1_VBO_ID == 0 ||
      glx2::glBindBufferARB == nullptr) {
    // The arrays are bound in this case too; the 0 returned says that they come from memory, not
    // that nothing was set.
    SetPointerRAM();
    return 0;
  }
  // Each gl...Pointer call remembers the buffer bound at that moment, so the right one has to be
  // bound before it, and nullptr then means offset 0. The last buffer stays bound, which is why
  // arraysFromRam binds 0 before it passes memory pointers.
  bindArray(VertBuf_VBO_ID);
  glVertexPointer(3, GL_FLOAT, 0, nullptr);
  glEnableClientState(GL_VERTEX_ARRAY);
  bindArray(NrmBuf_VBO_ID);
  glNormalPointer(GL_FLOAT, 0, nullptr);
  glEnableClientState(GL_NORMAL_ARRAY);
  bindArray(UV1_VBO_ID);
  texCoords01(nullptr, nullptr);
  return 1;
}

void typeMdlGruVBO::Sbros_mVert() {
  delete[] mVert;
  delete[] mNrm;
  delete[] mUV1;
  delete[] mUV2;
  mVert = nullptr;
  mNrm = nullptr;
  mUV1 = nullptr;
  mUV2 = nullptr;
  VertxKlv = 0;
}

void typeMdlGruVBO::Sbros_mMesh() {
  if (mMesh != nullptr) {
    // MeshKlv must still be the allocated count here, so it is zeroed only after the array is
    // gone.
    for (int i = MeshKlv - 1; i >= 0; --i) mMesh[i].Sbros();
    delete[] mMesh;
  }
  mMesh = nullptr;
  MeshKlv = 0;
}

void typeMdlGruVBO::Sbros_VBO() {
  MeshGL_DeleteBuffer(VertBuf_VBO_ID);
  MeshGL_DeleteBuffer(NrmBuf_VBO_ID);
  MeshGL_DeleteBuffer(UV1_VBO_ID);
  MeshGL_DeleteBuffer(UV2_VBO_ID);
}

void typeMdlGruVBO::Sbros() {
  Sbros_mVert();
  Sbros_mMesh();
  Sbros_VBO();
  VertxKlv = 0;
  MeshKlv = 0;
}

// ---- binary block ----

namespace {

const int kBlokHeaderBytes = 16;
// Marker and four ints make 20 bytes, ValF 4, ValS and FaceNrmE 4, VertMode and PrimType 4, the
// second marker 4 and the two closing ints 8. That is 44, which leaves 16 for Ref.
const int kBlokMeshFixedBytes = 60;  // per mesh without its two arrays
const char kMeshMark[4] = {'!', '!', '!', '#'};
const char kMeshMark2[4] = {'"', '"', '"', '"'};

// Field-by-field writer that remembers the first failed write.
struct BlokOut {
  std::FILE* f;
  bool ok;
  // Once ok is false the && skips the write itself, so nothing more goes into a file that has
  // already failed.
  void i(int v) { ok = ok && IntWrite(v, f) == 4; }
  void u(unsigned v) { ok = ok && UIntWrite(v, f) == 4; }
  void fl(float v) { ok = ok && FloWrite(v, f) == 4; }
  void sh(short v) { ok = ok && ShortWrite(v, f) == 2; }
  void raw(const void* p, size_t n) {
    // Tested before the pointer, so a mesh with no triangles may have null arrays.
    if (n == 0) return;
    ok = ok && p != nullptr && std::fwrite(p, 1, n, f) == n;
  }
};

bool fileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

bool tapeHas(const ByteLenta* t, long long n) {
  // The sum is made in long long so that a large size from a damaged file cannot wrap round and
  // pass.
  return n >= 0 && static_cast<long long>(t->pos) + n <= static_cast<long long>(t->size);
}

}  // namespace

int typeMdlGruVBO::SaveBinBlok1(const std::string& path) {
  if (MeshKlv <= 0 || mMesh == nullptr || VertxKlv <= 0 || mVert == nullptr) return 0;
  // Has to be asked before BinFileWrite, which may already have moved or replaced the old file.
  const bool hadOld = fileExists(path);
  const std::string bak = path + "_bak";
  std::FILE* f = BinFileWrite(path, "", 2, 0);
  if (f == nullptr) {
    // The old file may have been moved aside already.
    if (hadOld && !fileExists(path)) std::rename(bak.c_str(), path.c_str());
    return 0;
  }
  BlokOut o = {f, true};
  o.i(1);
  o.u(kMdlBlokMagic);
  o.i(MeshKlv);
  o.i(VertxKlv);
  for (int i = 0; i < MeshKlv && o.ok; ++i) {
    const Mesh0& m = mMesh[i];
    // If either array is missing the count is written as 0, so the number in the record matches
    // the bytes that follow it.
    const int trig = (m.mInd != nullptr && m.mFaceNrm != nullptr) ? m.TrigKlv : 0;
    o.raw(kMeshMark, 4);
    o.i(i);
    o.i(m.VertxStart);
    o.i(m.VertxKlv);
    o.i(trig);
    o.fl(m.ValF);
    o.sh(m.ValS);
    o.sh(m.FaceNrmE);
    for (short r : m.Ref) o.sh(r);
    o.sh(static_cast<short>(m.VertMode));
    o.sh(static_cast<short>(m.PrimType));
    o.raw(kMeshMark2, 4);
    o.raw(m.mInd, static_cast<size_t>(trig) * 12);
    o.raw(m.mFaceNrm, static_cast<size_t>(trig) * 12);
    o.i(0);
    o.i(0);
  }
  const size_t v = static_cast<size_t>(VertxKlv);
  // Positions, normals and the two coordinate arrays follow with one separating int between
  // neighbours: 40 bytes per vertex plus 12. LoadBinBlok1 reads in this same order.
  o.raw(mVert, v * 12);
  o.i(0);
  o.raw(mNrm, v * 12);
  o.i(0);
  o.raw(mUV1, v * 8);
  o.i(0);
  o.raw(mUV2, v * 8);
  // Six closing ints; LoadBinBlok1 stops before them.
  for (int k = 0; k < 6; ++k) o.i(3);
  // Buffered data may reach the disk only at fclose, so its result counts as part of the write.
  const bool closed = std::fclose(f) == 0;
  if (o.ok && closed) return 1;
  // The broken file is removed first because rename does not replace an existing file on every
  // platform.
  std::remove(path.c_str());
  if (hadOld) std::rename(bak.c_str(), path.c_str());
  LogInfo("\n SaveBinBlok1: write failed (%s)\n", path.c_str());
  return 0;
}

namespace {

// A mesh whose record failed to read: no arrays, nothing to draw.
void emptyMesh(Mesh0& m) {
  m.Sbros();
  // With these counts at 0, DrawMesh_Uni skips the mesh in both its array and its indexed branch.
  m.VertxStart = m.VertxKlv = m.TrigKlv = m.IndKlv = 0;
}

// Mesh record i from the tape into m; false on a bad or cut record.
bool readBlokMesh(ByteLenta* tape, Mesh0& m, int i, int groupVerts) {
  // Covers the 52 bytes up to the second marker. The two closing ints are counted later, together
  // with the triangle data.
  if (!tapeHas(tape, kBlokMeshFixedBytes - 8)) return false;
  tape->IntRead(1);  // "!!!#"
  // Records carry their own index; a mismatch shows that the reading position or the block is off.
  if (tape->IntRead(1) != i) return false;
  m.VertxStart = tape->IntRead(1);
  m.VertxKlv = tape->IntRead(1);
  m.TrigKlv = tape->IntRead(1);
  m.ValF = tape->FloRead(1);
  m.ValS = static_cast<short>(tape->ShortRead(1));
  m.FaceNrmE = static_cast<short>(tape->ShortRead(1));
  for (short& r : m.Ref) r = static_cast<short>(tape->ShortRead(1));
  m.VertMode = static_cast<short>(tape->ShortRead(1));
  m.PrimType = static_cast<short>(tape->ShortRead(1));
  tape->IntRead(1);  // second marker
  const long long start = m.VertxStart, klv = m.VertxKlv;
  // The counts are checked before SetMainMas allocates and before any array is read. A triangle
  // takes 24 bytes, 12 for its indices and 12 for its normal, so 10 triangles need 240 + 8 bytes
  // more on the tape.
  if (start < 0 || klv < 0 || start + klv > groupVerts || m.TrigKlv < 0 ||
      m.TrigKlv > kMeshMaxCount || !tapeHas(tape, 24LL * m.TrigKlv + 8))
    return false;
  if (!m.SetMainMas() ||
      (m.TrigKlv > 0 && (!tape->BlokRead(m.mInd, m.TrigKlv * 12, 1) ||
                         !tape->BlokRead(m.mFaceNrm, m.TrigKlv * 12, 1))))
    return false;
  // Indices point into the shared arrays of the group, so the limit is the group's vertex count
  // and not this mesh's own. An index past it would make GL read outside the arrays.
  for (int t = 0; t < m.TrigKlv; ++t)
    for (int k = 0; k < 3; ++k)
      if (m.mInd[t][k] >= static_cast<unsigned>(groupVerts)) return false;
  if (m.VertMode == 0) m.Ind_TryStartVBO();
  tape->IntRead(1);
  tape->IntRead(1);
  return true;
}

}  // namespace

int typeMdlGruVBO::LoadBinBlok1(ByteLenta* tape) {
  // The caller has read the 16-byte header and sized the group with ReGetMemory; MeshKlv and
  // VertxKlv drive the loops below.
  if (tape == nullptr || tape->data == nullptr || mMesh == nullptr || mVert == nullptr) return 0;
  // A failure keeps what was read: the meshes before the bad record, and
  // the arrays that were whole on the tape.
  for (int i = 0; i < MeshKlv; ++i) {
    if (!readBlokMesh(tape, mMesh[i], i, VertxKlv)) {
      emptyMesh(mMesh[i]);
      return 0;
    }
  }
  const long long v = VertxKlv;
  void* const arrays[4] = {mVert, mNrm, mUV1, mUV2};
  // With 100 vertices the sizes are 1200, 1200, 800 and 800 bytes. BlokRead takes an int length,
  // hence the INT32_MAX test before the cast.
  const long long bytes[4] = {12 * v, 12 * v, 8 * v, 8 * v};
  for (int a = 0; a < 4; ++a) {
    if (a > 0 && tapeHas(tape, 4)) tape->IntRead(1);  // separator
    if (!tapeHas(tape, bytes[a]) || bytes[a] > INT32_MAX) return 0;
    tape->BlokRead(arrays[a], static_cast<int>(bytes[a]), 1);
  }
  // The result is not needed: without buffers the group still draws from memory.
  UpLoadToVBO();
  return 1;
}

// ---- _Mesh_Sbor ----

int _Mesh_Sbor::PrepLoadFromSingles(std::istream& in, std::string& name, std::string& archive,
                                    int count) {
  // A counting pass over the list: the mesh headers are read just to learn how many vertices the
  // group needs, so that the shared arrays can be allocated once. Leaves name and archive holding
  // those of the last entry.
  long long total = 0;
  std::string line;
  for (int e = 0; e < count; ++e) {
    int slot = 0, flag = 0;
    if (!StreamReadLine(in, line) || !(in >> slot >> flag)) {
      LogInfo("\n mesh list entry %d of %d is cut short or has no slot and flag\n", e + 1, count);
      return 0;
    }
    StreamEatLineEnd(in);
    if (!StreamReadLine(in, name)) {
      LogInfo("\n mesh list entry %d of %d is cut short before its file name\n", e + 1, count);
      return 0;
    }
    StreamReadLine(in, archive);
    name = TextTrimS(name);
    archive = TextTrimS(archive);
    // Entries with flag 0 count towards the list but need no file and add no vertices.
    if (flag == 0) continue;
    std::ifstream mesh(name, std::ios::binary);
    if (!mesh) {
      LogInfo("\n%s..\n %s: %s (mdl txt) ... arh(%s)", MixDateCh(0, 0, 1), MsgBase(26),
              name.c_str(), archive.c_str());
      return 0;
    }
    long long V = -1, F = -1, T1 = -1, T2 = -1, asked = 0;
    skipLines(mesh, 2);
    mesh >> V >> F >> T1 >> T2;
    skipLines(mesh, 11);  // rest of line 3, lines 4..13
    mesh >> asked;
    if (!mesh || V < 0 || F < 0 || T1 < 0 || T2 < 0 || V > kMeshMaxCount || F > kMeshMaxCount ||
        T1 > kMeshMaxCount || T2 > kMeshMaxCount) {
      LogInfo("\n%s..\n bad mesh counts: %s\n", MixDateCh(0, 0, 1), name.c_str());
      return 0;
    }
    // Vertices cannot be shared between faces if the file asks for 10 or if a non-zero coordinate
    // count differs from the vertex count. Each face then needs three of its own: V = 8, F = 12,
    // T1 = 36 gives 36 vertices instead of 8.
    const bool unshared = asked == 10 || (T1 != 0 && T1 != V) || (T2 != 0 && T2 != V);
    total += unshared ? 3 * F : V;
    // Checked after each mesh, so the running sum stays far from overflow and fits the int
    // returned.
    if (total > kMdlGruMaxTxtVerts) {
      LogInfo("\n%s..\n too many mesh vertices in the list\n", MixDateCh(0, 0, 1));
      return 0;
    }
  }
  return static_cast<int>(total);
}

int _Mesh_Sbor::LoadMeshGru(const std::string& listPath, int slot) {
  std::string line, name, archive;
  int fileSlot = 0, count = 0, form = 0;
  long long total = 0;
  // Logs the reason and gives the 0 that LoadMeshGru returns, so each refusal is one statement.
  auto refuse = [&listPath](const char* what) {
    LogInfo("\n LoadMeshGru: \"%s\" %s; not loaded\n", listPath.c_str(), what);
    return 0;
  };
  {
    std::ifstream in(listPath, std::ios::binary);
    if (!in) return refuse("does not open");
    if (!StreamReadLine(in, line)) return refuse("is empty");
    LoadOffsetVGru = 0;
    if (!(in >> fileSlot)) return refuse("has no slot number on its second line");
    // An argument of 0 or more overrides the slot written in the list; a negative one keeps the
    // file's.
    if (slot >= 0) fileSlot = slot;
    if (fileSlot < 0 || fileSlot >= kMdlGruSlots) return refuse("names a slot out of range");
    if (!(in >> count >> form)) return refuse("has no mesh count and form after its slot");
    StreamEatLineEnd(in);
    typeMdlGruVBO& g = MdlGVBO[fileSlot];

    // A positive form means that the list names one binary block holding the whole group;
    // otherwise it lists single text meshes.
    if (form > 0) {
      if (!StreamReadLine(in, name)) return refuse("names no model block file");
      StreamReadLine(in, archive);
      name = TextTrimS(name);
      archive = TextTrimS(archive);
      in.close();
      ByteLenta tape;
      if (!GetByteLenta(tape, name, "", archive, 0)) return refuse("names a model block that does not read");
      tape.IntRead(1);
      const unsigned magic = tape.UIntRead(1);
      const int meshKlv = tape.IntRead(1);
      const int vertKlv = tape.IntRead(1);
      // The smallest size such a block can have, with no triangles at all: 2 meshes and 100
      // vertices need 16 + 120 + 4000 + 12 = 4148 bytes. Testing it before ReGetMemory keeps
      // damaged counts from causing a huge allocation and from wiping the group in the slot.
      const long long need = kBlokHeaderBytes + static_cast<long long>(kBlokMeshFixedBytes) * meshKlv +
                             40LL * vertKlv + 12;
      if (tape.size < static_cast<unsigned>(kBlokHeaderBytes) || magic != kMdlBlokMagic ||
          meshKlv <= 0 || vertKlv <= 2 || need > static_cast<long long>(tape.size)) {
        LogInfo("\n%s..\n bad model block: %s\n", MixDateCh(0, 0, 1), name.c_str());
        return 0;
      }
      if (!g.ReGetMemory(meshKlv, vertKlv)) return refuse("asks for more meshes than fit");
      if (!g.LoadBinBlok1(&tape)) return refuse("names a model block that is cut short or damaged");
      return 1;
    }

    if (count <= 0 || count > kMaxListMeshes) return refuse("holds a mesh count out of range");
    if (!skipLines(in, 2)) return refuse("is cut short after its second line");
    total = PrepLoadFromSingles(in, name, archive, count);
  }
  if (total <= 2) return refuse("lists meshes that do not load or hold too few vertices");
  total += 1;

  // The counting pass used up the first stream, so the list is read again from the top, now to
  // load. Count and form are read afresh and checked, as the file may have changed in between.
  std::ifstream in(listPath, std::ios::binary);
  if (!in || !StreamReadLine(in, line)) return refuse("does not open again");
  int unusedSlot = 0;
  if (!(in >> unusedSlot >> count)) return refuse("changed while it was read");
  if (count <= 0 || count > kMaxListMeshes) return refuse("changed while it was read");
  typeMdlGruVBO& g = MdlGVBO[fileSlot];
  if (!g.ReGetMemory(count, static_cast<int>(total))) return refuse("asks for more meshes than fit");
  if (!(in >> form)) return refuse("changed while it was read");
  StreamEatLineEnd(in);
  if (!skipLines(in, 2)) return refuse("changed while it was read");
  for (int i = 0; i < g.MeshKlv; ++i) {
    int meshSlot = 0, flag = 0;
    StreamReadLine(in, line);
    if (!(in >> meshSlot)) {
      g.Sbros();
      return refuse("is cut short in its mesh entries");
    }
    // A slot outside the group is moved to the nearest end: in a group of 5, -3 becomes 0 and 9
    // becomes 4.
    if (meshSlot < 0) meshSlot = 0;
    if (meshSlot > g.MeshKlv - 1) meshSlot = g.MeshKlv - 1;
    in >> flag;
    StreamEatLineEnd(in);
    StreamReadLine(in, name);
    StreamReadLine(in, archive);
    name = TextTrimS(name);
    // The mesh of a skipped entry stays as constructed, so the other meshes keep their numbers.
    if (flag == 0) continue;
    if (!g.mMesh[meshSlot].LoadFromTxt(name, &g)) {
      LogInfo("\n%s..\n mesh not loaded: %s\n", MixDateCh(0, 0, 1), name.c_str());
      // One bad mesh empties the whole group, so a half-filled text group is never left in the
      // slot.
      g.Sbros();
      return refuse("names a mesh that does not load");
    }
  }
  in.close();
  g.UpLoadToVBO();
  return 1;
}

void _Mesh_Sbor::DrawMesh_Uni(const Mesh0* mesh, int keepTC0, int keepTC1, int, int) {
  static const GLenum kPrim[8] = {GL_TRIANGLES,      GL_POLYGON, GL_LINES,
                                  GL_TRIANGLE_FAN,   GL_QUADS,   GL_LINE_STRIP,
                                  GL_TRIANGLE_STRIP, GL_QUAD_STRIP};
  // PrimType indexes the table of eight kinds above; anything outside is not drawn.
  if (mesh == nullptr || mesh->PrimType < 0 || mesh->PrimType > 7) return;
  const GLenum prim = kPrim[mesh->PrimType];
  // 0 switches the unit's coordinate array off for this draw, and it is switched on again at the
  // end so that the group's binding stays usable for the next mesh.
  if (keepTC0 == 0) {
    clientUnit(0);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  if (keepTC1 == 0) {
    clientUnit(1);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  clientUnit(2);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  clientUnit(3);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  // Runs after the units are set and before the geometry, so GL state that the hook changes
  // applies to this mesh.
  if (MeshDrawHook != nullptr) MeshDrawHook(mesh);

  if (mesh->VertMode != 0) {
    glDisableClientState(GL_INDEX_ARRAY);
    // Draws a plain run of the group's vertices without indices, VertxKlv of them from VertxStart
    // on.
    if (mesh->VertxKlv > 0) glDrawArrays(prim, mesh->VertxStart, mesh->VertxKlv);
  } else if (mesh->IndKlv > 0) {
    if (priv_DrawMeshWayVBO != 0 && mesh->ElemBO_ID != 0) {
      bindElem(mesh->ElemBO_ID);
      glDrawElements(prim, mesh->IndKlv, GL_UNSIGNED_INT, nullptr);
      // While an element buffer is bound GL takes the index argument as an offset, so it is
      // released before another mesh passes a memory pointer.
      bindElem(0);
    } else if (mesh->mInd != nullptr) {
      // Without an element buffer the indices come from memory.
      glDrawElements(prim, mesh->IndKlv, GL_UNSIGNED_INT, mesh->mInd);
    }
  }

  // Units 2 and 3 carry no coordinates in a group binding: they stay off.
  if (keepTC0 == 0 || keepTC1 == 0) {
    if (keepTC0 == 0) {
      clientUnit(0);
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    if (keepTC1 == 0) {
      clientUnit(1);
      glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    // Leaves unit 3 the active client unit, as it also is when both arrays were kept.
    clientUnit(3);
  }
}

void _Mesh_Sbor::DrawMesh(int n, int, int, int, int) {
  // The vertex arrays of the same group must already be set with SetPointerVBO or SetPointerRAM,
  // as just the index data belongs to the mesh.
  const Mesh0* m = currentGroupMesh(n);
  if (m != nullptr) DrawMesh_Uni(m, 1, 1, 0, 0);
}

void _Mesh_Sbor::DrawMesh_EmptyTC(int n) {
  const Mesh0* m = currentGroupMesh(n);
  if (m != nullptr) DrawMesh_Uni(m, 0, 0, 0, 0);
}

void _Mesh_Sbor::DrawMesh_SferTC(int n) {
  const Mesh0* m = currentGroupMesh(n);
  // Returns before the sphere map is switched on, so each EnSferMapSlo is matched by its
  // DisSferMapSlo.
  if (m == nullptr) return;
  OGL::EnSferMapSlo(0);
  DrawMesh_Uni(m, 0, 0, 0, 0);
  OGL::DisSferMapSlo(0);
}

// ---- platform grid ----

float Plato88Verts[Plato88_VertKlv][3];
unsigned Plato88VertsInd[Plato88_IndKlv];
// These two arrays are owned through the pointers and released by Free_Plato88. While they are
// null, StaticBuffer_TryStart makes no buffer for them.
float (*Plato88_UV1)[2] = nullptr;
float (*Plato88_UV2)[2] = nullptr;
unsigned Plato88VertsInd_ElemBO_ID = 0;
unsigned Plato88VertBuf_VBO_ID = 0;
unsigned Plato88_UV1_VBO_ID = 0;
unsigned Plato88_UV2_VBO_ID = 0;

void StaticBuffer_TryStart(unsigned target, const void* data, int bytes, unsigned* id) {
  if (data == nullptr || !MeshGL_ContextAlive() || glx2::glGenBuffersARB == nullptr ||
      glx2::glBindBufferARB == nullptr || glx2::glBufferDataARB == nullptr ||
      glx2::glGetBufferParameterivARB == nullptr)
    return;
  MeshGL_DeleteBuffer(*id);
  GLuint name = 0;
  glx2::glGenBuffersARB(1, &name);
  *id = name;
  glx2::glBindBufferARB(target, name);
  glx2::glBufferDataARB(target, bytes, data, GL_STATIC_DRAW_ARB);
  GLint size = 0;
  glx2::glGetBufferParameterivARB(target, GL_BUFFER_SIZE_ARB, &size);
  glx2::glBindBufferARB(target, 0);
  // GL reports size 0 when it could not store the data. Clearing UseVBO then sends the drawing in
  // this file back to memory arrays for groups and grid alike.
  if (size <= 0) org2n[org2::UseVBO] = 0;
}

void Plato88Ind_TryStartVBO() {
  StaticBuffer_TryStart(GL_ELEMENT_ARRAY_BUFFER_ARB, Plato88VertsInd, sizeof Plato88VertsInd,
              &Plato88VertsInd_ElemBO_ID);
}
void Plato88VertBuf_TryStartVBO() {
  StaticBuffer_TryStart(GL_ARRAY_BUFFER_ARB, Plato88Verts, sizeof Plato88Verts, &Plato88VertBuf_VBO_ID);
}
void Plato88_UV1_VBO_ID_TryStartVBO() {
  // The coordinates sit behind a pointer, so sizeof would give the pointer's size; the length is
  // counted as two 4-byte floats per vertex.
  StaticBuffer_TryStart(GL_ARRAY_BUFFER_ARB, Plato88_UV1, Plato88_VertKlv * 8, &Plato88_UV1_VBO_ID);
}
void Plato88_UV2_VBO_ID_TryStartVBO() {
  StaticBuffer_TryStart(GL_ARRAY_BUFFER_ARB, Plato88_UV2, Plato88_VertKlv * 8, &Plato88_UV2_VBO_ID);
}

void Plato88_ClearVBO() {
  MeshGL_DeleteBuffer(Plato88VertsInd_ElemBO_ID);
  MeshGL_DeleteBuffer(Plato88VertBuf_VBO_ID);
  MeshGL_DeleteBuffer(Plato88_UV1_VBO_ID);
  MeshGL_DeleteBuffer(Plato88_UV2_VBO_ID);
}

void Free_Plato88() {
  // The pointers are nulled below, so a second call frees nothing twice.
  Plato88_ClearVBO();
  delete[] Plato88_UV1;
  delete[] Plato88_UV2;
  Plato88_UV1 = nullptr;
  Plato88_UV2 = nullptr;
}

void Bind_Plato88() {
  if (!pushClientAll()) return;
  // The game mode (entry 11 = 2) draws the grid from its buffer.
  if (org2n[org2::AktivIPPI] == 2 && org2n[org2::UseVBO] > 0 && Plato88VertBuf_VBO_ID != 0 &&
      glx2::glBindBufferARB != nullptr) {
    bindArray(Plato88VertBuf_VBO_ID);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
  } else {
    bindArray(0);
    glVertexPointer(3, GL_FLOAT, 0, Plato88Verts);
  }
  glEnableClientState(GL_VERTEX_ARRAY);
}

void BindClear_Plato88() {
  // Without a matching push there is nothing to pop, and an extra pop would raise a GL stack
  // underflow.
  if (org2n[org2::GL_PushClientAll] == 0) return;
  if (org2n[org2::UseVBO] > 0) {
    bindArray(0);
    bindElem(0);
  }
  glPopClientAttrib();
  org2n[org2::GL_PushClientAll] = 0;
}

// ---- tori ----

float TorusVerts[TorusMaxVerts][3];
float TorusNS[TorusMaxVerts][3];
float TorusUV_1[TorusMaxVerts][2];
float TorusUV_2[TorusMaxVerts][2];
int TorusVertxNext = 0;
int Torus1_VertxStart = 0, Torus1_VertxKlv = 0, Torus2_VertxStart = 0, Torus2_VertxKlv = 0;

int _Torus_Sbor::CreateTorusArrays(float span, float sweep, float tubeRadius, float ringRadius,
                                   int sides, int rings, int firstVertex, int vShift) {
  // Refuses before anything is written, so a failed call leaves the arrays and TorusVertxNext as
  // they were.
  if (firstVertex < 0 || sides < 1 || rings < 1) return 0;
  if (static_cast<long long>(sides) * rings > 4096) return 0;
  if (tubeRadius > ringRadius) return 0;
  // The whole torus must fit the arrays.
  const long long last = static_cast<long long>(firstVertex) + 2LL * rings * (sides + 1);
  if (last > TorusMaxVerts) return 0;
  // span and sweep are in units of pi, so 2 is a full circle. A span outside -2..2 or close to
  // zero is replaced by the full tube.
  if (span > 2 || span < -2 || std::fabs(span) < 0.00001f) span = 2;

  const float kPi = 3.14159f;
  // Ends at firstVertex + count + 1: starting from 0 with 1088 vertices it finishes at 1089, one
  // vertex beyond the first free one.
  TorusVertxNext = firstVertex + 1;
  const float tubeStep = span * kPi / sides;
  const float ringStep = sweep * kPi / rings;
  float c0 = 1, s0 = 0, theta = 0;
  int w = firstVertex;
  for (int j = 0; j < rings; ++j) {
    theta += ringStep;
    const float c1 = std::cos(theta), s1 = std::sin(theta);
    float phi = 0;
    for (int n = sides; n >= 0; --n) {
      // Stepped before use: with 16 sides and a full tube the angles run from 22.5 to 382.5
      // degrees, so the last pair lands on the first and closes the tube.
      phi += tubeStep;
      const float cp = std::cos(phi), sp = std::sin(phi);
      const float R = ringRadius + tubeRadius * cp;
      const float v = static_cast<float>(n) / sides - static_cast<float>(vShift) / sides;
      // Writes the far edge of the section and then the near one, the alternating order
      // GL_QUAD_STRIP needs. With a full tube the quad that joins two sections folds to zero area,
      // so the whole torus can be drawn as one strip.
      const float cs[2][2] = {{c1, s1}, {c0, s0}};
      const int ring[2] = {j + 1, j};
      for (int q = 0; q < 2; ++q) {
        const float c = cs[q][0], s = cs[q][1];
        TorusVerts[w][0] = c * R;
        TorusVerts[w][1] = -s * R;
        TorusVerts[w][2] = tubeRadius * sp;
        // Already of unit length, since c, s and cp, sp are cosine and sine pairs; no normalising
        // is needed.
        TorusNS[w][0] = c * cp;
        TorusNS[w][1] = -s * cp;
        TorusNS[w][2] = sp;
        TorusUV_1[w][0] = static_cast<float>(ring[q]) / rings;
        TorusUV_1[w][1] = v;
        // The second set runs to 4 around the ring and spans 2 across the tube, so a repeating
        // texture tiles 4 by 2 where the first set shows it once.
        TorusUV_2[w][0] = 4.0f * ring[q] / rings;
        TorusUV_2[w][1] = 2 * v;
        ++w;
        ++TorusVertxNext;
      }
    }
    // The far edge becomes the next section's near edge with the very same values, so no gap opens
    // between sections.
    c0 = c1;
    s0 = s1;
  }
  return 1;
}

int _Torus_Sbor::Bind_RAM() {
  // Returns 0 if a grid or torus binding is already active; the arrays are then left as they are.
  if (!pushClientAll()) return 0;
  arraysFromRam(TorusVerts, TorusNS, TorusUV_1, TorusUV_2);
  return 1;
}

void _Torus_Sbor::BindClear() {
  if (org2n[org2::GL_PushClientAll] == 0) return;
  org2n[org2::GL_PushClientAll] = 0;
  glPopClientAttrib();
}

namespace {

void drawTorusRun(int start, int klv) {
  // Start and count are globals, so a run that is unset or reaches past the arrays is dropped here
  // instead of being read by GL.
  if (start < 0 || klv <= 0 || start + klv > TorusMaxVerts) return;
  glDrawArrays(GL_QUAD_STRIP, start, klv);
}

}  // namespace

void _Torus_Sbor::Prob0_DATorus2_TexUse(int& texture2, int& kind, int clamp) {
  int pic = 3;
  switch (kind) {
    case 1: pic = Glob_NomTexCTT; break;
    case 2: pic = Glob_NomTexOBC; break;
    case 3: pic = Glob_NomTexATA; break;
    case 4: pic = Glob_NomTexEXIT; break;
    default: break;
  }
  Tex_KombiCase(1, 0, texture2, 0, pic);
  TexUnit(1, 0);
  OGL::TexClamp(clamp);
  // A minifying filter of GL_LINEAR uses no mipmaps, so the texture is complete without them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  OGL::Layer_Add();
  ColorMatF(1, 1, 1, 1);
}

void _Torus_Sbor::_DrawDblTorus(int texture1, int texture2, int kind) {
  // The modelview matrix is changed and not restored, so a caller that needs it must save it. The
  // torus arrays have to be bound before, with Bind_RAM.
  glRotatef(TorusRotate1.value, 1, 0, 0);
  glRotatef(TorusRotate2.value, 0, 1, 0);
  Tex_KombiCase(1, 0, texture1, -1, 0);
  ColorMatF(1, 1, 1, 1);
  drawTorusRun(Torus1_VertxStart, Torus1_VertxKlv);
  // Added on top of the first two turns, so the second torus moves relative to the first one.
  glRotatef(TorusRotate2.value, 1, 0, 0);
  glRotatef(TorusRotate1.value, 0, 0, 1);
  Prob0_DATorus2_TexUse(texture2, kind, 0);
  TexUnit(0, 0);
  // The scroll lives in the texture matrix between this push and the pop, so it moves the second
  // torus's texture and nothing drawn later.
  OGL::Tex_PushMatrix_Trans(torusTex1_ScrolX.value, 0);
  drawTorusRun(Torus2_VertxStart, Torus2_VertxKlv);
  OGL::Tex_PopMatrix(0);
  glDisable(GL_COLOR_MATERIAL);
  TexUnit(1, -1);
  TexUnit(0, 0);
}
