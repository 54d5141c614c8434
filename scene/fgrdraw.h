// Shared figure-drawing procedures: material, lights, texture layers with
// their texture-matrix animation, the cube detail step, the geometry-only
// drawings, the two common looks and the order producers.
#pragma once
#include "foundation/anim.h"
#include "foundation/vec3.h"

struct t_Fgr;
class mMatrix3;

// 1 during the editor's pick pass.
extern int GlobPriv_FgrDrawForSelect;
// 1 while the editor's selected figure is drawn.
extern int GlobPriv_SelFgrSvetDemo;
// 1 while the first / second layer's texture matrix is pushed.
extern int GlobPriv_Tex1PushSlej, GlobPriv_Tex2PushSlej;

struct FgrDraw_Sbor {
  // Blending off; material slot n[104] (a slot above 500 is reset to 0) with
  // the figure's colour, else colour material.
  static void MatStd(t_Fgr* f);
  // The figure's lights (or the level editor's forced light mode).
  static void SvetStd(t_Fgr* f);
  // Both layers off, then (n[92], n[93]) on unit 0 and (n[94], n[95]) on
  // unit 1 with their texture animation; a negative group skips a layer.
  static void TexStd1_MixPush(t_Fgr* f, int mode0, int mode1);
  static void TexStd1_MixPop();
  static void Tex1__PushPlus(t_Fgr* f);
  static void Tex2__PushPlus(t_Fgr* f);
  static void Tex1__Pop(int unit);
  static void Tex2__Pop(int unit);
  // 0 inside the camera's near (zoom) box, else 1.
  static int Kubik_GetMeshLOD(t_Fgr* f);
  static void Uni_TralScaleDekor(t_Fgr* f);
  static void WallOBB_TralRot(t_Fgr* f, int withLights);

  // Geometry only: no colour, texture or light.
  static void UniPoly_MainMesh(t_Fgr* f);
  static void UniPoly_KlinGoriz(t_Fgr* f);
  static void UniPoly_OnlyDekorMesh(t_Fgr* f);
  static void UniPoly_GabarNormBak(t_Fgr* f);
  static void UniPoly_VragPushka(t_Fgr* f);

  // Fog, material, the first layer pushed with its animation, the model-view
  // matrix pushed and moved to the figure, its light: the start of a lit look
  // (the caller pops the layer and the matrix).
  static void LitLook_Push(t_Fgr* f);
  // The standard mesh look up to the kind's extras: returns 1 with the
  // model-view matrix pushed and translated to the figure (the caller draws
  // its extras, then StdMeshLook_End), 0 when n[46] <= 0 and nothing done.
  static int StdMeshLook_Begin(t_Fgr* f);
  static void StdMeshLook_End();
  // The whole standard mesh look without extras.
  static void StdMeshLook(t_Fgr* f);
  // The editor help look: 1 with blending and textures off when help lines
  // are wanted for the figure (the caller draws its shapes), else 0.
  static int EditorHelpLook_Begin(t_Fgr* f);
  // The figure's box outline in (r, g, b).
  static void EditorHelpLook_Box(t_Fgr* f, float r, float g, float b);
  // The help look's sphere of radius nf[29] at the position and the box
  // outline, both in (r, g, b); nothing when no help lines are wanted.
  static void EditorHelpLook_Sphere(t_Fgr* f, int slices, int stacks, float r, float g, float b);

  // Cube looks (looks_cube.cpp). Kubik_SetMat answers 0 for a colour that
  // has no cube material. fromGroup0 takes the mesh from model group 0.
  static int Kubik_SetMat(t_Fgr* f);
  static void Kubik_SetFog();
  static void KubikNorm(t_Fgr* f, int fromGroup0);
  static void Kubik_Rnd_(t_Fgr* f, int fromGroup0);
  static void Kubik_DrawMutant(t_Fgr* f);
  static void Kubik(t_Fgr* fgr);
  static void Kubik_Rnd(t_Fgr* fgr);
  static void Kubik_Spring(t_Fgr* fgr);
  static void Kubik_UniK(t_Fgr* fgr);
  static void Kubik_Harvi(t_Fgr* fgr);
  static void KSpringFan(t_Fgr* f, float height, float radius, int group, int index);
  static void KHarviFan(t_Fgr* f, float lift, float size, int group, int index);
  static void KHarvi_Norm(t_Fgr* f, float lift);
  static void KHarvi_Mini(t_Fgr* f, float lift);

  // The player's craft and the ground glows (looks_craft.cpp).
  static void DrawPlayer2(t_Fgr* fgr);
  static void DrawPlayerVert(t_Fgr* fgr);
  static mMatrix3 DrawPlayerVert_SoplaMR(t_Fgr* fgr);
  static void DrawPlayerVert_Sopla(t_Fgr* fgr);
  // Triangle fan over the shadow base nf[42..48] at the figure, depth writes off.
  static void BaseShadowFan(t_Fgr* f);
  // Shadow base of half size `size` lifted `lift`, additive glow picture 41
  // at alpha in (r, g, b).
  static void GroundGlow(t_Fgr* f, float size, float lift, float alpha, float r, float g, float b);
  static void Snar1_LandSvet(t_Fgr* fgr);
  static void Bomb1_LandSvet(t_Fgr* fgr);
  // Ammunition and props (looks_pickups.cpp).
  static void ImitDrawProp1(int blend, int texType, int a, int b);
  static void Patrons(t_Fgr* fgr);
  static void Patrons_AsMedalsMoment(t_Fgr* fgr);
  static void Pr1(t_Fgr* fgr);
  static void Pr2(t_Fgr* fgr);
  static void wrk_Pr2_MainModels(t_Fgr* fgr);
  // Advances the shared side-part swing and draws the propeller's side parts.
  static void wrk_Pr2_DopModels(t_Fgr* fgr);
  // Medals (looks_pickups.cpp): the full medal, or its small form.
  static void Medals(t_Fgr* fgr);
  static void Medals_Moment(t_Fgr* fgr);
  // Shots, enemies, flyers and markers (looks_shots.cpp). The immediate
  // forms of the bomb, the enemy shot and the decorative flyer.
  static void Snar1(t_Fgr* fgr);
  static void Bomb1(t_Fgr* fgr);
  static void PowerSnar(t_Fgr* fgr);
  static void SnarVrag1(t_Fgr* fgr);
  static void PowerSnar_LandSvet(t_Fgr* fgr);
  static void SnarV1_LandSvet(t_Fgr* fgr);
  static void Vrag1(t_Fgr* fgr);
  static void WarFly(t_Fgr* fgr);
  static void DekorFly(t_Fgr* fgr);
  // Editor markers of the war and thunder balls and of the civil spawner.
  static void WarBall(t_Fgr* fgr);
  static void GromBall(t_Fgr* fgr);
  static void AnSpawner(t_Fgr* fgr);
  // The thunder ball's one-frame glow particle in pool 4.
  static void GromBallSpr(t_Fgr* fgr);
  // Decorations (looks_dekor.cpp): the mesh look or, for sub-kind 1, the
  // queued double torus; the editor's lines of a moving decoration.
  static void OnlyDekor(t_Fgr* fgr);
  static void OnlyDekor_Torus(t_Fgr* fgr);
  static void OD_HelpLines_MovingCase(t_Fgr* fgr);
  // The craft's rotor angle, roll and pitch, kept from frame to frame.
  static t_FintFloat Craft_Vertush;
  static float Craft_KrenFlo, Craft_NosDkr;
  // The prop's sideways swing (wrk_Pr2_DopModels).
  static t_FintFloat Pr2_Side;

  // Blocks, walls, pillars, cones, spheres, platforms and trampolines
  // (looks_solid.cpp). A sphere with n[28] 1 files a translucent order.
  static void GabarNorm(t_Fgr* fgr);
  static void GabarNorm1(t_Fgr* fgr);
  static void GabarNorm2(t_Fgr* fgr);
  static void GabarNormBak(t_Fgr* fgr);
  static void GabarMini(t_Fgr* fgr);
  // Sub-kind n[5] 21..30: the lift form, 40: the horizontal form, else plain.
  static void GabarKlin(t_Fgr* fgr);
  static void GabarKlinLiftVers(t_Fgr* fgr);
  static void GabarKlinLiftVers_Base(t_Fgr* fgr, int mesh);
  static void GabarKlinGorizVers(t_Fgr* fgr);
  static void GabarBolt(t_Fgr* fgr);
  static void GabarStop(t_Fgr* fgr);
  static void GabarBriket(t_Fgr* fgr);
  static void WallOBB(t_Fgr* fgr);
  static void Stolb1(t_Fgr* fgr);
  // A pillar placed relative to its parent; a null parent draws Stolb1.
  static void Stolb1_Parent(t_Fgr* fgr, t_Fgr* parent);
  static void Konus1(t_Fgr* fgr);
  static void Sfer1(t_Fgr* fgr);
  // The editor pick pass draws one flat quad of the box's x, z extent.
  static void Plato1(t_Fgr* fgr);
  static void Plato1_FromBoxHalfs(t_Fgr* fgr);
  static void Trampa(t_Fgr* fgr);
  // Plain geometry for picking and the land-shadow bake: no colour, texture
  // or light; with n[46] <= 0 a unit cube (a platform: nothing).
  static void Plato1_Poly(t_Fgr* fgr);
  static void Stolb1_Poly(t_Fgr* fgr);
  static void Trampa_Poly(t_Fgr* fgr);
  static void WallOBB_Poly(t_Fgr* fgr);

  // Turrets, fish targets, spawners, zones, gates and markers (looks_zones.cpp).
  // The turret's barrels only with its turret mesh n[108] >= 0.
  static void VragPushka(t_Fgr* fgr);
  static void VragPushka_DrawFireKlin(t_Fgr* fgr);
  // Move mode n[40]: -2, -1 the rail lines, 1 the zone box breathing 10..16.
  static void VragPushka_DrawMoveZone(t_Fgr* fgr);
  // Additive outline of the box of half sizes (nf[30], halfY, nf[32]) at nf[24..26].
  static void _DrawZoneGlobP1AsHalfs(t_Fgr* fgr, float halfY);
  static void FishTarget(t_Fgr* fgr);
  static void FishT_DrawOn(t_Fgr* fgr);
  static void FishT_DrawOff(t_Fgr* fgr);
  // Level editor only.
  static void EnemySpawner(t_Fgr* fgr);
  static void LZonX(t_Fgr* fgr);
  static void Extra_LZonKupol(t_Fgr* fgr);
  // The zone's two label lines, only below 50 units from Camera1.
  static void LZ_String1(t_Fgr* fgr);
  // Formats label line 1 or 2 into tempPropsLZon_TBuf of text group 0.
  static void LZ_String1_Lines(const t_Fgr* fgr, int line);
  static const char* LZ_WordLife(const t_Fgr* fgr);
  static void LZ_WordCount(const t_Fgr* fgr, char* out, int size);
  static const char* LZ_WordWho(const t_Fgr* fgr);
  static const char* LZ_WordState(const t_Fgr* fgr);
  static void Sektor(t_Fgr* fgr);
  static void StaRace1(t_Fgr* fgr);
  // Torus style code (3, 1, 2) and lift of lap-gate style 0..2; 0 for none.
  static int LapGate_TorusLift(int style, float& lift);
  static void LapGate(t_Fgr* fgr);
  static void TelePort(t_Fgr* fgr);
  static void FishPoint(t_Fgr* fgr);
  static void FlareAuraFigura(t_Fgr* fgr);
  static void Smoke1(t_Fgr* fgr);
  static void KustLug(t_Fgr* fgr);
  static void WayWFly(t_Fgr* fgr);
  // Link lines of slots 1..12 in the level editor (not while picking).
  static void DrawLinksForEdit(t_Fgr* fgr, int mode);
  // Lines from the centre to the corners of the square of half size `half`
  // dy above it, and the square's edges.
  static void _SpeZone(const mV3& centre, float half, float dy);

};

// Order producers: file a render order into model group 0 instead of drawing.
struct FgrDraw_SborZkz {
  static void Bomb1_ZakVBO(t_Fgr* f);
  static void SnarVrag1_ZakVBO(t_Fgr* f);
  static void DekorFly_ZakVBO(t_Fgr* f);
  static void OnlyDekor_ZakazVBO(t_Fgr* f);
  static void Kubik_VBO(t_Fgr* f);
  static void Kubik_Rnd_VBO(t_Fgr* f);
};
