// Image files: the TGA reader, BMP writers and in-memory conversions.
#pragma once
#include <cstddef>
#include <string>

// A decoded image. Pixels are Width x Height x Bpp/8 bytes, tightly packed;
// the holder frees them with delete[].
struct bitmap {
  unsigned char AvrClr[3];  // mean of pixel bytes 0, 1, 2 (CalculateImageColor)
  unsigned char Bpp;        // 24 or 32 after a TGA read, 8 after grey conversion
  int Width, Height;
  unsigned char* Pixels;
};

// Palette entry of an 8-bit BMP.
struct RGBQUAD {
  unsigned char rgbBlue, rgbGreen, rgbRed, rgbReserved;
};

// Reads the image file name into b (whose Pixels must be null); 1 / 0.
// mode 0: plain file unless the archive name is longer than 4 characters;
// mode 3: plain file whatever the archive name; other modes fail.
int ReadImage2(bitmap* b, const std::string& name, const std::string& archive, short mode);
// Decodes a TGA file image of size bytes (true colour, 24 or 32 bits,
// uncompressed or run-length) into R, G, B (, A) rows, top row first; 1 / 0.
int TargaDecode(bitmap* b, const unsigned char* data, int size, const char* path);
// No JPEG reading: a message box, 0.
int JpegDecode(bitmap* b, const char* data, int size, const char* path);
// No BMP reading: 0.
int GetNonArhBMP(bitmap* b, const char* path);

// New buffer with the rows reversed; the old one is freed. The input comes
// back unchanged when null, for one row, a negative width or other bits.
unsigned char* VertikMirror(unsigned char* pixels, int width, int height, short bits);
void CalculateImageColor(bitmap* b);
void ConvertImageToGrayscale(bitmap* b);
void ResizeImage(bitmap* b, int newWidth, int newHeight);

// The 54-byte header of an uncompressed BMP file.
void BmpHeader(unsigned char h[54], int width, int height, int bits, unsigned long long imageSize,
               unsigned pixelOffset, unsigned coloursUsed, int perMetre);
// Writes head then body as the whole file path; 1 / 0. A file that cannot be
// written whole (open, write, flush or close fails) is removed when it is a
// plain file, and the reason is logged.
int WriteWholeFile(const char* path, const unsigned char* head, size_t headSize,
                   const unsigned char* body, size_t bodySize);
// 24-bit BMP of 3 x width byte rows; flipRows takes the source rows last
// first, swapRB turns R, G, B sources into B, G, R bytes. 1 / 0.
int writeBmp24(const char* path, int width, int height, const unsigned char* rgb, int flipRows,
               int swapRB);
// 8-bit BMP with a palette; source rows top first. 1 / 0.
int write8BitBmpFile(const char* path, unsigned width, unsigned height, const unsigned char* pixels,
                     unsigned paletteCount, const RGBQUAD* palette);
int writeGrayScaleDataToBmpFile(const char* path, int width, int height, const unsigned char* grey);

// Message-base text (defined by the shell).
const char* MsgBase(int id);
