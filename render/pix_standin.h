// Temporary: pictures and pixel buffers until they land.
#pragma once
// Declares inert pictures and pixel buffers: image loading answers 0, drawing does nothing, and
// Init leaves Valid at 0 whatever its arguments.
int OGL_SaveViewportToBMP(const char* path);
struct Pix_ {
    int LoadImg(const char*) { return 0; }
    void DrawImgCntrHld(int, int) {}
    void SbrosPix() {}
};
struct CPixelBuffer {
    unsigned char Valid = 0;
    void Init(int, int, int, int, bool) { Valid = 0; }
    void Activate() {}
    void Deactivate() {}
};
extern CPixelBuffer PixBuf128_1, PixBuf512_1;
int LoadRisGru(const char* list);
