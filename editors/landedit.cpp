// The land editor: UV2 values and their files, the axis-line tools and
// commands, the camera and the mode's drawing.
#include "editors/landedit.h"

#include <GL/gl.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/globals.h"
#include "app/keybind.h"
#include "app/keys.h"
#include "app/mainloop.h"
#include "app/resources.h"
#include "editors/editors.h"
#include "foundation/anim.h"
#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"
#include "foundation/switches.h"
#include "game/game.h"
#include "render/blend.h"
#include "render/camera.h"
#include "render/draw.h"
#include "render/font.h"
#include "render/material.h"
#include "render/screen.h"
#include "render/tbuf.h"
#include "scene/scene.h"
#include "world/world.h"

int LandSelected = 0;
int LandSelectedVertex[16] = {};
// Bit 0 marks a vertex whose pair was set; EditLand_VrtUV2_Save writes only marked vertices.
unsigned char EditLand_VrtUV2Flag[16][EditLand_VrtMax];
float EditLands_Tools_LastU = 0, EditLands_Tools_LastV = 0;
float EditLands_Tools_LastUU = 0, EditLands_Tools_LastVV = 0;
// A line is the vertices from FirstNom to LastNom in steps of Jump on its own land, and Jump 0
// means it is not set.
int AxisLine1_Land = 0, AxisLine1_FirstNom = 0, AxisLine1_LastNom = 0, AxisLine1_Jump = 0;
int AxisLine2_Land = 0, AxisLine2_FirstNom = 0, AxisLine2_LastNom = 0, AxisLine2_Jump = 0;

namespace {
bool gCursorPlaced[16] = {};
}

// Puts the cursor on the vertex nearest to the point in X and Z, ignoring height. A piece that is
// not loaded returns before its flag is set, so a later call can still place it. On a tie the
// lower index wins.
void EditLand_PlaceCursorOnce(int piece, float atX, float atZ) {
  if (piece < 0 || piece > Land_Last || gCursorPlaced[piece] || !LandNomOK(piece)) return;
  gCursorPlaced[piece] = true;
  const cTerra& t = Land[piece];
  int best = 0;
  float bestD = -1;
  for (int v = 0; v < t.vertexCount; ++v) {
    const mV3 p = t.VxGlob(v);
    const float d = (p.x - atX) * (p.x - atX) + (p.z - atZ) * (p.z - atZ);
    if (bestD < 0 || d < bestD) bestD = d, best = v;
  }
  LandSelectedVertex[piece] = best;
}

namespace {

// Pieces whose UV2 buffer no longer matches memory.
int gUV2Stale[16] = {};

int PieceOk(int piece) { return piece >= 0 && piece <= Land_Last && LandNomOK(piece); }

// A vertex of a loaded piece that holds UV2 pairs.
int VertexOk(int piece, int vertex) {
  // The piece is checked first because Land may be indexed only after that. EditLand_VrtMax
  // matters too: it is the size of the flag row.
  if (!PieceOk(piece)) return 0;
  const cTerra& t = Land[piece];
  return t.uv2 != nullptr && vertex >= 0 && vertex < t.vertexCount && vertex < EditLand_VrtMax;
}

void Msg(int line, const char* format, int value) {
  if (line > 0) TBufUpdate(0, line, format, value);
}

// Copies line a onto line b pair by pair until either ends.
void Peregon(int landA, int firstA, int lastA, int jumpA, int landB, int firstB, int lastB,
             int jumpB) {
  // A jump of zero would never reach the end of the loop.
  if (jumpA <= 0 || jumpB <= 0) return;
  for (int i = firstA, j = firstB; i <= lastA && j <= lastB; i += jumpA, j += jumpB) {
    // A bad source vertex is skipped but both indices still advance, so later pairs stay matched.
    if (!VertexOk(landA, i)) continue;
    const float* p = Land[landA].uv2 + 2 * i;
    EditLand_VrtUV2_SetZna(landB, j, p[0], p[1]);
  }
}

// Sets line 1 or 2 from the selected vertex: X (column) or Z (row) line.
void SetLine(int which, int xLine) {
  // If the selected piece is not usable, the line set earlier stays as it was.
  const int piece = LandSelected;
  if (!PieceOk(piece)) return;
  const int n = Land[piece].vertsPerSide;
  if (n <= 0) return;
  int first = 0, last = 0, jump = 0;
  const int v = LandSelectedVertex[piece];
  if (xLine)
    TerraGrid_LineX(n, v, first, last, jump);
  else
    TerraGrid_LineZ(n, v, first, last, jump);
  if (which == 1) {
    AxisLine1_Land = piece, AxisLine1_FirstNom = first, AxisLine1_LastNom = last;
    AxisLine1_Jump = jump;
  } else {
    AxisLine2_Land = piece, AxisLine2_FirstNom = first, AxisLine2_LastNom = last;
    AxisLine2_Jump = jump;
  }
}

void SetSelected(float u, float v) {
  // The mask only keeps the array index within its 16 entries; EditLand_VrtUV2_SetZna checks the
  // piece itself.
  EditLand_VrtUV2_SetZna(LandSelected, LandSelectedVertex[LandSelected & 15], u, v);
}

}  // namespace

// Finds the vertices that share v's place in its row. With n = 5 and v = 13, first is 13 - 5 * 2 =
// 3, last is 5 * 4 + 3 = 23 and jump is 5, giving 3, 8, 13, 18, 23. n must not be 0.
void TerraGrid_LineX(int n, int v, int& first, int& last, int& jump) {
  first = v - n * (v / n);
  last = n * (n - 1) + first;
  jump = n;
}

// Finds the whole row that holds v: with n = 5 and v = 13 it runs from 10 to 14 in steps of 1.
void TerraGrid_LineZ(int n, int v, int& first, int& last, int& jump) {
  first = n * (v / n);
  last = first + n - 1;
  jump = 1;
}

// The editing commands here change UV2 pairs through this function, which silently ignores a bad
// piece or vertex. Writing to uv2 directly would skip both marks, and the change would reach
// neither the saved file nor the graphics buffer.
void EditLand_VrtUV2_SetZna(int piece, int vertex, float u, float v) {
  if (!VertexOk(piece, vertex)) return;
  float* p = Land[piece].uv2 + 2 * vertex;
  p[0] = u;
  p[1] = v;
  EditLand_VrtUV2Flag[piece][vertex] = 1;
  gUV2Stale[piece] = 1;
}

std::string EditLand_UV2FileName(int piece) {
  char name[32];
  // File numbers start at 1, so piece 0 gives L01_UV2e.bin, and the mask keeps them within 01 to
  // 16.
  std::snprintf(name, sizeof name, "L%02d_UV2e.bin", (piece & 15) + 1);
  return name;
}

// A path already known to the piece wins; otherwise the file goes beside the description. For
// piece 2 described by "maps/a/d.txt" the result is "maps/a/L03_UV2e.bin". An empty string means
// there is no place to save to.
std::string EditLand_UV2PiecePath(int piece) {
  if (piece < 0 || piece > Land_Last) return std::string();
  const cTerra& t = Land[piece];
  if (!t.uv2Path.empty()) return t.uv2Path;
  if (t.descPath.empty()) return std::string();
  const size_t slash = t.descPath.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : t.descPath.substr(0, slash + 1);
  return folder + EditLand_UV2FileName(piece);
}

// Writes a header of three values (stage number, piece, record count), one index and UV2 pair per
// marked vertex, and a closing 0. At 4 bytes a value, three records take 12 + 36 + 4 = 52 bytes.
// It returns 0 without touching the file when no vertex is marked. The marks stay set, so a later
// save writes these vertices again.
int EditLand_VrtUV2_Save(int piece, const std::string& path) {
  if (piece < 0 || piece > Land_Last) return 0;
  const cTerra& t = Land[piece];
  if (t.loaded == 0 || t.vertexCount <= 3 || t.uv2 == nullptr) return 0;
  const int count = t.vertexCount < EditLand_VrtMax ? t.vertexCount : EditLand_VrtMax;
  const unsigned char* flags = EditLand_VrtUV2Flag[piece];
  int records = 0;
  // Records are counted beforehand because the count stands ahead of them in the file; both loops
  // must use the same test and limit.
  for (int i = 0; i < count; ++i) records += flags[i] & 1;
  if (records == 0) return 0;
  return FileReplace(
      path,
      [&](std::FILE* f) {
        int ok = IntWrite(ArenV[1].EtapNom, f) == 4 && IntWrite(piece, f) == 4 &&
                 IntWrite(records, f) == 4;
        for (int i = 0; ok && i < count; ++i) {
          if ((flags[i] & 1) == 0) continue;
          ok = IntWrite(i, f) == 4 && FloWrite(t.uv2[2 * i], f) == 4 &&
               FloWrite(t.uv2[2 * i + 1], f) == 4;
        }
        return ok && IntWrite(0, f) == 4;
      },
      1);
}

namespace {

// Line 5 of the description desc becomes name unless it names a UV2 file
// already; the other lines and every line end stay. 1 when desc names a file.
int NameUV2InDesc(const std::string& desc, const std::string& name) {
  // Binary mode keeps the line ends exactly as they are in the file.
  std::FILE* in = std::fopen(desc.c_str(), "rb");
  if (in == nullptr) return 0;
  std::string text;
  char buf[4096];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, got);
  std::fclose(in);
  size_t start = 0;
  for (int line = 1; line < 5 && start != std::string::npos; ++line) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos || start >= text.size()) return 0;
  size_t end = text.find('\n', start);
  if (end == std::string::npos) end = text.size();
  // A carriage return belongs to the line end, so it is left out of the part to be replaced.
  if (end > start && text[end - 1] == '\r') --end;
  // More than four characters after trimming count as a file name already given; anything shorter,
  // such as "0", is replaced.
  if (TextTrimS(text.substr(start, end - start)).size() > 4) return 1;
  text.replace(start, end - start, name);
  return FileReplace(desc, [&text](std::FILE* f) {
    return std::fwrite(text.data(), 1, text.size(), f) == text.size() ? 1 : 0;
  });
}

}  // namespace

// Serves a console request that holds the piece number plus one. The request is cleared first, so
// a failed save is reported once and not tried again every frame.
void EditLand_VrtUV2_TrySave() {
  const int k = org2n[org2::ExportUV2Extras];
  if (k <= 0) return;
  org2n[org2::ExportUV2Extras] = 0;
  const int piece = k - 1;
  if (piece > Land_Last) return;
  cTerra& t = Land[piece];
  const std::string path = EditLand_UV2PiecePath(piece);
  if (path.empty()) {
    Ed1_SaveResult(0, EditLand_UV2FileName(piece).c_str());  // no piece loaded there
    return;
  }
  int ok = EditLand_VrtUV2_Save(piece, path);
  // On the first save the description must also name the new file. uv2Path is set only after that
  // succeeds, so a failure leaves the next save to try the description again.
  if (ok && t.uv2Path.empty()) {
    ok = NameUV2InDesc(t.descPath, path);
    if (ok) t.uv2Path = path;
  }
  Ed1_SaveResult(ok, path.c_str());
}

void AxisLine1_EditLandsTools() {
  if (AxisLine1_Jump <= 0) return;
  for (int v = AxisLine1_FirstNom; v <= AxisLine1_LastNom; v += AxisLine1_Jump)
    EditLand_VrtUV2_SetZna(AxisLine1_Land, v, EditLands_Tools_LastUU, EditLands_Tools_LastVV);
}

void AxisLine_Peregon12() {
  Peregon(AxisLine1_Land, AxisLine1_FirstNom, AxisLine1_LastNom, AxisLine1_Jump, AxisLine2_Land,
          AxisLine2_FirstNom, AxisLine2_LastNom, AxisLine2_Jump);
}

void AxisLine_Peregon21() {
  Peregon(AxisLine2_Land, AxisLine2_FirstNom, AxisLine2_LastNom, AxisLine2_Jump, AxisLine1_Land,
          AxisLine1_FirstNom, AxisLine1_LastNom, AxisLine1_Jump);
}

void ShiftVers_Lands_PlusMinus() {
  // The second key is polled only when the Shift command answers, so Enter alone is not taken
  // here.
  if (ik__Shift.TryKmd(1) && ik_0Enter.TryKmd(1)) {
    cWinPopUpMenu::ProcMsg(Glob_LastProcMsg);
    Msg(Edit_ModeInfo_TBuf, "EdL: \xCF\xEE\xE2\xF2\xEE\xF0 %d", Glob_LastProcMsg);
    Edit_ModeInfo_Upd = 0;
  }
}

// Returns 0 when a command needs an axis line that is not set, and 1 otherwise, also for ids with
// no case here.
int EditLands_ProcMsg(int id) {
  const int line1 = AxisLine1_Jump != 0;
  const int both = line1 && AxisLine2_Jump != 0;
  switch (id) {
    case 162:
      SetSelected(EditLands_Tools_LastU, EditLands_Tools_LastV);
      break;
    case 163:
      // The random pair is kept, so command 162 can give the same values to other vertices.
      EditLands_Tools_LastU = Rand2F(0, 1, 100);
      EditLands_Tools_LastV = Rand2F(0, 1, 100);
      SetSelected(EditLands_Tools_LastU, EditLands_Tools_LastV);
      break;
    case 164:
      EditLands_Tools_LastU = EditLands_Tools_LastV = 0.5f;
      SetSelected(0.5f, 0.5f);
      break;
    case 175: SetLine(1, 1); break;
    case 176: SetLine(1, 0); break;
    case 177: SetLine(2, 1); break;
    case 178: SetLine(2, 0); break;
    case 190:
    case 191:
    case 196:
      if (!line1) return 0;
      break;
    case 192:
      if (!line1) return 0;
      AxisLine1_EditLandsTools();
      break;
    case 193:
      if (!line1) return 0;
      if (AxisLine1_Jump > 0)
        for (int v = AxisLine1_FirstNom; v <= AxisLine1_LastNom; v += AxisLine1_Jump) {
          // Every vertex draws its own pair, and the stored tool values stay as they were.
          const float vv = Rand2F(0, 1, 100);
          const float uu = Rand2F(0, 1, 100);
          EditLand_VrtUV2_SetZna(AxisLine1_Land, v, uu, vv);
        }
      break;
    case 194:
      if (!line1) return 0;
      EditLands_Tools_LastUU = EditLands_Tools_LastVV = 0.5f;
      AxisLine1_EditLandsTools();
      break;
    case 195: {
      if (!line1) return 0;
      const int piece = LandSelected;
      const int v = piece >= 0 && piece <= Land_Last ? LandSelectedVertex[piece] : -1;
      if (VertexOk(piece, v)) {
        EditLands_Tools_LastUU = Land[piece].uv2[2 * v];
        EditLands_Tools_LastVV = Land[piece].uv2[2 * v + 1];
      }
      AxisLine1_EditLandsTools();
      break;
    }
    case 205:
      if (!both) return 0;
      AxisLine_Peregon12();
      AxisLine_Peregon21();
      break;
    case 206:
      if (!both) return 0;
      AxisLine_Peregon21();
      AxisLine_Peregon12();
      break;
    case 207:
      if (!both) return 0;
      AxisLine_Peregon12();
      break;
    case 208:
      if (!both) return 0;
      AxisLine_Peregon21();
      break;
    case 209:
      if (!both) return 0;
      break;
    default: break;
  }
  return 1;
}

void _Edit_Sbor::UpdateEditLands() {
  for (int i = 0; i <= Land_Last; ++i)
    if (gUV2Stale[i]) {
      // However many vertices changed, a piece is refreshed once per call. The mark is cleared
      // even if the piece has no buffer to refresh.
      gUV2Stale[i] = 0;
      if (Land[i].loaded && Land[i].uv2 != nullptr && Land[i].vboUV2 != 0)
        Land[i].StandartUV2_TryStartVBO();
    }
  Keys_Camera1(kSpeed, 0);
  // While the camera is locked on a target, it is not updated here.
  if (Camera1_LookToFlag == 0 && Camera1 != nullptr) {
    Camera1->Update();
    if (TestCar_4TBuf > 0)
      TBufUpdate(0, TestCar_4TBuf, "KamSk%2.4f  (ToTarget:%5.1f)", double(kSpeed), 10.0);
  }
}

void _Edit_Sbor::Render_EditLands_Set1() {
  // The colour is static so that its animation carries on from frame to frame.
  static t_FintFloat c(0.2f, 0.2f, 0.6f, 0.006f, 2, 15);
  c._Update();
  // A scissor box left on would limit the clear to part of the window.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.1f, c.value, 0.2f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  SetVPort(glaz1, 0, GameNizEdgeVws + 10, Ekran.W, GameOknoVws - 20);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (Camera1 != nullptr) Camera1->Look();
  // The frustum follows the camera, so it is updated after Look. With the switch off it is not
  // updated here.
  if (org2n[org2::FrustumE]) Fru1.Update();
  if (org2n[org2::Ed_DrawFon] && Camera1 != nullptr) SkyDekorSbor::Fon_Draw(Camera1->m_vPosition);
  _Game_Sbor::FrustumInRenderSet1();
}

void _Edit_Sbor::Render_EditLands_ExtraLines() {
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  const int piece = LandSelected;
  // Without a loaded selected piece the axis lines are not drawn either, even if they lie on other
  // lands.
  if (piece < 0 || piece > Land_Last || !LandNomOK(piece)) return;
  const cTerra& t = Land[piece];
  const int odd = piece & 1;
  Glob_kursLineNiz = t.VxGlob(LandSelectedVertex[piece]);
  Glob_kursLineVerh = Glob_kursLineNiz;
  Glob_kursLineVerh.y += 50;
  const mV3& a = Glob_kursLineNiz;
  const mV3& b = Glob_kursLineVerh;
  if (odd)
    ColorMatF(1, 1, 0, 0);
  else
    ColorMatF(1, 0, 0, 1);
  DrawAn1::AnLine(a.x, a.y, a.z, b.x, b.y, b.z);
  DrawAn1::AnLine(b.x, b.y, b.z, b.x + 2, b.y, b.z + 2);
  // The point is taken by value, so raising it leaves the caller's end point alone.
  auto up = [](mV3 p, float dy) {
    p.y += dy;
    return p;
  };
  // The line's ends on its land, coloured by the land's parity.
  auto ends = [](int land, int first, int last, mV3& A, mV3& B) {
    const cTerra& l = Land[land];
    A = l.VxGlob(first), B = l.VxGlob(last);
    if (land & 1)
      ColorMatF(0.7f, 1, 0.2f, 0);
    else
      ColorMatF(0.7f, 0, 0.2f, 1);
  };
  mV3 A, B;
  // A line keeps its own land, which need not be the selected piece, so that land is checked
  // separately.
  if (AxisLine1_Jump > 0 && LandNomOK(AxisLine1_Land)) {
    ends(AxisLine1_Land, AxisLine1_FirstNom, AxisLine1_LastNom, A, B);
    DrawAn1::AnLineV(A, B);
    DrawAn1::AnLineV(up(A, 60), up(B, 60));
    DrawAn1::AnLineV(A, up(B, 60));
    DrawAn1::AnLineV(up(A, 60), B);
    ColorMatF(1, 0, 0.5f, 0.5f);
    DrawAn1::AnLineV(up(A, -20), up(B, -20));
  }
  if (AxisLine2_Jump > 0 && LandNomOK(AxisLine2_Land)) {
    ends(AxisLine2_Land, AxisLine2_FirstNom, AxisLine2_LastNom, A, B);
    DrawAn1::AnLineV(A, B);
    DrawAn1::AnLineV(up(A, 64), up(B, 64));
    DrawAn1::AnLineV(up(A, 70), up(B, 70));
    DrawAn1::AnLineV(A, up(B, 64));
    DrawAn1::AnLineV(up(A, 64), B);
    DrawAn1::AnLineV(up(A, 6), up(B, 70));
    DrawAn1::AnLineV(up(A, 70), up(B, 6));
  }
}

void _Edit_Sbor::Render_EditLands_Extra() {
  // The lines are drawn in the scene's own viewport so they meet the terrain.
  Render_EditLands_ExtraLines();
  // The overlay needs the whole window, while the scene used a smaller viewport.
  glViewport(0, 0, Ekran.W, Ekran.H);
  if (org2n[org2::LineTBuf_Active]) Ed1_PrintLineTBuf();
  const int began = Begin2D(0, Ekran.W, 0, Ekran.H);
  // Depth testing is off so that terrain cannot cover the overlay; it is switched on again at the
  // end.
  glDisable(GL_DEPTH_TEST);
  const int sight = org2n[org2::EkranCentrQuad];
  if (sight == 2)
    _Game_Sbor::EkranCentr2();
  else if (sight == 1)
    _Game_Sbor::EkranCentr1(34);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  ColorMatF(1, 1, 1, 1);
  if (Edit_ModeInfo_TBuf > 0)
    Print2D(10, 24, 0, 0, EditorFont1, 0, short(Edit_ModeInfo_TBuf), 0, 0, 0);
  if (began) End2D();
  glEnable(GL_DEPTH_TEST);
}
