// Per-frame figure dispatch: update, draw, polygon pass and visibility mark,
// each a switch on the kind code n[4].
#include "world/dispatch.h"

#include <GL/gl.h>

#include <cmath>

#include "app/zormodes.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/draw.h"
#include "scene/scene.h"
#include "sim/sim.h"
#include "world/world.h"

// Advances one figure by a frame, in a fixed order: clear velocity if asked, sync the box, settle
// pending deactivation or activation, then hand over to Wrks_StdUpdProc. Each early return also
// skips the refresh of basePos, which therefore keeps the position from the last frame that ran to
// the end.
void t_Fgr::_MainUpdate(t_Fgr* fgr) {
  if (fgr == nullptr || org2n[org2::ZonNotWorkFromLoadLvl] != 0) return;
  int* n = fgr->n;
  // Done before the pause test, so a velocity reset also takes effect while the world is stopped.
  if (n[n_Fgr_ZeroVel] != 0) fgr->VelToZero();
  // In a stopped world just the wrk_MainVert figure goes on. It updates first and moves
  // afterwards, the reverse of the order in Wrks_StdUpdProc.
  if (StopUpdateWorld()) {
    if (n[n_Fgr__Wrk] == wrk_MainVert) {
      FgrUpd_Sbor::Upd_Vert(fgr);
      _Root_MovingFgr(fgr);
    }
    return;
  }
  fgr->box.SinhroToPivot(fgr->obb.pos.x, fgr->obb.pos.y, fgr->obb.pos.z);
  // -1 is a one-shot request: it is cleared before OnDeactivate runs, so the next frame does not
  // repeat it, and the figure gets no update in this frame.
  if (n[n_Fgr_UpdateWay] == -1) {
    n[n_Fgr_UpdateWay] = 0;
    FgrUpd_Sbor::OnDeactivate(fgr);
    return;
  }
  // A value above 1 means activation is pending. When OnActivate returns 0 the figure skips this
  // frame and the value is not lowered here, so the attempt can repeat; on success it becomes 1
  // and the normal update follows in the same frame.
  if (n[n_Fgr_Active] > 1) {
    if (!FgrUpd_Sbor::OnActivate(fgr)) return;
    n[n_Fgr_Active] = 1;
  }
  if (org2n[org2::SvetoKv_FgrTeneKrugi] != 0) masPointersFgrTeneKrugi_Add(fgr);
  Wrks_StdUpdProc(fgr);
  // Taken after the update, so basePos reflects whatever movement this frame made.
  fgr->basePos = fgr->Pos(1);
}

// Kinds with a mover call it before their own update, so the update works on the position already
// moved; swapping the two would make it act on the previous frame's place. Kinds without a case,
// such as wrk_Stolb, wrk_Plato or wrk_Smoke, get nothing here.
void Wrks_StdUpdProc(t_Fgr* f) {
  switch (f->n[n_Fgr__Wrk]) {
    case wrk_Koleso: FgrUpd_Sbor::Upd_Koleso(f); break;
    case wrk_Pr2: FgrUpd_Sbor::Upd_Pr2(f); break;
    case wrk_OnlyDekor: FgrUpd_Sbor::OnlyDekorEff(f); break;
    case wrk_DekorFly: FgrUpd_Sbor::DekorFly(f); break;
    case wrk_WarFly: FgrUpd_Sbor::WarFly(f); break;
    case wrk_WarBall: _Root_MovingFgrSnar(f); FgrUpd_Sbor::WarBall(f); break;
    case wrk_GromBall: _Root_MovingFgrSnar(f); FgrUpd_Sbor::GromBall(f); break;
    case wrk_WayWFly: FgrUpd_Sbor::WayWFly(f); break;
    case wrk_MainVert: _Root_MovingFgr(f); FgrUpd_Sbor::Upd_Vert(f); break;
    case wrk_Snar:
    case wrk_Bomb:
    case wrk_PowerSnar: _Root_MovingFgrSnar(f); FgrUpd_Sbor::Upd_Snar(f); break;
    case wrk_SnarV1: _Root_MovingFgrSnar(f); FgrUpd_Sbor::Upd_SnarVrag1(f); break;
    case wrk_LZon: FgrUpd_Sbor::LZonX(f); break;
    case wrk_Vrag1: _Root_MovingFgrSnar(f); FgrUpd_Sbor::Vrag1(f); break;
    case wrk_Spawner: FgrUpd_Sbor::EnemySpawner(f); break;
    case wrk_VragPushka: FgrUpd_Sbor::VragPushka_Update(f); break;
    case wrk_VragWalker: _Root_MovingFgr(f); FgrUpd_Sbor::VragWalker_Update(f); break;
    case wrk_SpawnerCiv: FgrUpd_Sbor::AnSpawner(f); break;
    case wrk_Kubik: FgrUpd_Sbor::Kubik(f); break;
    case wrk_Kubik_Rnd: FgrUpd_Sbor::KubikRnd(f); break;
    case wrk_Kubik_Spring: FgrUpd_Sbor::Kub_Spring(f); break;
    case wrk_Kubik_UniK: FgrUpd_Sbor::KubikUniK(f); break;
    case wrk_Kubik_Harvi: FgrUpd_Sbor::Kub_Harvi(f); break;
    case wrk_Patrons: FgrUpd_Sbor::Patrons(f); break;
    case wrk_Medals: FgrUpd_Sbor::Medals(f); break;
    case wrk_WallOBB: FgrUpd_Sbor::WallOBB(f); break;
    // Version 1 is put on a list instead of being updated; Draw leaves the same version out when
    // the editor is off.
    case wrk_Sfer:
      if (f->n[n_Fgr_VersWrkIFC] == 1) masPFgrAlfaTree_Add(f);
      break;
    case wrk_TelePort: FgrUpd_Sbor::TelePort(f); break;
    case wrk_GabarNorm: FgrUpd_Sbor::GabarNorm(f); break;
    case wrk_GabarMini: FgrUpd_Sbor::GabarMini(f); break;
    case wrk_GabarKlin: FgrUpd_Sbor::GabarKlin(f); break;
    case wrk_GabarBriket: FgrUpd_Sbor::GabarBriket(f); break;
    case wrk_GabarBolt: FgrUpd_Sbor::GabarBolt(f); break;
    case wrk_GabarStop: FgrUpd_Sbor::GabarStop(f); break;
    case wrk_StaRace1: FgrUpd_Sbor::StaRace1(f); break;
    case wrk_LapGate: FgrUpd_Sbor::LapGate(f); break;
    case wrk_KustLug: FgrUpd_Sbor::KustLug_Grass(f); break;
    case wrk_Sektor: FgrUpd_Sbor::SektorV(f); break;
    case wrk_FishTarget: FgrUpd_Sbor::FishTarget(f); break;
    case wrk_FishPoint: FgrUpd_Sbor::FishPoint(f); break;
    case wrk_Flare: FgrUpd_Sbor::FlareAura(f); break;
    default: break;
  }
}

// The selected figure's marks in the level editor.
static void DrawSelectedMarks(t_Fgr* f) {
  const mV3& p = f->obb.pos;
  switch (f->n[n_Fgr__Wrk]) {
    // Two crossing diagonals of a 1200 by 1200 square, centred on the figure and flat at its
    // height.
    case wrk_WarFly:
      DrawAn1::AnLine(p.x - 600, p.y, p.z - 600, p.x + 600, p.y, p.z + 600);
      DrawAn1::AnLine(p.x - 600, p.y, p.z + 600, p.x + 600, p.y, p.z - 600);
      break;
    // The line ends at the target's x and z but keeps the figure's own height, so it stays level.
    case wrk_WarBall:
      DrawAn1::AnLine(p.x, p.y, p.z, f->nf[nf_Fgr_TargetX], p.y, f->nf[nf_Fgr_TargetZ]);
      break;
    case wrk_VragPushka:
      glColor4f(1, 0.8f, 0, 1);
      FgrDraw_Sbor::_SpeZone(p, f->nf[nf_Fgr_uf6], f->nf[nf_Fgr_uf2]);
      break;
    default: break;
  }
}

// Filters run from general to specific before the kind switch: parent, sector, distance, editor
// switches. A child with n_Fgr_ParentDraw set is left out here, as its drawing belongs to the
// parent.
void t_Fgr::Draw(t_Fgr* f) {
  if (f == nullptr) return;
  const int* n = f->n;
  if (f->pLink[0] != nullptr && n[n_Fgr_ParentDraw] != 0) return;
  const int editor = AktivIPPI_ResidentOfEditor();
  if (!editor && f->RenderCancelFromSektor(Camera1)) return;
  const int kind = n[n_Fgr__Wrk];
  // Cleared for each figure that gets this far, so the selected figure's mark does not carry over
  // to the next one.
  GlobPriv_SelFgrSvetDemo = 0;
  if (editor) {
    if (f == FgrGlobManipul_Sel) {
      GlobPriv_SelFgrSvetDemo = 1;
      DrawSelectedMarks(f);
    }
    // Links are drawn ahead of the distance and hide tests, so they show even when the figure
    // itself is then left out.
    if (kind != wrk_MainVert && kind != wrk_LZon) FgrDraw_Sbor::DrawLinksForEdit(f, 0);
  }
  // These four kinds skip the distance test. For the others the editor applies its own test, while
  // the game compares the hero's place with the range in nf_Fgr_DstEndAlfa.
  if (kind != wrk_MainCar && kind != wrk_MainVert && kind != wrk_WallOBB && kind != wrk_Plato) {
    if (editor ? !Edit_DstEndAlfaOK(f) : !Fgr_NearToHeroForDraw(f, f->nf[nf_Fgr_DstEndAlfa]))
      return;
  }
  // Kept last because the call also counts the figure as shown; figures dropped by the distance
  // test must not reach the counters.
  if (editor && Edit1_ResidentKlv_HideFgr(f)) return;

  // Picks the ZakVBO or VBO variant for the kinds that have one. wrk_OnlyDekor does not use it and
  // decides by n_Fgr_ShowMesh instead.
  const int ordered = GlobPriv_FgrPartVBO == 1;
  switch (kind) {
    // Smoke has no case in Wrks_StdUpdProc: its update step runs here, just before drawing, so
    // smoke that is filtered out above does not advance.
    case wrk_Smoke: FgrUpd_Sbor::Smoke1(f); FgrDraw_Sbor::Smoke1(f); break;
    case wrk_Pr1: FgrDraw_Sbor::Pr1(f); break;
    case wrk_Pr2: FgrDraw_Sbor::Pr2(f); break;
    case wrk_OnlyDekor:
      if (n[n_Fgr_ShowMesh] == 100)
        FgrDraw_SborZkz::OnlyDekor_ZakazVBO(f);
      else
        FgrDraw_Sbor::OnlyDekor(f);
      break;
    case wrk_DekorFly:
      if (ordered)
        FgrDraw_SborZkz::DekorFly_ZakVBO(f);
      else
        FgrDraw_Sbor::DekorFly(f);
      break;
    case wrk_WarFly: FgrDraw_Sbor::WarFly(f); break;
    case wrk_WarBall: FgrDraw_Sbor::WarBall(f); break;
    case wrk_GromBall: FgrDraw_Sbor::GromBallSpr(f); FgrDraw_Sbor::GromBall(f); break;
    case wrk_WayWFly: FgrDraw_Sbor::WayWFly(f); break;
    case wrk_MainVert: FgrDraw_Sbor::DrawPlayer2(f); break;
    // With n_Fgr_RenderWay at 0 neither the body nor its LandSvet part is drawn. The same holds
    // for wrk_Bomb and wrk_PowerSnar, but not for wrk_SnarV1.
    case wrk_Snar:
      if (n[n_Fgr_RenderWay] != 0) {
        FgrDraw_Sbor::Snar1_LandSvet(f);
        FgrDraw_Sbor::Snar1(f);
      }
      break;
    case wrk_Bomb:
      if (n[n_Fgr_RenderWay] != 0) {
        FgrDraw_Sbor::Bomb1_LandSvet(f);
        if (ordered)
          FgrDraw_SborZkz::Bomb1_ZakVBO(f);
        else
          FgrDraw_Sbor::Bomb1(f);
      }
      break;
    case wrk_PowerSnar:
      if (n[n_Fgr_RenderWay] != 0) {
        FgrDraw_Sbor::PowerSnar_LandSvet(f);
        FgrDraw_Sbor::PowerSnar(f);
      }
      break;
    case wrk_SnarV1:
      FgrDraw_Sbor::SnarV1_LandSvet(f);
      if (ordered)
        FgrDraw_SborZkz::SnarVrag1_ZakVBO(f);
      else
        FgrDraw_Sbor::SnarVrag1(f);
      break;
    case wrk_LZon:
      if (editor) FgrDraw_Sbor::LZonX(f);
      break;
    case wrk_Vrag1: FgrDraw_Sbor::Vrag1(f); break;
    case wrk_Spawner: FgrDraw_Sbor::EnemySpawner(f); break;
    case wrk_VragPushka: FgrDraw_Sbor::VragPushka(f); break;
    case wrk_SpawnerCiv: FgrDraw_Sbor::AnSpawner(f); break;
    case wrk_Kubik:
      if (n[n_Fgr_u6] == 0) {
        if (ordered)
          FgrDraw_SborZkz::Kubik_VBO(f);
        else
          FgrDraw_Sbor::Kubik(f);
      }
      break;
    case wrk_Kubik_Rnd:
      if (n[n_Fgr_u6] == 0) {
        if (ordered)
          FgrDraw_SborZkz::Kubik_Rnd_VBO(f);
        else
          FgrDraw_Sbor::Kubik_Rnd(f);
      }
      break;
    case wrk_Kubik_Spring: FgrDraw_Sbor::Kubik_Spring(f); break;
    case wrk_Kubik_UniK:
      if (n[n_Fgr_u6] == 0) FgrDraw_Sbor::Kubik_UniK(f);
      break;
    case wrk_Kubik_Harvi: FgrDraw_Sbor::Kubik_Harvi(f); break;
    case wrk_Patrons: FgrDraw_Sbor::Patrons(f); break;
    case wrk_Medals: FgrDraw_Sbor::Medals(f); break;
    // A linked column gets here only when n_Fgr_ParentDraw is 0; it is then drawn with reference
    // to its parent.
    case wrk_Stolb:
      if (f->pLink[0] != nullptr)
        FgrDraw_Sbor::Stolb1_Parent(f, f->pLink[0]);
      else
        FgrDraw_Sbor::Stolb1(f);
      break;
    case wrk_WallOBB: FgrDraw_Sbor::WallOBB(f); break;
    case wrk_Sfer:
      if (editor || n[n_Fgr_VersWrkIFC] != 1) FgrDraw_Sbor::Sfer1(f);
      break;
    case wrk_Konus: FgrDraw_Sbor::Konus1(f); break;
    case wrk_Plato: FgrDraw_Sbor::Plato1(f); break;
    case wrk_TelePort: FgrDraw_Sbor::TelePort(f); break;
    case wrk_GabarNorm: FgrDraw_Sbor::GabarNorm(f); break;
    case wrk_GabarMini: FgrDraw_Sbor::GabarMini(f); break;
    case wrk_GabarKlin: FgrDraw_Sbor::GabarKlin(f); break;
    case wrk_GabarBriket: FgrDraw_Sbor::GabarBriket(f); break;
    case wrk_GabarBolt: FgrDraw_Sbor::GabarBolt(f); break;
    case wrk_GabarStop: FgrDraw_Sbor::GabarStop(f); break;
    case wrk_StaRace1: FgrDraw_Sbor::StaRace1(f); break;
    case wrk_LapGate: FgrDraw_Sbor::LapGate(f); break;
    case wrk_Trampa: FgrDraw_Sbor::Trampa(f); break;
    case wrk_KustLug: FgrDraw_Sbor::KustLug(f); break;
    // Visible in the editor only; in the game a sector works through RenderCancelFromSektor of the
    // figures linked to it.
    case wrk_Sektor:
      if (editor) FgrDraw_Sbor::Sektor(f);
      break;
    case wrk_FishTarget: FgrDraw_Sbor::FishTarget(f); break;
    case wrk_FishPoint: FgrDraw_Sbor::FishPoint(f); break;
    case wrk_Flare: FgrDraw_Sbor::FlareAuraFigura(f); break;
    default: break;
  }
}

// With a parent given, only figures whose pLink[0] is that parent are drawn, whatever their
// n_Fgr_ParentDraw. With null, children that have the flag set are left out. So a flagged child of
// P is skipped by DrawPoly(nullptr) and drawn by DrawPoly(P). None of Draw's distance, sector or
// editor filters apply here.
void t_Fgr::DrawPoly(t_Fgr* parent) {
  if (parent != nullptr) {
    if (pLink[0] != parent) return;
  } else if (pLink[0] != nullptr && n[n_Fgr_ParentDraw] != 0) {
    return;
  }
  switch (n[n_Fgr__Wrk]) {
    // Needs both sources at 0 or below; a positive number in either one keeps the figure out of
    // this pass.
    case wrk_OnlyDekor:
      if (n[n_Fgr_GeometrBaseNom] <= 0 && n[n_Fgr_BodySfersSrc] <= 0)
        FgrDraw_Sbor::UniPoly_OnlyDekorMesh(this);
      break;
    case wrk_VragPushka:
      if (n[n_Fgr_VersWrkIFC] <= 2) FgrDraw_Sbor::UniPoly_VragPushka(this);
      break;
    // The linked variant is the very routine Draw uses, while a free column has a separate one for
    // this pass.
    case wrk_Stolb:
      if (pLink[0] != nullptr)
        FgrDraw_Sbor::Stolb1_Parent(this, pLink[0]);
      else
        FgrDraw_Sbor::Stolb1_Poly(this);
      break;
    case wrk_WallOBB: FgrDraw_Sbor::WallOBB_Poly(this); break;
    case wrk_Sfer:
    case wrk_Konus:
    case wrk_TelePort:
    case wrk_GabarStop:
    case wrk_StaRace1:
    case wrk_LapGate: FgrDraw_Sbor::UniPoly_MainMesh(this); break;
    case wrk_Plato: FgrDraw_Sbor::Plato1_Poly(this); break;
    case wrk_GabarNorm:
      if (n[n_Fgr_VersWrkIFC] == 2)
        FgrDraw_Sbor::UniPoly_GabarNormBak(this);
      else
        FgrDraw_Sbor::UniPoly_MainMesh(this);
      break;
    case wrk_GabarKlin:
      if (n[n_Fgr_LifeStep] == 40)
        FgrDraw_Sbor::UniPoly_KlinGoriz(this);
      else
        FgrDraw_Sbor::UniPoly_MainMesh(this);
      break;
    case wrk_Trampa: FgrDraw_Sbor::Trampa_Poly(this); break;
    default: break;
  }
}

// Can set n_Fgr_IgnorRender to 1 but never takes back a mark: one already set ends the call at
// once. It must therefore be 0 again before a new view is tested.
void t_Fgr::TryFrustumProc() {
  if (n[n_Fgr_IgnorRender] != 0) return;
  Box0 b;
  FillGlobBox(&b);
  const Box0* test = &b;
  const int kind = n[n_Fgr__Wrk];
  // Smoke ignores the n_Fgr_Fru_ax mode: with n_Fgr_RenderWay set it stays visible, otherwise its
  // global box is tested.
  if (kind == wrk_Smoke) {
    if (n[n_Fgr_RenderWay] != 0) {
      n[n_Fgr_IgnorRender] = 0;
      return;
    }
  } else if (kind == wrk_WallOBB && org2n[org2::Walls_ForcePersonFru] != 0) {
    test = &box;
  } else {
    // The mode tells whose visibility counts: 1 the figure's own box, 60 a plato's mark, 70 and 71
    // a piece of land. The other two fields give the index and the piece or identity number.
    const int mode = n[n_Fgr_Fru_ax];
    const int a = n[n_Fgr_Fru_by], c = n[n_Fgr_Fru_cz];
    switch (mode) {
      case 1: break;
      // Copies the mark of Plato.fgr[a], so that plato has to be tested earlier in the same pass
      // or the copy is stale. The number c guards against a slot that now holds another figure:
      // with c 17, logIndex 17 is accepted, but 18 drops the link.
      case 60: {
        if (a < 0 || a > Plato.capacity || Plato.fgr == nullptr) return;
        const t_Fgr& p = Plato.fgr[a];
        if (c != 0 && p.logIndex != 0 && c == p.logIndex) {
          n[n_Fgr_IgnorRender] = p.n[n_Fgr_IgnorRender] == 1 ? 1 : 0;
          return;
        }
        // Mode 0 ends the broken link for good: later calls take the default branch and the figure
        // stays visible. Only the first such case is logged.
        n[n_Fgr_Fru_ax] = 0;
        if (Glob_FirstFruBug == 0) {
          Glob_FirstFruBug = 1;
          LogInfo("\n FirstFruBug \xED\xE0 \xFD\xF2\xE0\xEF\xE5 %d \n", ArenV[1].EtapNom);
        }
        return;
      }
      case 70:
      case 71: {
        // A piece number outside Land counts as a piece not loaded.
        const int in = a >= 0 && a <= Land_Last && Land[a].loaded != 0 &&
                       (mode == 70 ? Land[a].LoskutInFru(c) : Land[a].YchInFru(c));
        // Being in view needs no write, since the mark is known to be 0 at this point.
        if (!in) n[n_Fgr_IgnorRender] = 1;
        return;
      }
      default: return;  // 0 or less never hidden; unknown modes do nothing
    }
  }
  // Reached by smoke without n_Fgr_RenderWay, by walls under the forcing switch and by mode 1.
  if (!Fru1.Box0_InFrustum(test)) n[n_Fgr_IgnorRender] = 1;
}

// Returns 1 to hide the figure. Slot 0 is the parent, so the search covers links 1 to 12; with no
// sector among them, or no camera, nothing is hidden. With two active ranged sectors, being inside
// either is enough: a miss on the first sets met, a hit on the second still returns 0.
int t_Fgr::RenderCancelFromSektor(const CCamera* camera) {
  if (camera == nullptr) return 0;
  int met = 0;
  for (int k = 1; k <= 12; ++k) {
    t_Fgr* s = pLink[k];
    if (s == nullptr || s->n[n_Fgr__Wrk] != wrk_Sektor) continue;
    // A sector without a range acts as a plain switch and settles the answer at once, overriding
    // misses noted earlier and ignoring later links. Link order therefore matters.
    if (s->n[n_Fgr_LogRKapkan] <= 0) return s->isOK() ? 0 : 1;
    // A ranged sector that is not OK has no say and does not count as a miss.
    if (!s->isOK()) continue;
    if (s->PointInLogRKapkan(camera->m_vPosition)) return 0;
    met = 1;
  }
  return met;
}

// Compares squares in x and z, edges included; height plays no part. The fog square applies first,
// then the figure's own range. With HalfAxisFogFar 700, a figure at x 1000 passes the first for
// hero x 300 to 1700; a range of 300 narrows that to 700 to 1300, so a hero at 1500 gets 0.
int Fgr_NearToHeroForDraw(t_Fgr* fgr, float range) {
  const float hx = HeroV[1].pos.x, hz = HeroV[1].pos.z;
  const mV3 p = fgr->Pos(1);  // a child's pivot is relative to its parent
  const float fx = p.x, fz = p.z;
  const float lx = fx - HalfAxisFogFar, lz = fz - HalfAxisFogFar;
  if (hx < lx || hx > lx + HalfAxisFogFar2 || hz < lz || hz > lz + HalfAxisFogFar2) return 0;
  // Zoom look and ranges under 50 lift only the figure's own limit; the fog square has already
  // been applied.
  if (org2n[org2::Car_ZoomLook] != 0 || range < 50) return 1;
  return hx >= fx - range && hx <= fx + range && hz >= fz - range && hz <= fz + range ? 1 : 0;
}

// Returns 1 when the switch for the figure's group is off. The kind is looked up first and
// n_Fgr_VVodaID only for kinds without a case; a figure matching neither is never hidden nor
// counted. Each new case must set both sw and klv, as both are used after the switch.
int Edit1_ResidentKlv_HideFgr(t_Fgr* fgr) {
  short sw;
  int* klv;
  switch (fgr->n[n_Fgr__Wrk]) {
    case wrk_WallOBB: sw = org2::Vis_Wall; klv = &VisKlv_Wall; break;
    case wrk_Stolb: sw = org2::Vis_Stolb; klv = &VisKlv_Stolb; break;
    case wrk_GabarNorm:
    case wrk_GabarMini:
    case wrk_GabarKlin:
    case wrk_GabarBriket:
    case wrk_GabarBolt:
    case wrk_GabarStop: sw = org2::Vis_Gabar; klv = &VisKlv_Gabar; break;
    case wrk_Sfer: sw = org2::Vis_Sfer; klv = &VisKlv_Sfer; break;
    case wrk_OnlyDekor: sw = org2::Vis_Dekor; klv = &VisKlv_Dekor; break;
    case wrk_Smoke: sw = org2::Vis_Smoke; klv = &VisKlv_Smoke; break;
    case wrk_VragPushka: sw = org2::Vis_Pushka; klv = &VisKlv_Pushka; break;
    case wrk_KustLug: sw = org2::Vis_KustLug; klv = &VisKlv_KustLug; break;
    case wrk_Kubik: sw = org2::Vis_Kubik; klv = &VisKlv_Kubik; break;
    case wrk_Kubik_Rnd: sw = org2::Vis_KubikRnd; klv = &VisKlv_KubikRnd; break;
    case wrk_FishTarget: sw = org2::Vis_FTarget; klv = &VisKlv_FTarget; break;
    case wrk_FishPoint: sw = org2::Vis_FPoint; klv = &VisKlv_FPoint; break;
    default:
      switch (fgr->n[n_Fgr_VVodaID]) {
        case VVodaID_Plato: sw = org2::Vis_Plato; klv = &VisKlv_Plato; break;
        case VVodaID_i1_m0: sw = org2::Vis_i1_other; klv = &VisKlv_i1_other; break;
        case VVodaID_Zon: sw = org2::Vis_Zon; klv = &VisKlv_Zon; break;
        case VVodaID_Kub: sw = org2::Vis_KubOther; klv = &VisKlv_KubOther; break;
        case VVodaID_Fish: sw = org2::Vis_FishOther; klv = &VisKlv_FishOther; break;
        case VVodaID_Holm: sw = org2::Vis_HolmOther; klv = &VisKlv_HolmOther; break;
        case VVodaID_FgrWarFly: sw = org2::Vis_WarFly; klv = &VisKlv_WarFly; break;
        case VVodaID_Fgr_Vr1: sw = org2::Vis_Vrag1; klv = &VisKlv_Vrag1; break;
        default: return 0;
      }
  }
  if (org2n[sw] == 0) return 1;
  // The selection pass draws the figures as well, so counting there would add them a second time.
  if (Glob_RenderForSelect == 0) ++*klv;
  return 0;
}

int NeedEditorHelpLines(t_Fgr* fgr) {
  if (!AktivIPPI_ResidentOfEditor() || org2n[org2::DrawEd_OnlyLinkLines] != 0 ||
      org2n[org2::DrawEditHelpLines] <= 0)
    return 0;
  // In selection-only mode the previous selection keeps its lines along with the current one. A
  // null figure is not held back by this mode and gets 1.
  if (org2n[org2::DrawEd_OnlySel] != 0 && fgr != nullptr && fgr != FgrGlobManipul_Sel)
    return fgr == FgrGlobManipul_OldSel ? 1 : 0;
  return 1;
}

// Gives 1 only at detail level 0 as reported by Kubik_GetMeshLOD; any other level gives 0.
int Kubik_Rnd_NeedAurKub(t_Fgr* fgr) { return FgrDraw_Sbor::Kubik_GetMeshLOD(fgr) == 0 ? 1 : 0; }

void etaps_Update_Sbor::UpdateArenaX(int) {}
