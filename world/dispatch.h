// Per-frame figure dispatch helpers: the behaviour switch, the draw-distance
// test and the level editor's draw helpers.
#pragma once

struct t_Fgr;

// The kind's motion driver and behaviour; kinds without one do nothing.
void Wrks_StdUpdProc(t_Fgr* fgr);
// 1 when the player is inside the fog square round the figure and, unless
// the zoomed-out view is on or range < 50, within range on x and z.
int Fgr_NearToHeroForDraw(t_Fgr* fgr, float range);
// 1 when the level editor's show switch of the figure's group is off; a shown
// figure of a known group raises the group's VisKlv_* counter.
int Edit1_ResidentKlv_HideFgr(t_Fgr* fgr);
// 1 when a drawing is to add the editor's help lines for the figure.
int NeedEditorHelpLines(t_Fgr* fgr);
// 1 when the random cube draws its full mesh (and so queues an air cube).
int Kubik_Rnd_NeedAurKub(t_Fgr* fgr);
