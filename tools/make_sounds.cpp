// Generates the game's seven sound effects as small Ogg Vorbis files: make_sounds OUTDIR
//
// Each effect is a few notes of additive synthesis: every note is a handful of partials, each
// with its own exponential decay, under a smooth attack and a release fade, so no clip clicks
// at its start or end. There is no randomness; every run writes the same bytes.
//
// Levels: the game plays each effect at its own volume scale (see kEffects). Every clip is
// scaled so that, at that volume, (1) its peak stays at or below -3 dBFS, which leaves room for
// two effects at once before the mixer's limiter steps in, and (2) each effect sits at its own
// loudness against a common one, the rewards (a line clear, a new best) above the everyday
// sounds and Ascendo's clicks, heard at every move, turn and landing, well under a clear. Loudness is measured as the
// loudest 100 ms of the K-weighted signal (the weighting broadcast loudness meters use); the
// window is short enough for a tick to count, long enough that a tick still reads quieter than
// a ringing note, as it does to the ear. The common loudness is the highest at which no effect
// passes its peak bound.
//
// Output: Ogg Vorbis, mono, 44100 Hz, at quality kQuality, a tenth of the bytes of 16-bit PCM.
// Each file is decoded again as the game decodes it, and the tool prints how far the decoded
// samples are from the synthesised ones (the error's level against the signal's). The codec can
// push a peak a little higher than it was: a clip whose decoded peak passes the peak bound is
// turned down by that much and encoded again.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/audio/ogg_vorbis.h"

namespace {

constexpr int kRate = 44100;
const double kPeakBound = std::pow(10.0, -3.0 / 20);  // -3 dBFS
// Vorbis quality 8 of 10. Most of each small file is the codec's setup header, the same at any
// quality, so going up from the usual 5 costs a few hundred bytes a clip, and it takes the
// error of the shortest, brightest clips (the brick's tick and blip, whose attacks a lower
// quality smears) from about -20 dB to about -33 dB under the signal, the rest to about -36 to
// -41 dB.
constexpr float kQuality = 0.8f;
// Every file's one stream carries the same number, so that every run writes the same bytes.
constexpr int kStreamSerial = 0x54696c76;

using Signal = std::vector<double>;

// One sine component of a note.
struct Partial {
  double ratio;      // of the note's frequency
  double amplitude;  // at the end of the attack
  double decay;      // seconds for the amplitude to fall to 1/e
};

struct Note {
  double start;      // seconds into the clip
  double length;     // seconds, release included
  double frequency;  // Hz, once any glide has settled
  std::vector<Partial> partials;
  double attack = 0.002;   // seconds of smooth rise from silence
  double release = 0.015;  // seconds of smooth fade to silence at the end
  double glideFrom = 1.0;  // starting pitch as a multiple of `frequency`
  double glideTime = 0.0;  // seconds; the pitch approaches `frequency` exponentially
};

// The note's overall shape: a sine-squared rise, then a cosine-squared fall to exact silence.
double envelope(const Note& note, double t) {
  double gain = 1.0;
  if (t < note.attack) gain *= std::pow(std::sin(std::numbers::pi / 2 * t / note.attack), 2);
  const double untilEnd = note.length - t;
  if (untilEnd < note.release) {
    gain *= std::pow(std::sin(std::numbers::pi / 2 * std::max(untilEnd, 0.0) / note.release), 2);
  }
  return gain;
}

void addNote(Signal& out, const Note& note) {
  const size_t first = size_t(std::lround(note.start * kRate));
  const size_t count = size_t(std::lround(note.length * kRate));
  if (out.size() < first + count) out.resize(first + count, 0.0);
  for (const Partial& partial : note.partials) {
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
      const double t = double(i) / kRate;
      const double glide =
          note.glideTime > 0 ? 1.0 + (note.glideFrom - 1.0) * std::exp(-t / note.glideTime) : 1.0;
      out[first + i] += partial.amplitude * std::exp(-t / partial.decay) * envelope(note, t) *
                        std::sin(phase);
      phase += 2 * std::numbers::pi * note.frequency * partial.ratio * glide / kRate;
    }
  }
}

Signal render(const std::vector<Note>& notes) {
  Signal out;
  for (const Note& note : notes) addNote(out, note);
  return out;
}

// ---- The effects ----------------------------------------------------------------------------

// A brick piece moved a column or a row: a tiny, soft tick that does not tire when repeated.
Signal brickMove() {
  return render({Note{.start = 0.0, .length = 0.05, .frequency = 1150.0,
                      .partials = {{1.0, 1.0, 0.012}, {2.63, 0.3, 0.005}},
                      .attack = 0.0015, .release = 0.015, .glideFrom = 1.15, .glideTime = 0.008}});
}

// A brick piece turned: a short bright blip that rises into its pitch.
Signal brickRotate() {
  return render({Note{.start = 0.0, .length = 0.085, .frequency = 1318.5,
                      .partials = {{1.0, 1.0, 0.04}, {1.006, 0.5, 0.04}, {2.0, 0.3, 0.025},
                                   {3.0, 0.15, 0.015}},
                      .release = 0.025, .glideFrom = 0.8, .glideTime = 0.012}});
}

// A brick piece came to rest: a soft low thud, falling in pitch, with a little knock on top so
// it still carries on small speakers.
Signal brickLand() {
  return render({
      Note{.start = 0.0, .length = 0.18, .frequency = 72.0,
           .partials = {{1.0, 1.0, 0.06}, {2.0, 0.4, 0.04}, {3.1, 0.15, 0.015}},
           .release = 0.05, .glideFrom = 1.8, .glideTime = 0.025},
      Note{.start = 0.0, .length = 0.04, .frequency = 420.0,
           .partials = {{1.0, 0.3, 0.01}, {2.3, 0.12, 0.005}}, .attack = 0.001},
  });
}

// A block piece placed on the board: a marimba-like wooden clack. The bar's overtones sit near
// 4 and 9.2 times the fundamental and die away fast; a brief high knock gives the wood.
Signal blockMove() {
  return render({
      Note{.start = 0.0, .length = 0.28, .frequency = 523.25,
           .partials = {{1.0, 1.0, 0.07}, {3.93, 0.28, 0.022}, {9.2, 0.07, 0.007}},
           .attack = 0.001, .release = 0.06},
      Note{.start = 0.0, .length = 0.02, .frequency = 2150.0,
           .partials = {{1.0, 0.18, 0.003}, {1.47, 0.1, 0.002}}, .attack = 0.0008,
           .release = 0.008},
  });
}

// A block piece let go where it does not fit: a gentle low "bonk". Two slightly mistuned tones
// beat against each other for the buzz; the falling pitch and soft attack keep it friendly.
Signal blockBadMove() {
  std::vector<Note> notes;
  for (double pitch : {196.0, 185.0}) {
    notes.push_back(Note{.start = 0.0, .length = 0.22, .frequency = pitch,
                         .partials = {{1.0, 1.0, 0.09}, {2.0, 0.3, 0.06}, {3.0, 0.22, 0.045},
                                      {5.0, 0.07, 0.03}},
                         .attack = 0.006, .release = 0.05, .glideFrom = 1.12, .glideTime = 0.04});
  }
  return render(notes);
}

// Rows or a colour group cleared: a bright rising arpeggio of bell-like notes (C E G C), each
// with a detuned twin for shimmer, ringing into each other over a warm low C and G that give
// it body, and a last high C that rings on: bigger and longer than a placement.
Signal lineDelete() {
  const double total = 0.62;
  const double pitches[] = {1046.5, 1318.5, 1568.0, 2093.0};
  std::vector<Note> notes;
  for (double pitch : {523.25, 784.0}) {
    notes.push_back(Note{.start = 0.0, .length = total, .frequency = pitch,
                         .partials = {{1.0, 0.55, 0.3}, {2.0, 0.18, 0.15}, {3.0, 0.06, 0.08}},
                         .attack = 0.004, .release = 0.12});
  }
  for (int i = 0; i < 4; ++i) {
    const double start = 0.055 * i;
    notes.push_back(Note{.start = start, .length = total - start, .frequency = pitches[i],
                         .partials = {{1.0, 1.0, i == 3 ? 0.25 : 0.14}, {1.004, 0.5, 0.14},
                                      {2.0, 0.2, 0.06}, {3.0, 0.08, 0.04}, {4.0, 0.05, 0.02}},
                         .release = 0.12});
  }
  return render(notes);
}

// A new best score: a happy brass-like fanfare up a major chord (G C E G), the last note held
// over the full chord and crowned by a quick sparkle up the octave: the biggest of the effects.
Signal newBestScore() {
  auto brass = [](double decay) {
    return std::vector<Partial>{{1.0, 1.0, decay},       {1.003, 0.4, decay},
                                {2.0, 0.5, decay * 0.8}, {3.0, 0.33, decay * 0.6},
                                {4.0, 0.2, decay * 0.5}, {5.0, 0.12, decay * 0.4}};
  };
  const double pitches[] = {392.0, 523.25, 659.25};
  std::vector<Note> notes;
  for (int i = 0; i < 3; ++i) {
    notes.push_back(Note{.start = 0.11 * i, .length = 0.13, .frequency = pitches[i],
                         .partials = brass(0.25), .attack = 0.012, .release = 0.035});
  }
  const double held = 0.33, end = 0.95;
  notes.push_back(Note{.start = held, .length = end - held, .frequency = 784.0,
                       .partials = brass(0.6), .attack = 0.012, .release = 0.2});
  for (double pitch : {261.63, 329.63, 392.0}) {
    notes.push_back(Note{.start = held, .length = end - held, .frequency = pitch,
                         .partials = {{1.0, 0.35, 0.7}, {2.0, 0.15, 0.4}, {3.0, 0.07, 0.25}},
                         .attack = 0.02, .release = 0.2});
  }
  const double sparkle[] = {1568.0, 2093.0, 2637.0, 3136.0};
  for (int i = 0; i < 4; ++i) {
    const double start = held + 0.05 + 0.045 * i;
    notes.push_back(Note{.start = start, .length = end - start, .frequency = sparkle[i],
                         .partials = {{1.0, 0.22, 0.12}, {2.0, 0.05, 0.05}}, .release = 0.1});
  }
  return render(notes);
}

struct Effect {
  const char* name;
  double volumeScale;   // what the game multiplies this clip by
  double loudnessTrim;  // dB against the common loudness (see kEffects)
  Signal (*make)();
};

// The rewards stand out: a placement and a miss, the most frequent block sounds, sit below the
// common loudness, a line clear above it and a new best highest of all. Ascendo's clicks come
// many times a second while a piece is steered, so they sit lowest: 7 to 10 dB under a clear,
// the move (the most frequent) under the turn and the landing. The new best, the loudest, is
// the one that meets the peak bound.
const Effect kEffects[] = {
    {"Brick_move", 1.5, -8.0, brickMove},
    {"Brick_rotate", 5.0, -5.5, brickRotate},
    {"Brick_land", 3.0, -6.0, brickLand},
    {"Block_move", 2.0, -4.0, blockMove},
    {"Block_badMove", 1.6, -4.0, blockBadMove},
    {"LineDelete", 1.5, 2.0, lineDelete},
    {"NewBestScore", 1.7, 4.0, newBestScore},
};

// ---- Levels ---------------------------------------------------------------------------------

// A direct-form biquad filter.
struct Biquad {
  double b0, b1, b2, a1, a2;

  Signal apply(const Signal& in) const {
    Signal out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
      const double y = b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = in[i];
      y2 = y1;
      y1 = y;
      out[i] = y;
    }
    return out;
  }
};

// The usual second-order shelf and high-pass, from a corner frequency, a Q and a gain.
Biquad highShelf(double hz, double q, double gainDb) {
  const double a = std::pow(10.0, gainDb / 40);
  const double w = 2 * std::numbers::pi * hz / kRate;
  const double c = std::cos(w);
  const double root = std::sqrt(a) * std::sin(w) / q;
  const double a0 = (a + 1) - (a - 1) * c + root;
  return Biquad{a * ((a + 1) + (a - 1) * c + root) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                a * ((a + 1) + (a - 1) * c - root) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                ((a + 1) - (a - 1) * c - root) / a0};
}

Biquad highPass(double hz, double q) {
  const double w = 2 * std::numbers::pi * hz / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  return Biquad{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// The K-weighting's two stages: a +4 dB shelf above about 1.7 kHz (the head's effect on what
// reaches the ear) and a high-pass around 38 Hz (we hear the deepest bass poorly).
Signal kWeighted(const Signal& in) {
  const Signal shelved = highShelf(1681.974450955533, 0.7071752369554196, 3.999843853973347).apply(in);
  return highPass(38.13547087602444, 0.5003270373238773).apply(shelved);
}

// Loudness in dB: the loudest 100 ms of the K-weighted signal (silence beyond the clip's end).
double loudnessDb(const Signal& signal) {
  const Signal weighted = kWeighted(signal);
  const size_t window = kRate / 10, hop = kRate / 200;
  double loudest = 1e-12;
  for (size_t start = 0; start < weighted.size(); start += hop) {
    double energy = 0;
    for (size_t i = start; i < std::min(start + window, weighted.size()); ++i) {
      energy += weighted[i] * weighted[i];
    }
    loudest = std::max(loudest, energy / double(window));
  }
  return 10 * std::log10(loudest);
}

double peakOf(const Signal& signal) {
  double peak = 0;
  for (double sample : signal) peak = std::max(peak, std::fabs(sample));
  return peak;
}

double rmsOf(const Signal& signal) {
  double energy = 0;
  for (double sample : signal) energy += sample * sample;
  return signal.empty() ? 0 : std::sqrt(energy / double(signal.size()));
}

// ---- Output ---------------------------------------------------------------------------------

// The clip as one Ogg Vorbis stream: the three header packets on pages of their own, then the
// audio, the last page marking the end of the stream.
std::string encodeOggVorbis(const Signal& signal) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kRate, kQuality) != 0) {
    vorbis_info_clear(&info);
    return "";
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, kStreamSerial);

  std::string out;
  ogg_page page;
  auto put = [&out](const ogg_page& p) {
    out.append(reinterpret_cast<const char*>(p.header), size_t(p.header_len));
    out.append(reinterpret_cast<const char*>(p.body), size_t(p.body_len));
  };
  ogg_packet identification, comments, setup;
  vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &setup);
  ogg_stream_packetin(&stream, &identification);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &setup);
  while (ogg_stream_flush(&stream, &page) != 0) put(page);

  float** buffer = vorbis_analysis_buffer(&dsp, int(signal.size()));
  for (size_t i = 0; i < signal.size(); ++i) buffer[0][i] = float(signal[i]);
  vorbis_analysis_wrote(&dsp, int(signal.size()));
  vorbis_analysis_wrote(&dsp, 0);  // the end of the clip
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page) != 0) put(page);
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) put(page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// The clip as the game will play it: the encoded bytes decoded by the game's own decoder.
Signal decoded(const std::string& file, const std::string& name) {
  const engine::AudioClip clip =
      engine::decodeOggVorbis(std::vector<uint8_t>(file.begin(), file.end()), name);
  return Signal(clip.samples.begin(), clip.samples.end());
}

// The decoded samples' difference from the synthesised ones, in dB against the signal (both as
// RMS over the clip); a decoded clip of another length counts the missing samples as error.
double errorLevelDb(const Signal& signal, const Signal& decodedSignal) {
  Signal error(std::max(signal.size(), decodedSignal.size()), 0.0);
  for (size_t i = 0; i < error.size(); ++i) {
    error[i] = (i < signal.size() ? signal[i] : 0.0) - (i < decodedSignal.size() ? decodedSignal[i] : 0.0);
  }
  return 20 * std::log10(std::max(rmsOf(error), 1e-12) / rmsOf(signal));
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }

  // The common loudness is the highest that every effect reaches without passing its peak bound.
  std::vector<Signal> clips;
  double common = 1e9;
  for (const Effect& effect : kEffects) {
    clips.push_back(effect.make());
    const Signal& clip = clips.back();
    const double loudestAllowed = loudnessDb(clip) +
                                  20 * std::log10(kPeakBound / peakOf(clip)) - effect.loudnessTrim;
    common = std::min(common, loudestAllowed);
  }

  std::printf("%-14s %7s %7s %12s %11s %10s %8s %13s %10s %6s\n", "effect", "seconds", "peak",
              "peak x scale", "rms x scale", "loudness", "bytes", "decoded peak", "error", "trim");
  for (size_t i = 0; i < clips.size(); ++i) {
    const Effect& effect = kEffects[i];
    Signal& clip = clips[i];
    const double atScale = std::pow(10.0, (common + effect.loudnessTrim - loudnessDb(clip)) / 20);
    for (double& sample : clip) sample *= atScale / effect.volumeScale;

    const std::filesystem::path path = dir / (std::string(effect.name) + ".ogg");
    std::string file;
    Signal played;
    double trim = 1.0;
    try {
      for (int attempt = 0; attempt < 4; ++attempt) {
        file = encodeOggVorbis(clip);
        if (file.empty()) break;
        played = decoded(file, path.string());
        const double over = peakOf(played) * effect.volumeScale / kPeakBound;
        if (over <= 1.0) break;
        for (double& sample : clip) sample /= over;
        trim /= over;
      }
    } catch (const engine::AssetError& failure) {
      std::fprintf(stderr, "make_sounds: %s\n", failure.what());
      return 1;
    }
    if (file.empty() || peakOf(played) * effect.volumeScale > kPeakBound) {
      std::fprintf(stderr, "make_sounds: cannot encode %s within the peak bound\n", effect.name);
      return 1;
    }
    if (!writeFile(path, file)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.string().c_str());
      return 1;
    }
    const double peak = peakOf(clip);
    std::printf("%-14s %7.3f %7.3f %12.3f %11.3f %7.1f dB %8zu %13.3f %7.1f dB %6.2f dB\n",
                effect.name, double(clip.size()) / kRate, peak, peak * effect.volumeScale,
                rmsOf(clip) * effect.volumeScale,
                loudnessDb(clip) + 20 * std::log10(effect.volumeScale), file.size(),
                peakOf(played) * effect.volumeScale, errorLevelDb(clip, played),
                20 * std::log10(trim));
  }
  return 0;
}
