// Cube colours: the palette, random colours, the shared cube animation and
// the after-load colour exchange groups.
#pragma once
#include "foundation/anim.h"

struct t_Fgr;

const int Kub_ClrRed = 1, Kub_ClrYellow = 2, Kub_ClrGreen = 3, Kub_ClrBlue = 4;

// nf[20..22] of a colour number (alpha untouched).
void Kub_SetColors(t_Fgr* fgr, int number);
// 1..4; the favoured colour gets an extra chance by skill.
int GetKubClr_RandFirstQuarta();

// Shared cube animation: the thirteen animators are built with the shell's
// globals (app/globals.h); UpdateFintsFor_KubDraw advances them once per frame.
// Column-major: a turn of Kubiki_Vertush degrees about Y, scaled by Kubiki_PumpScale.
extern float GPriv_KubGenerM4[16];
void UpdateFintsFor_KubDraw();
// The same values back to their start, for a stage start.
void RestartFintsFor_KubDraw();
void KubGenerM4ForMultPrepOTIF();
// Multiplies the current GL matrix by GPriv_KubGenerM4.
void KubGenerM4Mult();

// Colour exchange groups: lists of up to 201 cubes (entries 0..200 used).
const int FgrKubSClr_Last = 200;
const int FgrKubSClr_Room = 208;
extern t_Fgr* pFgrKubSClr221[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr222[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr223[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr224[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr225[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr226[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr231[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr232[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr233[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr234[FgrKubSClr_Room];
extern t_Fgr* pFgrKubSClr240[FgrKubSClr_Room];
extern int FgrKubSClr221_Now, FgrKubSClr221_RedKlv, FgrKubSClr221_YellowKlv;
extern int FgrKubSClr222_Now, FgrKubSClr222_RedKlv, FgrKubSClr222_GreenKlv;
extern int FgrKubSClr223_Now, FgrKubSClr223_RedKlv, FgrKubSClr223_BlueKlv;
extern int FgrKubSClr224_Now, FgrKubSClr224_YellowKlv, FgrKubSClr224_GreenKlv;
extern int FgrKubSClr225_Now, FgrKubSClr225_YellowKlv, FgrKubSClr225_BlueKlv;
extern int FgrKubSClr226_Now, FgrKubSClr226_GreenKlv, FgrKubSClr226_BlueKlv;
extern int FgrKubSClr231_Now, FgrKubSClr231_R, FgrKubSClr231_Y, FgrKubSClr231_G;
extern int FgrKubSClr232_Now, FgrKubSClr232_R, FgrKubSClr232_Y, FgrKubSClr232_B;
extern int FgrKubSClr233_Now, FgrKubSClr233_R, FgrKubSClr233_G, FgrKubSClr233_B;
extern int FgrKubSClr234_Now, FgrKubSClr234_Y, FgrKubSClr234_G, FgrKubSClr234_B;
extern int FgrKubSClr240_Now, FgrKubSClr240_R, FgrKubSClr240_Y, FgrKubSClr240_G,
    FgrKubSClr240_B;

// Empties every group (level start).
void FgrKubSClr_ReInit();
// Collectors: list a cube of the group's colours (up to 201) and count its colour.
void AfterLoadSwapKub_RY(t_Fgr* fgr);
void AfterLoadSwapKub_RG(t_Fgr* fgr);
void AfterLoadSwapKub_RB(t_Fgr* fgr);
void AfterLoadSwapKub_YG(t_Fgr* fgr);
void AfterLoadSwapKub_YB(t_Fgr* fgr);
void AfterLoadSwapKub_GB(t_Fgr* fgr);
void AfterLoadSwapKub_RYG(t_Fgr* fgr);
void AfterLoadSwapKub_RYB(t_Fgr* fgr);
void AfterLoadSwapKub_RGB(t_Fgr* fgr);
void AfterLoadSwapKub_YGB(t_Fgr* fgr);
void AfterLoadSwapKub_RYGB(t_Fgr* fgr);
// The collector named by the cube's n[85]; nothing for other values.
void AfterLoadSwapKub_Collect(t_Fgr* fgr);
// Exchangers: deal the group's colours out again over its list.
void AfterLoadSwapKub_RY_Exe();
void AfterLoadSwapKub_RG_Exe();
void AfterLoadSwapKub_RB_Exe();
void AfterLoadSwapKub_YG_Exe();
void AfterLoadSwapKub_YB_Exe();
void AfterLoadSwapKub_GB_Exe();
void AfterLoadSwapKub_RYG_Exe();
void AfterLoadSwapKub_RYB_Exe();
void AfterLoadSwapKub_RGB_Exe();
void AfterLoadSwapKub_YGB_Exe();
void AfterLoadSwapKub_RYGB_Exe();
// The eleven exchangers in their order RY .. RYGB.
void AfterLoadSwapKub_AllExe();
// Workers: give the cube one of the colours whose counter is left and lower
// that counter; 0 for a null cube or when every counter is used up.
int AfterLoadSwapKub_xx_Exe(t_Fgr* cube, int& a, int& b, unsigned short ca, unsigned short cb);
int AfterLoadSwapKub_xxx_Exe(t_Fgr* cube, int& a, int& b, int& c, unsigned short ca,
                             unsigned short cb, unsigned short cc);
int AfterLoadSwapKub_x4_Exe(t_Fgr* cube, int& a, int& b, int& c, int& d, unsigned short ca,
                            unsigned short cb, unsigned short cc, unsigned short cd);
