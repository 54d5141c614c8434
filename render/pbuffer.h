// Pixel buffers: off-screen rendering contexts of the platform layer.
#pragma once
#include "platform/wintypes.h"

// Attribute codes of the pixel-buffer requests.
namespace wgl {
const int DRAW_TO_PBUFFER = 0x202D;
const int SUPPORT_OPENGL = 0x2010;
const int DOUBLE_BUFFER = 0x2011;
const int PIXEL_TYPE = 0x2013;
const int TYPE_RGBA = 0x202B;
const int COLOR_BITS = 0x2014;
const int RED_BITS = 0x2015;
const int GREEN_BITS = 0x2017;
const int BLUE_BITS = 0x2019;
const int ALPHA_BITS = 0x201B;
const int ACCUM_BITS = 0x201D;
const int DEPTH_BITS = 0x2022;
const int STENCIL_BITS = 0x2023;
const int BIND_TO_TEXTURE_RGB = 0x2070;
const int BIND_TO_TEXTURE_RGBA = 0x2071;
const int TEXTURE_FORMAT = 0x2072;
const int TEXTURE_TARGET = 0x2073;
const int MIPMAP_TEXTURE = 0x2074;
const int TEXTURE_RGB = 0x2075;
const int TEXTURE_RGBA = 0x2076;
const int TEXTURE_CUBE_MAP = 0x2078;
const int TEXTURE_1D = 0x2079;
const int TEXTURE_2D = 0x207A;
const int CUBE_MAP_FACE = 0x207C;
const int FRONT_LEFT = 0x2083;
}  // namespace wgl

// Zero-terminated list of (attribute, value) pairs; at most 19 pairs.
template <class T>
struct AttrList {
  T attrs[40];
  int count;  // pairs

  AttrList() { clear(); }
  void clear() {
    for (T& a : attrs) a = T(0);
    count = 0;
  }
  // 1, or 0 (nothing written) when the list is full.
  int add(int attribute, T value) {
    if (count >= 19) return 0;
    attrs[2 * count] = T(attribute);
    attrs[2 * count + 1] = value;
    ++count;
    return 1;
  }
  const T* getAttrs() const { return attrs; }
};

class CPixelBuffer {
public:
  int Width, Height;
  int ColourBits, DepthBits;
  bool Share;
  plat::Pbuffer Handle;
  plat::Dc Dc;
  plat::Glrc Rc;
  unsigned char Valid;
  plat::Dc SavedDc;
  plat::Glrc SavedRc;

  CPixelBuffer();
  ~CPixelBuffer();
  CPixelBuffer(const CPixelBuffer&) = delete;
  CPixelBuffer& operator=(const CPixelBuffer&) = delete;

  // Creates the buffer; Valid tells the outcome. With share, textures and
  // lists are shared with the context current now.
  void Init(int width, int height, int colourBits, int depthBits, bool share);
  void Activate();
  void Deactivate();
  void Restore();
  void Release();
  // Colour texture of the buffer (0 when invalid), bindable where shared.
  unsigned Texture() const;
};

class PBuffer {
public:
  // Mode bits.
  static const unsigned ALPHA = 1, DEPTH = 2, STENCIL = 4, ACCUM = 8, DOUBLE = 16,
                        TEXTURE_1D = 32, TEXTURE_2D = 64, TEXTURE_CUBE_MAP = 128, MIPMAP = 256;

  plat::Dc Dc;
  plat::Glrc Rc;
  plat::Pbuffer Handle;
  int Width, Height;
  unsigned Mode;
  bool Share;
  plat::Dc SavedDc;
  plat::Glrc SavedRc;

  PBuffer(int width, int height, int mode, bool share);
  ~PBuffer();
  PBuffer(const PBuffer&) = delete;
  PBuffer& operator=(const PBuffer&) = delete;

  void clear();
  int create();
  int makeCurrent();
  int restoreCurrent();
  bool isLost() const;
  bool bindToTexture(int buffer);
  bool unbindFromTexture(int buffer);
  bool setAttr(int attribute, int value);
  int setCubemapSide(int side);
  void printLastError();
  unsigned getMode() const { return Mode; }
  int getWidth() const { return Width; }
  int getHeight() const { return Height; }

  // The requests create() makes (pixel format and buffer attributes).
  void BuildAttribs(AttrList<int>& format, AttrList<int>& buffer) const;
};

extern CPixelBuffer PixBuf128_1;
extern CPixelBuffer PixBuf512_1;
extern PBuffer pbuffer;
extern unsigned pbufferTex;

// Last error of the pixel-buffer calls (printLastError reports and clears it).
extern int PBufferLastError;

void TestGame_initGL();
void TestGame_initPBuffer();
