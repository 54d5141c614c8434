// Behaviour tables, the procedure families and the turn reaction.
#include "world/wrk.h"

#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "sim/sim.h"
#include "world/etap.h"
#include "world/fgr.h"

// Keeps a table of behaviours indexed by number, whose procedure slots the _Use calls run on an
// object record. Init_StartPart claims table records through ForInitN, then FillFamily points
// their slots at one family's static procedures; an unclaimed record has Nom 0, so its calls do
// nothing. The quad family's draw step only adds records to a shared list, and its update runs on
// one shared countdown.
Fgr3* Render_RDR_Quad[Render_RDR_Quad_Last + 1] = {};
// Both the count and the index of the last quad: _Draw raises it before storing, so entry 0 stays
// unused.
int Render_RDR_Quad_Now = 0;
int WrkProc_DkrQuad::FlickerWait = 0;

t_Wrk::t_Wrk()
    : Nom(0), Filled(0), Upd(nullptr), Draw(nullptr), LoadFinUpd(nullptr), FindOpora(nullptr),
      FindColiz(nullptr), FPereOtrez(nullptr), Move(nullptr), InitFC1(nullptr), InitFC2(nullptr),
      OnActivate(nullptr), OnDeactivate(nullptr), LogRea(nullptr),
      Tag(LoadUINT_4Simbols("!!!#")) {}

// f is passed on untested, so a procedure put in a slot must handle null itself.
void t_Wrk::_UseUpd(Fgr3* f) const {
  if (Nom > 0 && Upd != nullptr) Upd(f);
}
void t_Wrk::_UseDraw(Fgr3* f) const {
  if (Nom > 0 && Draw != nullptr) Draw(f);
}
void t_Wrk::_UseLoadFinUpd(Fgr3* f) const {
  if (Nom > 0 && LoadFinUpd != nullptr) LoadFinUpd(f);
}
void t_Wrk::_UseInitFC1(Fgr3* f) const {
  if (Nom > 0 && InitFC1 != nullptr) InitFC1(f);
}
void t_Wrk::_UseInitFC2(Fgr3* f) const {
  if (Nom > 0 && InitFC2 != nullptr) InitFC2(f);
}
void t_Wrk::_UseLogRea(Fgr3* f, int reaction) const {
  if (Nom > 0 && LogRea != nullptr) LogRea(f, reaction);
}

int t_WrkOne::validNom(int nom, int forInit) {
  if (nom <= 0 || nom > Last) return 0;
  if (forInit && nom >= 200) return 0;
  return 1;
}

t_Wrk* t_WrkOne::ForInitN(int nom, int group, int setFilled) {
  if (!validNom(nom, 1)) return nullptr;
  t_Wrk& w = W[nom];
  // Taken means both fields are set; a record claimed with setFilled 0 can be claimed again.
  if (w.Filled != 0 && w.Nom != 0) return nullptr;
  if (group < 1 || group > 25) return nullptr;
  w.I.GroupNom = group;
  if (setFilled) w.Filled = 1;
  w.Nom = nom;
  return &w;
}

t_Wrk* t_WrkOne::Wrk_(int nom) {
  // Tests Nom, not Filled, so a record claimed with setFilled 0 is found too.
  if (nom < 1 || nom > Last || W[nom].Nom == 0) return nullptr;
  return &W[nom];
}

t_Wrk* t_WrkOne::Wrk_(int nom, int group) {
  t_Wrk* w = Wrk_(nom);
  return (w != nullptr && w->I.GroupNom == group) ? w : nullptr;
}

namespace {

// P::Move and the rest resolve at compile time to the family's own static or the one inherited
// from WrkProc_Empty, so no slot stays null.
template <class P>
void FillFamily(t_Wrk* w) {
  w->Upd = P::_Upd;
  w->Draw = P::_Draw;
  w->LoadFinUpd = P::LoadFinUpd;
  w->FindOpora = P::FindOpora;
  w->FindColiz = P::FindColiz;
  w->FPereOtrez = P::FPereOtrez;
  w->Move = P::Move;
  w->InitFC1 = P::InitFC1;
  w->InitFC2 = P::InitFC2;
  w->OnActivate = P::OnActivate;
  w->OnDeactivate = P::OnDeactivate;
  w->LogRea = P::LogRea;
  w->I.CopyKeepNf = 1;
  w->I.NeedMetka = 0;
  w->I.IntReservC = w->I.IntReservD = w->I.IntReservE = w->I.IntReservF = w->I.IntReservG = 0;
}

}  // namespace

t_Wrk* t_WrkOne::Init_StartPart() {
  static const struct {
    int nom, group;
    void (*fill)(t_Wrk*);
  } kStart[] = {{1, 1, FillFamily<WrkProc_FullFrm>},
                {3, 4, FillFamily<WrkProc_DkrQuad>},
                {2, 3, FillFamily<WrkProc_Kno1>},
                {4, 15, FillFamily<WrkProc_WarFly>}};
  t_Wrk* w = nullptr;
  // The last row sets the return value, so row order matters.
  for (const auto& b : kStart) {
    w = ForInitN(b.nom, b.group, 1);
    if (w != nullptr) b.fill(w);
  }
  return w;
}

void WrkProc_Empty::InitFC1(Fgr3* f) {
  if (f != nullptr) f->n[2] = 1;
}

void WrkProc_DkrQuad::_Upd(Fgr3* f) {
  if (f == nullptr) return;
  if (FlickerWait > 0) {
    zn::ToZero(FlickerWait, gFrameTime);
    return;
  }
  if (f->n[28] != 0) f->n[34] = Rand2(400, 450);
  // Restarts even if this quad does not flicker, which uses up the turn.
  FlickerWait = 1500;
}

void WrkProc_DkrQuad::_Draw(Fgr3* f) {
  // At 299 the record goes into entry 300; at 300 it is dropped.
  if (f == nullptr || Render_RDR_Quad_Now >= Render_RDR_Quad_Last) return;
  Render_RDR_Quad[++Render_RDR_Quad_Now] = f;
}

void WrkProc_DkrQuad::InitFC2(Fgr3* f) {
  if (f == nullptr) return;
  f->n[30] = 50;
  f->n[32] = 50;
  f->n[34] = 500;
  f->n[36] = 500;
  f->n[93] = 55;
  f->nf[20] = 0.8f;
  f->nf[21] = Rand2F(0.6f, 0.9f, 6);
  f->nf[22] = Rand2F(0, 1, 100);
}

void FgrProc_UniLogRea(Fgr3* f, int reaction) {
  if (f == nullptr) return;
  if (reaction == 1) oneLogRea::x(f->n[49], f);
  else if (reaction == 2) oneLogRea::x(f->n[48], f);
}
void FgrProc_UniDraw(Fgr3*) {}
void FgrProc_UniLoadFinUpd(Fgr3*) {}
void FgrProc_UniFindOpora(Fgr3*) {}
void FgrProc_UniFindColiz(Fgr3*) {}

void Wrks_ReactOnProvorot(t_Fgr* fgr, int reaction) {
  if (fgr == nullptr) return;
  const int k = fgr->n[n_Fgr__Wrk];
  if (k != wrk_WarFly && k != wrk_Vrag1) return;
  // Halving accumulates: 8 becomes 4, then 2, while a single reaction 1 returns to nf[34].
  if (reaction == 2) fgr->nf[33] *= 0.5f;
  else if (reaction == 1) fgr->nf[33] = fgr->nf[34];
}
