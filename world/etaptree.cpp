// Stage tree records: construction, the slot operations of the three levels,
// shape building, placement, copying, the update and draw walks and picking.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>

#include "app/mainloop.h"
#include "foundation/log.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/draw.h"
#include "render/glstate.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/viewport.h"
#include "world/etap.h"
#include "world/links.h"

namespace {

// Slot searches shared by the three levels: element i of a[0..klv] is free
// when isFree(); clearing is ClearAll().
template <class T>
int FirstFree(T* a, int klv, int clear) {
  if (a == nullptr || klv <= 0) return 0;
  for (int i = 1; i <= klv; ++i)
    if (a[i].isFree()) {
      if (clear) a[i].ClearAll();
      return i;
    }
  return 0;
}

// Steps the cursor within 1..klv: with klv 5, 4 goes to 5 and 5 wraps to 1. A cursor below 1 also
// restarts at 1.
inline int Next1(int& next, int klv) {
  if (++next > klv || next < 1) next = 1;
  return next;
}

template <class T>
int NextFreeRoundRobin(T* a, int klv, int& next, int clear) {
  if (a == nullptr || klv <= 0) return 0;
  if (next < 1 || next > klv) next = 1;
  bool found = a[next].isFree();
  // klv + 1 steps visit each slot at least once, so a full array ends the search instead of
  // looping forever.
  for (int t = 0; !found && t < klv + 1; ++t) found = a[Next1(next, klv)].isFree();
  if (!found) {
    // With nothing free the spare slot is cleared, and the 0 returned is also its index.
    if (clear) a[0].ClearAll();
    return 0;
  }
  if (clear) a[next].ClearAll();
  const int r = next;
  Next1(next, klv);
  return r;
}

template <class T>
T* SlotP(T* a, int klv, int i) {
  // Index 0 is accepted, so the spare can be reached through the Get__ methods.
  return (a == nullptr || i < 0 || i > klv) ? nullptr : &a[i];
}

template <class T>
void ClearSlots(T* a, int klv, int& next) {
  if (a == nullptr) return;
  for (int i = 0; i <= klv; ++i) a[i].ClearAll();
  next = 1;
}

}  // namespace

// ---- Fgr3

Fgr3::Fgr3() : Wrk(nullptr) { ClearAll(); }

void Fgr3::ResetBase() {
  n[88] = -1;
  n[24] = 1;
}

void Fgr3::ClearLogIndexAndLinks(int all) {
  LogIndex = 0;
  // With all = 0 the loop starts at 1 and the parent link in entry 0 survives; LogIndex is reset
  // either way.
  for (int i = all ? 0 : 1; i <= 20; ++i) {
    LinkNom[i] = 0;
    LinkPtr[i] = nullptr;
  }
}

void Fgr3::Reset_mpSvet() {
  for (t_Svet*& s : mpSvet) s = nullptr;
}

void Fgr3::ClearAll() {
  std::memset(n, 0, sizeof n);
  std::memset(nf, 0, sizeof nf);
  // Must follow the memset, which would wipe the two non-zero defaults.
  ResetBase();
  ClearLogIndexAndLinks(1);
  Reset_mpSvet();
  Wrk = nullptr;
}

// Looks the behaviour up first, so an unknown nom or one not offered for the group leaves the
// record unchanged. Wrk and n[4] are set before the hooks, which receive the finished record.
int Fgr3::InitWrk(int nom, int group) {
  t_Wrk* w = WrkOne.Wrk_(nom, group);
  if (w == nullptr) return 0;
  Wrk = w;
  n[4] = nom;
  w->_UseInitFC1(this);
  w->_UseInitFC2(this);
  // Tested after the hooks on purpose of order: TryAddIn_ hands over a cleared record, so there a
  // positive n[84] can come only from them.
  if (n[84] > 0) ++G_UchotGeneralWasReg;
  return 1;
}

void Fgr3::Copy_n_IgnorYch(const Fgr3* src) {
  // Slot 7 is taken over only when the source holds exactly 1 there; with any other value the
  // target keeps its own, as it does for slots 8, 9, 44 and 45.
  const int keep7 = src->n[7] != 1;
  for (int i = 0; i < 180; ++i) {
    if (i == 8 || i == 9 || i == 44 || i == 45 || (i == 7 && keep7)) continue;
    n[i] = src->n[i];
  }
}

void Fgr3::Copy_nf_IgnorYch(const Fgr3* src) {
  const int keep = src->Wrk != nullptr && src->Wrk->I.CopyKeepNf != 0;
  for (int j = 0; j < 3; ++j) {
    // The target's own old values move to nf[3..5] before they are replaced. With nf[0] = 5 and a
    // source value of 9, nf[3] becomes 5 and nf[0] 9; with CopyKeepNf nf[0] stays 5. Swapping the
    // two lines would lose the old value.
    nf[j + 3] = nf[j];
    if (!keep) nf[j] = src->nf[j];
  }
  for (int i = 6; i < 97; ++i)
    if (i < 42 || i > 48) nf[i] = src->nf[i];
}

// Copies n[4] but not Wrk, so the target must already have the source's behaviour;
// VvodaX_GetSetFgr sees to that. Links, lights and LogIndex are not copied.
int Fgr3::Copy(const Fgr3* src) {
  if (src == nullptr || src->Wrk == nullptr) return 0;
  Copy_n_IgnorYch(src);
  Copy_nf_IgnorYch(src);
  return 1;
}

void Fgr3::Fgr3MainUpd() {
  // Updating needs n[2] > 0, while drawing below does not look at n[2], so an inactive record
  // still gets its draw call.
  if (Wrk != nullptr && n[2] > 0) Wrk->_UseUpd(this);
}

void Fgr3::Fgr3MainUpdForDraw() {
  if (Wrk != nullptr) Wrk->_UseDraw(this);
}

void Fgr3::Fgr3LogRea(int reaction) {
  if (Wrk != nullptr) Wrk->_UseLogRea(this, reaction);
}

// ---- Vvd3

Vvd3::Vvd3() : Fgrs(nullptr), NextFree(1) {
  std::memset(VD, 0, sizeof VD);
  Id = 0;
  FgrKlv = 0;
  Code = 0;
}

Vvd3::~Vvd3() { delete[] Fgrs; }

int Vvd3::InitUpSlots(unsigned short slots, unsigned code, unsigned id, const char* name) {
  if (Fgrs != nullptr || slots == 0 || slots > 500 || !validVVodaID(static_cast<int>(id)) ||
      name == nullptr) {
    Main_Done = 1;
    return 0;
  }
  // One record more than asked for, since slots count from 1 and 0 is the spare: 500 slots
  // allocate 501.
  Fgrs = new Fgr3[slots + 1];
  FgrKlv = slots;
  Code = code;
  Name.LoadText(name);
  NextFree = 1;
  Id = static_cast<int>(id);
  return 1;
}

// The slot count, code and name also survive, so a cleared group can be filled again without a new
// InitUpSlots, which would refuse it.
void Vvd3::ClearAll() {
  std::memset(VD, 0, sizeof VD);
  Clear_fgrslotAll();
}

Fgr3* Vvd3::Get__fgrslot_p(int i) { return SlotP(Fgrs, FgrKlv, i); }
int Vvd3::GetFrom0Free_fgrslot(int clear) { return FirstFree(Fgrs, FgrKlv, clear); }
int Vvd3::GetNextFree_fgrslot(int clear) {
  return NextFreeRoundRobin(Fgrs, FgrKlv, NextFree, clear);
}
Fgr3* Vvd3::GetFrom0Free_fgrslot_p(int clear) {
  const int i = GetFrom0Free_fgrslot(clear);
  return i > 0 ? &Fgrs[i] : nullptr;
}
Fgr3* Vvd3::GetNextFree_fgrslot_p(int clear) {
  const int i = GetNextFree_fgrslot(clear);
  return i > 0 ? &Fgrs[i] : nullptr;
}
int Vvd3::next1() { return Next1(NextFree, FgrKlv); }
// Returns the cursor and steps it on without testing whether that slot is free.
int Vvd3::nowFindFree_next1() {
  const int r = NextFree;
  next1();
  return r;
}
void Vvd3::Clear_fgrslotAll() { ClearSlots(Fgrs, FgrKlv, NextFree); }

Fgr3* Vvd3::TryAddIn_(int nom) {
  if (Id <= 0 || nom == 0) return nullptr;
  Fgr3* f = GetFrom0Free_fgrslot_p(1);
  // The slot was cleared just before, so when the behaviour is refused it stays free and can be
  // handed out again.
  if (f == nullptr || !f->InitWrk(nom, Id)) return nullptr;
  return f;
}

void Vvd3::VvodaUpd() {
  if (Id == 0 || Fgrs == nullptr) return;
  for (int k = 0; k <= FgrKlv; ++k) Fgrs[k].Fgr3MainUpd();
}

void Vvd3::VvodaUpdForDraw() {
  if (Id == 0 || Fgrs == nullptr) return;
  for (int k = 0; k <= FgrKlv; ++k) Fgrs[k].Fgr3MainUpdForDraw();
}

// ---- Loc3

Loc3::Loc3() : Vvds(nullptr), NextFree(1) {
  std::memset(LD, 0, sizeof LD);
  Id = 0;
  VvdKlv = 0;
  Code = 0;
}

Loc3::~Loc3() { delete[] Vvds; }

int Loc3::LocInitUpSlots(unsigned short count, unsigned code, unsigned id, const str3int& name) {
  if (Vvds != nullptr || count == 0 || count > 42 || !validLocID(static_cast<int>(id))) {
    LogInfo("\n Error: Loc3  \xef\xee\xef\xfb\xf2\xea\xe0 \xef\xee\xe2\xf2\xee\xf0\xed\xee\xe9 "
            "\xe8\xed\xe8\xf6\xfb \xcb\xee\xea\xe0\xf6\xe8\xe8 \n");
    Main_Done = 1;
    return 0;
  }
  Vvds = new Vvd3[count + 1];
  VvdKlv = count;
  Code = code;
  Name = name;
  NextFree = 1;
  Id = static_cast<int>(id);
  return 1;
}

int Loc3::VvodaX_UpSlots(unsigned short slots, unsigned code, unsigned group, const str3int& name) {
  if (Vvds == nullptr) {
    LogInfo("\n   vslot as zero ...");
    return 0;
  }
  // A number outside the usable groups is no error: a layout with 26 groups still loads, and group
  // 26 is just not built.
  if (!Vvd3::validVVodaID(static_cast<int>(group)) || static_cast<int>(group) > VvdKlv) return 1;
  return Vvds[group].InitUpSlots(slots, code, group, name.Name().c_str());
}

void Loc3::ClearAll() {
  std::memset(LD, 0, sizeof LD);
  Clear_vslotAll();
}

Vvd3* Loc3::Get__vslot_p(int i) { return SlotP(Vvds, VvdKlv, i); }
int Loc3::GetFrom0Free_vslot(int clear) { return FirstFree(Vvds, VvdKlv, clear); }
int Loc3::GetNextFree_vslot(int clear) { return NextFreeRoundRobin(Vvds, VvdKlv, NextFree, clear); }
Vvd3* Loc3::GetFrom0Free_vslot_p(int clear) {
  const int i = GetFrom0Free_vslot(clear);
  return i > 0 ? &Vvds[i] : nullptr;
}
Vvd3* Loc3::GetNextFree_vslot_p(int clear) {
  const int i = GetNextFree_vslot(clear);
  return i > 0 ? &Vvds[i] : nullptr;
}
int Loc3::next1() { return Next1(NextFree, VvdKlv); }
int Loc3::nowFindFree_next1() {
  const int r = NextFree;
  next1();
  return r;
}
void Loc3::Clear_vslotAll() { ClearSlots(Vvds, VvdKlv, NextFree); }

Fgr3* Loc3::VvodaX_GetSetFgrWrk(unsigned short group, int nom) {
  if (Vvds == nullptr || !Vvd3::validVVodaID(group) || group > VvdKlv) return nullptr;
  return Vvds[group].TryAddIn_(nom);
}

int Loc3::VvodaX_GetSetFgr(unsigned short group, const Fgr3* src) {
  if (Vvds == nullptr || src == nullptr) return 0;
  // The source's n[4] selects the behaviour, and the group must offer it. A cleared source has 0
  // there, which TryAddIn_ refuses, so nothing is placed.
  Fgr3* f = VvodaX_GetSetFgrWrk(group, src->n[4]);
  if (f == nullptr) return 0;
  return f->Copy(src);
}

void Loc3::LocationUpd() {
  if (Id == 0 || Vvds == nullptr) return;
  for (int j = 0; j <= VvdKlv; ++j) Vvds[j].VvodaUpd();
}

void Loc3::LocationUpdForDraw() {
  if (Id == 0 || Vvds == nullptr) return;
  for (int j = 0; j <= VvdKlv; ++j) Vvds[j].VvodaUpdForDraw();
}

void Loc3::LocRenderForSelect() {
  glInitNames();
  if (Vvds == nullptr) return;
  for (int j = 0; j <= VvdKlv; ++j) Vvds[j].DrawPolyForSelect();
}

int Loc3::LocSelectObj(int x, int y, t_VPortKam* vp) {
  if (vp == nullptr) return 0;
  const GLint kBuf = static_cast<GLint>(sizeof ogl_SelectBuffer / sizeof ogl_SelectBuffer[0]);
  // OpenGL requires the selection buffer to be set before selection mode is entered.
  glSelectBuffer(kBuf, ogl_SelectBuffer);
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(0);
  vp->Set1();
  vp->Set2_ProjMode();
  GLdouble proj[16];
  glMatrixMode(GL_PROJECTION);
  // The pick matrix has to stand in front of the projection, so the projection is saved, replaced
  // by a 3 x 3 pixel pick region and multiplied back in.
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  glLoadIdentity();
  GLint view[4] = {vp->X, vp->Y, vp->W, vp->H};
  gluPickMatrix(x - 1, y - 1, 3, 3, view);
  glMultMatrixd(proj);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  vp->Set3_Kamera();
  LocRenderForSelect();
  const GLint hits = glRenderMode(GL_RENDER);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(proj);
  glMatrixMode(GL_MODELVIEW);
  // glRenderMode gives -1 when the buffer overflowed; that counts as no hit.
  if (hits <= 0) return 0;
  int best = 0;
  GLuint bestDepth = 0;
  GLint p = 0;
  // A hit record holds the name count, the nearest and farthest depth, then the names, so with one
  // name the next record starts 4 entries on. Equal depths keep the earlier hit, and a hit without
  // names yields 0.
  for (GLint h = 0; h < hits && p + 3 <= kBuf; ++h) {
    const GLuint names = ogl_SelectBuffer[p];
    const GLuint minDepth = ogl_SelectBuffer[p + 1];
    const int name = (names > 0 && p + 3 < kBuf) ? static_cast<int>(ogl_SelectBuffer[p + 3]) : 0;
    if (h == 0 || minDepth < bestDepth) {
      bestDepth = minDepth;
      best = name;
    }
    if (names > static_cast<GLuint>(kBuf)) break;
    p += 3 + static_cast<GLint>(names);
  }
  return best;
}

// ---- t_Etap2

t_Etap2::t_Etap2()
    : Inited(0), LocKlv(0), Code(0), Locs(nullptr), NextFree(1), FirstInitDone(0) {
  Clear_ED();
  Clear_EF();
}

t_Etap2::~t_Etap2() {
  delete[] Locs;
  Locs = nullptr;
  Inited = 0;
}

Loc3* t_Etap2::Get__locslot_p(int i) { return SlotP(Locs, LocKlv, i); }
int t_Etap2::GetFrom0Free_locslot(int clear) { return FirstFree(Locs, LocKlv, clear); }
int t_Etap2::GetNextFree_locslot(int clear) {
  return NextFreeRoundRobin(Locs, LocKlv, NextFree, clear);
}
Loc3* t_Etap2::GetFrom0Free_locslot_p(int clear) {
  const int i = GetFrom0Free_locslot(clear);
  return i > 0 ? &Locs[i] : nullptr;
}
Loc3* t_Etap2::GetNextFree_locslot_p(int clear) {
  const int i = GetNextFree_locslot(clear);
  return i > 0 ? &Locs[i] : nullptr;
}
int t_Etap2::next1() { return Next1(NextFree, LocKlv); }
int t_Etap2::nowFindFree_next1() {
  const int r = NextFree;
  next1();
  return r;
}
void t_Etap2::Clear_locslotAll() { ClearSlots(Locs, LocKlv, NextFree); }
void t_Etap2::Clear_ED() { std::memset(ED, 0, sizeof ED); }
void t_Etap2::Clear_EF() { std::memset(EF, 0, sizeof EF); }
void t_Etap2::ClearAll() {
  Clear_ED();
  Clear_EF();
  Clear_locslotAll();
}

Fgr3* t_Etap2::Fgr3_GetSetInLocVvd(int loc, int group, int nom) {
  if (!Loc3::validLocID(loc) || Locs == nullptr || loc > LocKlv) return nullptr;
  // Checked before the narrowing cast, which would turn 65537 into group 1.
  if (group < 0 || group > 0xFFFF) return nullptr;
  return Locs[loc].VvodaX_GetSetFgrWrk(static_cast<unsigned short>(group), nom);
}

int t_Etap2::_Upd1(int flag) {
  if (!Inited || Locs == nullptr) return 0;
  Locs[1].LocationUpd();
  // Any flag other than 0 updates location 1 alone.
  if (flag == 0)
    for (int i = 1; i <= LocKlv; ++i) Locs[i].LocationUpd();
  return 1;
}

int t_Etap2::drawSetUp(t_VPortKam* vp) {
  if (!Inited || Locs == nullptr || vp == nullptr) return 0;
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  vp->Set1();
  vp->Set2_ProjMode();
  vp->Set3_Kamera();
  Fru1.Update();
  Etp2_DrawFgrBcg();
  for (int i = 1; i <= LocKlv; ++i) Locs[i].Loc_Frustum();
  // The quad list starts empty for each draw, so entries of an earlier frame are not drawn again.
  Render_RDR_Quad_Now = 0;
  return 1;
}

int t_Etap2::_Upd2_Draw(t_VPortKam* vp) {
  if (!drawSetUp(vp)) return 0;
  // The location walk comes first; the quads listed by then are drawn over it in 2D, in list order
  // from index 1.
  for (int i = 1; i <= LocKlv; ++i) Locs[i].LocationUpdForDraw();
  if (Render_RDR_Quad_Now <= 0) return 1;
  const int began = Begin2D(vp->X, vp->W, vp->Y, vp->H);
  for (int i = 1; i <= Render_RDR_Quad_Now && i <= Render_RDR_Quad_Last; ++i) {
    const Fgr3* q = Render_RDR_Quad[i];
    if (q == nullptr) continue;
    NomBlend(0);
    Tex_KombiCase(1, q->n[92], q->n[93], -1, 0);
    ColorMatF(1, q->nf[20], q->nf[21], q->nf[22]);
    DrawQuad2D(static_cast<float>(q->n[30]), static_cast<float>(q->n[32]),
               static_cast<float>(q->n[34]), static_cast<float>(q->n[36]));
  }
  // End2D is called only when Begin2D reported that it switched, which keeps the two paired.
  if (began) End2D();
  return 1;
}

int t_Etap2::_Upd2_DrawLoc(int loc, t_VPortKam* vp) {
  // The location number is tested before drawSetUp, so a bad one leaves the GL state alone. Unlike
  // _Upd2_Draw, this does not draw the listed quads.
  if (!Loc3::validLocID(loc) || loc > LocKlv || !drawSetUp(vp)) return 0;
  Locs[loc].LocationUpdForDraw();
  return 1;
}

int t_Etap2::_Upd0_Kmd() {
  if (!Inited) return 0;
  Upd0_TryUnderKursor();
  return 1;
}
