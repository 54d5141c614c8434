// The 3-component vector mV3, the 3x3 matrix mMatrix3 and the plain 4x4 type_Mx16.
#pragma once

// Three floats x, y, z, passed by value everywhere.
class mV3 {
 public:
  float x, y, z;

  mV3() : x(0), y(0), z(0) {}
  mV3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
  mV3(const mV3& v) : x(v.x), y(v.y), z(v.z) {}
  virtual ~mV3() {}

  mV3& operator=(const mV3& v) {
    x = v.x;
    y = v.y;
    z = v.z;
    return *this;
  }

  void set(float ax, float ay, float az) {
    x = ax;
    y = ay;
    z = az;
  }

  // Scales to unit length; a vector shorter than 0.00001 stays as it is.
  void norm();

  // Cross product.
  mV3 operator^(const mV3& b) const {
    return mV3(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
  }
  // Dot product.
  float operator|(const mV3& b) const { return x * b.x + y * b.y + z * b.z; }

  mV3 operator*(float f) const { return mV3(x * f, y * f, z * f); }
  // Multiplies by divpro1(d): 1/d, or 1 when |d| < 0.00001.
  mV3 operator/(float d) const;
  mV3 operator+(const mV3& b) const { return mV3(x + b.x, y + b.y, z + b.z); }
  mV3 operator-(const mV3& b) const { return mV3(x - b.x, y - b.y, z - b.z); }
  mV3 operator-() const { return mV3(-x, -y, -z); }

  // Component 0 x, 1 y, 2 z (any other index gives z).
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  const float& operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  mV3& operator*=(const float& f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
  }
  mV3& operator+=(const mV3& b) {
    x += b.x;
    y += b.y;
    z += b.z;
    return *this;
  }
};

// Three rows; element [i][j] is component j of row i. Default: three zero rows.
class mMatrix3 {
 public:
  mV3 row[3];

  mMatrix3() {}
  mMatrix3(const mMatrix3& m) {
    row[0] = m.row[0];
    row[1] = m.row[1];
    row[2] = m.row[2];
  }
  mMatrix3& operator=(const mMatrix3& m) {
    row[0] = m.row[0];
    row[1] = m.row[1];
    row[2] = m.row[2];
    return *this;
  }
  ~mMatrix3() {}

  void Identity() {
    row[0].set(1, 0, 0);
    row[1].set(0, 1, 0);
    row[2].set(0, 0, 1);
  }

  // Row i (0..2; any other index gives row 2).
  const mV3& operator[](int i) const { return row[i == 0 ? 0 : (i == 1 ? 1 : 2)]; }
  mV3& operator[](int i) { return row[i == 0 ? 0 : (i == 1 ? 1 : 2)]; }

  // (row0 . v, row1 . v, row2 . v).
  mV3 operator*(const mV3& v) const { return mV3(row[0] | v, row[1] | v, row[2] | v); }

  // Product with the matrix whose elements [0][2] and [2][0] have their signs
  // flipped: for a turn about Y alone, the inverse turn.
  mV3 AlterMult(const mV3& v) const {
    const mV3& r0 = row[0];
    const mV3& r1 = row[1];
    const mV3& r2 = row[2];
    return mV3(r0.x * v.x + r0.y * v.y - r0.z * v.z, r1 | v, -r2.x * v.x + r2.y * v.y + r2.z * v.z);
  }
};

struct mM3_Extra {
  // From a column-major OpenGL matrix: row i = (gl[4i], gl[4i+1], gl[4i+2]).
  static void CreateFromOGL(mMatrix3* m, const float* gl);
};

// Sixteen floats, the diagonal at 0, 5, 10 and 15; starts as the identity.
struct type_Mx16 {
  float m[16];
  type_Mx16() { Reset(); }
  void Reset();
};

// v plus Rand2F(lo, hi, steps) on each axis, drawn for z, then y, then x.
mV3 VRand3(const mV3& v, float lo, float hi, int steps);
