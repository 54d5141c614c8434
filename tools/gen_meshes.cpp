// Writes the text meshes of the general model group into <data>/mesh/:
// simple shapes (boxes, balls, pillars, rings, wedges, the craft)
// for every mesh number the figure drawing uses. The list that names them
// is base/msh_sbr0.txt of the data folder.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const float kPi = 3.14159265f;

struct V3 {
  float x, y, z;
};
struct Tri {
  int a, b, c;
};

// A mesh being built: shared vertices with one normal and one pair each.
struct Shape {
  std::vector<V3> pos, nrm;
  std::vector<float> u, v;
  std::vector<Tri> tri;

  int add(V3 p, V3 n, float uu, float vv) {
    pos.push_back(p);
    nrm.push_back(n);
    u.push_back(uu);
    v.push_back(vv);
    return static_cast<int>(pos.size()) - 1;
  }
  void quad(int a, int b, int c, int d) {
    tri.push_back({a, b, c});
    tri.push_back({a, c, d});
  }
};

V3 norm(V3 a) {
  const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  if (l < 1e-6f) return {0, 1, 0};
  return {a.x / l, a.y / l, a.z / l};
}

// Placement of a part: scale, then turn about y (degrees), then move.
struct Place {
  float sx = 1, sy = 1, sz = 1, yaw = 0, rx = 0, tx = 0, ty = 0, tz = 0;
};

V3 placeP(const Place& t, V3 p) {
  p = {p.x * t.sx, p.y * t.sy, p.z * t.sz};
  const float ca = std::cos(t.rx * kPi / 180), sa = std::sin(t.rx * kPi / 180);
  p = {p.x, p.y * ca - p.z * sa, p.y * sa + p.z * ca};
  const float c = std::cos(t.yaw * kPi / 180), s = std::sin(t.yaw * kPi / 180);
  return {p.x * c + p.z * s + t.tx, p.y + t.ty, -p.x * s + p.z * c + t.tz};
}
V3 placeN(const Place& t, V3 n) {
  n = norm({n.x / t.sx, n.y / t.sy, n.z / t.sz});
  const float ca = std::cos(t.rx * kPi / 180), sa = std::sin(t.rx * kPi / 180);
  n = {n.x, n.y * ca - n.z * sa, n.y * sa + n.z * ca};
  const float c = std::cos(t.yaw * kPi / 180), s = std::sin(t.yaw * kPi / 180);
  return {n.x * c + n.z * s, n.y, -n.x * s + n.z * c};
}

void merge(Shape& dst, const Shape& src, const Place& t) {
  const int base = static_cast<int>(dst.pos.size());
  for (size_t i = 0; i < src.pos.size(); ++i)
    dst.add(placeP(t, src.pos[i]), placeN(t, src.nrm[i]), src.u[i], src.v[i]);
  for (const Tri& r : src.tri) dst.tri.push_back({r.a + base, r.b + base, r.c + base});
}

// Box of half sizes (hx, hy, hz); topScale narrows the top face (wedges).
Shape box(float hx, float hy, float hz, float topScaleX = 1, float topScaleZ = 1) {
  Shape s;
  const V3 c[8] = {{-hx, -hy, -hz}, {hx, -hy, -hz}, {hx, -hy, hz}, {-hx, -hy, hz},
                   {-hx * topScaleX, hy, -hz * topScaleZ}, {hx * topScaleX, hy, -hz * topScaleZ},
                   {hx * topScaleX, hy, hz * topScaleZ}, {-hx * topScaleX, hy, hz * topScaleZ}};
  const int f[6][4] = {{3, 2, 6, 7}, {1, 0, 4, 5}, {2, 1, 5, 6},
                       {0, 3, 7, 4}, {7, 6, 5, 4}, {0, 1, 2, 3}};
  for (const auto& q : f) {
    const V3 a = c[q[0]], b = c[q[1]], d = c[q[3]];
    const V3 e1 = {b.x - a.x, b.y - a.y, b.z - a.z}, e2 = {d.x - a.x, d.y - a.y, d.z - a.z};
    const V3 n = norm({e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z,
                       e1.x * e2.y - e1.y * e2.x});
    const int i0 = s.add(c[q[0]], n, 0, 0), i1 = s.add(c[q[1]], n, 1, 0);
    const int i2 = s.add(c[q[2]], n, 1, 1), i3 = s.add(c[q[3]], n, 0, 1);
    s.quad(i0, i1, i2, i3);
  }
  return s;
}

Shape sphere(float r, int rings, int segs, float squashY = 1) {
  Shape s;
  for (int i = 0; i <= rings; ++i) {
    const float th = kPi * i / rings;
    for (int j = 0; j <= segs; ++j) {
      const float ph = 2 * kPi * j / segs;
      const V3 n = {std::sin(th) * std::cos(ph), std::cos(th), -std::sin(th) * std::sin(ph)};
      s.add({n.x * r, n.y * r * squashY, n.z * r}, norm({n.x, n.y / squashY, n.z}),
            static_cast<float>(j) / segs, 1 - static_cast<float>(i) / rings);
    }
  }
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segs; ++j) {
      const int a = i * (segs + 1) + j, b = a + segs + 1;
      s.quad(a, b, b + 1, a + 1);
    }
  return s;
}

// Upright cylinder from y = 0 to h; rTop differs for cones.
Shape cylinder(float r, float h, int segs, float rTop = -1) {
  if (rTop < 0) rTop = r;
  Shape s;
  const float slope = (r - rTop) / h;
  for (int j = 0; j <= segs; ++j) {
    const float ph = 2 * kPi * j / segs;
    const float cx = std::cos(ph), cz = -std::sin(ph);
    const V3 n = norm({cx, slope, cz});
    s.add({cx * r, 0, cz * r}, n, static_cast<float>(j) / segs, 0);
    s.add({cx * rTop, h, cz * rTop}, n, static_cast<float>(j) / segs, 1);
  }
  for (int j = 0; j < segs; ++j) s.quad(2 * j, 2 * j + 2, 2 * j + 3, 2 * j + 1);
  const int top = s.add({0, h, 0}, {0, 1, 0}, 0.5f, 0.5f);
  const int bot = s.add({0, 0, 0}, {0, -1, 0}, 0.5f, 0.5f);
  const int t0 = static_cast<int>(s.pos.size());
  for (int j = 0; j <= segs; ++j) {
    const float ph = 2 * kPi * j / segs;
    const float cx = std::cos(ph), cz = -std::sin(ph);
    s.add({cx * rTop, h, cz * rTop}, {0, 1, 0}, 0.5f + cx / 2, 0.5f + cz / 2);
    s.add({cx * r, 0, cz * r}, {0, -1, 0}, 0.5f + cx / 2, 0.5f + cz / 2);
  }
  for (int j = 0; j < segs; ++j) {
    s.tri.push_back({top, t0 + 2 * j, t0 + 2 * j + 2});
    s.tri.push_back({bot, t0 + 2 * j + 3, t0 + 2 * j + 1});
  }
  return s;
}

// Ring about the y axis: ring radius R, tube radius r.
Shape ring(float R, float r, int segs, int sides) {
  Shape s;
  for (int i = 0; i <= segs; ++i) {
    const float a = 2 * kPi * i / segs;
    for (int j = 0; j <= sides; ++j) {
      const float b = 2 * kPi * j / sides;
      const V3 n = {std::cos(b) * std::cos(a), std::sin(b), -std::cos(b) * std::sin(a)};
      const float rr = R + r * std::cos(b);
      s.add({rr * std::cos(a), r * std::sin(b), -rr * std::sin(a)}, n,
            static_cast<float>(i) / segs, static_cast<float>(j) / sides);
    }
  }
  for (int i = 0; i < segs; ++i)
    for (int j = 0; j < sides; ++j) {
      const int a = i * (sides + 1) + j, b = a + sides + 1;
      s.quad(a, a + 1, b + 1, b);
    }
  return s;
}

// Foliage: `count` upright quads of width w and height h crossing on the y
// axis, standing on y = 0.
Shape crossedQuads(float w, float h, int count) {
  Shape s;
  for (int k = 0; k < count; ++k) {
    const float a = kPi * k / count, c = std::cos(a) * w / 2, sn = std::sin(a) * w / 2;
    const V3 n = {-std::sin(a), 0, std::cos(a)};
    const int i0 = s.add({-c, 0, -sn}, n, 0, 0), i1 = s.add({c, 0, sn}, n, 1, 0);
    const int i2 = s.add({c, h, sn}, n, 1, 1), i3 = s.add({-c, h, -sn}, n, 0, 1);
    s.quad(i0, i1, i2, i3);
  }
  return s;
}

Shape placed(const Shape& s, Place p);

// A rough stone: a box narrowing upwards, turned and partly sunk.
Shape stoneBox(float size, unsigned n) {
  const float hx = size * (0.8f + 0.05f * (n % 5)), hz = size * (0.6f + 0.07f * (n % 4));
  const float hy = size * (0.45f + 0.04f * (n % 3));
  return placed(box(hx, hy, hz, 0.7f, 0.75f), Place{1, 1, 1, 37.0f * n, 0, 0, hy * 0.5f, 0});
}

// The bike-like craft: a long body, a seat, a handlebar and two wheels.
Shape craft(float lean) {
  Shape s;
  Place p;
  merge(s, box(0.45f, 0.35f, 1.6f, 0.8f, 0.9f), p);  // body
  p = Place();
  p.ty = 0.5f;
  p.tz = -0.3f;
  merge(s, box(0.35f, 0.12f, 0.6f), p);  // seat
  p = Place();
  p.ty = 0.75f;
  p.tz = 1.1f;
  p.yaw = lean;
  merge(s, box(0.7f, 0.06f, 0.08f), p);  // handlebar
  // Wheels: rings turned upright, rolling along z.
  merge(s, ring(0.55f, 0.18f, 16, 6), Place{1, 1, 1, 90, 90, 0, -0.35f, 1.45f});
  merge(s, ring(0.55f, 0.18f, 16, 6), Place{1, 1, 1, 90, 90, 0, -0.35f, -1.45f});
  return s;
}

// The menu's pointer arrow: a flat head and shaft along y, the tip at +y.
Shape arrow() {
  Shape s;
  merge(s, box(0.6f, 0.5f, 0.12f, 0.02f, 1), Place{1, 1, 1, 0, 0, 0, 0.5f, 0});  // head
  merge(s, box(0.2f, 0.8f, 0.1f), Place{1, 1, 1, 0, 0, 0, -0.8f, 0});          // shaft
  return s;
}

// The medal's rim: a ring about the z axis (the medal faces +z).
Shape medalRing() { return placed(ring(1.1f, 0.16f, 24, 6), Place{1, 1, 1, 0, 90, 0, 0, 0}); }

// The medal and ammunition core: a thin disc facing +z. Its front takes the
// window (0.376..0.621, 0.194..0.429) of the pictures, which the medal's
// texture matrix stretches over the whole emblem picture.
Shape medalCore() {
  const float r = 0.85f, d = 0.08f;
  const int segs = 20;
  Shape s = placed(cylinder(r, 2 * d, segs), Place{1, 1, 1, 0, 90, 0, 0, -d});
  const float u0 = 0.376f, du = 0.245f, v0 = 0.194f, dv = 0.235f;
  for (size_t i = 0; i < s.pos.size(); ++i) {
    if (s.nrm[i].z < 0.9f) continue;  // only the front face
    s.u[i] = u0 + du * (s.pos[i].x / r + 1) / 2;
    s.v[i] = v0 + dv * (s.pos[i].y / r + 1) / 2;
  }
  return s;
}

bool writeShared(const std::string& path, const Shape& s, int prim) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const int V = static_cast<int>(s.pos.size()), F = static_cast<int>(s.tri.size());
  std::fprintf(f, "mesh (generated)\n-\n");
  std::fprintf(f, "%d %d 0 0   vertices triangles uv1 uv2\n", V, F);
  std::fprintf(f, "0   face normals\n-1 -1\n-1 -1\n-1 -1\n-1 -1\n");
  std::fprintf(f, "0 0 0   mirror\n0 0   offset x\n0 0   offset y\n0 0   offset z\n");
  std::fprintf(f, "0 0\n0   mode\n%d   primitive\nvertices\n", prim);
  for (const V3& p : s.pos) std::fprintf(f, "%.4f %.4f %.4f\n", p.x, p.y, p.z);
  std::fprintf(f, "-\ntriangles\n");
  for (const Tri& t : s.tri) std::fprintf(f, "%d %d %d\n", t.a + 1, t.b + 1, t.c + 1);
  std::fprintf(f, "-\nnormals\n");
  for (const V3& n : s.nrm) std::fprintf(f, "%.4f %.4f %.4f\n", n.x, n.y, n.z);
  std::fprintf(f, "-\nuv\n");
  for (int i = 0; i < V; ++i) std::fprintf(f, "%.4f %.4f\n", s.u[i], s.v[i]);
  return std::fclose(f) == 0;
}

// The unshared form: positions and normals by vertex, one pair set with
// indices of its own (the pairs are shared between equal coordinates).
bool writeUnshared(const std::string& path, const Shape& s) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const int V = static_cast<int>(s.pos.size()), F = static_cast<int>(s.tri.size());
  std::fprintf(f, "mesh (generated, unshared)\n-\n");
  std::fprintf(f, "%d %d %d 0\n", V, F, V);
  std::fprintf(f, "1\n-1 -1\n-1 -1\n-1 -1\n-1 -1\n");
  std::fprintf(f, "0 0 0\n0 0\n0 0\n0 0\n0 0\n10   mode\n0   primitive\nvertices\n");
  for (const V3& p : s.pos) std::fprintf(f, "%.4f %.4f %.4f\n", p.x, p.y, p.z);
  std::fprintf(f, "-\ntriangles\n");
  for (const Tri& t : s.tri) std::fprintf(f, "%d %d %d\n", t.a + 1, t.b + 1, t.c + 1);
  std::fprintf(f, "-\nface normals\n");
  for (const Tri& t : s.tri) {
    const V3 a = s.pos[t.a], b = s.pos[t.b], c = s.pos[t.c];
    const V3 e1 = {b.x - a.x, b.y - a.y, b.z - a.z}, e2 = {c.x - a.x, c.y - a.y, c.z - a.z};
    const V3 n = norm({e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z,
                       e1.x * e2.y - e1.y * e2.x});
    std::fprintf(f, "%.4f %.4f %.4f\n", n.x, n.y, n.z);
  }
  std::fprintf(f, "-\nnormals\n");
  for (const V3& n : s.nrm) std::fprintf(f, "%.4f %.4f %.4f\n", n.x, n.y, n.z);
  std::fprintf(f, "-\nuv pairs\n");
  for (int i = 0; i < V; ++i) std::fprintf(f, "%.4f %.4f\n", s.u[i], s.v[i]);
  std::fprintf(f, "-\nuv triangles\n");
  for (const Tri& t : s.tri) std::fprintf(f, "%d %d %d\n", t.a + 1, t.b + 1, t.c + 1);
  std::fprintf(f, "-\n");
  return std::fclose(f) == 0;
}

Shape placed(const Shape& s, Place p) {
  Shape out;
  merge(out, s, p);
  return out;
}

// The shape of mesh number n.
Shape meshFor(int n, bool* unshared) {
  *unshared = false;
  switch (n) {
    case 0: return box(1, 1, 1);                        // marker / universal cube
    case 1: return sphere(1, 8, 12);                    // balls, bomb
    case 2: return box(0.1f, 0.1f, 2);                  // administrative line
    case 3: return cylinder(0.8f, 1.5f, 8, 0.2f);       // decoration
    case 4: return sphere(1, 3, 4);                     // flying decoration
    case 5: return box(2, 2, 2);                        // cube, far detail
    case 6: return box(2, 2, 2);                        // cube
    // Trampoline arch: a standing ring, its foot at the centre; the look draws
    // it twice, crossed, over the pad.
    case 7: return placed(ring(1, 0.2f, 16, 6), Place{1, 1, 1, 0, 90, 0, 1, 0});
    // Pillars, centred on the figure: sized so that the pillar looks' scales
    // nf[9..11] fill their boxes.
    case 8: return placed(cylinder(3.6f, 60, 12), Place{1, 1, 1, 0, 0, 0, -30, 0});
    case 9: return box(0.25f, 0.2f, 0.9f, 0.6f, 0.8f);  // craft side part
    case 10: return box(0.05f, 0.4f, 0.5f, 1, 0.4f);    // craft fin
    case 12: return placed(box(25, 8.5f, 6, 0.85f, 0.85f), Place{1, 1, 1, 0, 0, 0, 8.5f, 0});  // fort wall
    case 13: return box(1.5f, 3.3f, 1.5f, 0.2f, 1);     // wedge
    case 14: return box(0.6f, 0.3f, 0.6f, 0.2f, 0.2f);  // wedge decor
    case 15: return cylinder(0.8f, 0.3f, 10);           // spring base
    case 17: return ring(1, 0.1f, 24, 4);               // administrative ring
    case 18: return placed(cylinder(0.9f, 19.2f, 8), Place{1, 1, 1, 0, 0, 0, -9.6f, 0});
    case 19: return box(1, 0.5f, 1.5f, 0.5f, 0.7f);     // flyer
    case 20: return cylinder(1, 1.5f, 10);              // medal body, block
    case 30: return arrow();                            // the menu's pointer
    case 41: return sphere(0.5f, 6, 8);                 // shot
    case 42: return sphere(0.4f, 5, 6, 1.6f);           // shot
    case 44: *unshared = true; return craft(0);         // the player craft
    case 45: return cylinder(0.5f, 1.5f, 8);
    case 46: return cylinder(0.3f, 2, 6);
    case 47: return placed(craft(15), Place{1.2f, 0.8f, 1.2f, 0, 0, 0, 0, 0});  // flyer
    case 51: return box(1, 0.2f, 1);                    // race start plate
    case 52: return cylinder(0.3f, 10, 8);              // target post
    case 53: return cylinder(1.5f, 0.5f, 12);           // target base
    case 54: return sphere(0.6f, 6, 8);                 // target head
    case 55: return cylinder(1, 0.3f, 16);              // target disc
    case 56: return sphere(0.8f, 6, 8);
    case 57: return cylinder(6, 10, 12, 4.5f);          // turret base
    // Turret head: from the base's top (1.8 under the head's origin) up past
    // the barrels' mount 3.5 over it.
    case 58: case 59: return placed(sphere(3, 6, 10, 0.95f), Place{1, 1, 1, 0, 0, 0, 1.05f, 0});
    case 60: case 61:                                   // turret barrel
      return placed(box(0.35f, 0.35f, 4), Place{1, 1, 1, 0, 0, 0, 0, 4});
    case 66: return sphere(2, 8, 12);                   // sphere obstacle
    case 67: return cylinder(2, 4, 12, 0.05f);          // cone obstacle, standing on its pivot
    case 63: return medalCore();                        // medal and ammunition core
    case 64: return medalRing();                        // full medal's rim
    case 65: return cylinder(1, 0.2f, 16);              // medal
    // Walls: sized so that their presets' decor scale and lift fit the mesh
    // to the figure's box (base at 0, the lift takes it to the box's bottom).
    case 69: return placed(box(10, 1.23f, 1.3f), Place{1, 1, 1, 0, 0, 0, 1.25f, 0});
    case 71: return placed(box(10, 6, 2.5f), Place{1, 1, 1, 0, 0, 0, 6, 0});
    case 72: return placed(box(14.815f, 3.947f, 2), Place{1, 1, 1, 0, 0, 0, 3.947f, 0});
    case 74: return placed(box(14.925f, 5, 3), Place{1, 1, 1, 0, 0, 0, 5, 0.7f});
    // Blocks sized for their looks' scales.
    case 22: return box(2, 8, 2, 0.9f, 0.9f);
    case 24: return box(2.5f, 1.5f, 1, 0.9f, 0.9f);
    case 26: return box(1.5f, 1.8f, 1.5f, 0.9f, 0.9f);
    case 28: return box(2.1f, 4.3f, 2.1f, 0.9f, 0.9f);
    case 31: return box(2.5f, 5.5f, 1.2f, 0.9f, 0.9f);
    // Trampoline pad: its look lowers it 5.5 and scales it (2.5, 4, 2.5), so
    // the top stands 2.5 over the pivot, where the support holds a craft; the
    // top covers the part of the support held at that height (radius 3.5).
    case 83: return cylinder(1.4f, 2, 16);
    case 84: return placed(ring(1, 0.15f, 24, 6), Place{1, 1, 1, 0, 90, 0, 1, 0});
    case 85: return box(1.5f, 0.03f, 0.15f);            // rotor
    case 87: return placed(box(6, 2.5f, 8), Place{1, 1, 1, 0, 0, 0, 2.5f, 0});  // tank hull
    case 89: return crossedQuads(1.6f, 1.4f, 3);  // crowns and bushes: crossed quads
    case 90: return crossedQuads(1.2f, 1.0f, 2);
    case 91: return crossedQuads(2.0f, 1.8f, 3);
    case 171: return sphere(0.45f, 6, 8);              // fish point sensor
    default: break;
  }
  if (n >= 21 && n <= 31) return box(1, 1, 1, 0.9f, 0.9f);  // gabarit blocks
  if (n >= 33 && n <= 43) return stoneBox(0.5f, static_cast<unsigned>(n));  // stones
  if (n >= 92 && n <= 101) {  // walking enemy: body and legs, stepping
    Shape s;
    const float step = std::sin((n - 92) * 2 * kPi / 10) * 20;
    merge(s, sphere(1, 6, 8, 0.8f), Place{1, 1, 1, 0, 0, 0, 1.6f, 0});
    merge(s, box(0.15f, 0.7f, 0.15f), Place{1, 1, 1, 0, step, 0.5f, 0.5f, 0});
    merge(s, box(0.15f, 0.7f, 0.15f), Place{1, 1, 1, 0, -step, -0.5f, 0.5f, 0});
    return s;
  }
  if (n >= 102 && n <= 106) return stoneBox(0.6f, static_cast<unsigned>(n));  // near stones
  if (n >= 107 && n <= 156) {  // scout frames: a flyer that banks
    const float bank = std::sin((n - 107) * 2 * kPi / 50) * 25;
    return placed(craft(0), Place{0.8f, 0.6f, 0.8f, bank, 0, 0, 0, 0});
  }
  return box(0.5f, 0.5f, 0.5f, 0.8f, 0.8f);  // other numbers: a small block
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_meshes <data folder>\n");
    return 1;
  }
  const std::string dir = std::string(argv[1]) + "/mesh";
  mkdir(argv[1], 0755);
  mkdir(dir.c_str(), 0755);
  for (int n = 0; n <= 171; ++n) {
    bool unshared = false;
    const Shape s = meshFor(n, &unshared);
    char name[32];
    std::snprintf(name, sizeof name, "/m%03d.txt", n);
    const bool ok = unshared ? writeUnshared(dir + name, s) : writeShared(dir + name, s, 0);
    if (!ok) {
      std::fprintf(stderr, "gen_meshes: cannot write %s%s\n", dir.c_str(), name);
      return 1;
    }
  }
  return 0;
}
