// The level editor's pick pass and its selection and linking decisions.
#include <GL/gl.h>
#include <GL/glu.h>

#include "app/keybind.h"
#include "app/keys.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "editors/editors.h"
#include "foundation/switches.h"
#include "render/camera.h"
#include "render/glstate.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "render/viewport.h"
#include "scene/scene.h"
#include "world/world.h"

// Finds the figure under the mouse with OpenGL's selection mode and decides what a click or key
// combination does with it. Each figure is drawn under a number packed from its collection and
// slot; the hit buffer is then reduced to the nearest number, which is unpacked into a figure
// pointer. Edit1_PickDecisions drives this and uses the result to select, to note the figure under
// the cursor or to link it with the current selection. A pass must go in order: set the buffer,
// SelectPass_Begin, projection, one modelview push, drawing, SelectPass_End.
int Glob_RenderForSelect = 0;

namespace {
// The pick collections in drawing order with their pick switches.
struct SelColl {
  Fgr_xLineika* coll;
  short sw;
};
// A collection's number is its index here plus 1, so no figure ever gets the name 0, which means
// no hit. Reordering the rows changes the names.
const SelColl kSelColl[Sel_CollKlv] = {
    {&i1_m0, org2::InSel_i1_m0}, {&i1_m1, org2::InSel_i1_m1},    {&Zon, org2::InSel_Zon},
    {&Kub, org2::InSel_Kub},     {&Fish, org2::InSel_Fish},      {&Plato, org2::InSel_Plato},
    {&Holm, org2::InSel_Holm},   {&FgrWarFly, org2::InSel_FgrWarFly},
    {&Fgr_Vr1, org2::InSel_Fgr_Vr1}};

const char kMsgEmpty[] =
    "Ed: \xcf\xf3\xf1\xf2\xee (\xf1\xec\xee\xf2\xf0\xe8.. \xd2\xe5\xf5\xed\xe8\xea\xe0 "
    "\xe2\xfb\xe1\xee\xf0\xe0)";
const char kMsgSelected[] = "\xc2\xfb\xe4\xe5\xeb\xe5\xed %d";
const char kMsgCursor[] = "\xca\xf3\xf0\xf1\xee\xf0 \xed\xe0\xe4 (LogInd:%d) (%s)";
const char kMsgNoLink[] =
    "Ed: \xcd\xe5\xe2\xee\xe7\xec\xee\xe6\xed\xee\xe5 \xe4\xe5\xe9\xf1\xf2\xe2\xe8\xe5(Link)";

void Message(const char* text) {
  if (Edit_ModeInfo_TBuf > 0) TBufUpdate(0, Edit_ModeInfo_TBuf, "%s", text);
  // Edit1_PickDecisions loads this with Edit_ModeInfo_UpdZna at the start of a click, so a message
  // from the same click must set it to 0 afterwards.
  Edit_ModeInfo_Upd = 0;
}

void SelectHit(t_Fgr* hit, unsigned name) {
  FgrGlobManipul_Sel_Reset();
  FgrGlobManipul_Sel = hit;
  if (objectSel_NomTBuf > 0) TBufUpdate(0, objectSel_NomTBuf, kMsgSelected, int(name));
}
}  // namespace

Fgr_xLineika* Sel_CollByNumber(int number) {
  return number >= 1 && number <= Sel_CollKlv ? kSelColl[number - 1].coll : nullptr;
}

// The collection goes in the high 16 bits and the slot in the low 16: collection 3, slot 5 gives
// 196613. Slots above 65535 would wrap onto lower ones.
unsigned Sel_NameOf(int collNumber, int slot) {
  return (unsigned(collNumber) << 16) | (unsigned(slot) & 0xffffu);
}

t_Fgr* Sel_FgrFromName(unsigned name) {
  Fgr_xLineika* c = Sel_CollByNumber(int(name >> 16));
  const int slot = int(name & 0xffffu);
  // Capacity is the last usable index, not a count, so slot == capacity is valid. Name 0 gives
  // collection 0 and ends here as null.
  if (c == nullptr || c->fgr == nullptr || slot > c->capacity) return nullptr;
  return &c->fgr[slot];
}

// Each hit record holds a name count, the nearest and farthest depth, then the names, innermost
// last. A record with one name takes 4 words. Both bounds checks stop the walk before a record
// that would run past the buffer, and on equal depth the earlier hit stays.
unsigned SelectHits_Nearest(const GLuint* buf, int words, int hits) {
  unsigned best = 0;
  GLuint bestDepth = 0;
  int have = 0;
  int at = 0;
  for (int h = 0; h < hits; ++h) {
    if (at + 3 > words) break;
    const GLuint names = buf[at];
    const GLuint depth = buf[at + 1];
    if (names > GLuint(words - at - 3)) break;
    if (names > 0) {
      const GLuint name = buf[at + 3 + names - 1];
      if (have == 0 || depth < bestDepth) {
        best = name;
        bestDepth = depth;
        have = 1;
      }
    }
    at += 3 + int(names);
  }
  return best;
}

void Fgr_xLineika::_DrawForSelect() {
  int number = 0;
  for (int i = 0; i < Sel_CollKlv; ++i)
    if (kSelColl[i].coll == this) number = i + 1;
  if (number == 0 || fgr == nullptr) return;
  StartOfClearDraw1();
  GlobPriv_FgrPartVBO = 0;
  GlobPriv_FgrDrawForSelect = 1;
  RenderSys2::Bind_MGru(mdlGru, 1);
  const int editor = AktivIPPI_ResidentOfEditor();
  const int helpLines = org2n[org2::DrawEditHelpLines];
  for (int i = 0; i <= capacity; ++i) {
    t_Fgr* f = &fgr[i];
    if (f->n[n_Fgr_IgnorRender] > 0) {
      // The flag works once: the figure is left out of this pass and can be drawn in the next.
      f->n[n_Fgr_IgnorRender] = 0;
      continue;
    }
    if (editor) {
      if (f->n[n_Fgr_Status] <= 0) continue;
      // With help lines off, the editor offers only figures that are active and pass
      // Edit_DstEndAlfaOK. These skips come before glPushName, so the name stack stays balanced.
      if (helpLines == 0 && !(f->n[n_Fgr_Active] > 0 && Edit_DstEndAlfaOK(f))) continue;
    } else if (!f->isOK()) {
      continue;
    }
    glPushName(Sel_NameOf(number, i));
    if (editor && f->n[n_Fgr__Wrk] == wrk_WallOBB)
      f->DrawPoly(nullptr);
    else
      t_Fgr::Draw(f);
    glPopName();
  }
  GlobPriv_FgrDrawForSelect = 0;
  RenderSys2::BindClear_MGru();
}

void Fgr_xLineika::_DrawOnlyPoly() {
  if (fgr == nullptr) return;
  GlobPriv_FgrPartVBO = 0;
  RenderSys2::Bind_MGru(mdlGru, 1);
  for (int i = 0; i <= capacity; ++i)
    if (fgr[i].isOK()) fgr[i].DrawPoly(nullptr);
  RenderSys2::BindClear_MGru();
}

void RenderForSelect() {
  Glob_RenderForSelect = 1;
  // Empties the name stack, which OpenGL ignores outside GL_SELECT, so the selection pass must
  // already have begun.
  glInitNames();
  for (const SelColl& s : kSelColl)
    if (org2n[s.sw] != 0) s.coll->_DrawForSelect();
  Glob_RenderForSelect = 0;
}

void SelectPass_Begin(int x, int y, GLint* vp) {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glRenderMode(GL_SELECT);
  glLoadIdentity();
  // Narrows the projection to a 3 by 3 pixel region. The caller must multiply its own projection
  // onto this matrix; another glLoadIdentity would lose the region.
  gluPickMatrix(x - 1, y - 1, 3, 3, vp);
}

unsigned SelectPass_End() {
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  // Leaving selection mode returns the hit count, or a negative number if the buffer overflowed,
  // which then counts as no hit.
  const int hits = glRenderMode(GL_RENDER);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  if (hits <= 0) return 0;
  return SelectHits_Nearest(ogl_SelectBuffer, 18000, hits);
}

unsigned SelectObj_OGL(int x, int y) {
  glSelectBuffer(18000, ogl_SelectBuffer);
  const int flat = org2n[org2::Ed_FlatKamera] == 1;
  GLint vp[4];
  if (flat) {
    vp[0] = 0, vp[1] = 0, vp[2] = Ekran.H, vp[3] = Ekran.H;
  } else {
    vp[0] = 0, vp[1] = GameNizEdgeVws, vp[2] = Ekran.W, vp[3] = GameOknoVws;
  }
  glViewport(vp[0], vp[1], vp[2], vp[3]);
  glDisable(GL_SCISSOR_TEST);
  Ekran_ClearF(Ekran, 0, 0, 0);
  SelectPass_Begin(x, y, vp);
  if (flat) {
    const double s = Glob_FlatKamScale;
    glOrtho(-s / 2, s / 2, -s / 2, s / 2, -256, 256);
  } else {
    const double aspect = vp[3] > 0 ? double(vp[2]) / vp[3] : 1.0;
    gluPerspective(glaz1[0], aspect, glaz1[1], glaz1[2]);
  }
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  if (flat) {
    // OpenGL applies these to a vertex in reverse: the world is first turned so that +Y faces the
    // viewer, giving a view from above, and then shifted by FlatKamP.
    glTranslatef(FlatKamP.x, FlatKamP.y, FlatKamP.z);
    glRotatef(90, 1, 0, 0);
  } else if (Camera1 != nullptr) {
    Camera1->Look();
  }
  RenderForSelect();
  return SelectPass_End();
}

int _Edit_Sbor::EdUpSelect_GetDigiKey() {
  int fired[ik_Digits_Last + 1];
  // All digits are polled before any is judged, so pairs can be seen. Digits 1..9 give themselves,
  // 0 gives 10, and neighbours give the lower plus 12: 1 with 2 is 13, 8 with 9 is 20. Minus gives
  // 11, equals 12, both 1000.
  for (int d = 0; d <= ik_Digits_Last; ++d) fired[d] = ik_Digits[d].TryKmd(1);
  for (int d = 0; d <= ik_Digits_Last; ++d) {
    if (fired[d] == 0) continue;
    if (d == 0) return 10;
    if (d == 9) return 9;
    return fired[d + 1] ? d + 12 : d;
  }
  const int minus = ik_Digits11.TryKmd(1), equal = ik_Digits12.TryKmd(1);
  if (minus && equal) return 1000;
  if (equal) return 12;
  if (minus) return 11;
  return 0;
}

int _Edit_Sbor::EdUpSelect_TryDeleteLink(int link) {
  // A result of 1 means a link was cleared and the caller must stop. Code 0, no key held, clears
  // nothing.
  if (ik_ed_delete.TryKmd(1) == 0 || FgrGlobManipul_Sel == nullptr) return 0;
  if (link == 1000) {
    FgrGlobManipul_Sel->Clear_pLinkParent();
    return 1;
  }
  if (link > 0) {
    FgrGlobManipul_Sel->Clear_pLink(link);
    return 1;
  }
  return 0;
}

void Edit1_PickDecisions(int click) {
  const int ctrl = ik_Ctrl.TryKmd(1);
  if (click) Edit_ModeInfo_Upd = Edit_ModeInfo_UpdZna;
  if (org2n[org2::SelectIgnorCTRL] && click && !ctrl) {
    const unsigned name = SelectObj_OGL(gMX, gMY);
    t_Fgr* hit = Sel_FgrFromName(name);
    if (hit == nullptr)
      Message(kMsgEmpty);
    else
      SelectHit(hit, name);
    return;
  }
  if (!ctrl) return;
  const int rmb = ik_RMB.TryKmd(1);
  if (click && rmb) return;
  const int link = _Edit_Sbor::EdUpSelect_GetDigiKey();
  // Deleting acts on the current selection alone, so it is settled before the costly pick.
  if (_Edit_Sbor::EdUpSelect_TryDeleteLink(link)) return;
  if (org2n[org2::NoControlView] && !click && !rmb) return;
  const unsigned name = SelectObj_OGL(gMX, gMY);
  t_Fgr* hit = Sel_FgrFromName(name);
  if (hit == nullptr) {
    if (click) Message(kMsgEmpty);
    return;
  }
  t_Fgr* sel = FgrGlobManipul_Sel;
  if (link == 0) {
    if (click) {
      SelectHit(hit, name);
    } else {
      Edit_TempPFgr = hit;
      if (objectID_NomTBuf > 0)
        TBufUpdate(0, objectID_NomTBuf, kMsgCursor, hit->logIndex,
                   FgrNameFromWrk(hit->n[n_Fgr__Wrk]));
    }
    return;
  }
  Edit_TempPFgr = hit;
  // Linking needs the right button and a selection other than the figure hit. Code 1000 makes the
  // selection a child of the hit figure; other codes name the selection's link slot to fill.
  if (hit == sel || sel == nullptr || !rmb) return;
  if (link == 1000) {
    hit->LinkChild(sel, 0, 1);
    if (sel->pLink[0] != hit) Message(kMsgNoLink);
  } else {
    sel->LinkNorm(link, hit);
  }
}
