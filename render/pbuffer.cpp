// Pixel buffers over the platform layer's off-screen contexts.
#include "render/pbuffer.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cstdio>

#include "platform/gl.h"
#include "render/glext2.h"
#include "render/glstate.h"

// Wraps the platform layer's off-screen GL contexts in two classes and prepares one buffer for 2D
// drawing. CPixelBuffer records the outcome of Init in Valid, which Activate, Restore and Texture
// test. PBuffer takes mode bits that its constructor only stores, so create has to succeed before
// makeCurrent can work. Both classes remember the device and context that were current when they
// switch in, and return to them afterwards. TestGame_initPBuffer takes the global pbuffer through
// these steps once and adds a texture of the same size.
extern int Main_Done;

CPixelBuffer PixBuf128_1;
CPixelBuffer PixBuf512_1;
// 323 is 256 + 64 + 2 + 1: MIPMAP, TEXTURE_2D, DEPTH and ALPHA.
PBuffer pbuffer(1024, 1024, 323, true);
unsigned pbufferTex = 0;
int PBufferLastError = 0;

namespace {
const int kErrInvalidData = 13;
const int kErrNoResources = 1450;
const int kErrInvalidPixelFormat = 2000;
}  // namespace

// --- CPixelBuffer ------------------------------------------------------------

CPixelBuffer::CPixelBuffer()
    : Width(0), Height(0), ColourBits(0), DepthBits(0), Share(false), Handle(nullptr), Dc(nullptr),
      Rc(nullptr), Valid(0), SavedDc(nullptr), SavedRc(nullptr) {}

CPixelBuffer::~CPixelBuffer() {
  Release();
  Width = Height = ColourBits = DepthBits = 0;
  Share = false;
}

void CPixelBuffer::Init(int width, int height, int colourBits, int depthBits, bool share) {
  // Release also switches away from the old buffer if it is active, so the context read below for
  // sharing is the caller's and not the one just destroyed.
  if (Handle) Release();
  Width = width;
  Height = height;
  ColourBits = colourBits;
  DepthBits = depthBits;
  Share = share;
  Valid = 0;
  if (!plat::GetCurrentDC()) return;
  Handle = plat::PbufferCreate(width, height, colourBits, depthBits,
                               share ? plat::GetCurrentContext() : nullptr);
  if (!Handle) return;
  Dc = plat::PbufferDc(Handle);
  Rc = plat::PbufferContext(Handle);
  if (!Dc || !Rc) {
    Release();
    return;
  }
  Valid = 1;
}

void CPixelBuffer::Activate() {
  if (!Valid) return;
  // Without this a second Activate in a row would save the buffer's own pair as the one to return
  // to.
  if (SavedDc || SavedRc) Deactivate();
  SavedDc = plat::GetCurrentDC();
  SavedRc = plat::GetCurrentContext();
  plat::MakeCurrent(Dc, Rc);
}

void CPixelBuffer::Deactivate() {
  if (!SavedDc || !SavedRc) return;
  plat::MakeCurrent(SavedDc, SavedRc);
  SavedDc = nullptr;
  SavedRc = nullptr;
}

void CPixelBuffer::Restore() {
  if (!Valid || !plat::PbufferIsLost(Handle)) return;
  // Release leaves the sizes and Share alone, so Init can repeat the same request. With Share set,
  // the new buffer shares with whichever context is current at this moment.
  Release();
  Init(Width, Height, ColourBits, DepthBits, Share);
}

void CPixelBuffer::Release() {
  Deactivate();
  if (Handle) plat::PbufferDestroy(Handle);
  Handle = nullptr;
  Dc = nullptr;
  Rc = nullptr;
  Valid = 0;
}

unsigned CPixelBuffer::Texture() const { return Valid ? plat::PbufferTexture(Handle) : 0; }

// --- PBuffer -----------------------------------------------------------------

PBuffer::PBuffer(int width, int height, int mode, bool share)
    : Dc(nullptr), Rc(nullptr), Handle(nullptr), Width(width), Height(height), Mode(unsigned(mode)),
      Share(share), SavedDc(nullptr), SavedRc(nullptr) {}

PBuffer::~PBuffer() { clear(); }

// Unlike CPixelBuffer::Release this does not switch contexts back, so restoreCurrent has to come
// first while the buffer is current.
void PBuffer::clear() {
  if (Handle) plat::PbufferDestroy(Handle);
  Handle = nullptr;
  Dc = nullptr;
  Rc = nullptr;
}

void PBuffer::BuildAttribs(AttrList<int>& format, AttrList<int>& buffer) const {
  format.clear();
  buffer.clear();
  const bool tex = (Mode & (TEXTURE_1D | TEXTURE_2D | TEXTURE_CUBE_MAP)) != 0;
  format.add(wgl::SUPPORT_OPENGL, 1);
  format.add(wgl::DRAW_TO_PBUFFER, 1);
  format.add(wgl::PIXEL_TYPE, wgl::TYPE_RGBA);
  format.add(wgl::RED_BITS, 8);
  format.add(wgl::GREEN_BITS, 8);
  format.add(wgl::BLUE_BITS, 8);
  format.add(wgl::DOUBLE_BUFFER, (Mode & DOUBLE) ? 1 : 0);
  if (Mode & ALPHA) format.add(wgl::ALPHA_BITS, 8);
  if (Mode & DEPTH) format.add(wgl::DEPTH_BITS, 24);
  if (Mode & STENCIL) format.add(wgl::STENCIL_BITS, 8);
  if (Mode & ACCUM) format.add(wgl::ACCUM_BITS, 32);
  if (tex) format.add((Mode & ALPHA) ? wgl::BIND_TO_TEXTURE_RGBA : wgl::BIND_TO_TEXTURE_RGB, 1);
  if (Mode & (TEXTURE_1D | TEXTURE_2D))
    buffer.add(wgl::TEXTURE_FORMAT, (Mode & ALPHA) ? wgl::TEXTURE_RGBA : wgl::TEXTURE_RGB);
  if (Mode & TEXTURE_1D) buffer.add(wgl::TEXTURE_TARGET, wgl::TEXTURE_1D);
  else if (Mode & TEXTURE_2D) buffer.add(wgl::TEXTURE_TARGET, wgl::TEXTURE_2D);
  else if (Mode & TEXTURE_CUBE_MAP) buffer.add(wgl::TEXTURE_TARGET, wgl::TEXTURE_CUBE_MAP);
  if (Mode & MIPMAP) buffer.add(wgl::MIPMAP_TEXTURE, 1);
}

int PBuffer::create() {
  const plat::Dc dc = plat::GetCurrentDC();
  const plat::Glrc rc = plat::GetCurrentContext();
  // The platform's buffers render into one 2D colour texture.
  if (Mode & (TEXTURE_1D | TEXTURE_CUBE_MAP)) {
    PBufferLastError = kErrInvalidPixelFormat;
    return 0;
  }
  if (!dc) {
    PBufferLastError = kErrInvalidData;
    return 0;
  }
  AttrList<int> format, buffer;
  BuildAttribs(format, buffer);
  // Of the requests only alpha and depth reach PbufferCreate: mode 323 asks for 32 colour bits and
  // 24 depth bits, and without ALPHA the colour stays at 24.
  int colour = 24, depth = 0;
  for (int i = 0; i < format.count; ++i) {
    const int a = format.attrs[2 * i], v = format.attrs[2 * i + 1];
    if (a == wgl::ALPHA_BITS && v > 0) colour = 32;
    if (a == wgl::DEPTH_BITS) depth = v;
  }
  // The old buffer goes only after the checks above, so a call refused there leaves it usable.
  if (Handle) clear();
  Handle = plat::PbufferCreate(Width, Height, colour, depth, Share ? rc : nullptr);
  if (!Handle) {
    PBufferLastError = kErrNoResources;
    return 0;
  }
  Dc = plat::PbufferDc(Handle);
  // Handle stays set when this or the next step fails. makeCurrent then refuses for want of Dc or
  // Rc, and the next create or the destructor frees the buffer.
  if (!Dc) return 0;
  Rc = plat::PbufferContext(Handle);
  if (!Rc) return 0;
  // From here on getWidth and getHeight give the size the platform reports, and
  // TestGame_initPBuffer builds its viewport and texture from that.
  Width = plat::PbufferWidth(Handle);
  Height = plat::PbufferHeight(Handle);
  return 1;
}

int PBuffer::makeCurrent() {
  if (!Handle || !Dc || !Rc) return 0;
  // Pair each call with restoreCurrent: a second one in a row would save the buffer's own pair and
  // lose the caller's.
  SavedDc = plat::GetCurrentDC();
  SavedRc = plat::GetCurrentContext();
  return plat::MakeCurrent(Dc, Rc);
}

int PBuffer::restoreCurrent() {
  if (!SavedDc || !SavedRc) return 0;
  const int r = plat::MakeCurrent(SavedDc, SavedRc);
  SavedDc = nullptr;
  SavedRc = nullptr;
  return r;
}

bool PBuffer::isLost() const { return Handle && plat::PbufferIsLost(Handle); }

bool PBuffer::bindToTexture(int) {
  if (!Handle || !(Mode & TEXTURE_2D)) return false;
  glBindTexture(GL_TEXTURE_2D, plat::PbufferTexture(Handle));
  // Drawing into level 0 does not update the smaller levels, so the chain is rebuilt at each bind.
  // The entry point is looked up until one of the two names is found; without it the texture is
  // bound and its levels stay as they are.
  if (Mode & MIPMAP) {
    typedef void (*GenMipFn)(GLenum);
    static GenMipFn gen = nullptr;
    if (!gen) gen = reinterpret_cast<GenMipFn>(plat::GetGLProcAddress("glGenerateMipmap"));
    if (!gen) gen = reinterpret_cast<GenMipFn>(plat::GetGLProcAddress("glGenerateMipmapEXT"));
    if (gen) gen(GL_TEXTURE_2D);
  }
  return true;
}

bool PBuffer::unbindFromTexture(int) {
  if (!Handle || !(Mode & TEXTURE_2D)) return false;
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  // A different texture bound in the meantime stays bound.
  if (unsigned(bound) == plat::PbufferTexture(Handle)) glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

// The platform's buffers take no attributes after creation.
bool PBuffer::setAttr(int, int) { return false; }

int PBuffer::setCubemapSide(int side) {
  if (!(Mode & TEXTURE_CUBE_MAP)) return 0;
  glFlush();
  return setAttr(wgl::CUBE_MAP_FACE, side) ? 1 : 0;
}

void PBuffer::printLastError() {
  switch (PBufferLastError) {
    case 0: break;
    case 13: std::fprintf(stderr, "Error:  ERROR_INVALID_DATA\n"); break;
    case 1400: std::fprintf(stderr, "Error:  ERROR_INVALID_WINDOW_HANDLE\n"); break;
    case 1450: std::fprintf(stderr, "Error:  ERROR_NO_SYSTEM_RESOURCES\n "); break;
    case 1813: std::fprintf(stderr, "Error:  ERROR_RESOURCE_TYPE_NOT_FOUND\n"); break;
    case 2000: std::fprintf(stderr, "Error:  ERROR_INVALID_PIXEL_FORMAT\n"); break;
    default: std::fprintf(stderr, "Error %d: %s\n", PBufferLastError, "unknown error"); break;
  }
  PBufferLastError = 0;
}

// --- test set-up of the PBuffer path -------------------------------------------

void TestGame_initGL() {
  glClearColor(0, 0, 0, 1);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void TestGame_initPBuffer() {
  static int done = 0;
  if (done) return;
  // Set before create, so a failure is not tried again; it raises Main_Done instead.
  done = 1;
  if (!pbuffer.create()) {
    Main_Done = 1;
    return;
  }
  pbuffer.makeCurrent();
  // GL state belongs to the context, so the settings up to restoreCurrent stay with the buffer and
  // still hold at its next makeCurrent.
  TestGame_initGL();
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  const int w = pbuffer.getWidth(), h = pbuffer.getHeight();
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, w - 1, 0, h - 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The texture below is made in the caller's context, so the switch back has to come first.
  pbuffer.restoreCurrent();
  glGenTextures(1, &pbufferTex);
  glBindTexture(GL_TEXTURE_2D, pbufferTex);
  OGL::TexClamp(1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  if (pbuffer.getMode() & PBuffer::MIPMAP) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // Has to be set before glTexImage2D, because the automatic levels are built when level 0 is
    // specified.
    if (glx2::GL_SGIS_generate_mipmap_supported)
      glTexParameteri(GL_TEXTURE_2D, 0x8191 /* GL_GENERATE_MIPMAP_SGIS */, 1);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}
