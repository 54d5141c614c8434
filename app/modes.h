// The mode machine: a step procedure per mode and a transition per pair.
#pragma once

typedef int (*t_ippiProc)();

const short ippi_Menu = 1;
const short ippi_Game = 2;
const short ippi_Shaders = 8;
const short ippi_Edit1 = 11;
const short ippi_EditMdl = 12;
const short ippi_EditLands = 13;
// Highest valid mode number, not a count: the tables below need 70 + 1 = 71 slots, so a change
// here must be matched in Smena and Mas.
const short GlobKlasShem_ippi_Mas_Last = 70;

struct t_ippi_smena {
    t_ippiProc Proc = nullptr;
};

struct t_ippi_2 {
    t_ippi_smena Smena[71];
    t_ippiProc CoreProc = nullptr;
    int TryDoCoreProc();
};

struct t_Root_IPPI {
    t_ippi_2 Mas[71];
    // Points into this object's own Mas, at entry NomTek, once First has succeeded; a copy of the
    // object would still point into the source.
    t_ippi_2* Tek = nullptr;
    int NomTek = 0;
    int NomChangeTo = -1;

    void SetMain(int mode, t_ippiProc proc);
    void SetSmena(int from, int to, t_ippiProc proc);
    int First(int mode);
    // Only records the request, and a later call replaces it. _6_TryChange applies it at the
    // frame's end; -1, or any number outside the table, means no change.
    void Set_ChangeTo(int mode) { NomChangeTo = mode; }
    int Get_NomTekIPPI() const { return NomTek; }
    int _RunGeneral();
    int ippi_TekNom_ChangeTo_Perehod() const;
    int SaveScreenShot();

    void _1_FixSysErrors();
    void _2_ExtraReLoad();
    void _3_PreUpdate();
    void _5_SwapBuf();
    int _6_TryChange();
};

extern t_Root_IPPI Root_IPPI;

int TekIPPI_KeyIsShift(int key);
void TekIPPI_KeyLikeShift(int key);
void TekIPPI_KeyShiftEv(int key, int value);
int TekIPPI_KeyShiftEvBlok(int key);
void TekIPPI_KeyIsShiftErrLog(int key);
void TekIPPI_KmdRepRangErrLog(int pos, int way, int rank);

int ippi_An_1Pre();
int ippi_An_2Beg();
int ippi_An_3Main();
int ippi_An_4End();

// Sleeps ms milliseconds; tests replace it to record the amounts.
extern void (*AppSleep)(int ms);
