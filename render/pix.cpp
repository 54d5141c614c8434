// Pictures, picture groups, the single pictures and the screenshot.
#include "render/pix.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <climits>
#include <cstring>
#include <new>

#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/gl.h"
#include "render/glstate.h"
#include "render/image0.h"
#include "render/textscan.h"

// Loads pictures, turns them into GL textures and writes the viewport to a BMP file. LoadRisGru
// drives the main path: for each list entry LoadImg decodes the file into Pixels, GenTexture
// uploads and frees them, and the summed memory estimate of groups 0 and 1 goes into org2n.
// GenTexture may read further level files named after globStr_TexName, so that string has to be
// set before a call with mip 4 to 6. Pixels belongs to its Pix_ and is freed with delete[]; its
// first row is the bottom one for GL.
Pix_* gr_Pix[PixGruKlv] = {};
short gr_Pix_Last[PixGruKlv] = {};
std::string globStr_TexName;

Pix_ StaPrizeTex[3];
Pix_ BigMenuFonPix;
Pix_ StartFotoLevelPix;

namespace {

// GL calls only while some context is current (not after shut-down).
int GlAlive() { return plat::GetCurrentContext() != nullptr; }

GLenum FormatOf(short bpp) { return bpp == 32 ? GL_RGBA : GL_RGB; }

}  // namespace

Pix_::Pix_() : TexName(0), MipOn(0), Width(0), Height(0), Bpp(0), Pixels(nullptr) {}

Pix_::~Pix_() {
  SbrosPix();
  SbrosTex();
}

void Pix_::SbrosPix() {
  delete[] Pixels;
  Pixels = nullptr;
}

void Pix_::SbrosTex() {
  if (TexName && GlAlive()) glDeleteTextures(1, &TexName);
  TexName = 0;
}

void Pix_::Bind() const {
  if (TexName) glBindTexture(GL_TEXTURE_2D, TexName);
}

void Pix_::SetFilter() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// The pixels start as zero, and any bits value but 32 counts as 24. If the allocation fails the
// sizes are set all the same, so callers test Pixels and not Width.
void Pix_::InitEmpty(short w, short h, short bits) {
  SbrosPix();
  if (w <= 0 || h <= 0) {
    Width = Height = 0;
    Bpp = bits == 32 ? 32 : 24;
    return;
  }
  Bpp = bits == 32 ? 32 : 24;
  Pixels = new (std::nothrow) unsigned char[size_t(w) * size_t(h) * size_t(Bpp / 8)]();
  Width = w;
  Height = h;
}

int Pix_::MemFromMips(int bytes) const {
  if (!MipOn || bytes <= 3 || Width <= 1 || Height <= 1) return 0;
  // Each level takes a quarter of the one before. For 8 x 8 at 32 bits, 256 bytes, this adds 64 +
  // 16 + 4 = 84 for the levels 4 x 4, 2 x 2 and 1 x 1.
  int s = bytes / 4, total = s, w = Width / 2, h = Height / 2;
  while (w > 1 && h > 1) {
    s /= 4;
    total += s;
    w /= 2;
    h /= 2;
  }
  return total;
}

int Pix_::GetMemByteSize() const {
  const long long b = (long long)Width * Height * (Bpp == 32 ? 4 : 3);
  // Mipmaps add up to a third, so the cap grows to about 1.43e9 at most and still fits an int.
  // Only the sizes are used, so the result holds after the pixels are freed.
  const int bytes = b > 0x3FFFFFFF ? 0x3FFFFFFF : int(b);  // the sum stays in range
  return bytes + MemFromMips(bytes);
}

int Pix_::DrawImg(int x, int y, int bgr) const {
  if (!Pixels) return -1;
  if (org2n[org2::State2D] != 1) return 0;
  GLenum format;
  if (Bpp == 24) format = bgr == 1 ? GL_BGR : GL_RGB;
  else if (Bpp == 32) format = bgr == 1 ? GL_BGRA : GL_RGBA;
  else return 0;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A corner left of or below the view still draws: the raster position is
  // set inside and moved out by a null bitmap.
  glRasterPos2i(x < 0 ? 0 : x, y < 0 ? 0 : y);
  // For x = -10, y = 5 the raster position is set at (0, 5) and then moved by (-10, 0). Set
  // outside the view directly it would be invalid, and glDrawPixels would draw nothing.
  if (x < 0 || y < 0) glBitmap(0, 0, 0, 0, GLfloat(x < 0 ? x : 0), GLfloat(y < 0 ? y : 0), nullptr);
  glDrawPixels(Width, Height, format, GL_UNSIGNED_BYTE, Pixels);
  return 1;
}

int Pix_::DrawImgCntrHld(int x, int y, int bgr) const {
  return DrawImg(x - Width / 2, y - Height / 2, bgr);
}

int Pix_::LoadImg(const std::string& name, const std::string& archive, short mode) {
  if (name.size() <= 4) return 0;
  const std::string low = TextLowerS(name);
  const std::string type = low.substr(low.size() - 3);
  SbrosPix();
  bitmap bm;
  std::memset(&bm, 0, sizeof(bm));
  const int ok = ReadImage2(&bm, low, archive, mode);
  // Width and Height are short, so a picture beyond 32767 is refused and not cut.
  if (!ok || !bm.Pixels || bm.Width > 32767 || bm.Height > 32767) {
    delete[] bm.Pixels;
    LogInfo("\n%s..\n %s: %s\n  arh(%s)", MixDateCh(0, 0, 1), MsgBase(26), name.c_str(),
            archive.c_str());
    return 0;
  }
  Bpp = bm.Bpp;
  Width = short(bm.Width);
  Height = short(bm.Height);
  Pixels = bm.Pixels;
  // GL takes the first row as the bottom one, so these types are turned over; others keep the row
  // order the reader delivers.
  if (type == "tga" || type == "tt1" || type == "jpg" || type == "ris")
    Pixels = VertikMirror(Pixels, Width, Height, Bpp);
  return 1;
}

std::string PixMipLevelName(const std::string& name, int level) {
  const size_t slash = name.find_last_of("/\\");
  const size_t dot = name.rfind('.');
  // A dot counts only after the last slash: at level 1, maps/wall.tga gives maps/wall1.tga and
  // a.b/wall gives a.b/wall1.tga.
  const std::string base =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? name.substr(0, dot)
                                                                              : name;
  return base + IntToS(level) + ".tga";
}

namespace {

// Replaces levels 1 .. n-1 of the bound texture by the hand-made level
// pictures; the last one also fills every further level down to 1 x 1.
void UploadMipLevels(int n) {
  // gluBuild2DMipmaps may have scaled the picture to powers of two, so the level sizes start from
  // what GL holds and not from Width and Height.
  GLint w0 = 0, h0 = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w0);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h0);
  int w = w0, h = h0;
  for (int i = 1; i <= n - 1; ++i) {
    w = w > 1 ? w / 2 : 1;
    h = h > 1 ? h / 2 : 1;
    const std::string lname = PixMipLevelName(globStr_TexName, i);
    bitmap bm;
    std::memset(&bm, 0, sizeof(bm));
    if (!ReadImage2(&bm, lname, "0", 0) || !bm.Pixels) {
      delete[] bm.Pixels;
      continue;  // the built level stays
    }
    if (bm.Bpp != 24 || bm.Width < w || bm.Height < h) {
      LogInfo("\n mip level %d skipped: %s is %d x %d x %d, the level %d x %d x 24", i,
              lname.c_str(), bm.Width, bm.Height, int(bm.Bpp), w, h);
      delete[] bm.Pixels;
      continue;
    }
    bm.Pixels = VertikMirror(bm.Pixels, bm.Width, bm.Height, 24);
    // Makes GL step over whole file rows while it takes w pixels of each: from a 128 wide file a
    // 64 wide level gets the first 64. It goes back to 0 after the upload, or later uploads would
    // use this row length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, bm.Width);
    glTexImage2D(GL_TEXTURE_2D, i, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, bm.Pixels);
    if (i == n - 1) {
      // With n = 4 and a 256 x 256 base the files serve 128, 64 and 32, and the corner of the last
      // one goes unscaled into 16 down to 1.
      int lw = w, lh = h, level = i;
      while (lw > 1 || lh > 1) {
        lw = lw > 1 ? lw / 2 : 1;
        lh = lh > 1 ? lh / 2 : 1;
        ++level;
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, lw, lh, 0, GL_RGB, GL_UNSIGNED_BYTE, bm.Pixels);
      }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    delete[] bm.Pixels;
  }
}

}  // namespace

int Pix_::GenTexture(short mip, short freePixels) {
  if (!Pixels || (Bpp != 24 && Bpp != 32)) return 0;
  SbrosTex();
  glGenTextures(1, &TexName);
  glBindTexture(GL_TEXTURE_2D, TexName);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  OGL::TexRepeat(1);
  MipOn = 0;
  const GLenum fmt = FormatOf(Bpp);
  if (mip > 0) {
    SetFilter();
    int build = 1, special = 0;
    // Modes 4 to 6 replace built levels by files, for 24-bit pictures only. A side under 64 then
    // gets no mipmaps at all; at 64, mode 6 reaches level 5, which is 2 wide.
    if (mip >= 2 && Bpp == 24 && mip >= 4 && mip <= 6) {
      if (Width < 64 || Height < 64) build = 0;
      else special = mip;
    }
    if (build &&
        gluBuild2DMipmaps(GL_TEXTURE_2D, GLint(fmt), Width, Height, fmt, GL_UNSIGNED_BYTE, Pixels) == 0) {
      MipOn = 1;
      if (special) UploadMipLevels(special);
    }
  }
  // Also reached when gluBuild2DMipmaps fails. The filters are then set again, because a mipmap
  // filter over level 0 alone leaves the texture incomplete.
  if (!MipOn) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Level 0 at the picture's own size; with mipmaps it is already there.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(fmt), Width, Height, 0, fmt, GL_UNSIGNED_BYTE, Pixels);
  }
  if (freePixels) SbrosPix();
  return 1;
}

// --- picture groups ----------------------------------------------------------

void gr_Pix_Sbros(int group) {
  if (group < 0 || group >= PixGruKlv) return;
  delete[] gr_Pix[group];
  gr_Pix[group] = nullptr;
  gr_Pix_Last[group] = -1;
}

int LoadRisGru(const std::string& listName) {
  std::string text;
  if (!ReadTextFile(listName, text)) {
    LogInfo("\n LoadRisGru(%s): the list does not open", listName.c_str());
    return 0;
  }
  TextScan r(text);
  long group = -1, count = 0;
  if (!r.restOfLine(nullptr) || !r.readInt(0, PixGruKlv - 1, group)) {
    LogInfo("\n LoadRisGru(%s): no valid group number", listName.c_str());
    return 0;
  }
  gr_Pix_Sbros(group);
  auto fail = [&](const char* why) {
    LogInfo("\n LoadRisGru(%s): %s", listName.c_str(), why);
    gr_Pix_Sbros(group);
    return 0;
  };
  if (!r.readInt(0, SHRT_MAX, count)) return fail("bad picture count");
  gr_Pix_Last[group] = short(count - 1);
  // An empty group still gets one element, so its pointer is not null, while gr_Pix_Last of -1
  // makes gr_PixFail refuse any index.
  gr_Pix[group] = new (std::nothrow) Pix_[count > 0 ? count : 1];
  if (!gr_Pix[group]) return fail("no memory");
  long long total = 0;
  for (int e = 0; e < count; ++e) {
    long slot = 0, mip = 0;
    if (!r.consumeOne() || !r.restOfLine(nullptr)) return fail("entry line missing");
    if (!r.readInt(0, SHRT_MAX, slot)) return fail("bad slot number");
    if (slot > gr_Pix_Last[group]) slot = gr_Pix_Last[group];
    Pix_& pic = gr_Pix[group][slot];
    // The texture made by an earlier entry marks its slot as taken. Clamped numbers collide too:
    // with three pictures, slots 5 and 7 both become 2 and the second one fails the list.
    if (pic.TexName) return fail("slot named twice");
    std::string name, archive;
    if (!r.consumeOne() || !r.restOfLine(&name) || !r.restOfLine(&archive))
      return fail("name lines missing");
    name = TextTrimS(name);
    archive = TextTrimS(archive);
    globStr_TexName = name;
    if (!pic.LoadImg(NameTypeImageUni(name), archive, 0)) return fail("picture not loaded");
    if (!r.readInt(SHRT_MIN, SHRT_MAX, mip)) return fail("bad mip mode");
    pic.GenTexture(short(mip), 1);
    if (!pic.TexName) return fail("no texture");
    total += pic.GetMemByteSize();
  }
  if (group == 0) org2n[org2::TexMemForGeneralGru] = int(total / 1000000);
  if (group == 1) org2n[org2::TexMemForLevelGru] = int(total / 1000000);
  return 1;
}

// Returns 1 for a bad index, the reverse of Tex_TestForEnablePixGru. A negative number passed as
// index becomes a huge unsigned one and fails.
int gr_PixFail(int group, unsigned index) {
  if (group < 0 || group >= PixGruKlv || !gr_Pix[group] || gr_Pix_Last[group] < 0) return 1;
  return index > unsigned(gr_Pix_Last[group]) ? 1 : 0;
}

int Tex_TestForEnablePixGru(int& group, int& index) {
  // Groups of 0 and below pass without a look at index.
  if (group <= 0) return 1;
  if (group >= PixGruKlv || !gr_Pix[group]) return 0;
  return index >= 0 && index <= gr_Pix_Last[group] ? 1 : 0;
}

void DisTexAndGenST() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
}

void StaPrizeTex_Sbros() {
  for (Pix_& p : StaPrizeTex) {
    p.SbrosTex();
    p.SbrosPix();
  }
}

namespace {

// A 24-bit picture with pixels that fits w x h.
int FitsRgb(const Pix_* p, int w, int h) {
  // Keeps glTexSubImage2D inside the texture; a larger picture would raise a GL error and change
  // nothing.
  return p && p->Pixels && p->Bpp == 24 && p->Width > 0 && p->Height > 0 && p->Width <= w &&
         p->Height <= h;
}

void SubImageRgb(const Pix_* p) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, p->Width, p->Height, GL_RGB, GL_UNSIGNED_BYTE, p->Pixels);
}

}  // namespace

void BigMenuFonPix_Init(Pix_* p) {
  if (!FitsRgb(p, 1024, 1024)) return;
  if (BigMenuFonPix.TexName) {
    BigMenuFonPix.Bind();
  } else {
    // The first call makes a black texture, which GenTexture leaves bound for the upload below.
    // Later calls overwrite only the area their picture covers, and the rest keeps what it had.
    BigMenuFonPix.InitEmpty(1024, 1024, 24);
    if (!BigMenuFonPix.GenTexture(0, 1)) return;
  }
  SubImageRgb(p);
}

void StartFotoLevelPix_Init0() {
  StartFotoLevelPix.InitEmpty(256, 256, 24);
  StartFotoLevelPix.GenTexture(0, 1);
}

void StartFotoLevelPix_ReInit(Pix_* p) {
  if (!StartFotoLevelPix.TexName || !FitsRgb(p, 256, 256)) return;
  StartFotoLevelPix.Bind();
  SubImageRgb(p);
}

// --- screenshot ------------------------------------------------------------------

int SaveBMP_FromStdPix(const char* path, const Pix_& p) {
  // BMP rows are padded to four bytes and the pixels are written here as they lie, so a width of
  // 640 (1920 bytes) passes and 642 (1926 bytes) is refused.
  if (!path || !p.Pixels || p.Bpp != 24 || p.Width <= 0 || p.Height <= 0 || (3 * p.Width) % 4 != 0)
    return 0;
  const size_t imageSize = size_t(p.Width) * size_t(p.Height) * 3;
  unsigned char h[54];
  BmpHeader(h, p.Width, p.Height, 24, imageSize, 54, 0, 0);
  return WriteWholeFile(path, h, 54, p.Pixels, imageSize);
}

int OGL_SaveViewportToBMP(const std::string& path) {
  if (path.empty()) return 0;
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  if (vp[2] <= 0 || vp[3] <= 0 || vp[2] > 32767 || vp[3] > 32767) return 0;
  Pix_ pic;
  pic.InitEmpty(short(vp[2]), short(vp[3]), 24);
  if (!pic.Pixels) return 0;
  glFinish();
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  // With the default alignment of 4 a 642 wide read would take 1928 bytes a row and run past the
  // 1926 that InitEmpty allocated for each.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  // BMP also stores blue first and the bottom row first, so the pixels need no conversion.
  glReadPixels(0, 0, vp[2], vp[3], GL_BGR, GL_UNSIGNED_BYTE, pic.Pixels);
  glPopClientAttrib();
  // Rows of a multiple of 4 bytes are written as they are, others padded.
  if ((3 * vp[2]) % 4 == 0) return SaveBMP_FromStdPix(path.c_str(), pic);
  return writeBmp24(path.c_str(), vp[2], vp[3], pic.Pixels, 0, 0);
}
