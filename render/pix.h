// Pictures (image in memory and 2D texture) and the 26 picture groups.
#pragma once
#include <string>

struct Pix_ {
  unsigned TexName;  // GL texture name, 0 = none
  short MipOn;       // non-zero when the texture has mipmap levels
  short Width, Height;
  short Bpp;                // 24 or 32
  unsigned char* Pixels;    // rows bottom first, R, G, B (, A); null when not held

  Pix_();
  ~Pix_();
  Pix_(const Pix_&) = delete;
  Pix_& operator=(const Pix_&) = delete;

  // Pixels from an image file (TGA rows mirrored to bottom first); 1 / 0.
  int LoadImg(const std::string& name, const std::string& archive = "", short mode = 0);
  // New texture from the pixels; mip: 0 none, 1 built mipmaps, 4..6 hand-made
  // levels for 24-bit pictures (others as 1); freePixels drops the pixels. 1 / 0.
  int GenTexture(short mip, short freePixels);
  void Bind() const;
  static void SetFilter();
  void SbrosPix();
  void SbrosTex();
  // Black (zeroed) pixels of the size; no pixels for a size of 0 or less.
  void InitEmpty(short w, short h, short bits);
  int GetMemByteSize() const;
  int MemFromMips(int bytes) const;
  // Raster drawing in 2D state; -1 without pixels, 0 not drawn, 1 drawn.
  int DrawImg(int x, int y, int bgr = 0) const;
  int DrawImgCntrHld(int x, int y, int bgr = 0) const;
};

const int PixGruKlv = 26;
extern Pix_* gr_Pix[PixGruKlv];
extern short gr_Pix_Last[PixGruKlv];
// File name (as written in the list) of the picture being loaded.
extern std::string globStr_TexName;

extern Pix_ StaPrizeTex[3];
extern Pix_ BigMenuFonPix;      // 1024 x 1024, 24 bits
extern Pix_ StartFotoLevelPix;  // 256 x 256, 24 bits

// Loads one picture group from its list file; 1 / 0 (the group is empty then).
int LoadRisGru(const std::string& listName);
// Destroys the pictures of a group and releases it (0..25, others ignored).
void gr_Pix_Sbros(int group);
// 1 when (group, index) names no usable picture.
int gr_PixFail(int group, unsigned index);
int Tex_TestForEnablePixGru(int& group, int& index);
void DisTexAndGenST();
void StaPrizeTex_Sbros();
void BigMenuFonPix_Init(Pix_* p);
void StartFotoLevelPix_Init0();
void StartFotoLevelPix_ReInit(Pix_* p);
// Screenshot of the current viewport as a 24-bit BMP; 1 / 0.
int OGL_SaveViewportToBMP(const std::string& path);
int SaveBMP_FromStdPix(const char* path, const Pix_& p);

// Name of the hand-made mip level picture `level` of a list name: the
// extension is replaced by the level number and ".tga".
std::string PixMipLevelName(const std::string& name, int level);
