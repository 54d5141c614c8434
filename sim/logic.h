// Level logic: the numbered reactions, the instant reactions of zones and
// the arguments a figure hands to the reactions 1..4.
#pragma once

struct t_Fgr;

// Arguments of the reactions 1..4, filled by FgrUpd_Sbor::Fgr_TryLogRCasePrep.
extern int _LogRCase1_NomOrg1, _LogRCase1_IntZna;
extern int _LogRCase2_NomOrg2, _LogRCase2_ShortZna;
extern int _LogRCase3_NomOrgFlo;
extern float _LogRCase3_FloZna;
extern int _LogRCase4_NomOrgDbl;
extern double _LogRCase4_DblZna;

// Level-logic reaction by code; most switch one entry of org2n.
void _LogikRCase(int code);
// Instant reaction of a zone touched by mover (codes -1, -2: armour damage
// by the zone's n[31]); the mover is not used.
void _LogikR_InstantCase(int code, t_Fgr* mover, t_Fgr* zone);

// Places for further reactions above 1000; all do nothing.
struct _Case_Sbor {
  static void From1001(int code);
  static void From2001(int code);
  static void From3001(int code);
  static void From4001(int code);
  static void From5001(int code);
  static void From6001(int code);
  static void From7001(int code);
  static void From8001(int code);
};

// Gain and pitch of a zone's packed sound n[39] (gain x 1000 + pitch, both in
// percent), each capped at 1.
void LZ_SoundGainPitch(int packed, float& gain, float& pitch);
