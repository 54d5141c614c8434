// The figure record on disk: size, the block-form marks and the writer seam.
#pragma once
#include <cstddef>
#include <cstdio>

const int FgrRecord_Size = 1072;        // one record
const int FgrBlock_EntrySize = 1080;    // marker, sequence number, record
const int FgrBlock_First = 2222;        // first word of a block "zaglav.bin"
const unsigned speFlagBlockFgr = 1230789;  // block-form mark
const float WarFly_Modif_kf = 3.0f;     // flyer enlargement at load

// Writes n bytes; 0 when the stream is null or the write fails.
int FgrFileWrite(const void* bytes, size_t n, std::FILE* f);
// Test seam: after this many more bytes every FgrFileWrite fails (-1 never).
void FgrFileSetWriteFailAfter(long long bytes);

// n[1] of a figure whose stage option is off; cleared by ShadowPolyOptima.
const int Fgr_ErrSwitchedOff = 99501;
