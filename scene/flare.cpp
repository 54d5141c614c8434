// The flare chain and the filing of its screen spots.
#include "scene/flare.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "foundation/clock.h"
#include "game/game.h"
#include "render/camera.h"
#include "render/screen.h"
#include "scene/particles.h"
#include "world/world.h"

// Gathers the flares that ask to be drawn this frame and turns them into sprites in window
// coordinates. Between a reset and the draw pass, flares are appended to one array. The draw pass
// then walks it from the front, probes range, frustum and depth for each entry, and steps the
// brightness up or down. Brightness and last window position live in the object itself, so a fade
// carries on from frame to frame. The array borrows its pointers, so a chained object must outlive
// the draw pass.
t_Fgr* FlareChainMas[FlareChainMas_Last + 1] = {};
int FlareChainMas_Now = 0;

namespace {

// A satellite's slots: place nf (divisor for 1..3, factor for 4..6), size n,
// atlas cell n, n, colour nf (three), alpha nf.
struct FlareSatSlots {
  short place, size, col, row, clr, alpha;
};
const FlareSatSlots kSat[6] = {
    {58, 58, 96, 97, 6, 52},   {59, 59, 100, 101, 9, 53}, {60, 60, 104, 105, 12, 54},
    {49, 61, 108, 109, 33, 55}, {50, 62, 64, 65, 36, 56},  {51, 63, 68, 69, 39, 57},
};

}  // namespace

void Flare_Sbor::FlareChain_Reset() {
  FlareChainMas_Now = 0;
  for (t_Fgr*& f : FlareChainMas) f = nullptr;
}

void Flare_Sbor::FlareChain_TryAdd(t_Fgr* fgr) {
  if (fgr == nullptr || FlareChainMas_Now < 0 || FlareChainMas_Now > FlareChainMas_Last) return;
  FlareChainMas[FlareChainMas_Now++] = fgr;
}

int Flare_Sbor::FlareChain_AnRise(t_Fgr* fgr) {
  float& b = fgr->nf[nf_Fgr_DstBeginAlfa];
  if (fgr->n[n_Fgr_AnimNom] <= 0 || fgr->n[n_Fgr_u3_] > 0 || b >= 0.99f) return 0;
  zn::Climbf(b, zn::FrT(0.005f), 1, 0.001f);
  return 1;
}

int Flare_Sbor::FlareChain_Fade1(t_Fgr* fgr) {
  float& b = fgr->nf[nf_Fgr_DstBeginAlfa];
  // The fade aims at 0.09, just under this threshold, so it can finish. The second test drops a
  // flare whose last step crossed 0.1, and it is not chained again.
  if (b < 0.1f) return 0;
  zn::Climbf(b, zn::FrT(0.007f), 0.09f, 0.001f);
  if (b < 0.1f) return 0;
  FlareChain_TryAdd(fgr);
  return 1;
}

int Flare_Sbor::FlareChain_AnFade2Done(t_Fgr* fgr) {
  float& b = fgr->nf[nf_Fgr_DstBeginAlfa];
  zn::Climbf(b, zn::FrT(0.01f), 0.05f, 0.001f);
  return b < 0.1f ? 1 : 0;
}

int Flare_Sbor::Flare_MainSrcInRange(t_Fgr* fgr) {
  const Hero_vars& h = HeroV[1];
  const mV3 pos = fgr->Pos(1);
  const mV3 d = pos - h.glazPos;
  // Written before any test, so the distance is fresh even when the flare is rejected.
  fgr->nf[nf_Fgr_DstFromKam] = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (fgr->nf[nf_Fgr_DstFromKam] > fgr->nf[nf_Fgr_DstEndAlfa]) return 0;
  if (!Fru1.PointInFrustum(pos.x, pos.y, pos.z)) return 0;
  GLdouble wx = 0, wy = 0, wz = 0;
  if (gluProject(pos.x, pos.y, pos.z, h.glazModelview, h.glazProjection, h.glazViewport, &wx,
                 &wy, &wz) != GL_TRUE)
    return 0;
  // A read outside the window leaves the far value.
  GLfloat depth = 1;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(static_cast<GLint>(wx), static_cast<GLint>(wy), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT,
               &depth);
  // An axis that falls outside keeps its old value, which lets a hidden flare fade where it was
  // last seen. Values between -1 and 0 truncate to 0.
  if (wx > -1 && wx < Ekran.W) fgr->n[n_Fgr_PlanetaSrc] = static_cast<int>(wx);
  if (wy > -1 && wy < Ekran.H) fgr->n[n_Fgr_PlanetaNom] = static_cast<int>(wy);
  return wz > depth ? 0 : 1;
}

void Flare_Sbor::Flare_ZakazBlok(t_Fgr* fgr) {
  // Sizes are in ten-thousandths of the screen width: size 500 on a width of 1600 gives 80.
  static const float ft = 10000;
  MuS_Proc::_Create_Aura1_OneFrame(2, fgr->Pos(1), 0.15f, 1, 1);
  const float bright = fgr->nf[nf_Fgr_DstBeginAlfa];
  const float w = static_cast<float>(Ekran.W);
  const float px = static_cast<float>(fgr->n[n_Fgr_PlanetaSrc]);
  const float py = static_cast<float>(fgr->n[n_Fgr_PlanetaNom]);
  const float dx = w * 0.5f - px, dy = static_cast<float>(Ekran.H) * 0.5f - py;
  const float* nf = fgr->nf;
  const int* n = fgr->n;

  int col = n[n_Fgr_Tex1], row = n[n_Fgr_Tex1_];
  float r = nf[nf_Fgr_ClrR], g = nf[nf_Fgr_ClrG], b = nf[nf_Fgr_ClrB];
  MuS_Proc::_Create_Flare1(px, py, w * static_cast<float>(n[n_Fgr_BodySfersNom]) / ft, col, row,
                           r, g, b, nf[nf_Fgr_ClrA] * bright);

  const int sats = n[n_Fgr_FintsNom] < 6 ? n[n_Fgr_FintsNom] : 6;
  for (int k = 0; k < sats; ++k) {
    const FlareSatSlots& s = kSat[k];
    // Satellites lie on the line from the source through the screen centre. With px 200 and dx
    // 200, a factor of 0.5 gives 300, while a divisor of 0.5 gives 600, beyond the centre.
    const float f = nf[s.place];
    float sx = px + dx * f, sy = py + dy * f;
    if (k < 3) {
      if (std::fabs(f) <= 0.0001f) continue;
      sx = px + dx / f;
      sy = py + dy / f;
    }
    col = n[s.col];
    row = n[s.row];
    r = nf[s.clr];
    g = nf[s.clr + 1];
    b = nf[s.clr + 2];
    MuS_Proc::_Create_Flare1(sx, sy, w * static_cast<float>(n[s.size]) / ft,
                             col, row, r, g, b, nf[s.alpha] * bright);
  }
}

void Flare_Sbor::FlareChain_TryExe() {
  for (int i = 0; i <= FlareChainMas_Last; ++i) {
    t_Fgr* f = FlareChainMas[i];
    // Entries are filled without gaps, so the first null ends the chain.
    if (f == nullptr) break;
    if (Flare_MainSrcInRange(f)) {
      FlareChain_AnRise(f);
      Flare_ZakazBlok(f);
    } else if (f->n[n_Fgr_PlanetaSrc] >= 0 && f->n[n_Fgr_PlanetaNom] >= 0 &&
               !FlareChain_AnFade2Done(f)) {
      Flare_ZakazBlok(f);
    }
  }
}
