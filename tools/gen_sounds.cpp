// Writes the game's sounds into <data>/zvu/ (00.wav .. 63.wav, the general
// list base/zvu_sbr0.txt) and <data>/zvu/lvl/ (00.wav .. 07.wav, the stage
// sounds): 16-bit PCM mono at 22050 Hz, synthesised from a table. Loops are
// built from whole periods (or fade to zero) so that they repeat without a seam.
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each table row becomes one WAV file: WriteAll seeds the noise generator, Render synthesises the
// row into a buffer of doubles, and WriteWav scales that buffer to its own peak and stores it.
// Because of that scaling, levels inside Render matter only relative to each other within one
// sound. The generator state gSeed is shared by the noise-based kinds, so the seeding must come
// before Render. The first file that cannot be written ends the run with exit code 1.
const int kRate = 22050;
const double kPi = 3.14159265358979;

enum Kind {
  kTone,    // sine with a few harmonics, pitch sweep f0 -> f1, decaying
  kSquare,  // square wave sweep (zaps, buzzes)
  kNoise,   // noise burst, low-passed from f0 to f1
  kChime,   // bell partials of f0
  kArp,     // notes rising (f1 > 0) or falling by `step` semitones from f0
  kEngine,  // seamless loop of harmonics of f0 (a multiple of 5 Hz, 0.2 s)
  kDrum,    // seamless drum loop, 1 s
  kTune,    // seamless melody loop, 4 s
  kAmbient, // seamless ambient drone of f0 (a multiple of 0.25 Hz), 4 s
  kThud,    // low sine drop with a noise onset
};

// The fields change meaning with the kind: kArp uses only the sign of f1, kNoise only asks whether
// step is zero, and kDrum and kTune take nothing but the length.
struct Snd {
  Kind kind;
  double f0, f1;
  int ms;
  int step;  // semitones between notes (kArp), harmonic count, or variant
  const char* name;
};

// The general sounds, by index.
const Snd kGeneral[64] = {
    {kTone, 880, 880, 60, 1, "soft blip"},
    {kTone, 1800, 1700, 25, 1, "menu hover tick"},
    {kNoise, 6000, 2000, 40, 0, "menu push click"},
    {kTone, 3000, 3000, 12, 1, "level grid typing tick"},
    {kDrum, 0, 0, 1000, 0, "loading drum (loop)"},
    {kTone, 440, 660, 150, 2, "short rise"},
    {kNoise, 3000, 120, 700, 1, "explosion"},
    {kNoise, 8000, 3000, 120, 0, "shot"},
    {kSquare, 1200, 300, 180, 0, "laser zap"},
    {kNoise, 2000, 400, 300, 1, "rocket launch"},
    {kThud, 90, 40, 250, 0, "heavy impact"},
    {kTone, 660, 330, 200, 3, "fall"},
    {kSquare, 400, 150, 350, 1, "trap cube buzz"},
    {kChime, 1320, 0, 400, 0, "bright chime"},
    {kTone, 520, 1040, 220, 2, "teleport rise"},
    {kNoise, 1500, 600, 400, 0, "door slide"},
    {kThud, 70, 35, 300, 1, "door stop"},
    {kTone, 300, 250, 120, 4, "metal knock"},
    {kSquare, 220, 220, 250, 2, "alarm beep"},
    {kArp, 660, 1, 240, 4, "bonus cube ripple"},
    {kTune, 0, 0, 4000, 0, "victory tune (loop)"},
    {kArp, 880, -1, 240, 3, "bonus off"},
    {kTone, 1000, 1500, 90, 1, "pick up"},
    {kNoise, 5000, 800, 160, 0, "splash"},
    {kTone, 200, 120, 260, 3, "enemy growl"},
    {kSquare, 900, 600, 120, 0, "enemy shot"},
    {kTone, 150, 900, 320, 2, "spring jump"},
    {kEngine, 45, 0, 200, 0, "engine held back (loop)"},
    {kEngine, 55, 0, 200, 1, "engine first gear (loop)"},
    {kEngine, 70, 0, 200, 2, "engine upper gears (loop)"},
    {kSquare, 600, 900, 140, 1, "gear change"},
    {kChime, 990, 0, 500, 1, "harvest cube"},
    {kArp, 523, 1, 600, 4, "start jingle, rank up"},
    {kChime, 1175, 0, 350, 2, "random cube"},
    {kTone, 700, 700, 300, 2, "empty weapon"},
    {kArp, 784, 1, 450, 5, "good medal"},
    {kSquare, 330, 330, 500, 3, "siren"},
    {kTone, 250, 1200, 200, 1, "spring cube"},
    {kNoise, 900, 200, 500, 1, "rumble"},
    {kChime, 1568, 0, 300, 0, "cube"},
    {kTone, 1400, 700, 140, 2, "ammunition"},
    {kArp, 440, 1, 300, 7, "armour up"},
    {kArp, 440, -1, 300, 7, "armour down"},
    {kSquare, 150, 100, 400, 2, "bunker warning"},
    {kChime, 660, 0, 800, 1, "bunker open"},
    {kTone, 1200, 1600, 70, 1, "menu rise"},
    {kNoise, 4000, 1500, 60, 1, "menu push"},
    {kTone, 900, 900, 40, 3, "menu up"},
    {kThud, 120, 60, 180, 1, "land"},
    {kNoise, 7000, 7000, 90, 1, "hiss"},
    {kTone, 350, 175, 400, 2, "power down"},
    {kTone, 175, 350, 400, 2, "power up"},
    {kSquare, 1800, 1800, 60, 1, "pip"},
    {kArp, 600, -1, 360, 2, "lap gate missed order"},
    {kArp, 700, 1, 300, 2, "lap gate first"},
    {kTone, 500, 400, 250, 4, "lap gate wrong"},
    {kArp, 800, 1, 300, 3, "lap gate second"},
    {kArp, 900, 1, 300, 4, "lap gate third"},
    {kArp, 1000, 1, 360, 5, "lap gate second and third"},
    {kArp, 523, 1, 900, 12, "lap all won"},
    {kChime, 440, 0, 600, 2, "deep bell"},
    {kNoise, 2500, 2500, 200, 0, "static"},
    {kTone, 2000, 2400, 100, 2, "sparkle"},
    {kThud, 55, 30, 400, 2, "boom far"},
};

// The stage sounds: two ambient loops and six cues.
const Snd kLevel[8] = {
    {kAmbient, 55, 0, 4000, 0, "ambient hum (loop)"},
    {kAmbient, 82.5, 0, 4000, 1, "ambient wind (loop)"},
    {kChime, 1760, 0, 700, 1, "chime"},
    {kThud, 80, 40, 350, 2, "thud"},
    {kNoise, 1200, 300, 600, 0, "door"},
    {kNoise, 600, 2500, 900, 1, "gust"},
    {kNoise, 9000, 4000, 15, 1, "click"},
    {kTone, 2500, 2500, 15, 1, "click high"},
};

unsigned gSeed = 12345;
// Linear congruential step with unsigned wraparound. It uses bits 9 to 24, since the lowest bits
// of such a generator repeat quickly; the result runs from -1 to just below 1.
double Noise() {
  gSeed = gSeed * 1103515245u + 12345u;
  return ((gSeed >> 9) & 0xFFFF) / 32768.0 - 1.0;
}

// Envelope that reaches exactly zero at the end (short attack, decay).
double Env(double t, double len, double decay) {
  if (t >= len) return 0;
  // The rise takes 4 ms, or a tenth of the length for sounds under 40 ms, so a 15 ms click still
  // has about 1.5 ms of attack.
  const double attack = std::fmin(0.004, len * 0.1);
  const double a = t < attack ? t / attack : 1.0;
  const double tail = 1.0 - t / len;
  // Decay is relative to the length, not to seconds: with decay 3 the level halfway through is
  // exp(-1.5) * 0.5, about 0.11, for short and long sounds alike.
  return a * std::exp(-decay * t / len) * tail;
}

// Partials are whole multiples of the phase, so one full turn of the phase repeats the whole sum;
// the loops depend on this. The sum may exceed 1.
double Harm(double phase, int n) {
  double v = 0;
  for (int h = 1; h <= n; ++h) v += std::sin(phase * h) / h;
  return v;
}

std::vector<double> Render(const Snd& s) {
  // Division truncates: 25 ms gives 551 samples. Loops need an exact count, which takes a multiple
  // of 20 ms; 200 ms gives 4410.
  const int n = kRate * s.ms / 1000;
  const double len = static_cast<double>(n) / kRate;
  std::vector<double> out(n, 0.0);
  double phase = 0, lp = 0;
  switch (s.kind) {
    case kTone:
    case kSquare:
      for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = s.f0 + (s.f1 - s.f0) * (t / len);
        // Phase is accumulated because the frequency moves. Using sin(2 * pi * f * t) instead
        // would sweep twice as far: 440 to 660 would end near 880.
        phase += 2 * kPi * f / kRate;
        const double w = s.kind == kTone ? Harm(phase, s.step + 1) : (std::sin(phase) >= 0 ? 0.6 : -0.6);
        out[i] = w * Env(t, len, 3.0 + s.step);
      }
      break;
    case kNoise:
      for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double fc = s.f0 + (s.f1 - s.f0) * (t / len);
        // One-pole low-pass coefficient, between 0 and 1 for a positive cutoff: about 0.82 at 6000
        // Hz and 0.034 at 120 Hz.
        const double a = 1 - std::exp(-2 * kPi * fc / kRate);
        lp += a * (Noise() - lp);
        out[i] = lp * 2.0 * Env(t, len, s.step ? 5.0 : 2.0);
      }
      break;
    case kChime: {
      const double ratios[4] = {1.0, 2.76, 5.40, 8.93};
      for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        // Higher partials start weaker and die sooner, at rates 3, 7, 11 and 15 per second, on top
        // of the common envelope.
        for (int k = 0; k < 4; ++k) v += std::sin(2 * kPi * s.f0 * ratios[k] * t) * std::exp(-t * (3 + 4 * k)) / (k + 1);
        out[i] = v * Env(t, len, 1.0 + s.step);
      }
      break;
    }
    case kArp: {
      const int notes = 4;
      const int per = n / notes;
      for (int k = 0; k < notes; ++k) {
        // Step 4 from 660 Hz rises by 4, 8 and 12 semitones, so the fourth note is 1320 Hz.
        const double f = s.f0 * std::pow(2.0, (s.f1 > 0 ? 1 : -1) * s.step * k / 12.0);
        for (int i = 0; i < per; ++i) {
          const double t = static_cast<double>(i) / kRate;
          // Each note restarts its phase and has its own envelope, so notes meet near silence
          // without a click. Samples left over by the division by four stay zero.
          out[k * per + i] = Harm(2 * kPi * f * t, 3) * Env(t, static_cast<double>(per) / kRate, 2.0);
        }
      }
      break;
    }
    case kEngine:
      // Whole periods of f0 (n = 4410 samples, f0 a multiple of 5 Hz) repeat seamlessly.
      for (int i = 0; i < n; ++i) {
        // 45 Hz over 0.2 s is exactly 9 turns. Phase comes straight from the sample index, so no
        // rounding error builds up towards the seam.
        const double ph = 2 * kPi * s.f0 * i / kRate;
        const double fire = 0.5 + 0.5 * std::cos(ph);
        // No envelope here: a fade would be heard at every repeat. The added sine must stay a
        // whole multiple of the phase to keep the seam closed.
        out[i] = Harm(ph, 6 + 2 * s.step) * (0.6 + 0.4 * fire * fire) + 0.15 * std::sin(ph * (3 + s.step));
      }
      break;
    case kDrum: {
      const int beat = n / 4;
      for (int b = 0; b < 4; ++b) {
        const bool kick = b % 2 == 0;
        // Of 5512 samples per beat, a kick fills 4134 and the other hit 1837, so hits never
        // overlap or run past the buffer.
        const int hit = kick ? beat * 3 / 4 : beat / 3;
        double ph = 0;
        for (int i = 0; i < hit; ++i) {
          const double t = static_cast<double>(i) / kRate;
          const double e = Env(t, static_cast<double>(hit) / kRate, 4.0);
          double v;
          if (kick) {
            // The kick's pitch falls from 140 Hz towards 50 Hz.
            ph += 2 * kPi * (50 + 90 * std::exp(-t * 30)) / kRate;
            v = std::sin(ph);
          } else {
            // Subtracting the smoothed noise from a fresh sample leaves mostly the high
            // frequencies.
            lp += 0.5 * (Noise() - lp);
            v = (Noise() - lp) * 0.5;
          }
          out[b * beat + i] += v * e;
        }
      }
      break;
    }
    case kTune: {
      // Sixteen notes of 250 ms, each fading to zero.
      const int melody[16] = {0, 4, 7, 12, 7, 4, 0, 4, 5, 9, 12, 17, 16, 12, 7, 12};
      // 88200 / 16 gives 5512 samples per note; the last 8 samples of the loop stay zero.
      const int per = n / 16;
      for (int k = 0; k < 16; ++k) {
        const double f = 392.0 * std::pow(2.0, melody[k] / 12.0);
        for (int i = 0; i < per; ++i) {
          const double t = static_cast<double>(i) / kRate;
          out[k * per + i] = Harm(2 * kPi * f * t, 4) * Env(t, static_cast<double>(per) / kRate, 2.0);
        }
      }
      break;
    }
    case kAmbient:
      // Every frequency a multiple of 0.25 Hz: 4 s hold whole periods.
      for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double swell = 0.6 + 0.4 * std::sin(2 * kPi * 0.25 * t * (1 + s.step));
        // The 1.5 partial must close as well, so f0 has to be a multiple of 0.5 Hz: 82.5 gives
        // 123.75 Hz, or 495 turns in 4 s.
        double v = std::sin(2 * kPi * s.f0 * t) + 0.5 * std::sin(2 * kPi * s.f0 * 1.5 * t);
        if (s.step) v += 0.3 * std::sin(2 * kPi * s.f0 * 4.0 * t) * std::sin(2 * kPi * 0.5 * t);
        out[i] = v * swell * 0.5;
      }
      break;
    case kThud:
      for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The drop runs in absolute time: after 250 ms a fall from 90 to 40 Hz has reached about
        // 42.5 Hz.
        const double f = s.f1 + (s.f0 - s.f1) * std::exp(-t * 12);
        phase += 2 * kPi * f / kRate;
        const double onset = t < 0.02 ? Noise() * (1 - t / 0.02) : 0;
        out[i] = (std::sin(phase) + 0.5 * onset) * Env(t, len, 3.0 + s.step);
      }
      break;
  }
  return out;
}

// Writes the low byte first, as WAV requires, whatever the host's byte order.
void Put16(std::FILE* f, unsigned v) {
  std::fputc(v & 0xFF, f);
  std::fputc((v >> 8) & 0xFF, f);
}
void Put32(std::FILE* f, unsigned v) {
  Put16(f, v & 0xFFFF);
  Put16(f, v >> 16);
}

bool WriteWav(const std::string& path, const std::vector<double>& s) {
  // The small floor keeps the division below valid for an empty or silent buffer.
  double peak = 0.0001;
  for (double v : s) peak = std::fmax(peak, std::fabs(v));
  const double scale = 0.8 * 32767 / peak;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const unsigned bytes = static_cast<unsigned>(s.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, plus the
  // samples.
  Put32(f, 36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, kRate);
  Put32(f, kRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  std::fwrite("data", 1, 4, f);
  Put32(f, bytes);
  // The masked cast stores negative samples in two's complement, so -1 becomes 0xFFFF.
  for (double v : s) Put16(f, static_cast<unsigned>(static_cast<int16_t>(std::lround(v * scale))) & 0xFFFF);
  const bool ok = std::ferror(f) == 0;
  // fclose comes first in the condition so that the file is closed even after a write error; it
  // can also report a failed final flush.
  return std::fclose(f) == 0 && ok;
}

bool WriteAll(const std::string& dir, const Snd* table, int count) {
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "/%02d.wav", i);
    // Seeding by index makes a file independent of the sounds before it, but moving a noise row to
    // another index changes its samples.
    gSeed = 12345u + static_cast<unsigned>(i) * 7919u;
    if (!WriteWav(dir + name, Render(table[i]))) {
      std::fprintf(stderr, "gen_sounds: cannot write %s%s\n", dir.c_str(), name);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_sounds <data folder>\n");
    return 1;
  }
  const std::string zvu = std::string(argv[1]) + "/zvu";
  // Parents are made before children. Results are ignored because the folders may already exist; a
  // folder that is really missing shows up when WriteWav opens its file.
  mkdir(argv[1], 0755);
  mkdir(zvu.c_str(), 0755);
  mkdir((zvu + "/lvl").c_str(), 0755);
  // The counts must match the table sizes; the stage sounds are not attempted if the general ones
  // fail.
  if (!WriteAll(zvu, kGeneral, 64) || !WriteAll(zvu + "/lvl", kLevel, 8)) return 1;
  std::printf("gen_sounds: 64 general and 8 stage sounds\n");
  return 0;
}
