// Synthesises the game's sound effects as 16-bit PCM mono WAV files at
// 22050 Hz: card flicks, slaps and rustles from shaped noise, the check-game
// tones from a few decaying partials. Deterministic: the same bytes on every
// build, so the build can compare and skip.
//
//   gen_effects OUTPUT_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A fixed-seed generator: noise must not change between builds.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Second-order band-pass (constant peak gain), coefficients recomputed per
// sample so the centre can sweep.
class BandPass {
 public:
  double Run(double x, double centreHz, double q) {
    const double w = 2.0 * kPi * centreHz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    const double y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {  // one pole
 public:
  double Run(double x, double cutoffHz) {
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  double y_ = 0;
};

int Count(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
double Time(int i) { return static_cast<double>(i) / kRate; }

// A struck partial: instant attack, exponential decay.
void AddTone(Samples& s, double start, double hz, double amp, double decay, double length) {
  const int first = Count(start);
  const int n = std::min<int>(Count(length), static_cast<int>(s.size()) - first);
  for (int i = 0; i < n; ++i) {
    const double t = Time(i);
    const double attack = std::min(1.0, t / 0.004);  // a 4 ms rise keeps it from clicking
    s[first + i] += amp * attack * std::exp(-t / decay) * std::sin(2.0 * kPi * hz * t);
  }
}

// A short burst of band-passed noise: the grain of paper on paper or on cloth.
void AddFlick(Samples& s, Noise& noise, double start, double centreHz, double amp, double decay) {
  BandPass bp;
  const int first = Count(start);
  const int n = std::min<int>(Count(decay * 6.0), static_cast<int>(s.size()) - first);
  for (int i = 0; i < n; ++i) {
    const double t = Time(i);
    const double attack = std::min(1.0, t / 0.002);
    s[first + i] += amp * attack * std::exp(-t / decay) * bp.Run(noise.Next(), centreHz, 1.2);
  }
}

Samples Skoloda() {  // a card dealt: a light, soft flick
  Samples s(Count(0.12));
  Noise noise(11);
  AddFlick(s, noise, 0.0, 3800.0, 1.0, 0.018);
  AddFlick(s, noise, 0.012, 2600.0, 0.5, 0.012);
  return s;
}

Samples Splayer() {  // a card laid down: a crisp slap with a little body
  Samples s(Count(0.15));
  Noise noise(23);
  LowPass lp;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = Time(static_cast<int>(i));
    const double attack = std::min(1.0, t / 0.0008);
    const double crack = std::exp(-t / 0.007) * noise.Next();
    const double thump = 0.6 * std::exp(-t / 0.03) * std::sin(2.0 * kPi * 140.0 * t);
    s[i] = attack * (lp.Run(crack, 5000.0) * 1.6 + thump);
  }
  return s;
}

Samples Sretreat() {  // the table cleared: a quick upward swish
  // Short on purpose: it plays to its end once for every pair that leaves.
  Samples s(Count(0.14));
  Noise noise(37);
  BandPass bp;
  for (size_t i = 0; i < s.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(s.size());
    const double centre = 1200.0 * std::pow(5.0, u);  // 1.2 kHz rising to 6 kHz
    const double env = std::pow(std::sin(kPi * u), 1.5);
    s[i] = env * bp.Run(noise.Next(), centre, 0.9);
  }
  return s;
}

Samples Sfromkol() {  // a card slid off the stock: a soft, falling slide
  Samples s(Count(0.18));
  Noise noise(41);
  BandPass bp;
  for (size_t i = 0; i < s.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(s.size());
    const double centre = 3000.0 - 1800.0 * u;
    const double env = std::sin(kPi * std::pow(u, 0.6)) * (1.0 - 0.4 * u);
    s[i] = env * bp.Run(noise.Next(), centre, 1.5);
  }
  return s;
}

Samples Stake() {  // the table gathered up: a rustle of several cards
  Samples s(Count(0.42));
  Noise noise(53);
  const double at[] = {0.0, 0.035, 0.062, 0.101, 0.128, 0.170, 0.205, 0.248, 0.290};
  double amp = 1.0;
  int k = 0;
  for (double t : at) {
    AddFlick(s, noise, t, 2400.0 + 400.0 * (k++ % 3), amp, 0.014);
    amp *= 0.86;
  }
  return s;
}

void AddNote(Samples& s, double start, double hz, double amp, double decay, double length) {
  // A plucked, slightly hollow timbre: fundamental and two soft overtones.
  AddTone(s, start, hz, amp, decay, length);
  AddTone(s, start, hz * 2.0, amp * 0.35, decay * 0.6, length);
  AddTone(s, start, hz * 3.0, amp * 0.15, decay * 0.4, length);
}

Samples Sloos() {  // the check game lost: two notes falling a fifth
  Samples s(Count(0.55));
  AddNote(s, 0.0, 440.0, 1.0, 0.12, 0.25);
  AddNote(s, 0.22, 293.66, 1.0, 0.15, 0.33);
  return s;
}

void AddBell(Samples& s, double start, double hz, double amp, double decay, double length) {
  // Bell partials are inharmonic; these ratios give a small glassy chime.
  AddTone(s, start, hz, amp, decay, length);
  AddTone(s, start, hz * 2.76, amp * 0.4, decay * 0.5, length);
  AddTone(s, start, hz * 5.40, amp * 0.15, decay * 0.3, length);
}

Samples Sfind() {  // a cheat found: a rising three-note chime
  Samples s(Count(0.55));
  AddBell(s, 0.0, 1046.5, 0.8, 0.10, 0.55);
  AddBell(s, 0.09, 1318.5, 0.8, 0.10, 0.46);
  AddBell(s, 0.18, 1568.0, 1.0, 0.14, 0.37);
  return s;
}

// Scales to the given peak and fades both ends so no effect starts or stops
// with a click.
void Finish(Samples& s, double peak) {
  const int fade = std::min<int>(Count(0.006), static_cast<int>(s.size()) / 4);
  for (int i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
  double top = 0.0;
  for (double v : s) top = std::max(top, std::fabs(v));
  if (top > 0.0)
    for (double& v : s) v *= peak / top;
}

void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool WriteWav(const std::filesystem::path& path, const Samples& s) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write("RIFF", 4);
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);  // byte rate
  Put16(out, 2);          // block align
  Put16(out, 16);         // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (double v : s) {
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_effects OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);

  struct Effect {
    const char* file;
    Samples (*make)();
    double peak;
  };
  // Peaks set by ear: the frequent dealing and drawing sounds sit lower than
  // the slap, and the tones that end a check game stand out.
  const Effect effects[] = {
      {"skoloda.wav", Skoloda, 0.45},  {"splayer.wav", Splayer, 0.80},
      {"sretreat.wav", Sretreat, 0.55}, {"sfromkol.wav", Sfromkol, 0.45},
      {"stake.wav", Stake, 0.60},      {"sloos.wav", Sloos, 0.70},
      {"sfind.wav", Sfind, 0.70},
  };
  for (const Effect& e : effects) {
    Samples s = e.make();
    Finish(s, e.peak);
    if (!WriteWav(dir / e.file, s)) {
      std::fprintf(stderr, "gen_effects: cannot write %s\n", (dir / e.file).string().c_str());
      return 1;
    }
  }
  return 0;
}
