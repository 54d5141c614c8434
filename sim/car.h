// The vehicle drive model t_Car: gears, speed caps, per-surface gas and
// coasting, slope and turning losses, limiters and the steering value.
#pragma once

struct t_Fgr;

// Slot names of t_Car::n and t_Car::nf.
namespace tCar {
const int Status = 0, Err = 1, Povorot = 2, MoveMode = 3, MotorMode = 4, Ves = 5, VesAruj = 6,
          VesModifik = 7, ArmorType = 8, ArmorLeft = 9, OporaType = 10, AlterTurn = 11,
          OnLandType = 12, InStopZone = 13, KuvwrMoveCase = 14, KuvwrFlag = 15,
          KuvwrLeftKlv = 16, TormozMode = 17, SklonSlide = 18, ForwPush = 19, BackPush = 20,
          ZvuGazPedalDn = 21, ZvuGazPedalUp = 22, ZvuTormozDn = 23, ZvuTormozUp = 24, ZvuG1 = 25,
          ZvuG2 = 26, ZvuG3 = 27, ZvuGRear = 28, ZvuG1_Natuj = 29, ZvuG2_Natuj = 30,
          ZvuG3_Natuj = 31, ZvuGRear_Natuj = 32, ZvuG1_Over = 33, ZvuG2_Over = 34,
          ZvuG3_Over = 35, ZvuGRear_Over = 36, ZvuArmor1 = 37, ZvuArmor2 = 38, ZvuArmor3 = 39,
          ZvuJump1 = 40, ZvuJump2 = 41, ZvuJump3 = 42, ZvuExtra1 = 43, ZvuExtra2 = 44,
          ZvuExtra3 = 45, n_Last = 45;
const int nf_FloAsZero = 0, nf_Speed1 = 1, nf_ToneSpeed1 = 2, nf_PovorotZna = 3,
          nf_PovZna_OnStdLand = 4, nf_PovZna_OnDirtLand = 5, nf_G1_MinSpeed = 6,
          nf_G2_MinSpeed = 7, nf_G3_MinSpeed = 8, nf_GRear_MinSpeed = 9, nf_G1_MaxSpeed = 10,
          nf_G2_MaxSpeed = 11, nf_G3_MaxSpeed = 12, nf_GRear_MaxSpeed = 13, nf_G1_Gaz = 14,
          nf_G2_Gaz = 15, nf_G3_Gaz = 16, nf_GRear_Gaz = 17, nf_G1_GazDirt = 18,
          nf_G2_GazDirt = 19, nf_G3_GazDirt = 20, nf_GRear_GazDirt = 21, nf_G1_GazSlide = 22,
          nf_G2_GazSlide = 23, nf_G3_GazSlide = 24, nf_GRear_GazSlide = 25, nf_G1_Tormoz = 26,
          nf_G2_Tormoz = 27, nf_G3_Tormoz = 28, nf_GRear_Tormoz = 29, nf_G1_TormozDirt = 30,
          nf_G2_TormozDirt = 31, nf_G3_TormozDirt = 32, nf_GRear_TormozDirt = 33,
          nf_G1_TormozSlide = 34, nf_G2_TormozSlide = 35, nf_G3_TormozSlide = 36,
          nf_GRear_TormozSlide = 37, nf_SpadNorm = 38, nf_SpadDirt = 39, nf_SpadSlide = 40,
          nf_SpadToSklon = 41, nf_VelDelitel = 42, nf_VelNormD = 43, nf_VelDirtD = 44,
          nf_VelSlideD = 45, nf_MinSpeedForTurn = 46, nf_MaxSpeedForTurn = 47,
          nf_PovDelitel = 48, nf_GeneralMaxSpeed = 49, nf_SklonStdBeginSlide = 50,
          nf_SklonDirtBeginSlide = 51, nf_SklonZna = 52, nf_Last = 52;
}  // namespace tCar

// One vehicle. Speeds are distance per ms; rates per ms, scaled by FrT. The
// slope argument is the figure's pitch in degrees (negative climbs forward).
struct t_Car {
  int* n;             // 46 values, owned
  float* nf;          // 53 values, owned
  int OgranichMode;   // limiter: 0 none, 1 upper, 2 both bounds, 3 lower
  float OgranichMax;
  float OgranichMin;

  t_Car();
  ~t_Car();
  t_Car(const t_Car&) = delete;
  t_Car& operator=(const t_Car&) = delete;

  // Header line, 46 integers, 53 floats, one a line (a comment may follow).
  // 1 with n[0] = 1 after all 99; 0 when the file does not open (record
  // unchanged) or is short (values read kept, logged with the count).
  int LoadFromTxt(const char* path);
  // The 99 values into dst; the limiter members stay.
  void CopyTo(t_Car& dst) const;

  // One drive step: distance of this frame into out. 2 reverse, 1 forward,
  // -2 stopped, 0 a ground vehicle without support.
  int Move_TeorProbeg(float& out, float slope);
  // Gas and brake commands of HeroV[1]; 0 when none was taken.
  int GazovkaKmdPlus(float slope);
  void gaz(float slope);
  void tormoz(float slope);
  void non_gaz_tormoz(float slope);

  // Steering intake, once a frame, and its steps.
  void PovorotGetZna(int left, int right, int softLeft, int softRight, int modifier);
  void PovorotGetZna_toRes(float target, int modifier);
  void PovorotGetZna_Vwravn();
  void PovorotGetZna_setPov1234();
  // Yaws the figure by this frame's turn.
  void PovorotUseZnaOnFgr(t_Fgr* fgr);

  // Limiters and gear operations.
  void TryToLimit1();
  void TryToLimit3();
  void SetSpeed_1Gear();
  void Speed_OgranichSbor();
  void TryToZeroStop(int force);
  void GetMaxSpeed();
  void CheckGearDown();

  // Queries.
  int isUporGear() const;
  int SpeedHotForMotor0() const;
  int SpeedHotForMotor2() const;
  int SpeedHotForMotor3() const;
  int SpeedSlow() const;
  float GetVes() const { return 0.7f; }
  float AirGazGearResult() const;
  float LandGazGearResult() const;
  float AirTormozGearResult() const;
  float gazAir_PribDelim(float a) const;
  float SklonFaktorToSpeed(float slope);
  float SklonFaktorToSpeed_Air(float slope);
  // Turning losses; none while nf[12] <= 0.
  void PovZnaToSpeed();
  void PovZnaToSpeed_2();
};

const int Rulo_Last = 6;
const int Rulo_Player = 1;
const int Rulo_Temp = 0;
// Defined by the shell's global construction.
extern t_Car Rulo[Rulo_Last + 1];

// Steering value (negative left), shared by all vehicles; the stage start resets it.
extern float RulSysRotNow;
extern float RulSysRot_Upor;  // full lock, 120
extern float RulSysRotHaf;    // snap tolerance, 1
extern float RulSysRotPrib;   // change per ms, 0.25
extern float ski1_tormozBadMnj, ski1_tormozMidMnj;  // brake factors 0.4, 0.7

// Wheel turn angle in degrees per unit of distance for a wheel of radius r.
float Koleso_UgForMetr_Spe(float r);
