// Materials, render-state sets, their "Sbor" lists and the colour shortcuts.
#include "render/material.h"

#include <GL/gl.h>

#include <climits>

#include "foundation/bytelenta.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "render/textscan.h"

// Indexes run from 0 to MatRS_Last inclusive. Each entry has Nomer 0 until MatRS_InitProc numbers
// the table.
Material_RS MatRS[MatRS_Last + 1];
_RState_Sbor RenderSt[RenderSt_Last + 1];
// Keeps Nomer 0 from the constructor unless it is set elsewhere, which is outside the 1..501 that
// MatRS_InitProc hands out.
Material_RS matTest1;

// No entry numbered by MatRS_InitProc has -10, so the first bind is not skipped.
int Material_RS::PredBind = -10;
int _RState_Sbor::PredZapros = -10;

namespace {

const int kMatFloats = 19;

// The pointer table fixes the order of the numbers in both the text and the binary form; moving an
// entry changes how existing material files are read. Fields past n keep their values: n = 7 sets
// Clr and Ambient and leaves Diffuse and the rest alone.
void toFloatRun(Material_RS& m, const float* v, int n) {
  float* dst[kMatFloats] = {&m.Clr[0],      &m.Clr[1],      &m.Clr[2],      &m.Clr[3],
                            &m.Ambient[0],  &m.Ambient[1],  &m.Ambient[2],  &m.Diffuse[0],
                            &m.Diffuse[1],  &m.Diffuse[2],  &m.Specular[0], &m.Specular[1],
                            &m.Specular[2], &m.Emission[0], &m.Emission[1], &m.Emission[2],
                            &m.Shininess,   &m.Extra[0],    &m.Extra[1]};
  for (int i = 0; i < n && i < kMatFloats; ++i) *dst[i] = v[i];
}

GLenum faceOf(short face) {
  return face == 1 ? GL_FRONT : (face == 2 ? GL_BACK : GL_FRONT_AND_BACK);
}

// Material parameters; diffuse given as (r, g, b) with the material's alpha slot.
void applyMaterial(const Material_RS& m, GLenum face, const float* diffuseRgb, float diffuseA) {
  const float amb[4] = {m.Ambient[0], m.Ambient[1], m.Ambient[2], m.Diffuse[0]};
  const float dif[4] = {diffuseRgb[0], diffuseRgb[1], diffuseRgb[2], diffuseA};
  const float spe[4] = {m.Specular[0], m.Specular[1], m.Specular[2], m.Emission[0]};
  const float emi[4] = {m.Emission[0], m.Emission[1], m.Emission[2], m.Shininess};
  glMaterialfv(face, GL_AMBIENT, amb);
  glMaterialfv(face, GL_DIFFUSE, dif);
  glMaterialfv(face, GL_SPECULAR, spe);
  glMaterialfv(face, GL_EMISSION, emi);
  // GL accepts a shininess from 0 to 128; a value outside raises GL_INVALID_VALUE and leaves the
  // old one in force.
  glMaterialf(face, GL_SHININESS, m.Shininess);
}

// Reads a "Sbor" list; load(slot, mode, a, b) fills one slot.
template <typename LoadFn>
int loadSbor(const char* who, const std::string& listName, int lastSlot, LoadFn load) {
  std::string text;
  if (!ReadTextFile(listName, text)) {
    LogInfo("\n%s: list \"%s\" does not open\n", who, listName.c_str());
    return 0;
  }
  TextScan in(text);
  long count = 0;
  // The first line is skipped as a comment and the count follows. A count of 0 or less runs no
  // entry and still returns 1.
  if (!in.restOfLine(nullptr) || !in.readInt(SHRT_MIN, SHRT_MAX, count)) {
    LogInfo("\n%s: list \"%s\" has no entry count\n", who, listName.c_str());
    return 0;
  }
  in.consumeOne();
  for (long e = 0; e < count; ++e) {
    long slot = 0, mode = 0;
    std::string a, b;
    // An entry is one skipped line, the slot and mode numbers, and then two lines of text, a and
    // b. Both lines must be there even in a mode that does not use b.
    if (!in.restOfLine(nullptr) || !in.readInt(SHRT_MIN, SHRT_MAX, slot)) {
      LogInfo("\n%s: list \"%s\" entry %ld: no slot number\n", who, listName.c_str(), e + 1);
      return 0;
    }
    if (slot < 0) {
      LogInfo("\n%s: list \"%s\" entry %ld: negative slot %ld\n", who, listName.c_str(), e + 1,
              slot);
      return 0;
    }
    // A slot beyond the table is moved to the last one, while a negative slot ends the load. With
    // 501 materials, slot 700 becomes 500, and several such entries overwrite each other there.
    if (slot > lastSlot) slot = lastSlot;
    if (!in.readInt(SHRT_MIN, SHRT_MAX, mode)) {
      LogInfo("\n%s: list \"%s\" entry %ld: no mode\n", who, listName.c_str(), e + 1);
      return 0;
    }
    in.consumeOne();
    if (!in.restOfLine(&a) || !in.restOfLine(&b)) {
      LogInfo("\n%s: list \"%s\" entry %ld: file lines missing\n", who, listName.c_str(), e + 1);
      return 0;
    }
    a = TextTrimS(a);
    b = TextTrimS(b);
    // The first failure stops the list, but the slots filled by earlier entries keep their new
    // values.
    if (!load(static_cast<int>(slot), static_cast<int>(mode), a, b)) {
      LogInfo("\n%s: list \"%s\" entry %ld: \"%s\" does not load\n", who, listName.c_str(), e + 1,
              a.c_str());
      return 0;
    }
  }
  return 1;
}

}  // namespace

// ---- Material_RS ----

Material_RS::Material_RS() : Nomer(0) { StartVers(); }

// Leaves Nomer out because it is the entry's identity for the bind shortcut, not part of its look.
void Material_RS::StartVers() {
  Clr[0] = Clr[1] = Clr[2] = Clr[3] = 1;
  Ambient[0] = Ambient[1] = Ambient[2] = 0;
  Diffuse[0] = Diffuse[1] = Diffuse[2] = 1;
  Specular[0] = Specular[1] = Specular[2] = 0;
  Emission[0] = Emission[1] = Emission[2] = 0;
  Shininess = 0;
  Extra[0] = Extra[1] = 0;
}

int Material_RS::LoadFromTxtFile(Material_RS& m, const std::string& path) {
  std::string text;
  if (!ReadTextFile(path, text)) return 0;
  TextScan in(text);
  float v[kMatFloats] = {};
  int n = 0;
  if (in.restOfLine(nullptr)) {
    while (n < kMatFloats && in.readFloat(v[n])) ++n;
  }
  // Just the n numbers that were read are copied. The zeros left in v never reach the material, so
  // a short or even empty file is no failure.
  toFloatRun(m, v, n);
  if (n < kMatFloats)
    LogInfo("\n material \"%s\": %d of %d numbers, the rest kept\n", path.c_str(), n, kMatFloats);
  return 1;
}

int Material_RS::LoadBin(Material_RS& m, const std::string& name, const std::string& archive) {
  ByteLenta tape;
  if (!GetByteLenta(tape, name, "", archive, 0)) return 0;
  // The two leading header values are read to move past them and are not checked.
  tape.IntRead(1);
  tape.UIntRead(1);
  float v[kMatFloats] = {};
  for (int i = 0; i < kMatFloats; ++i) v[i] = tape.FloRead(1);
  toFloatRun(m, v, kMatFloats);
  return 1;
}

void Material_RS::Bind(Material_RS& m, short face) {
  glEnable(GL_COLOR_MATERIAL);
  // Set before the early returns, so the current colour follows each call even when the material
  // parameters are skipped.
  glColor4f(m.Clr[0], m.Clr[1], m.Clr[2], m.Clr[3]);
  if (face < 1 || face > 3) return;
  // Nomer alone is compared, not the face or the values. After the fields of the bound material
  // change, its parameters reach GL again only once another number has been bound or PredBind has
  // been reset.
  if (m.Nomer == PredBind) return;
  PredBind = m.Nomer;
  applyMaterial(m, faceOf(face), m.Diffuse, m.Specular[0]);
}

void Material_RS::BindAlter(Material_RS& m, short face, float r, float g, float b) {
  glEnable(GL_COLOR_MATERIAL);
  glColor4f(r, g, b, m.Clr[3]);
  if (face < 1 || face > 3) return;
  // The shortcut is shared with Bind: straight after a Bind of the same Nomer, just the current
  // colour changes to (r, g, b).
  if (m.Nomer == PredBind) return;
  PredBind = m.Nomer;
  const float rgb[3] = {r, g, b};
  applyMaterial(m, faceOf(face), rgb, m.Clr[3]);
}

// ---- _RState_Sbor ----

_RState_Sbor::_RState_Sbor() : Zna(new short[n_Last + 1]()), Nomer(0) {}

// Copying is deleted in the header, so each array has one owner and is freed once.
_RState_Sbor::~_RState_Sbor() { delete[] Zna; }

int _RState_Sbor::LoadFromTxtFile(_RState_Sbor& s, const std::string& path) {
  std::string text;
  if (!ReadTextFile(path, text)) return 0;
  TextScan in(text);
  int n = 0;
  if (in.restOfLine(nullptr)) {
    long v = 0;
    // n_Last is itself a valid index, so up to 24 values are taken. After each number the rest of
    // its line is dropped, which leaves room for a note there.
    while (n <= n_Last && in.readInt(SHRT_MIN, SHRT_MAX, v)) {
      s.Zna[n++] = static_cast<short>(v);
      in.restOfLine(nullptr);
    }
  }
  if (n <= n_Last)
    LogInfo("\n render states \"%s\": %d of %d values, the rest kept\n", path.c_str(), n,
            n_Last + 1);
  return 1;
}

int _RState_Sbor::LoadBin(_RState_Sbor& s, const std::string& name, const std::string& archive) {
  ByteLenta tape;
  if (!GetByteLenta(tape, name, "", archive, 0)) return 0;
  tape.IntRead(1);
  tape.UIntRead(1);
  for (int i = 0; i <= n_Last; ++i) s.Zna[i] = static_cast<short>(tape.ShortRead(1));
  return 1;
}

// ---- tables ----

void MatRS_InitProc() {
  // Must run before the first bind. Unnumbered entries share Nomer 0, and the shortcut would take
  // a second material for the one already applied. Numbers are one above the index: slot 1 has
  // Nomer 2.
  for (int i = 0; i <= MatRS_Last; ++i) MatRS[i].Nomer = i + 1;
}

void RenderSt_InitProc() {
  for (int i = 0; i <= RenderSt_Last; ++i) RenderSt[i].Nomer = i + 1;
}

int MatRS_LoadSbor(const std::string& listName) {
  return loadSbor("MatRS_LoadSbor", listName, MatRS_Last,
                  [](int slot, int mode, const std::string& a, const std::string& b) {
                    // A non-zero mode reads a as a text file; mode 0 reads block a from archive b.
                    return mode != 0 ? Material_RS::LoadFromTxtFile(MatRS[slot], a)
                                     : Material_RS::LoadBin(MatRS[slot], a, b);
                  });
}

int RenderSt_LoadSbor(const std::string& listName) {
  return loadSbor("RenderSt_LoadSbor", listName, RenderSt_Last,
                  [](int slot, int mode, const std::string& a, const std::string& b) {
                    return mode != 0 ? _RState_Sbor::LoadFromTxtFile(RenderSt[slot], a)
                                     : _RState_Sbor::LoadBin(RenderSt[slot], a, b);
                  });
}

Material_RS* MatRS_Get(int n) { return (n >= 0 && n <= MatRS_Last) ? &MatRS[n] : nullptr; }

_RState_Sbor* RenderSt_Get(int n) {
  return (n >= 0 && n <= RenderSt_Last) ? &RenderSt[n] : nullptr;
}

// ---- colour shortcuts ----

void ColorMat(unsigned char a, unsigned char r, unsigned char g, unsigned char b) {
  if (a == 0) {
    glDisable(GL_COLOR_MATERIAL);
    return;
  }
  glEnable(GL_COLOR_MATERIAL);
  Material_RS::Bind(MatRS[1], 1);
  // Has to come after Bind, which sets the current colour to that of the material.
  glColor4ub(r, g, b, a);
}

void ColorMatF(float a, float r, float g, float b) {
  // Written as a negated comparison so that a NaN alpha also takes the switch-off branch.
  if (!(a > 0.00001f)) {
    glDisable(GL_COLOR_MATERIAL);
    return;
  }
  glEnable(GL_COLOR_MATERIAL);
  Material_RS::Bind(MatRS[1], 1);
  glColor4f(r, g, b, a);
}

void ColorMatF_lit1(int on) {
  if (on > 0)
    ColorMatF(1, 0.9f, 1, 1);
  else
    ColorMatF(1, 0.6f, 0.5f, 0.5f);
}

void ColorMatF_rgb1(int on, float r1, float g1, float b1, float r2, float g2, float b2) {
  if (on > 0)
    ColorMatF(1, r1, g1, b1);
  else
    ColorMatF(1, r2, g2, b2);
}

void GL_SetSpeIndColor(unsigned char code) {
  static const float tab[16][3] = {
      {1, 1, 1},          {1, 0, 0},          {0, 1, 0},         {0, 0, 1},
      {0.75f, 0.75f, 0.75f}, {0.5f, 0.5f, 0.5f}, {0.25f, 0.25f, 0.25f}, {0.9f, 0.7f, 0.5f},
      {0.3f, 0.7f, 0.5f}, {1, 0.5f, 0.6f},    {0, 0, 0},         {0.9f, 0.6f, 0.5f},
      {0.85f, 0.8f, 0.6f}, {0.7f, 0.6f, 0.65f}, {0.45f, 0.85f, 0.65f}, {1, 0.95f, 0.75f}};
  const float* c = code < 16 ? tab[code] : tab[0];
  // glColor3f also sets alpha to 1, so a translucent colour set earlier does not carry over.
  glColor3f(c[0], c[1], c[2]);
}
