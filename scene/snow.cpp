// Snow: flakes spawned from a grid of cells that travels with the hero.
#include "foundation/clock.h"
#include "foundation/helpers.h"
#include "foundation/switches.h"
#include "game/hero.h"
#include "scene/scene.h"
#include "world/arena.h"
#include "world/lineika.h"

// Keeps two countdowns for each cell of a square grid centred on the hero and drops a flake when
// one has run out. init must size the grid first, since a grid of no cells spawns nothing.
// Snow_LastInKadrProc runs the countdowns by the frame time and hands hero-relative offsets to
// Snow_CrNewS, which picks the colour and creates the flake.
float Snow_ShiftX = 0, Snow_ShiftZ = 0;

typeObj_SnowField::typeObj_SnowField() : HalfCell(0), Side(0), PerSide(0) {
  for (type_SnowFieldYch& y : Ych) {
    y.Wait1 = y.Wait2 = 0;
    y.X = y.Z = 0;
  }
}

int typeObj_SnowField::Klv() const {
  const int n = PerSide * PerSide;
  return n < typeObj_SnowField_ychLast + 1 ? n : typeObj_SnowField_ychLast + 1;
}

void typeObj_SnowField::init(float cellSize, int perSide) {
  if (cellSize < 15) cellSize = 15;
  if (cellSize > 90) cellSize = 90;
  // The count ends up even and within 6..12: 7 becomes 8, and 13 goes through 14 to 12.
  if (perSide <= 5) perSide = 6;
  if (perSide % 2 != 0) ++perSide;
  if (perSide > 12) perSide = 12;
  PerSide = perSide;
  Side = perSide * cellSize;
  HalfCell = cellSize / 2;
  const int klv = Klv();
  for (int k = 0; k < klv; ++k) {
    const int i = k % perSide, j = k / perSide;
    type_SnowFieldYch& y = Ych[k];
    // X and Z are the cell's low corner: 8 cells of 30 give a side of 240 and corners from -120 to
    // 90.
    y.X = -Side / 2 + i * cellSize;
    y.Z = -Side / 2 + j * cellSize;
    y.Wait1 = Rand2(500, 2500);
    y.Wait2 = Rand2(3500, 4800);
  }
}

void typeObj_SnowField::restart() {
  if (PerSide > 0) init(2 * HalfCell, PerSide);
}

void Snow_LastInKadrProc() {
  const Hero_vars& h = HeroV[1];
  typeObj_SnowField& f = SnowField1;
  Snow_ShiftX = Snow_ShiftZ = 0;
  if (h.kph > 30) {
    float k = 2 * h.kph;
    // At speed the grid is pushed ahead of the hero. With a side of 240 the push stops growing at
    // 163.2, reached at 81.6 kph.
    if (k > 0.68f * f.Side) k = 0.68f * f.Side;
    Snow_ShiftX = k * h.forw.x;
    Snow_ShiftZ = k * h.forw.z;
  }
  const int first = org2n[org2::SnowFirstE], second = org2n[org2::SnowSecondE];
  if (first == 0 && second == 0) return;
  const float hc = f.HalfCell;
  const int klv = f.Klv();
  for (int c = 0; c < klv; ++c) {
    type_SnowFieldYch& y = f.Ych[c];
    if (first != 0) {
      if (y.Wait1 > 0) {
        y.Wait1 -= gFrameTime;
        // A countdown that ends here spawns on the next call, not on this one.
        if (y.Wait1 < 0) y.Wait1 = 0;
      } else {
        const float dx = y.X + Snow_ShiftX + Rand2F(hc / 2, hc, 10);
        const float dz = y.Z + Snow_ShiftZ + Rand2F(hc / 2, hc, 10);
        Snow_CrNewS(dx, dz, 0);
        y.Wait1 = Rand2(3500, 7250);
      }
    }
    if (second != 0) {
      if (y.Wait2 > 0) {
        y.Wait2 -= gFrameTime;
        if (y.Wait2 < 0) y.Wait2 = 0;
      } else {
        const int kind = Rand2(0, 2);
        // Taking off half a cell sets this second stream apart from the first, so the two don't
        // fall on the same spots.
        const float dx = y.X + Snow_ShiftX - hc + Rand2F(hc / 2, hc, 10);
        const float dz = y.Z + Snow_ShiftZ - hc + Rand2F(hc / 2, hc, 10);
        Snow_CrNewS(dx, dz, kind);
        y.Wait2 = Rand2(6200, 9250);
      }
    }
  }
}

void Snow_CrNewS(float dx, float dz, int kind) {
  const Hero_vars& h = HeroV[1];
  const Arena_vars& a = ArenV[1];
  const float* c = h.altViewFlag != 0 ? a.SkyClr : a.FogClr;
  float r = c[0], g = c[1], b = c[2];
  const mV3 pos(h.pos.x + dx, h.pos.y + 35, h.pos.z + dz);
  // The zone is tested 5 above the hero's height first; the spawn point itself is tested only when
  // the random draw is not 0.
  if (Zon.PointInYdoZon(mV3(pos.x, pos.y - 30, pos.z)) != 0) {
    r = 1, g = 0.1f, b = 1;
  } else if (Rand2(0, 1) != 0 && Zon.PointInYdoZon(pos) != 0) {
    r = 0.9f, g = 0.1f, b = 0.9f;
  }
  if (kind == 0)
    MuS_Proc::_Create_Snow1(2, pos, 0.001f, 0.3f, 0.6f, r, g, b, 0.5f);
  else
    MuS_Proc::_Create_Snow1(kind == 1 ? 1 : 3, pos, 0.002f, 0.2f, 0.4f, r, g, b, 0.4f);
}
