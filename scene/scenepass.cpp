// The game's 3D scene pass: frame set-up with the stage-start letterbox, the
// frustum pass, the main pass and the figure collections in their order.
#include <GL/gl.h>

#include "app/globals.h"
#include "app/resources.h"
#include "app/zormodes.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/draw.h"
#include "render/light.h"
#include "render/material.h"
#include "render/screen.h"
#include "scene/scene.h"
#include "world/world.h"

// Draws the 3D picture of a frame in two steps that share GL state and the view kept in HeroV[1].
// Render_GSet1 clears the window, picks the viewport, applies the camera, stores the view, draws
// the sky and marks what lies outside the frustum. Render_GMain then draws land and figures
// through that camera, so it has to come second. flagEtapStart carries the letterbox effect from
// frame to frame.
int flagEtapStart = 0;

// With h = 600 and value = 250 the bar is 250 and the band 100. With h = 400 the raw band would be
// -100, so it becomes 1 and the bar drops to 199, which still fits the window.
void StartEf_Bands(int h, float value, int& bar, int& inner) {
  bar = static_cast<int>(value);
  inner = static_cast<int>(h - 2 * value);
  const int maxBar = (h - 1) / 2;
  if (bar > maxBar) bar = maxBar;
  if (bar < 0) bar = 0;
  if (inner < 1) inner = 1;
}

namespace {

// Repeats the constructor arguments of the static animator in Render_GSet1, which is built only
// once, so that every new stage start runs from the same values.
void startFint(t_FintFloat& f) { f.Init(250, 0, 250, 2, 2, 15); }

}  // namespace

// Reads back the current GL state, so the viewport, projection and camera must already be set for
// the frame.
void StoreEyeView() {
  Hero_vars& h = HeroV[1];
  glGetDoublev(GL_MODELVIEW_MATRIX, h.glazModelview);
  glGetDoublev(GL_PROJECTION_MATRIX, h.glazProjection);
  glGetIntegerv(GL_VIEWPORT, h.glazViewport);
  Fru1.Update();
}

void _Game_Sbor::Render_GSet1() {
  static t_FintFloat Fint1(250, 0, 250, 2, 2, 15);
  const int W = Ekran.W, H = Ekran.H;
  const float* sky = ArenV[1].SkyClr;

  // A scissor rectangle left on would confine the clear to part of the window.
  glDisable(GL_SCISSOR_TEST);
  Ekran_ClearF(Ekran, sky[0], sky[1], sky[2]);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  // The request frame only rewinds the animator; the bands are drawn from the next frame on.
  if (flagEtapStart == 1) {
    startFint(Fint1);
    flagEtapStart = 2;
  } else if (flagEtapStart >= 2) {
    const float value = Fint1._Update();
    // The effect ends once the value falls below the two edge heights together. This frame still
    // draws its bands, and the next one takes another branch.
    if (GameVerhEdgeVws + GameNizEdgeVws > value) flagEtapStart = 0;
    int bar = 0, inner = 0;
    StartEf_Bands(H, value, bar, inner);
    Render_StartEf1(bar, inner);
    // Render_StartEf1 sets the viewport to the whole window, so the band's viewport has to be set
    // after it.
    SetVPort(glaz1, 0, bar, W, inner);
    glMatrixMode(GL_MODELVIEW);
    if (Begin2D(0, W, bar, bar + inner)) {
      glDisable(GL_CULL_FACE);
      NomBlend(0);
      Svet::ProcCase(0);
      Fog_ProcCase(0, 1, 0, 0, 0);
      Tex_KombiCase(0, -1, 0, -1, 0);
      ColorMatF(1, sky[0], sky[1], sky[2]);
      // The sky-coloured quad covers the start pattern inside the band. It must leave no depth, or
      // it could hide the scene drawn over it.
      glDepthMask(GL_FALSE);
      DrawQuad2D(0, static_cast<float>(bar), static_cast<float>(W), static_cast<float>(inner));
      glDepthMask(GL_TRUE);
      End2D();
    }
    glMatrixMode(GL_MODELVIEW);
  } else if (org2n[org2::Car_ZoomLook] != 0) {
    glaz1[0] = org2n[org2::Car_ZoomFish] != 0 ? 100 : 30;
    SetVPort(glaz1, 0, 0, W, H);
    glMatrixMode(GL_MODELVIEW);
  } else if (HeroHitQuakeTime > 0) {
    // A new factor between 0.9 and 1.1 is drawn each frame, so the view shakes while the quake
    // time lasts.
    glaz1[0] = glaz1_GlobFOV_const * Rand2F(0.9f, 1.1f, 100);
    SetVPort(glaz1, 0, 0, W, H);
    glMatrixMode(GL_MODELVIEW);
  } else {
    Game_SetVPortStd();
  }

  glLoadIdentity();
  if (Camera1 != nullptr) Camera1->Look();
  Sprr1.UpdMatrix();
  Sprr1.UpdR360();

  Hero_vars& h = HeroV[1];
  if (Camera1 != nullptr) h.glazPos = Camera1->m_vPosition;
  StoreEyeView();

  // The mask stays in GL until changed, hence the branch that opens all channels again. Result 3
  // wins over the hurt frame; it blocks red, while the hurt frame lets only red and alpha through.
  if (G_EtapResult == 3)
    glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
  else if (h.hurtKadr != 0)
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
  else
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  SkyDekorSbor::Fon_Draw(h.glazPos);
  FrustumInRenderSet1();
}

void _Game_Sbor::FrustumInRenderSet1() {
  const int useFrustum = org2n[org2::Terra_UseFrustum] != 0;
  // Stops at whichever comes first, the arena's last land or the end of the Land table.
  for (int i = 0; i <= ArenV[1].LandLast && i <= Land_Last; ++i) {
    if (useFrustum)
      Land[i].UseFrustum();
    else
      Land[i].UseLogik();
  }
  Fgr_xLineika* outer[2] = {&Plato, &Holm};
  for (Fgr_xLineika* c : outer) {
    if (c->fgr == nullptr) continue;
    // The capacity is itself a valid slot, so the bound is inclusive.
    for (int s = 0; s <= c->capacity; ++s) {
      t_Fgr& f = c->fgr[s];
      // The mark is only set here and never cleared, so a figure back in view needs it reset
      // elsewhere.
      if (f.isOK() && !Fru1.Box0_InFrustum(&f.box)) f.n[n_Fgr_IgnorRender] = 1;
    }
  }
  Kub.TryFrustum();
  Fish.TryFrustum();
  i1_m0.TryFrustum();
}

void _Game_Sbor::Render_GMain() {
  glDepthFunc(GL_LESS);
  Plato._DrawVV(2);
  Holm._DrawVV(7);
  RenderArenaLands();
  if (AktivIPPI_ResidentOfEditor()) {
    NomBlend(34);
    Box0 outline;
    outline.SinhroToPivot(SveKvad_box.x, 0, SveKvad_box.z);
    // The x half size is used on all three axes, so the editor outline is a cube.
    const float h = SveKvad_box.GetHalfX();
    outline.SetHalfs(h, h, h);
    Box0_Draw1(&outline);
  }
  BunkerDrawProc();
  Render_FgrsAll(org2n[org2::Vis_GameFgrsNoVBO]);
}

void _Game_Sbor::Render_FgrsAll(int forceRAM) {
  i1_m0._DrawVV(3);
  Kub._DrawVV(5);
  Fish._DrawVV(6);
  Snar._DrawVV(1);
  i1_m1._DrawVV(12);
  Zon._DrawVV(4);
  if (org2n[org2::Car_ZoomLook] == 0) Fgr_MVert._DrawVV(11);
  Fgr_Vr1._DrawVV(9);
  FgrWarFly._DrawVV(8);
  // Comes after the collections, because shadows test depth but do not write it.
  if (org2n[org2::ShadowDet1] != 0) opt_ShadowPoly_Draw();
  RenderSys2::_RunAll(forceRAM);
  // Drawn only when the random number is 3, which makes the marker flicker.
  if (AktivIPPI_ResidentOfEditor() && Rand2(1, 6) == 3)
    DrawAn1::AnKubik(Otrez_PereFgrs_V.x, Otrez_PereFgrs_V.y, Otrez_PereFgrs_V.z, 16);
}

void _Game_Sbor::Render_StartEf1(int& bar, int& inner) {
  const int W = Ekran.W, H = Ekran.H;
  // Over the whole window, whatever viewport the last frame left.
  glViewport(0, 0, W > 0 ? W : 1, H > 0 ? H : 1);
  if (!Begin2D(0, W, 0, H)) return;
  glDisable(GL_CULL_FACE);
  Svet::ProcCase(0);
  Fog_ProcCase(0, 1, 0, 0, 0);
  NomBlend(0);
  Tex_KombiCase(1, 0, 29, -1, 0);
  ColorMatF(1, 0.25f, 0.25f, 0.25f);
  DrawQuad2DTC(0, 0, W, H, 0);

  NomBlend(34);
  Tex_KombiCase(1, 0, 34, -1, 0);
  // Positions and colours are drawn anew each frame, so the pattern flickers. Negative starts let
  // quads hang over the left and top edges.
  for (int i = 0; i < 120; ++i) {
    ColorMatF(0.8f, Rand2F(0.2f, 0.45f, 100), Rand2F(0.3f, 0.45f, 100),
              Rand2F(0.2f, 0.45f, 100));
    const int x = Rand2(-200, W - 100), y = Rand2(-200, H - 100);
    const int w = Rand2(200, 300), h = Rand2(200, 300);
    DrawQuad2DTC(x, y, w, h, 0);
  }
  // Windows narrower or lower than 500 keep the big quads at 0.
  const int xMax = W - 500 > 0 ? W - 500 : 0, yMax = H - 500 > 0 ? H - 500 : 0;
  for (int i = 0; i < 20; ++i) {
    ColorMatF(0.8f, Rand2F(0.2f, 0.5f, 100), Rand2F(0.3f, 0.7f, 100), Rand2F(0.2f, 0.6f, 100));
    DrawQuad2DTC(Rand2(0, xMax), Rand2(0, yMax), 500, 500, 0);
  }

  NomBlend(38);
  Tex_KombiCase(1, 0, 34, -1, 0);
  // The strips touch the band from outside: with bar = 250 and inner = 100 they start at 350 and
  // 234, each 16 high.
  DrawAn1::AlfGraVertiClr_Q2D(0.5f, 0.25f, 0.25f, 0, 1, -50, static_cast<float>(bar + inner),
                              static_cast<float>(W + 100), 16, 1);
  DrawAn1::AlfGraVertiClr_Q2D(0.4f, 0.2f, 0.2f, 1, 0.1f, -50, static_cast<float>(bar - 16),
                              static_cast<float>(W + 100), 16, 1);
  Tex_KombiCase(0, -1, 0, -1, 0);
  NomBlend(0);
  DrawAn1::LineGGra2(0, W / 2, W, bar - 2, 92, 33, 52, 95, 128, 138);
  DrawAn1::LineGGra2(0, W / 2, W, bar + inner + 2, 92, 33, 52, 95, 128, 138);
  End2D();
}
