/*
 * Wraps fixed-function OpenGL state changes, static buffer uploads and small direct draws in short
 * calls that act on the current context, texture unit and bound texture. Extension entry points
 * come from glx2 and are tested for null before use, so a driver lacking them means a skipped step
 * or a 0 result. An upload yields a buffer name, which the client-array helpers bind and describe
 * to GL ahead of an indexed draw. Pixel blocks pass shared header and size checks before GL
 * touches their memory. State set here persists, so call order matters, above all which unit or
 * client layer was selected last.
 */
#include "render/glstate.h"

#include <GL/glext.h>
#include <cmath>
#include <cstdint>

#include "foundation/bytelenta.h"
#include "foundation/switches.h"
#include "render/glext2.h"

GLuint ogl_SelectBuffer[18000];

// The unsigned parameter also catches negative units: callers cast an int, so -1 arrives as
// 4294967295 and fails the range test.
int TexUnit(unsigned unit, int enable) {
  if (unit > 7) return 0;
  if (glx2::glActiveTextureARB != nullptr)
    glx2::glActiveTextureARB(GL_TEXTURE0_ARB + unit);
  else if (unit != 0)
    return 0;  // no multitexture: only unit 0 exists
  // This acts on the unit just selected, so the selection must come first. Passing 0, as the
  // sphere-map and matrix helpers do, changes the active unit alone.
  if (enable == -1)
    glDisable(GL_TEXTURE_2D);
  else if (enable == 1)
    glEnable(GL_TEXTURE_2D);
  return 1;
}

void glScale1f(const float& s) {
  glScalef(s, s, s);
}

namespace {

// glDeleteBuffersARB is not part of this test, so TryVBO_ForUseFlag checks it separately.
bool haveBufferCalls() {
  return glx2::glGenBuffersARB != nullptr && glx2::glBindBufferARB != nullptr &&
         glx2::glBufferDataARB != nullptr && glx2::glGetBufferParameterivARB != nullptr;
}

// Static array buffer of `bytes` bytes; the size the driver reports, or 0.
int loadStaticArrayBuffer(const void* points, unsigned* name, int count, int pointBytes) {
  // Cleared ahead of the other checks, so a refused call leaves 0 in *name and not a stale value.
  if (name != nullptr) *name = 0;
  if (name == nullptr || points == nullptr || count <= 0 || !haveBufferCalls()) return 0;
  // The product is formed in 64 bits so the limit below can see an overflow: 178956971 points of
  // 12 bytes make 2147483652, just past INT32_MAX.
  const std::int64_t bytes = static_cast<std::int64_t>(count) * pointBytes;
  if (bytes > INT32_MAX) return 0;
  GLuint id = 0;
  glx2::glGenBuffersARB(1, &id);
  *name = id;
  glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, id);
  glx2::glBufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(bytes), points,
                        GL_STATIC_DRAW_ARB);
  // Asking for the size shows whether the upload took hold: a new buffer whose glBufferDataARB
  // failed still reports 0. The name has been handed out by then, so the caller must delete the
  // buffer even after a 0 result.
  GLint size = 0;
  glx2::glGetBufferParameterivARB(GL_ARRAY_BUFFER_ARB, GL_BUFFER_SIZE_ARB, &size);
  // While a buffer is bound, GL reads array pointers as offsets into it; unbinding keeps later
  // client-memory pointers meaning addresses.
  glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
  return size > 0 ? size : 0;
}

void bindArrayBuffer(unsigned buffer) {
  if (glx2::glBindBufferARB != nullptr) glx2::glBindBufferARB(GL_ARRAY_BUFFER_ARB, buffer);
}

}  // namespace

// Uploads one 12-byte point and deletes the buffer again. The flag can only be cleared here, not
// set, so a UseVBO of 0 stays 0 even when the test succeeds.
void TryVBO_ForUseFlag() {
  static const float prob[1][3] = {{1.0f, 2.0f, 3.0f}};
  unsigned id = 0;
  const int size = loadStaticArrayBuffer(prob, &id, 1, 12);
  if (id != 0 && glx2::glDeleteBuffersARB != nullptr) glx2::glDeleteBuffersARB(1, &id);
  if (size <= 0) org2n[org2::UseVBO] = 0;
}

int TryLoadStaticVBO_3FloBuf(const float (*points)[3], unsigned* name, int count) {
  return loadStaticArrayBuffer(points, name, count, 12);
}

int TryLoadStaticVBO_2FloBuf(const float (*points)[2], unsigned* name, int count) {
  return loadStaticArrayBuffer(points, name, count, 8);
}

void VBO_TexCoord_StartKlient(int layer, unsigned buffer) {
  OGL::TexCoord_StartKlient(layer, buffer);
}

// Vertex arrays must be set up beforehand. The element buffer stays bound on return, so later
// glDrawElements calls take their indices from it too.
void VBO_DrawElem_TriStripUINT(unsigned indexBuffer, int count) {
  if (glx2::glBindBufferARB == nullptr || count <= 0) return;
  glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, indexBuffer);
  // With an element buffer bound, the null pointer means byte offset 0, the first index in the
  // buffer.
  glDrawElements(GL_TRIANGLE_STRIP, count, GL_UNSIGNED_INT, nullptr);
}

// The outline is the same polygon drawn in line mode, so GL closes it and the first point is not
// repeated. Zero or fewer segments give no vertices.
void DrawKrug(float radius, int segments, int lineWidth) {
  if (lineWidth != 0) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(static_cast<GLfloat>(lineWidth));
  }
  glBegin(GL_POLYGON);
  for (int i = 0; i < segments; ++i) {
    // The float factor comes before the division, so no integer division occurs: i = 1 of 4
    // segments gives about 1.5708, the point (0, radius).
    const float a = i * 2 * 3.14159f / segments;
    glVertex2f(std::cos(a) * radius, std::sin(a) * radius);
  }
  glEnd();
  // Fill mode is set outright, not restored from what was current before; the line width stays as
  // set.
  if (lineWidth != 0) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void Draw_GL_Pixel(int x, int y, float r, float g, float b) {
  if (org2n[org2::State2D] != 1) return;
  const GLfloat rgb[3] = {r, g, b};
  glRasterPos2i(x, y);
  glDrawPixels(1, 1, GL_RGB, GL_FLOAT, rgb);
}

namespace {

// Five int32 fields, 5 x 4 = 20 bytes; the pixels start right after them.
const int kPixHeader = 20;
const int kPixMagic = 456;

struct PixFormat {
  GLenum format;
  GLenum type;
  int bytes;  // per pixel; 0 for an unknown code
};

PixFormat pixFormat(int code) {
  switch (code) {
    case 1: return {GL_RGB, GL_UNSIGNED_BYTE, 3};
    case 2: return {GL_RGBA, GL_UNSIGNED_BYTE, 4};
    case 20: return {GL_ALPHA, GL_FLOAT, 4};
    default: return {0, 0, 0};
  }
}

// Bytes GL touches for a width x height image under the given pixel-store
// alignment and row length (0 = width).
std::int64_t imageBytes(int w, int h, int pixelBytes, GLint align, GLint rowLength) {
  if (w == 0 || h == 0) return 0;
  const std::int64_t rowPixels = rowLength > 0 ? rowLength : w;
  std::int64_t stride = rowPixels * pixelBytes;
  if (align > 1) stride = (stride + align - 1) / align * align;
  return stride * (h - 1) + static_cast<std::int64_t>(w) * pixelBytes;
}

// Header checks of a block; the effective format, width and height.
// False for a block too short, without the magic, or of negative size.
bool pixBlockHeader(const ByteLenta* block, int format, PixFormat* pf, int* w, int* h) {
  // A block holding just the 20-byte header is refused as well, even if its width or height is 0.
  if (block == nullptr || block->data == nullptr || block->size <= static_cast<unsigned>(kPixHeader))
    return false;
  if (block->AnIntRead(1) != kPixMagic) return false;
  // A nonzero format argument overrides the stored one. An unknown code still passes the header
  // check, with pf->bytes 0, and the callers turn that into a result of 0.
  const int code = format != 0 ? format : block->AnIntRead(2);
  *w = block->AnIntRead(3);
  *h = block->AnIntRead(4);
  if (*w < 0 || *h < 0) return false;
  *pf = pixFormat(code);
  return true;
}

bool pixBlockFits(const ByteLenta* block, const PixFormat& pf, int w, int h, GLenum alignName,
                  GLenum rowName) {
  // Asks GL for the pixel-store values that the transfer itself will use, so the computed size
  // follows the current settings. The caller names the unpack pair for drawing and the pack pair
  // for reading.
  GLint align = 1, rowLength = 0;
  glGetIntegerv(alignName, &align);
  glGetIntegerv(rowName, &rowLength);
  const std::int64_t need = kPixHeader + imageBytes(w, h, pf.bytes, align, rowLength);
  return need <= static_cast<std::int64_t>(block->size);
}

}  // namespace

int Draw_PixBL(ByteLenta* block, int x, int y, int format) {
  PixFormat pf;
  int w = 0, h = 0;
  if (!pixBlockHeader(block, format, &pf, &w, &h)) return -1;
  // Tested before the 2D state, so a block too small for its pixels gives -1 even when nothing
  // would be drawn.
  if (pf.bytes != 0 && !pixBlockFits(block, pf, w, h, GL_UNPACK_ALIGNMENT, GL_UNPACK_ROW_LENGTH))
    return -1;
  if (org2n[org2::State2D] != 1) return 0;
  if (pf.bytes == 0) return 0;
  glRasterPos2i(x, y);
  glDrawPixels(w, h, pf.format, pf.type, block->data + kPixHeader);
  return 1;
}

int Read_PixBL(ByteLenta* block, int x, int y, int format) {
  PixFormat pf;
  int w = 0, h = 0;
  if (!pixBlockHeader(block, format, &pf, &w, &h)) return -1;
  glFinish();
  // Rows are packed at image width from the start of the pixel area. This must precede
  // pixBlockFits, which reads the row length back from GL, and it remains set afterwards.
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  if (pf.bytes == 0) return 0;
  if (!pixBlockFits(block, pf, w, h, GL_PACK_ALIGNMENT, GL_PACK_ROW_LENGTH)) return -1;
  glReadPixels(x, y, w, h, pf.format, pf.type, block->data + kPixHeader);
  return 1;
}

// ---- OGL ----

void OGL::TexAutoSTRQ(short s, short t, short r, short q) {
  // Each argument decides its own coordinate, and zero switches generation off, so one call fixes
  // all four.
  if (s) glEnable(GL_TEXTURE_GEN_S); else glDisable(GL_TEXTURE_GEN_S);
  if (t) glEnable(GL_TEXTURE_GEN_T); else glDisable(GL_TEXTURE_GEN_T);
  if (r) glEnable(GL_TEXTURE_GEN_R); else glDisable(GL_TEXTURE_GEN_R);
  if (q) glEnable(GL_TEXTURE_GEN_Q); else glDisable(GL_TEXTURE_GEN_Q);
}

// Generation mode and enables belong to a texture unit, so the unit is selected first; it stays
// active on return.
void OGL::EnSferMapSlo(int unit) {
  TexUnit(static_cast<unsigned>(unit), 0);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
}

void OGL::DisSferMapSlo(int unit) {
  TexUnit(static_cast<unsigned>(unit), 0);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
}

// Each plane is four floats, and the generated coordinate is its dot product with the object-space
// vertex. The planes alone decide which axes are mapped.
void OGL::Tex2DGenTC_ObjXZ(const float* planeS, const float* planeT) {
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGenfv(GL_S, GL_OBJECT_PLANE, planeS);
  glTexGenfv(GL_T, GL_OBJECT_PLANE, planeT);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
}

void OGL::Tex2DGenTC_Dis() {
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
}

// Sets the mode alone; the planes come from TexGenGlazPlane_StartMatrix and the enables from
// TexAutoSTRQ.
void OGL::TexGenMode_GlazLinear() {
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
  glTexGeni(GL_R, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
  glTexGeni(GL_Q, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
}

// GL multiplies eye planes by the inverse of the model-view matrix current at this call. With
// these unit planes, texture coordinates become positions in the space that matrix maps from, so
// load the intended matrix first.
void OGL::TexGenGlazPlane_StartMatrix() {
  static const GLfloat fr1[4] = {1, 0, 0, 0};
  static const GLfloat fr2[4] = {0, 1, 0, 0};
  static const GLfloat fr3[4] = {0, 0, 1, 0};
  static const GLfloat fr4[4] = {0, 0, 0, 1};
  glTexGenfv(GL_S, GL_EYE_PLANE, fr1);
  glTexGenfv(GL_T, GL_EYE_PLANE, fr2);
  glTexGenfv(GL_R, GL_EYE_PLANE, fr3);
  glTexGenfv(GL_Q, GL_EYE_PLANE, fr4);
}

void OGL::Tex_PushMatrix() {
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
}

// The scale multiplies the pushed copy, so it adds to any transform already there, and
// Tex_PopMatrix brings the old matrix back.
void OGL::Tex_PushMatrix_Scale(float su, float sv) {
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glScalef(su, sv, 1.0f);
  glMatrixMode(GL_MODELVIEW);
}

void OGL::Tex_PushMatrix_Trans(float du, float dv) {
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glTranslatef(du, dv, 1.0f);
  glMatrixMode(GL_MODELVIEW);
}

void OGL::Tex_MatrixScale(float su, float sv) {
  glMatrixMode(GL_TEXTURE);
  glScalef(su, sv, 1.0f);
  glMatrixMode(GL_MODELVIEW);
}

void OGL::Tex_MatrixTrans(float du, float dv) {
  glMatrixMode(GL_TEXTURE);
  glTranslatef(du, dv, 0.0f);
  glMatrixMode(GL_MODELVIEW);
}

void OGL::Tex_MatrixRot(float degrees) {
  glMatrixMode(GL_TEXTURE);
  glRotatef(degrees, 0.0f, 0.0f, 1.0f);
  glMatrixMode(GL_MODELVIEW);
}

// Every unit has its own texture matrix stack, so the unit that was pushed must be named here.
// Unit 0 is active afterwards.
void OGL::Tex_PopMatrix(int unit) {
  TexUnit(static_cast<unsigned>(unit), 0);
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  TexUnit(0, 0);
}

void OGL::Layer_Modulate() {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void OGL::Layer_Add() {
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD);
}

// Wrap modes are stored in the texture object bound on the active unit, so bind the texture first.
// Zero selects repeat, the same as TexRepeat(1).
void OGL::TexClamp(int on) {
  const GLint wrap = on ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void OGL::TexRepeat(int on) {
  const GLint wrap = on ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

int OGL::KlientVertex(const float (*p)[3]) {
  if (p == nullptr) return 0;
  glVertexPointer(3, GL_FLOAT, 0, p);
  glEnableClientState(GL_VERTEX_ARRAY);
  return 1;
}

// The buffer must be bound before glVertexPointer, which records the current binding; the null
// pointer is then offset 0. Stride 0 means packed points of 12 bytes.
int OGL::KlientVertex(unsigned buffer) {
  if (buffer == 0) return 0;
  bindArrayBuffer(buffer);
  glVertexPointer(3, GL_FLOAT, 0, nullptr);
  glEnableClientState(GL_VERTEX_ARRAY);
  return 1;
}

void OGL::KlientVertexOFF() {
  glDisableClientState(GL_VERTEX_ARRAY);
}

int OGL::KlientColorBytes(const unsigned char (*p)[3]) {
  if (p == nullptr) return 0;
  glColorPointer(3, GL_UNSIGNED_BYTE, 0, p);
  glEnableClientState(GL_COLOR_ARRAY);
  return 1;
}

int OGL::KlientColorBytes(unsigned buffer) {
  if (buffer == 0) return 0;
  bindArrayBuffer(buffer);
  glColorPointer(3, GL_UNSIGNED_BYTE, 0, nullptr);
  glEnableClientState(GL_COLOR_ARRAY);
  return 1;
}

int OGL::KlientNrm(const float (*p)[3]) {
  if (p == nullptr) return 0;
  glNormalPointer(GL_FLOAT, 0, p);
  glEnableClientState(GL_NORMAL_ARRAY);
  return 1;
}

int OGL::Bind_ElemARB(unsigned buffer) {
  if (buffer == 0) return 0;
  // Only the element buffer: a colour-index array means nothing in RGBA
  // mode, and an enabled one may be fetched by the driver.
  if (glx2::glBindBufferARB != nullptr) glx2::glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, buffer);
  return 1;
}

// Selects the layer for array pointers, which GL keeps apart from the active unit set by TexUnit.
// With a layer out of range, the earlier selection stays.
void OGL::PrepForPointerTexLayer(int layer) {
  if (layer < 0 || layer > 7 || glx2::glClientActiveTextureARB == nullptr) return;
  glx2::glClientActiveTextureARB(GL_TEXTURE0_ARB + layer);
}

void OGL::TexCoord_StartKlient(int layer, const float (*p)[2]) {
  PrepForPointerTexLayer(layer);
  glTexCoordPointer(2, GL_FLOAT, 0, p);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

void OGL::TexCoord_StartKlient(int layer, unsigned buffer) {
  PrepForPointerTexLayer(layer);
  bindArrayBuffer(buffer);
  glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

void OGL::TexCoord_KlientOFF(int layer) {
  PrepForPointerTexLayer(layer);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
