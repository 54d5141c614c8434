// Cube colours, the shared cube animation and the after-load colour exchange.
#include "world/kubcolor.h"

#include <GL/gl.h>

#include <cmath>

#include "app/globals.h"
#include "foundation/helpers.h"
#include "game/game.h"
#include "menu/menu.h"
#include "world/fgr.h"

// Sets cube colours, keeps the one animation matrix that cubes share, and shuffles colours among
// the cubes of a group. A shuffle takes three steps in order: FgrKubSClr_ReInit empties the
// groups, the collectors list each accepted cube and count its colour, and the exchangers deal the
// counted colours out again at random. A group therefore keeps its number of cubes per colour
// while their places change. The table kGroups ties each group's code, colours, list and counters
// together, and both collecting and dealing work through it.
void Kub_SetColors(t_Fgr* fgr, int number) {
  if (fgr == nullptr) return;
  float r = 0, g = 0, b = 0;
  switch (number) {
    case Kub_ClrRed: r = 0.98f, g = 0, b = 0.07f; break;
    case Kub_ClrYellow: r = 0.9f, g = 0.9f, b = 0; break;
    case Kub_ClrGreen: r = 0.15f, g = 1.0f, b = 0.5f; break;
    case Kub_ClrBlue: r = 0.05f, g = 0.1f, b = 0.98f; break;
    case 6: r = 0.1f, g = 0.05f, b = 0.025f; break;
    case 50: r = 0.95f, g = 0.92f, b = 0.9f; break;
    default: break;
  }
  fgr->nf[nf_Fgr_ClrR] = r;
  fgr->nf[nf_Fgr_ClrG] = g;
  fgr->nf[nf_Fgr_ClrB] = b;
}

int GetKubClr_RandFirstQuarta() {
  // With no remembered colour (0), or ski2_now at 0 or below, the plain draw from the four colours
  // decides alone.
  if (Glob_KubLastColorForUniK != 0 && ski2_now > 0) {
    // A smaller n makes the favoured colour likelier: ski2_now 1 gives 30, 4 gives 15, and 5 or
    // more drops straight to 5. Missing this draw does not rule the colour out, since the plain
    // draw below can still return it.
    const int n = ski2_now >= 5 ? 5 : 35 - 5 * ski2_now;
    if (Rand2(0, n) == 0) return Glob_KubLastColorForUniK;
  }
  return Rand2(1, 4);
}

// ---- shared cube animation ----

float GPriv_KubGenerM4[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

namespace {
// Update and restart both walk this table, so an animator added here is advanced and reset
// together with the others.
t_FintFloat* const kKubFints[] = {&GlobFint_SensorArr, &Kubiki_UpDn,       &Kubiki_UpDnHarvi,
                                  &KubikRnd_UpDn,      &Kubiki_Vertush,    &KubHarviKrsl,
                                  &KubHarviKrsl2,      &Kubiki_RndKubKrsl, &Kubiki_PumpScale,
                                  &Mut_PumpScale,      &KubHarviPuls,      &KubikRnd_Scale,
                                  &HarviRostClrPuls};
}  // namespace

void UpdateFintsFor_KubDraw() {
  // Every call advances the animators, so a second call in the same frame would run them too fast.
  // The matrix is rebuilt last because it is derived from two of their new values.
  for (t_FintFloat* f : kKubFints) f->_Update();
  KubGenerM4ForMultPrepOTIF();
}

void RestartFintsFor_KubDraw() {
  for (t_FintFloat* f : kKubFints) f->Restart();
  KubGenerM4ForMultPrepOTIF();
}

// The matrix glRotatef(angle, 0, 1, 0) then glScalef(k, k, k) builds on the
// identity, computed directly instead of read back from GL.
void KubGenerM4ForMultPrepOTIF() {
  const float a = Kubiki_Vertush.value * 3.14159265358979f / 180.0f;
  const float k = Kubiki_PumpScale.value;
  // The scale is folded into the sine and cosine, so no second matrix product is needed. At 90
  // degrees and scale 2, c is about 0 and s is 2, and the X axis lands on -Z with length 2.
  const float c = std::cos(a) * k, s = std::sin(a) * k;
  float* m = GPriv_KubGenerM4;
  m[0] = c, m[1] = 0, m[2] = -s, m[3] = 0;
  m[4] = 0, m[5] = k, m[6] = 0, m[7] = 0;
  m[8] = s, m[9] = 0, m[10] = c, m[11] = 0;
  m[12] = 0, m[13] = 0, m[14] = 0, m[15] = 1;
}

// Uses the matrix as last built, and changes the current GL matrix, so a caller that needs the old
// one back must push it first.
void KubGenerM4Mult() { glMultMatrixf(GPriv_KubGenerM4); }

// ---- colour exchange ----

t_Fgr* pFgrKubSClr221[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr222[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr223[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr224[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr225[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr226[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr231[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr232[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr233[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr234[FgrKubSClr_Room];
t_Fgr* pFgrKubSClr240[FgrKubSClr_Room];
// In each group _Now is the number of listed cubes and the next free entry. The other counters
// hold how many cubes of each colour were collected, and the exchange counts them down to zero.
int FgrKubSClr221_Now, FgrKubSClr221_RedKlv, FgrKubSClr221_YellowKlv;
int FgrKubSClr222_Now, FgrKubSClr222_RedKlv, FgrKubSClr222_GreenKlv;
int FgrKubSClr223_Now, FgrKubSClr223_RedKlv, FgrKubSClr223_BlueKlv;
int FgrKubSClr224_Now, FgrKubSClr224_YellowKlv, FgrKubSClr224_GreenKlv;
int FgrKubSClr225_Now, FgrKubSClr225_YellowKlv, FgrKubSClr225_BlueKlv;
int FgrKubSClr226_Now, FgrKubSClr226_GreenKlv, FgrKubSClr226_BlueKlv;
int FgrKubSClr231_Now, FgrKubSClr231_R, FgrKubSClr231_Y, FgrKubSClr231_G;
int FgrKubSClr232_Now, FgrKubSClr232_R, FgrKubSClr232_Y, FgrKubSClr232_B;
int FgrKubSClr233_Now, FgrKubSClr233_R, FgrKubSClr233_G, FgrKubSClr233_B;
int FgrKubSClr234_Now, FgrKubSClr234_Y, FgrKubSClr234_G, FgrKubSClr234_B;
int FgrKubSClr240_Now, FgrKubSClr240_R, FgrKubSClr240_Y, FgrKubSClr240_G, FgrKubSClr240_B;

namespace {

const unsigned short R = Kub_ClrRed, Y = Kub_ClrYellow, G = Kub_ClrGreen, B = Kub_ClrBlue;

// Describes one group by pointing at the public list and counters, so the generic code below
// changes those globals directly, even through a const KubSwapGroup.
struct KubSwapGroup {
  int code;                // n[85]
  int klv;                 // colours 2..4
  // clr[j] and cnt[j] belong together. Only the first klv entries are filled; the remaining cnt
  // pointers are null and must not be followed.
  unsigned short clr[4];
  t_Fgr** list;
  int* now;
  int* cnt[4];
};

// The collectors and exchangers further down pick rows by fixed index, 0 for RY up to 10 for RYGB,
// so a new row belongs at the end and the order must stay.
KubSwapGroup kGroups[] = {
    {221, 2, {R, Y}, pFgrKubSClr221, &FgrKubSClr221_Now,
     {&FgrKubSClr221_RedKlv, &FgrKubSClr221_YellowKlv}},
    {222, 2, {R, G}, pFgrKubSClr222, &FgrKubSClr222_Now,
     {&FgrKubSClr222_RedKlv, &FgrKubSClr222_GreenKlv}},
    {223, 2, {R, B}, pFgrKubSClr223, &FgrKubSClr223_Now,
     {&FgrKubSClr223_RedKlv, &FgrKubSClr223_BlueKlv}},
    {224, 2, {Y, G}, pFgrKubSClr224, &FgrKubSClr224_Now,
     {&FgrKubSClr224_YellowKlv, &FgrKubSClr224_GreenKlv}},
    {225, 2, {Y, B}, pFgrKubSClr225, &FgrKubSClr225_Now,
     {&FgrKubSClr225_YellowKlv, &FgrKubSClr225_BlueKlv}},
    {226, 2, {G, B}, pFgrKubSClr226, &FgrKubSClr226_Now,
     {&FgrKubSClr226_GreenKlv, &FgrKubSClr226_BlueKlv}},
    {231, 3, {R, Y, G}, pFgrKubSClr231, &FgrKubSClr231_Now,
     {&FgrKubSClr231_R, &FgrKubSClr231_Y, &FgrKubSClr231_G}},
    {232, 3, {R, Y, B}, pFgrKubSClr232, &FgrKubSClr232_Now,
     {&FgrKubSClr232_R, &FgrKubSClr232_Y, &FgrKubSClr232_B}},
    {233, 3, {R, G, B}, pFgrKubSClr233, &FgrKubSClr233_Now,
     {&FgrKubSClr233_R, &FgrKubSClr233_G, &FgrKubSClr233_B}},
    {234, 3, {Y, G, B}, pFgrKubSClr234, &FgrKubSClr234_Now,
     {&FgrKubSClr234_Y, &FgrKubSClr234_G, &FgrKubSClr234_B}},
    {240, 4, {R, Y, G, B}, pFgrKubSClr240, &FgrKubSClr240_Now,
     {&FgrKubSClr240_R, &FgrKubSClr240_Y, &FgrKubSClr240_G, &FgrKubSClr240_B}},
};
const int kGroupKlv = sizeof kGroups / sizeof kGroups[0];

void Collect(const KubSwapGroup& g, t_Fgr* f) {
  // Once 201 cubes are listed, _Now is 201 and later cubes are turned away; they keep their colour
  // and are not counted.
  if (f == nullptr || *g.now < 0 || *g.now > FgrKubSClr_Last) return;
  for (int j = 0; j < g.klv; ++j) {
    // A cube whose colour is not one of the group's matches no j and is left out, so the counters
    // add up to the number of listed cubes.
    if (f->n[n_Fgr_u1] != g.clr[j]) continue;
    g.list[(*g.now)++] = f;
    ++*g.cnt[j];
    return;
  }
}

void Exchange(const KubSwapGroup& g) {
  int* const* c = g.cnt;
  const unsigned short* k = g.clr;
  // With 3 red and 2 yellow cubes listed, entries 0 to 4 are dealt and the null entry 5 ends the
  // run. A full list ends at entry 200. Afterwards the counters are zero, so a repeated exchange
  // stops at the first cube.
  for (int e = 0; e <= FgrKubSClr_Last; ++e) {
    t_Fgr* f = g.list[e];
    int ok;
    if (g.klv == 2)
      ok = AfterLoadSwapKub_xx_Exe(f, *c[0], *c[1], k[0], k[1]);
    else if (g.klv == 3)
      ok = AfterLoadSwapKub_xxx_Exe(f, *c[0], *c[1], *c[2], k[0], k[1], k[2]);
    else
      ok = AfterLoadSwapKub_x4_Exe(f, *c[0], *c[1], *c[2], *c[3], k[0], k[1], k[2], k[3]);
    if (!ok) return;
  }
}

// Changes the colour number and the drawn colour together, so the two cannot disagree, and takes
// one from the stock of that colour. The caller must have checked that the counter is above zero.
inline void Give(t_Fgr* cube, int& counter, unsigned short colour) {
  cube->n[n_Fgr_u1] = colour;
  Kub_SetColors(cube, colour);
  --counter;
}

// Draws 1..klv until a colour with a counter left comes up.
int GiveDrawn(t_Fgr* cube, int* const* cnt, const unsigned short* clr, int klv) {
  if (cube == nullptr) return 0;
  int left = 0;
  // Counts the colours still in stock, not the cubes. The loop below ends only by finding such a
  // colour, so without this check it would spin forever on an empty stock.
  for (int j = 0; j < klv; ++j) left += *cnt[j] > 0;
  if (left == 0) return 0;
  for (;;) {
    // Each colour in stock has the same chance, however many are left of it. With counters 5, 1
    // and 0, the first two are equally likely and a draw of 3 is repeated.
    const int j = Rand2(1, klv) - 1;
    if (*cnt[j] > 0) {
      Give(cube, *cnt[j], clr[j]);
      return 1;
    }
  }
}

}  // namespace

void FgrKubSClr_ReInit() {
  for (const KubSwapGroup& g : kGroups) {
    // Exchange stops at the first null entry, so old pointers left here could be dealt colours
    // again as if they were listed.
    for (int e = 0; e < FgrKubSClr_Room; ++e) g.list[e] = nullptr;
    *g.now = 0;
    for (int j = 0; j < g.klv; ++j) *g.cnt[j] = 0;
  }
}

// The collectors named by colours do not look at the cube's exchange code; only its colour and the
// room in the list decide.
void AfterLoadSwapKub_RY(t_Fgr* f) { Collect(kGroups[0], f); }
void AfterLoadSwapKub_RG(t_Fgr* f) { Collect(kGroups[1], f); }
void AfterLoadSwapKub_RB(t_Fgr* f) { Collect(kGroups[2], f); }
void AfterLoadSwapKub_YG(t_Fgr* f) { Collect(kGroups[3], f); }
void AfterLoadSwapKub_YB(t_Fgr* f) { Collect(kGroups[4], f); }
void AfterLoadSwapKub_GB(t_Fgr* f) { Collect(kGroups[5], f); }
void AfterLoadSwapKub_RYG(t_Fgr* f) { Collect(kGroups[6], f); }
void AfterLoadSwapKub_RYB(t_Fgr* f) { Collect(kGroups[7], f); }
void AfterLoadSwapKub_RGB(t_Fgr* f) { Collect(kGroups[8], f); }
void AfterLoadSwapKub_YGB(t_Fgr* f) { Collect(kGroups[9], f); }
void AfterLoadSwapKub_RYGB(t_Fgr* f) { Collect(kGroups[10], f); }

void AfterLoadSwapKub_Collect(t_Fgr* f) {
  if (f == nullptr) return;
  // The codes in the table are distinct, so a cube enters at most one group here and is dealt a
  // colour once.
  for (const KubSwapGroup& g : kGroups)
    if (g.code == f->n[n_Fgr_SpecSwap]) {
      Collect(g, f);
      return;
    }
}

void AfterLoadSwapKub_RY_Exe() { Exchange(kGroups[0]); }
void AfterLoadSwapKub_RG_Exe() { Exchange(kGroups[1]); }
void AfterLoadSwapKub_RB_Exe() { Exchange(kGroups[2]); }
void AfterLoadSwapKub_YG_Exe() { Exchange(kGroups[3]); }
void AfterLoadSwapKub_YB_Exe() { Exchange(kGroups[4]); }
void AfterLoadSwapKub_GB_Exe() { Exchange(kGroups[5]); }
void AfterLoadSwapKub_RYG_Exe() { Exchange(kGroups[6]); }
void AfterLoadSwapKub_RYB_Exe() { Exchange(kGroups[7]); }
void AfterLoadSwapKub_RGB_Exe() { Exchange(kGroups[8]); }
void AfterLoadSwapKub_YGB_Exe() { Exchange(kGroups[9]); }
void AfterLoadSwapKub_RYGB_Exe() { Exchange(kGroups[10]); }

void AfterLoadSwapKub_AllExe() {
  for (int i = 0; i < kGroupKlv; ++i) Exchange(kGroups[i]);
}

int AfterLoadSwapKub_xx_Exe(t_Fgr* cube, int& a, int& b, unsigned short ca, unsigned short cb) {
  if (cube == nullptr || (a <= 0 && b <= 0)) return 0;
  // A random draw is made only while both colours are left. With a = 2 and b = 0 the cube gets ca
  // at once; with a at zero the check above ensures that b is positive.
  if (a > 0 && (b <= 0 || Rand2(1, 2) == 1))
    Give(cube, a, ca);
  else
    Give(cube, b, cb);
  return 1;
}

int AfterLoadSwapKub_xxx_Exe(t_Fgr* cube, int& a, int& b, int& c, unsigned short ca,
                             unsigned short cb, unsigned short cc) {
  // Holds the addresses of the caller's counters, so the dealing lowers the real ones and not
  // copies.
  int* const cnt[] = {&a, &b, &c};
  const unsigned short clr[] = {ca, cb, cc};
  return GiveDrawn(cube, cnt, clr, 3);
}

int AfterLoadSwapKub_x4_Exe(t_Fgr* cube, int& a, int& b, int& c, int& d, unsigned short ca,
                            unsigned short cb, unsigned short cc, unsigned short cd) {
  int* const cnt[] = {&a, &b, &c, &d};
  const unsigned short clr[] = {ca, cb, cc, cd};
  return GiveDrawn(cube, cnt, clr, 4);
}
