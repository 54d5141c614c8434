// TGA reader, BMP writers and image conversions.
#include "render/image0.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "platform/system.h"

namespace {

void ErrorBox(const char* text) { plat::MessageBox(nullptr, text, "Error", plat::MB_OK); }

// Stores the low byte first whatever the host's byte order, as BMP requires: 0x1234 becomes 34 12.
void PutU16(unsigned char* p, unsigned v) {
  p[0] = (unsigned char)(v & 0xFF);
  p[1] = (unsigned char)((v >> 8) & 0xFF);
}
// Keeps the low 32 bits; callers bound the file size beforehand so that nothing is cut off.
void PutU32(unsigned char* p, unsigned long long v) {
  for (int i = 0; i < 4; ++i) p[i] = (unsigned char)((v >> (8 * i)) & 0xFF);
}

// Whole file into a new buffer; 0 when it cannot be had.
int ReadWholeFile(const char* path, unsigned char** data, long* size) {
  *data = nullptr;
  *size = 0;
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  long n = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) n = std::ftell(f);
  // Empty files and failed seeks end here. The upper bound matters because ReadImage2 passes the
  // size on as an int.
  if (n <= 0 || n > 0x7FFFFFFFL || std::fseek(f, 0, SEEK_SET) != 0) {
    std::fclose(f);
    return 0;
  }
  unsigned char* buf = new (std::nothrow) unsigned char[size_t(n)];
  if (!buf) {
    std::fclose(f);
    return 0;
  }
  const size_t got = std::fread(buf, 1, size_t(n), f);
  std::fclose(f);
  // A short read counts as failure, so a returned buffer is completely filled. The caller frees it
  // with delete[].
  if (got != size_t(n)) {
    delete[] buf;
    return 0;
  }
  *data = buf;
  *size = n;
  return 1;
}

}  // namespace

// Fills a 14-byte file header and a 40-byte info header. Fields not written below keep the zero
// from memset, among them the compression field, where 0 means uncompressed.
void BmpHeader(unsigned char h[54], int width, int height, int bits, unsigned long long imageSize,
               unsigned pixelOffset, unsigned coloursUsed, int perMetre) {
  std::memset(h, 0, 54);
  h[0] = 'B';
  h[1] = 'M';
  // Total file size: a 3 x 2 image at 24 bits has 12-byte rows, so 54 + 24 = 78.
  PutU32(h + 2, pixelOffset + imageSize);
  PutU32(h + 10, pixelOffset);
  PutU32(h + 14, 40);
  PutU32(h + 18, (unsigned)width);
  // A positive height tells readers that the bottom row is stored first, which is why the writers
  // reverse top-first sources.
  PutU32(h + 22, (unsigned)height);
  PutU16(h + 26, 1);
  PutU16(h + 28, (unsigned)bits);
  PutU32(h + 34, imageSize);
  PutU32(h + 38, (unsigned)perMetre);
  PutU32(h + 42, (unsigned)perMetre);
  PutU32(h + 46, coloursUsed);
}

// The extension picks the decoder, and the decoder gets the whole file in memory. A bitmap that
// already holds pixels is refused, so its buffer is not overwritten and lost.
int ReadImage2(bitmap* b, const std::string& name, const std::string& archive, short mode) {
  if (!b || b->Pixels) return 0;
  b->Pixels = nullptr;
  // At least 4 characters are needed for the extension taken below, and at most 255 fit in path
  // with the terminator.
  if (name.empty() || name.size() >= 256 || name.size() < 4) return 0;
  char path[256];
  std::snprintf(path, sizeof(path), "%s", name.c_str());
  // The comparison is case-sensitive, so ".TGA" ends in the unknown-type message.
  const std::string ext = name.substr(name.size() - 4);
  if (ext == ".bmp") return GetNonArhBMP(b, path);
  const int tga = ext == ".tga" || ext == ".tt1";
  const int jpg = ext == ".jpg" || ext == ".ris";
  if (!tga && !jpg) {
    LogInfo(" %s.. %s: %s", MixDateCh(0, 0, 1), MsgBase(30), path);
    plat::MessageBox(nullptr, MsgBase(30), path, plat::MB_OK);
    return 0;
  }
  if (mode == 0) {
    if (archive.size() > 4) return 0;
  } else if (mode != 3) {
    return 0;
  }
  unsigned char* data = nullptr;
  long size = 0;
  if (!ReadWholeFile(path, &data, &size)) return 0;
  int r = 0;
  if (tga) r = TargaDecode(b, data, int(size), path);
  else r = JpegDecode(b, reinterpret_cast<const char*>(data), int(size), path);
  // The file buffer can go now, because TargaDecode writes its pixels into a buffer of its own.
  delete[] data;
  return r;
}

// All header and size checks come before the allocation, and b is filled in at the very end, so a
// failed decode leaves it untouched. AvrClr is not set here; CalculateImageColor does that.
int TargaDecode(bitmap* b, const unsigned char* data, int size, const char* path) {
  if (!b || !data || size < 18) {
    LogInfo("\n TargaDecode: truncated header (%s)", path ? path : "");
    return 0;
  }
  const unsigned idLen = data[0];
  const unsigned mapType = data[1];
  const unsigned type = data[2];
  const int width = data[12] | (data[13] << 8);
  const int height = data[14] | (data[15] << 8);
  const unsigned depth = data[16];
  // Bit 0x20 of the descriptor says the file stores its top row first; otherwise the rows run from
  // the bottom up.
  const int topFirst = (data[17] & 0x20) != 0;
  if (type != 2 && type != 10) {
    ErrorBox("Unsupported tga image  type ");
    return 0;
  }
  if (mapType != 0 || (depth != 24 && depth != 32)) {
    ErrorBox("Unsupported tga image  pixel size ");
    return 0;
  }
  // A limit of 0 or less switches the upper size check off.
  const int limit = org2n[org2::GL_MaxTexSize];
  if (width <= 0 || height <= 0 || (limit > 0 && (width > limit || height > limit))) {
    LogInfo("\n TargaDecode: refused size %d x %d (%s)", width, height, path ? path : "");
    return 0;
  }
  const size_t bpp = depth / 8;
  const size_t rowBytes = size_t(width) * bpp;
  const size_t total = rowBytes * size_t(height);
  const size_t pixels = size_t(width) * size_t(height);
  const size_t end = size_t(size);
  // Pixel data follows the 18-byte header and the id field. No colour map lies between, since
  // mapType must be 0.
  size_t pos = 18 + size_t(idLen);
  // The file must be able to hold the pixels: whole for type 2, at most 128
  // pixels per packet of 1 + bpp bytes for type 10.
  const size_t room = pos <= end ? end - pos : 0;
  // Stops a small file from claiming a huge image before memory is taken. A run-length image of
  // 1000 x 1000 at 24 bits needs at least 7813 packets of 4 bytes, because 7812 x 128 is just
  // 999936 pixels.
  if (pos > end || (type == 2 && room < total) || (type == 10 && room / (1 + bpp) * 128 < pixels)) {
    LogInfo("\n TargaDecode: truncated pixel data (%s)", path ? path : "");
    return 0;
  }
  unsigned char* out = new (std::nothrow) unsigned char[total];
  if (!out) {
    ErrorBox("Can't allocate memory ");
    return 0;
  }
  size_t done = 0;  // pixels written
  // Output address of pixel number n in file order.
  auto dst = [&](size_t n) {
    const size_t fileRow = n / size_t(width);
    const size_t col = n % size_t(width);
    // With height 4 and bottom-first rows, file row 0 lands in output row 3.
    const size_t row = topFirst ? fileRow : size_t(height) - 1 - fileRow;
    return out + row * rowBytes + col * bpp;
  };
  // Writes one pixel and advances done, turning the file's B, G, R order into R, G, B. A fourth
  // byte is copied as it is.
  auto put = [&](const unsigned char* src) {
    unsigned char* d = dst(done++);
    d[0] = src[2];
    d[1] = src[1];
    d[2] = src[0];
    if (bpp == 4) d[3] = src[3];
  };
  int ok = 1;
  if (type == 2) {
    while (done < pixels) {
      put(data + pos);
      pos += bpp;
    }
  } else {
    while (done < pixels) {
      if (pos >= end) {
        ok = 0;
        break;
      }
      const unsigned head = data[pos++];
      // The low seven bits hold the count less one: 0x83 repeats one stored pixel 4 times, while
      // 0x03 is followed by 4 separate pixels.
      size_t n = (head & 0x7F) + 1;
      // A packet may claim more pixels than the image has left; cutting it here keeps put inside
      // the output buffer.
      if (n > pixels - done) n = pixels - done;
      if (head & 0x80) {
        if (end - pos < bpp) {
          ok = 0;
          break;
        }
        for (size_t i = 0; i < n; ++i) put(data + pos);
        pos += bpp;
      } else {
        // Counts whole pixels left in the file: 10 bytes at 3 per pixel are 3, so a packet of 4
        // fails.
        if ((end - pos) / bpp < n) {
          ok = 0;
          break;
        }
        for (size_t i = 0; i < n; ++i, pos += bpp) put(data + pos);
      }
    }
  }
  if (!ok) {
    delete[] out;
    LogInfo("\n TargaDecode: truncated pixel data (%s)", path ? path : "");
    return 0;
  }
  // From here the buffer belongs to the holder of b.
  b->Width = width;
  b->Height = height;
  b->Bpp = (unsigned char)depth;
  b->Pixels = out;
  return 1;
}

int JpegDecode(bitmap*, const char*, int, const char*) {
  ErrorBox("Can't decompress jpeg image ");
  return 0;
}

int GetNonArhBMP(bitmap*, const char*) { return 0; }

// Go on with the returned pointer alone, since the input may have been freed. If memory runs out,
// the input comes back with its rows unchanged.
unsigned char* VertikMirror(unsigned char* pixels, int width, int height, short bits) {
  if (!pixels || short(height) <= 1 || short(width) < 0) return pixels;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return pixels;
  const size_t row = size_t(short(width)) * size_t(bits / 8);
  const size_t h = size_t(short(height));
  // A width of 0 makes the size 0; one byte is then allocated.
  unsigned char* out = new (std::nothrow) unsigned char[row * h > 0 ? row * h : 1];
  if (!out) return pixels;
  for (size_t i = 0; i < h; ++i) std::memcpy(out + i * row, pixels + (h - 1 - i) * row, row);
  delete[] pixels;
  return out;
}

void CalculateImageColor(bitmap* b) {
  if (!b || !b->Pixels || b->Width <= 0 || b->Height <= 0) return;
  if (b->Bpp != 8 && b->Bpp != 24 && b->Bpp != 32) return;
  const size_t step = b->Bpp / 8;
  const size_t n = size_t(b->Width) * size_t(b->Height);
  unsigned long long sum[3] = {0, 0, 0};
  for (size_t i = 0; i < n; ++i) {
    const unsigned char* p = b->Pixels + i * step;
    // An 8-bit image adds its single byte to all three sums, so the mean comes out grey. Fourth
    // bytes are left out.
    for (int c = 0; c < 3; ++c) sum[c] += step == 1 ? p[0] : p[c];
  }
  // The division drops the fraction: bytes 10 and 15 average to 12.
  for (int c = 0; c < 3; ++c) b->AvrClr[c] = (unsigned char)(sum[c] / n);
}

void ConvertImageToGrayscale(bitmap* b) {
  if (!b || !b->Pixels || b->Width <= 0 || b->Height <= 0) return;
  if (b->Bpp != 24 && b->Bpp != 32) return;  // 8-bit stays as it is
  const size_t step = b->Bpp / 8;
  const size_t n = size_t(b->Width) * size_t(b->Height);
  unsigned char* out = new (std::nothrow) unsigned char[n];
  if (!out) return;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char* p = b->Pixels + i * step;
    // An unweighted mean, so pure red (255, 0, 0) becomes 85. Alpha is dropped.
    out[i] = (unsigned char)((p[0] + p[1] + p[2]) / 3);
  }
  // Derived from the stored average, not from the new pixels, so it is meaningful only if
  // CalculateImageColor ran earlier.
  const unsigned char m = (unsigned char)((b->AvrClr[0] + b->AvrClr[1] + b->AvrClr[2]) / 3);
  b->AvrClr[0] = b->AvrClr[1] = b->AvrClr[2] = m;
  delete[] b->Pixels;
  b->Pixels = out;
  b->Bpp = 8;
}

// Takes the nearest source pixel at or before each position, without blending. If the allocation
// fails, the image keeps its old size and pixels.
void ResizeImage(bitmap* b, int newWidth, int newHeight) {
  if (!b || !b->Pixels || newWidth <= 0 || newHeight <= 0 || b->Width <= 0 || b->Height <= 0) return;
  // Adding 1 lets 15-bit pixels count as 2 bytes (16 / 8), while 8, 24 and 32 still give 1, 3 and
  // 4.
  const size_t bpp = size_t((b->Bpp + 1) / 8);
  if (bpp == 0) return;
  unsigned char* out = new (std::nothrow) unsigned char[size_t(newWidth) * size_t(newHeight) * bpp];
  if (!out) return;
  for (int i = 0; i < newHeight; ++i) {
    const size_t sr = size_t((long long)b->Height * i / newHeight);
    for (int j = 0; j < newWidth; ++j) {
      // Shrinking width 4 to 2 picks columns 0 and 2; growing 2 to 4 picks 0, 0, 1, 1. As j stays
      // below newWidth, the result stays below Width.
      const size_t sc = size_t((long long)b->Width * j / newWidth);
      std::memcpy(out + (size_t(i) * size_t(newWidth) + size_t(j)) * bpp,
                  b->Pixels + (sr * size_t(b->Width) + sc) * bpp, bpp);
    }
  }
  delete[] b->Pixels;
  b->Pixels = out;
  b->Width = newWidth;
  b->Height = newHeight;
}

int WriteWholeFile(const char* path, const unsigned char* head, size_t headSize,
                   const unsigned char* body, size_t bodySize) {
  if (!path || !path[0]) return 0;
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    LogInfo("\n%s.. %s cannot be written: %s\n", MixDateCh(0, 0, 1), path, std::strerror(errno));
    return 0;
  }
  errno = 0;
  // The flush pushes buffered bytes out, so a full disk shows up here while errno still tells why.
  bool ok = std::fwrite(head, 1, headSize, f) == headSize &&
            (bodySize == 0 || std::fwrite(body, 1, bodySize, f) == bodySize) && std::fflush(f) == 0;
  // Saved at once, because fclose may change errno. An earlier failure keeps its own reason even
  // if closing fails too.
  int why = errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    why = errno;
  }
  if (ok) return 1;
  // Never leave a part of the file; only a plain file is removed.
  std::error_code ec;
  // Keeps the cleanup from removing something like a device path.
  const bool plain = std::filesystem::is_regular_file(path, ec);
  if (plain) std::remove(path);
  LogInfo("\n%s.. %s could not be written whole (%s)%s\n", MixDateCh(0, 0, 1), path,
          why != 0 ? std::strerror(why) : "short write", plain ? "; the part written is removed" : "");
  return 0;
}

int writeBmp24(const char* path, int width, int height, const unsigned char* rgb, int flipRows,
               int swapRB) {
  if (!path || !rgb || width <= 0 || height <= 0) return 0;
  const size_t line = size_t(width) * 3;
  // BMP rows are padded to a multiple of 4 bytes. Width 3 gives 9 bytes and 3 of padding; width 4
  // gives 12, and the outer % 4 turns a padding of 4 into 0.
  const size_t pad = (4 - line % 4) % 4;
  const size_t stride = line + pad;
  const unsigned long long imageSize = (unsigned long long)stride * size_t(height);
  // The header's size field has 32 bits, so image and header together must fit in it.
  if (imageSize > 0xFFFFFFFFull - 54) return 0;
  unsigned char h[54];
  BmpHeader(h, width, height, 24, imageSize, 54, 0, 2952);
  // The trailing parentheses zero the buffer, which gives the padding bytes a defined value.
  unsigned char* buf = new (std::nothrow) unsigned char[size_t(imageSize)]();
  if (!buf) {
    LogInfo("\n Error allocating memory (bitmap24)");
    return 0;
  }
  for (size_t i = 0; i < size_t(height); ++i) {
    // The file stores its bottom row first, so a top-first source needs flipRows set to appear
    // upright.
    const size_t src = flipRows ? size_t(height) - 1 - i : i;
    const unsigned char* s = rgb + src * line;
    unsigned char* d = buf + i * stride;
    if (swapRB) {
      for (size_t x = 0; x < size_t(width); ++x) {
        d[3 * x] = s[3 * x + 2];
        d[3 * x + 1] = s[3 * x + 1];
        d[3 * x + 2] = s[3 * x];
      }
    } else {
      std::memcpy(d, s, line);
    }
  }
  const int ok = WriteWholeFile(path, h, 54, buf, size_t(imageSize));
  delete[] buf;
  return ok;
}

int write8BitBmpFile(const char* path, unsigned width, unsigned height, const unsigned char* pixels,
                     unsigned paletteCount, const RGBQUAD* palette) {
  if (!path || !pixels || width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
    return 0;
  if (paletteCount > 256 || (paletteCount > 0 && !palette)) return 0;
  const size_t stride = (size_t(width) + 3) / 4 * 4;
  const unsigned long long imageSize = (unsigned long long)stride * height;
  // Palette entries take 4 bytes each, so 256 of them put the pixels at 54 + 1024 = 1078.
  const unsigned offset = 54 + 4 * paletteCount;
  if (imageSize > 0xFFFFFFFFull - offset) return 0;
  unsigned char h[54];
  BmpHeader(h, int(width), int(height), 8, imageSize, offset, paletteCount, 2952);
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return 0;
  int ok = std::fwrite(h, 1, 54, f) == 54;
  for (unsigned i = 0; ok && i < paletteCount; ++i) {
    const unsigned char e[4] = {palette[i].rgbBlue, palette[i].rgbGreen, palette[i].rgbRed, 0};
    ok = std::fwrite(e, 1, 4, f) == 4;
  }
  // One zeroed row serves the whole image. Only its first width bytes are overwritten, so the
  // padding stays zero.
  unsigned char* row = ok ? new (std::nothrow) unsigned char[stride]() : nullptr;
  if (!row) ok = 0;
  for (size_t i = 0; ok && i < height; ++i) {
    std::memcpy(row, pixels + (size_t(height) - 1 - i) * size_t(width), width);
    ok = std::fwrite(row, 1, stride, f) == stride;
  }
  delete[] row;
  std::fclose(f);
  return ok;
}

// Builds a palette in which entry i is the grey (i, i, i), so each pixel byte is shown at its own
// brightness. Null checks on path and grey are left to write8BitBmpFile.
int writeGrayScaleDataToBmpFile(const char* path, int width, int height, const unsigned char* grey) {
  if (width <= 0 || height <= 0) return 0;
  RGBQUAD pal[256];
  for (int i = 0; i < 256; ++i) {
    pal[i].rgbBlue = pal[i].rgbGreen = pal[i].rgbRed = (unsigned char)i;
    pal[i].rgbReserved = 0;
  }
  return write8BitBmpFile(path, unsigned(width), unsigned(height), grey, 256, pal);
}
