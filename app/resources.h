// The general resources: their loading order at start and their release at
// shut-down, with the values and text lines set while loading.
#pragma once

struct GLUquadric;

// The ordered loading of everything the whole run shares; 1 / 0.
int LoadGeneralRes();
// Text group 0 with its run-time lines reserved.
void LoadGeneral_InitTBufs();
// Text group 1 and the hero command lines; 1 / 0.
int LoadInit_GameKmdTBufs();
// The craft's colour wave started again (its phase drawn), at the resource
// load and at each stage start.
void VertLineWave1_Start();
// Sprite normals and the two marker tori.
void LoadGeneral_InitSpritesTorus();
// Frees the shared extras at shut-down; a second call releases nothing.
void Extras_Kill();
void GL_DisableAllClientState();
// Flushes the keyboard state; no file is read. 1.
int LoadPersonSet(const char* name);
// Does nothing. 0.
int SavePersonSet(const char* name);

// The one quadric of the sphere, cylinder and disk drawing.
extern GLUquadric* GlobQuadric;
// The editors' picture group.
const int EditorsTexGru = 2;

const int MSpr_NormalsKlv = 20501;
extern float MSpr_Normals[MSpr_NormalsKlv][3];

// Layout values from the screen size.
extern int HeroMotor_MouseTurnMidlZonHalf;
extern int GameVerhEdgeVws;
extern int MenuPrintLoadedNameY;
extern int GLob_X_SelPrintTekFruShadPlus;

// Released by Extras_Kill when set.
extern void* ChainPoiskPole;  // the chain search field (C allocator)
extern unsigned BcgList;      // one display list

// Reserved lines of text group 0 (PrintFPS_TBuf is the main loop's).
extern int Edit_ModeInfo_TBuf, KmdCase_2_TBuf, TestCar_1TBuf, TestCar_2TBuf, TestCar_3TBuf,
    TestCar_4TBuf, InfoKam1_TBuf, MenuTime_TBuf, PrikGabar_TBuf, PrikName_TBuf, objectID_NomTBuf,
    objectSel_NomTBuf, testTriug_1TBuf, testTriug_2TBuf, testTriug_3TBuf, RootPlayer_1TBuf,
    RootPlayer_2TBuf, UserName_TBuf, PrintKPH_TBuf, EtapExplore_RuTBuf, EtapExplore_EnTBuf,
    KubScores_TBuf, RecScores_TBuf, General_Armor_TBuf, ZSrcMainKot_TBuf, tempPropsLZon_TBuf,
    SelFgrCoordLine_TBuf, Hero_ArujStatiTBuf, Hero_ArujTekTBuf, GameStatBarEng_TBuf,
    GameStatBarLoc_TBuf, Race1_TBufLastLap, Race1_TBufBestLap, Race1_TBufGenTimeLast,
    Race1_TBufGenTimeBest, Race1_TBufGenTime, NowIndyBestPrize_TBuf, NowAllEnergys_TBuf,
    NowExplorPcntEng_TBuf, NowExplorPcntLoc_TBuf, NowScoresPauzEng_TBuf, NowScoresPauzLoc_TBuf,
    NowTimeLeftPauzEng_TBuf, NowTimeLeftPauzLoc_TBuf, Race1_OldLastLap_TBuf, RecScoresPrib_TBuf,
    KmdGrd_TekButOfs, NowArmorLeftEng_TBuf, NowArmorLeftLoc_TBuf, RecScoresPrib_TBuf2,
    ArmorHitZigZag_TBuf, ArmorHitZigZag_TBuf2, OBC_TabloLastLap1_TBuf, OBC_TabloLastLap2_TBuf,
    NowRangArmorEng_TBuf, NowRangArmorLoc_TBuf, NowRangMotorEng_TBuf, NowRangMotorLoc_TBuf,
    NowRangHeroEng_TBuf, NowRangHeroLoc_TBuf, GameStatHeroDigits_TBuf, MenuAlterHint_TBuf,
    AlterArujMode_TBuf, GTBuf_LinesPoleText;
