/*
 * Animates values against the millisecond clock gMilli in two ways. A t_FintFloat is a single
 * number that Init or a preset sets up and _Update moves whenever its timer allows a step. A
 * t_LineWave1 is an index walking through a ByteLenta table: LoadFromTxt or Init1 first fills
 * params and builds the table, then GetNextFloat or GetNextShort lets TryStep move the index and
 * reads the entry under it. Step mode, value type and the presence of a table are all kept in
 * params, so building, stepping and reading agree only through that array.
 */
#include "foundation/anim.h"

#include <fstream>

#include "foundation/files.h"
#include "foundation/helpers.h"
#include "foundation/log.h"

// ---- t_FintFloat ----

t_FintFloat::t_FintFloat(float value_, float lo_, float hi_, float speed_, int mode_,
                         unsigned periodMs)
    : value(0), speed(0), count(0), timer(), lo(0), hi(0), mode(0), direction(1), state(0),
      value0(0), speed0(0) {
  Init(value_, lo_, hi_, speed_, mode_, periodMs);
}

// The limits may come in either order, because the tests in _Update rely on lo <= hi. The starting
// value is not clamped to them, and it is kept with the speed so that Restart can repeat this
// call.
void t_FintFloat::Init(float value_, float lo_, float hi_, float speed_, int mode_,
                       unsigned periodMs) {
  value = value0 = value_;
  if (lo_ > hi_) {
    const float t = lo_;
    lo_ = hi_;
    hi_ = t;
  }
  lo = lo_;
  hi = hi_;
  speed = speed0 = speed_;
  mode = mode_;
  timer.start = gMilli;
  timer.interval = periodMs;
  direction = 1;
  state = 0;
  count = 0;
}

void t_FintFloat::Off() {
  value = 0;
  count = 0;
  // State -1 makes _Update return 0 until Init, directly or through Restart, sets the state back
  // to 0.
  state = -1;
}

float t_FintFloat::_Update() {
  if (state == -1) return 0.0f;
  float ratio = 0.0f;
  if (!timer.aTry(ratio)) return value;
  const float step = speed * ratio;
  switch (mode) {
    case 0:
      value = value + step;
      // The wrap shifts by hi and keeps the overshoot: with limits 0 and 360, 359.8 plus a step of
      // 0.5 gives about 0.3 and not a hard 0.
      if (lo > value) {
        value = value + hi;
        ++count;
      } else if (value > hi) {
        value = value - hi;
        ++count;
      }
      break;
    case 1:
      // Once an end has been passed the value is frozen there until the next Init. Landing exactly
      // on a limit does not count yet, since the comparisons are strict.
      if (state == 1) return value;
      value = value + step;
      if (lo > value) {
        value = lo;
        state = 1;
        ++count;
      } else if (value > hi) {
        value = hi;
        state = 1;
        ++count;
      }
      break;
    case 2:
      if (direction != 1 && direction != -1) direction = 1;
      // With limits 0 and 100 and a step of 1, the value 100 would become 101, is held at 100 with
      // the direction turned, and goes to 99 on the next step.
      value = direction == 1 ? value + step : value - step;
      if (value > hi) {
        value = hi;
        direction = -direction;
        ++count;
      } else if (value < lo) {
        value = lo;
        direction = -direction;
        ++count;
      }
      break;
    default:
      break;
  }
  if (count > 9100200) count = 0;
  return value;
}

void FintFloat_DefPreset(t_FintFloat* f, int preset) {
  if (f == nullptr) return;
  switch (preset) {
    case 0: f->Off(); break;
    case 1: f->Init(0, 0, 1, 0.01f, 1, 10); break;
    // The random interval gives objects started with this same preset different turning rates; 361
    // keeps them nearly equal.
    case 360: f->Init(0, 0, 360, 0.5f, 0, static_cast<unsigned>(Rand2(10, 50))); break;
    case 361: f->Init(0, 0, 360, 0.5f, 0, static_cast<unsigned>(Rand2(29, 31))); break;
    case 362: f->Init(0, 0, 360, 0.2f, 0, 10); break;
    case 800: f->Init(0, 0, 100, 1.0f, 2, 10); break;
    case 801: f->Init(0, 0, 240, 0.5f, 2, 15); break;
    default: break;
  }
}

// ---- t_LineWave1 ----

namespace {

// Bytes per table value: 0 byte, 1 short, 2 int, 3 float. A width of 0 marks an unknown type, on
// which the callers refuse the table.
int typeWidth(int type) {
  switch (type) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 4;
    default: return 0;
  }
}

// Largest table count a file or Init1 may ask for.
const int kMaxCount = 32767;

}  // namespace

t_LineWave1::t_LineWave1()
    : params(nullptr), lastStep(0), table(nullptr), lastByte(0), lastShort(0), lastInt(0),
      lastFloat(0) {
  New_n(p_Klv);
}

t_LineWave1::~t_LineWave1() {
  Sbros_bl();
  Sbros_n();
}

int t_LineWave1::New_n(int n) {
  Sbros_n();
  if (n < p_Klv) n = p_Klv;
  params = new int[static_cast<size_t>(n)]();
  return 1;
}

void t_LineWave1::Sbros_n() {
  delete[] params;
  params = nullptr;
}

void t_LineWave1::Sbros_bl() {
  // The table goes whenever it exists, so that a refused table never leaks.
  delete table;
  table = nullptr;
}

int t_LineWave1::Create_bl() {
  if (params == nullptr) return 0;
  const int count = params[p_Count];
  const int n = count + 1;
  // A count below 2 is refused, as is one above kMaxCount, which also keeps n * width far from
  // overflowing.
  if (n <= 2 || count > kMaxCount) return 0;
  const int width = typeWidth(params[p_Type]);
  if (width == 0) return 0;
  Sbros_bl();
  table = new ByteLenta();
  table->MAlloc(static_cast<unsigned>(n * width), 0);
  if (table->data == nullptr) {
    Sbros_bl();
    return 0;
  }
  return 1;
}

// v must point to a float for type 3 and to an int for the other types, which are narrowed here.
// The write grows the tape when it is full.
void t_LineWave1::ToBLenta(const void* v) {
  if (table == nullptr || params == nullptr || v == nullptr) return;
  switch (params[p_Type]) {
    case 0: table->ByteWrite(static_cast<unsigned char>(*static_cast<const int*>(v)), 1); break;
    case 1: table->ShortWrite(static_cast<short>(*static_cast<const int*>(v)), 1); break;
    case 2: table->IntWrite(*static_cast<const int*>(v), 1); break;
    case 3: table->FloWrite(*static_cast<const float*>(v), 1); break;
    default: break;
  }
}

int t_LineWave1::LoadFromTxt(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  if (params == nullptr) New_n(p_Klv);

  // Parameters are read aside and taken only when all twelve are there.
  int p[p_Klv];
  streamGetToZ1310(in);
  for (int i = 0; i < p_Klv; ++i) {
    if (!(in >> p[i])) {
      LogInfo("\n Error: %s: parameter line %d is missing or not a number\n", path.c_str(), i);
      return 0;
    }
    streamGetToZ1310(in);
  }
  // A failed parameter read has returned before this point, so the former table and parameters
  // survive a bad file.
  Sbros_bl();
  for (int i = 0; i < p_Klv; ++i) params[i] = p[i];

  // The current index stays within 1..max(1, highest).
  const int hiIdx = params[p_MaxIndex] < 1 ? 1 : params[p_MaxIndex];
  if (params[p_Index] < 1) params[p_Index] = 1;
  if (params[p_Index] > hiIdx) params[p_Index] = hiIdx;

  if (params[p_HasTable] != 0) {
    const int count = params[p_Count];
    // A refused table does not fail the load: p_HasTable drops to 0, the result is still 1, and
    // the getters then return 0.
    if (count < 2 || count > kMaxCount || typeWidth(params[p_Type]) == 0) {
      LogInfo("\n Error: %s: table of count %d, type %d refused\n", path.c_str(), count,
              params[p_Type]);
      params[p_HasTable] = 0;
    } else if (!Create_bl()) {
      Sbros_bl();
      params[p_HasTable] = 0;
    } else {
      const int zero = 0;
      const float zeroF = 0.0f;
      // This zero takes slot 0, so file value k lands in slot k + 1 and index 1 reads the first
      // one. The last value goes past the allocated count + 1 slots and relies on the growing
      // write.
      ToBLenta(params[p_Type] == 3 ? static_cast<const void*>(&zeroF) : &zero);
      for (int k = 0; k <= count; ++k) {
        int iv = 0;
        float fv = 0.0f;
        const bool ok = params[p_Type] == 3 ? static_cast<bool>(in >> fv) : static_cast<bool>(in >> iv);
        if (!ok) {
          LogInfo("\n Error: %s: %d values of %d read, table refused\n", path.c_str(), k,
                  count + 1);
          Sbros_bl();
          params[p_HasTable] = 0;
          break;
        }
        ToBLenta(params[p_Type] == 3 ? static_cast<const void*>(&fv) : &iv);
      }
    }
  }
  params[p_Loaded] = 1;
  return 1;
}

int t_LineWave1::Init1(short mode, short maxIndex, short periodMs, short hasTable,
                       short valueType, short count, short preset) {
  if (params == nullptr) New_n(p_Klv);
  Sbros_bl();
  params[0] = 0;
  params[1] = 0;
  params[p_StepMode] = mode;
  params[p_Index] = 1;
  params[p_MaxIndex] = maxIndex;
  params[p_Dir] = 0;
  params[p_Period] = periodMs;
  params[p_HasTable] = hasTable != 0 ? 1 : 0;
  params[p_Type] = valueType;
  params[p_Count] = count;
  if (params[p_HasTable] != 0) {
    if (!Create_bl()) {
      Sbros_bl();
      params[p_HasTable] = 0;
    } else if (preset == 1) {
      const int zero = 0;
      const float zeroF = 0.0f;
      ToBLenta(valueType == 3 ? static_cast<const void*>(&zeroF) : &zero);
      // Spreads a quarter cosine over the table: a count of 90 gives steps of 1 degree, from 1 at
      // the start down to 0 at the last value.
      const float stepDeg = 90.0f / static_cast<float>(count);
      for (int i = 0; i <= count; ++i) {
        const float c = mMath.CosD(static_cast<float>(i) * stepDeg);
        if (valueType == 3) {
          ToBLenta(&c);
        } else {
          // Integer tables hold the cosine scaled, since a plain cast would leave almost only
          // zeros: 1.0 becomes 255 in a byte table and 1000 in a short or int table.
          int v = valueType == 0 ? static_cast<int>(c / 0.00392f) : static_cast<int>(c * 1000.0f);
          ToBLenta(&v);
        }
      }
    }
  }
  params[p_Loaded] = 1;
  return 1;
}

void t_LineWave1::TryStep() {
  if (params == nullptr) return;
  // Within one period the index stays put, so repeated getter calls return the same entry.
  if (lastStep + static_cast<unsigned>(params[p_Period]) > gMilli) return;
  lastStep = gMilli;
  // Widened so that the increment cannot overflow when the stored index is the largest int.
  long long idx = params[p_Index];
  const long long hiIdx = params[p_MaxIndex];
  switch (params[p_StepMode]) {
    case 0:
      ++idx;
      if (idx > hiIdx) idx = 1;
      break;
    case 1:
      ++idx;
      if (idx > hiIdx) idx = hiIdx;
      break;
    case 2: {
      int& dir = params[p_Dir];
      if (dir != 1 && dir != -1) dir = 1;
      // Each end is held for two steps: with a highest index of 3 the walk is 1, 2, 3, 3, 2, 1, 1,
      // 2.
      idx += dir;
      if (idx > hiIdx) {
        idx = hiIdx;
        dir = -dir;
      } else if (idx <= 0) {
        idx = 1;
        dir = -dir;
      }
      break;
    }
    default:
      break;
  }
  params[p_Index] = static_cast<int>(idx);
}

float t_LineWave1::GetNextFloat() {
  if (params == nullptr || params[p_Type] != 3 || params[p_HasTable] == 0 || table == nullptr) {
    return 0.0f;
  }
  TryStep();
  lastByte = 0;
  lastShort = 0;
  lastInt = 0;
  // An index beyond the table is tolerated, because AnFloRead returns 0 for it.
  lastFloat = table->AnFloRead(params[p_Index]);
  return lastFloat;
}

short t_LineWave1::GetNextShort() {
  if (params == nullptr || params[p_Type] != 1 || params[p_HasTable] == 0 || table == nullptr) {
    return 0;
  }
  TryStep();
  lastByte = 0;
  lastInt = 0;
  lastFloat = 0.0f;
  lastShort = static_cast<short>(table->AnShortRead(params[p_Index]));
  return lastShort;
}
