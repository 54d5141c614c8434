// State resets before a drawing pass and viewports with their own camera.
#pragma once

class CCamera;

// Before a 3D pass: blending, lights, fog and textures off, white colour
// material, depth test GL_LESS with writes, back faces culled.
void StartOfClearDraw1();
// Before 2D picture drawing: blending, lights, fog, textures, colour
// material, depth, scissor, alpha test, logic op, dithering, smoothing,
// stipple and stencil off; colour white.
void ClearBeforeDrawImage();
void CheckLog_GLError(int);

// A viewport with its own projection and view; keeps the matrices it set.
struct t_VPortKam {
  int X, Y, W, H;      // window pixels
  unsigned Kind;       // 0 perspective through Kamera; 1..6 orthographic axis views
  float FlatW, FlatH;  // orthographic volume
  float Offset[3];     // applied before the axis turn
  CCamera* Kamera;
  double HalfW, HalfH;
  double FlatNear, FlatFar;
  double Fov, Aspect, Near, Far;
  double MxModelView[16];
  double MxProjection[16];

  t_VPortKam();
  // H <= 0 becomes 1; glViewport.
  void Set1();
  // Projection of the kind; model-view current afterwards.
  void Set2_ProjMode();
  // View of the kind on the model-view matrix, then both matrices captured.
  // A perspective view without a camera sets Main_Done.
  void Set3_Kamera();
};
