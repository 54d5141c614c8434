// One-purpose GL helpers: texture units, client arrays, texture matrices and
// coordinate generation, static vertex buffers, pixel blocks.
#pragma once
#include <GL/gl.h>

struct ByteLenta;

// Selection buffer shared by the editors' picking.
extern GLuint ogl_SelectBuffer[18000];

// Unit 0..7: makes it the active unit; enable -1 disables GL_TEXTURE_2D on
// it, 1 enables it, anything else leaves it. 1; a unit above 7 gives 0.
int TexUnit(unsigned unit, int enable);
void glScale1f(const float& s);

// Start-up buffer test: clears org2::UseVBO when a buffer keeps no data.
void TryVBO_ForUseFlag();
// Uploads count points into a new static array buffer (name written to
// *name, also on failure); the buffer's size in bytes, or 0.
int TryLoadStaticVBO_3FloBuf(const float (*points)[3], unsigned* name, int count);
int TryLoadStaticVBO_2FloBuf(const float (*points)[2], unsigned* name, int count);
// Texture-coordinate array of client layer `layer` from a buffer.
void VBO_TexCoord_StartKlient(int layer, unsigned buffer);
// One triangle strip of count 32-bit indices from an element buffer.
void VBO_DrawElem_TriStripUINT(unsigned indexBuffer, int count);

// Circle in the x-y plane; lineWidth 0 fills it.
void DrawKrug(float radius, int segments, int lineWidth);
// One pixel at (x, y), only in 2D state 1.
void Draw_GL_Pixel(int x, int y, float r, float g, float b);

// Pixel block in a byte tape: int32 header (unused, magic 456, format,
// width, height) and the pixels. format 0 takes the block's own format
// (1 RGB bytes, 2 RGBA bytes, 20 alpha floats). -1 invalid block, 0 not
// drawn / unknown format, 1 done.
int Draw_PixBL(ByteLenta* block, int x, int y, int format);
int Read_PixBL(ByteLenta* block, int x, int y, int format);

// State helpers; each sets what it says and restores nothing.
struct OGL {
  static void TexAutoSTRQ(short s, short t, short r, short q);
  static void EnSferMapSlo(int unit);
  static void DisSferMapSlo(int unit);
  static void Tex2DGenTC_ObjXZ(const float* planeS, const float* planeT);
  static void Tex2DGenTC_Dis();
  static void TexGenMode_GlazLinear();
  static void TexGenGlazPlane_StartMatrix();

  // Texture matrix of the active unit; model-view is current afterwards.
  static void Tex_PushMatrix();
  static void Tex_PushMatrix_Scale(float su, float sv);
  static void Tex_PushMatrix_Trans(float du, float dv);
  static void Tex_MatrixScale(float su, float sv);
  static void Tex_MatrixTrans(float du, float dv);
  static void Tex_MatrixRot(float degrees);
  static void Tex_PopMatrix(int unit);

  static void Layer_Modulate();
  static void Layer_Add();
  static void TexClamp(int on);
  static void TexRepeat(int on);

  // Client arrays: 0 and no GL call for a null pointer or buffer 0.
  static int KlientVertex(const float (*p)[3]);
  static int KlientVertex(unsigned buffer);
  static void KlientVertexOFF();
  static int KlientColorBytes(const unsigned char (*p)[3]);
  static int KlientColorBytes(unsigned buffer);
  static int KlientNrm(const float (*p)[3]);
  static int Bind_ElemARB(unsigned buffer);

  // Client texture layers 0..7; the layer stays client-active.
  static void PrepForPointerTexLayer(int layer);
  static void TexCoord_StartKlient(int layer, const float (*p)[2]);
  static void TexCoord_StartKlient(int layer, unsigned buffer);
  static void TexCoord_KlientOFF(int layer);
};
