#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/ogg_vorbis.h"
#include "engine/engine.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// ---- Decoding -------------------------------------------------------------------------------

using Bytes = std::vector<uint8_t>;

std::string shippedPath(const std::string& name) {
  return std::string(TILVORA_ASSET_DIR) + "/sounds/" + name + ".ogg";
}

Bytes shippedFile(const std::string& name) {
  std::ifstream in(shippedPath(name), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where the `index`-th Ogg page of `file` begins (its "OggS").
size_t pageAt(const Bytes& file, int index) {
  size_t at = 0;
  for (int page = 0; page < index; ++page) {
    const size_t segments = file[at + 26];
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += file[at + 27 + i];
    at += 27 + segments + body;
  }
  return at;
}

struct BadOggCase {
  const char* label;
  Bytes (*damage)(Bytes good);
  const char* problem;  // part of the expected message
};

void PrintTo(const BadOggCase& c, std::ostream* out) { *out << c.label; }

class OggDecodeBadInput : public testing::TestWithParam<BadOggCase> {};

TEST_P(OggDecodeBadInput, ThrowsAssetErrorNamingTheFileAndProblem) {
  const BadOggCase& c = GetParam();
  try {
    decodeOggVorbis(c.damage(shippedFile("Block_badMove")), "sounds/Block_badMove.ogg");
    FAIL() << "decoded a bad file";
  } catch (const AssetError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("sounds/Block_badMove.ogg: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
  }
}

// The first page holds the identification header: 27 bytes of page header, one lacing value,
// then the packet (type 1, "vorbis", the version, the channels, the sample rate, ...).
constexpr size_t kIdentification = 28;

INSTANTIATE_TEST_SUITE_P(
    Cases, OggDecodeBadInput,
    testing::Values(
        BadOggCase{"empty", [](Bytes) { return Bytes{}; }, "empty"},
        BadOggCase{"aWavFile", [](Bytes) { return Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}; },
                   "not an Ogg file"},
        BadOggCase{"cutInsideAPage", [](Bytes f) { f.resize(f.size() - 1); return f; }, "cut short"},
        BadOggCase{"cutBetweenPages", [](Bytes f) { f.resize(pageAt(f, 2)); return f; },
                   "no page ends the stream"},
        BadOggCase{"junkAfterTheEnd", [](Bytes f) { f.insert(f.end(), {'O', 'g', 'g', 'S', 0}); return f; },
                   "bytes after the end"},
        BadOggCase{"notVorbis", [](Bytes f) { f[kIdentification + 1] = 'V'; return f; }, "cannot be decoded"},
        BadOggCase{"noChannels", [](Bytes f) { f[kIdentification + 11] = 0; return f; }, "cannot be decoded"},
        BadOggCase{"sampleRate4GHz",
                   [](Bytes f) { std::fill_n(f.begin() + kIdentification + 12, 4, 0xFF); return f; },
                   "bad sample rate"},
        // The vendor's name in the comment header (the second packet, on the second page),
        // said to be 4 GB long.
        BadOggCase{"vendorNameLongerThanTheFile",
                   [](Bytes f) {
                     const size_t page = pageAt(f, 1);
                     std::fill_n(f.begin() + std::ptrdiff_t(page + 27 + f[page + 26] + 7), 4, 0xFF);
                     return f;
                   },
                   "damaged comment header"},
        BadOggCase{"damagedSetupHeader",
                   [](Bytes f) { std::fill_n(f.begin() + std::ptrdiff_t(pageAt(f, 1)) + 200, 64, 0xFF); return f; },
                   "cannot be decoded"}),
    [](const testing::TestParamInfo<BadOggCase>& test) { return std::string(test.param.label); });

TEST(OggDecode, EveryTruncationOfAShippedFileThrowsAssetError) {
  const Bytes good = shippedFile("Brick_move");
  ASSERT_NO_THROW(decodeOggVorbis(good, "good"));
  for (size_t length = 0; length < good.size(); ++length) {
    const Bytes cut(good.begin(), good.begin() + std::ptrdiff_t(length));
    EXPECT_THROW(decodeOggVorbis(cut, "cut"), AssetError) << "length " << length;
  }
}

TEST(OggLoad, ReportsMissingFilesByName) {
  const std::string missing = shippedPath("Nope");
  try {
    loadOggVorbis(missing);
    FAIL() << "loaded a missing file";
  } catch (const AssetError& error) {
    EXPECT_EQ(std::string(error.what()).rfind(missing + ": ", 0), 0u) << error.what();
  }
}

// ---- Mixer -----------------------------------------------------------------------------------

std::shared_ptr<const AudioClip> makeClip(std::vector<float> samples, int rate = 44100) {
  // The fields are filled by position: name, rate, samples. Callers hand the pointer straight to
  // the mixer and keep no copy of their own.
  return std::make_shared<const AudioClip>(AudioClip{"clip", rate, std::move(samples)});
}

// Mixes `frames` frames, in pieces of `piece` frames, and returns the interleaved result.
std::vector<float> mixFrames(Mixer& mixer, int frames, int piece) {
  // Two floats a frame, left then right, hence the doubled offsets. The last piece is shortened to
  // fit: 1999 frames in pieces of 137 are 14 full calls and one of 81. The piece size must be
  // above 0 or the loop never ends.
  std::vector<float> out(2 * size_t(frames));
  for (int done = 0; done < frames; done += piece) {
    mixer.mix(out.data() + 2 * size_t(done), std::min(piece, frames - done));
  }
  return out;
}

TEST(Mixer, OverlappingVoicesSumAtTheirGainsOnBothChannelsUntilEachEnds) {
  Mixer mixer;
  mixer.play(makeClip({0.25f, 0.25f, 0.25f, 0.25f}), 1.0f);
  mixer.play(makeClip({0.5f, 0.5f}), 0.5f);
  EXPECT_EQ(mixer.voices(), 2u);

  const std::vector<float> out = mixFrames(mixer, 6, 6);
  // Both voices sound for two frames, 0.25 * 1 + 0.5 * 0.5 = 0.5; then the longer one goes on
  // alone at 0.25, and silence follows.
  const std::vector<float> expectedLeft = {0.5f, 0.5f, 0.25f, 0.25f, 0.0f, 0.0f};
  for (size_t frame = 0; frame < expectedLeft.size(); ++frame) {
    EXPECT_FLOAT_EQ(out[2 * frame], expectedLeft[frame]) << "frame " << frame;
    EXPECT_FLOAT_EQ(out[2 * frame + 1], expectedLeft[frame]) << "frame " << frame;
  }
  EXPECT_EQ(mixer.voices(), 0u);
}

TEST(Mixer, VoiceLastsExactlyItsLengthAcrossCalls) {
  Mixer mixer;
  mixer.play(makeClip(std::vector<float>(100, 0.5f)), 1.0f);
  std::vector<float> out = mixFrames(mixer, 99, 99);
  EXPECT_EQ(mixer.voices(), 1u);
  out = mixFrames(mixer, 10, 10);
  EXPECT_EQ(mixer.voices(), 0u);
  // The voice's hundredth and last sample falls in the first frame of this call. Indexes 0 and 1
  // are that frame's two channels, so silence is checked from 2 on.
  EXPECT_NE(out[0], 0.0f);
  for (size_t i = 2; i < out.size(); ++i) EXPECT_EQ(out[i], 0.0f) << "sample " << i;
}

TEST(Mixer, ResamplesHalfRateClipToTwiceTheFramesInterpolated) {
  // A ramp at 22050 Hz played at 44100 Hz: twice the frames, the in-between ones halfway.
  std::vector<float> ramp(1000);
  // The ramp ends at 0.4995, low enough for the limiter to leave it alone. Output frame f reads
  // position f / 2, so it should be f / 4000: frame 3 lies between samples 1 and 2, at 0.00075.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / 2000.0f;
  Mixer mixer(44100);
  mixer.play(makeClip(ramp, 22050), 1.0f);

  const std::vector<float> out = mixFrames(mixer, 1999, 137);  // uneven pieces carry position
  // Frame 1998 lands on the last sample, 999, and the next position, 999.5, is still inside the
  // clip. The voice therefore lives for one more frame, 2000 in all.
  EXPECT_EQ(mixer.voices(), 1u);
  for (size_t frame = 0; frame < 1999; ++frame) {
    ASSERT_NEAR(out[2 * frame], float(frame) / 4000.0f, 1e-6) << "frame " << frame;
  }
  mixFrames(mixer, 1, 1);
  EXPECT_EQ(mixer.voices(), 0u);
}

TEST(Mixer, LimiterKeepsALoudPileUpWithinRangeAndQuietSumsUntouched) {
  Mixer mixer;
  std::vector<float> loud(512);
  for (size_t i = 0; i < loud.size(); ++i) loud[i] = i % 2 == 0 ? 0.9f : -0.9f;
  // Twelve voices at gain 5 add up to 54 in either direction, far out of range. The alternating
  // sign lets the checks below catch a sum that wraps or flips.
  for (int i = 0; i < 12; ++i) mixer.play(makeClip(loud), 5.0f);

  std::vector<float> out = mixFrames(mixer, 512, 512);
  for (float sample : out) {
    ASSERT_LE(std::fabs(sample), 1.0f);
    ASSERT_GT(std::fabs(sample), 0.9f);  // bent down, not muted or wrapped around
  }
  EXPECT_GT(out[0], 0.0f);
  EXPECT_LT(out[2], 0.0f);

  // Just below the knee a sum passes exactly as mixed.
  mixer.play(makeClip({0.6f}), 1.0f);
  // The loud clips ended with the 512 frames above, so only these two sound: 0.6 + 0.29 = 0.89. It
  // also shows that the loud stretch leaves no lowered gain behind.
  mixer.play(makeClip({0.29f}), 1.0f);
  out = mixFrames(mixer, 1, 1);
  EXPECT_FLOAT_EQ(out[0], 0.89f);
}

TEST(Mixer, MasterGainScalesWhatIsHeardFromNowOnVoicesAlreadySoundingToo) {
  Mixer mixer;
  mixer.play(makeClip({0.5f, 0.5f, 0.5f}), 0.8f);
  EXPECT_FLOAT_EQ(mixFrames(mixer, 1, 1)[0], 0.4f);
  mixer.setMasterGain(0.5f);
  EXPECT_FLOAT_EQ(mixFrames(mixer, 1, 1)[0], 0.2f);
  mixer.setMasterGain(0.0f);
  EXPECT_FLOAT_EQ(mixFrames(mixer, 1, 1)[0], 0.0f);
  mixer.setMasterGain(3.0f);  // never louder than asked
  EXPECT_FLOAT_EQ(mixer.masterGain(), 1.0f);
}

// A null pointer, a clip without samples and a sample rate of 0 are refused when played, so no
// voice exists even before mixing.
TEST(Mixer, IgnoresMissingAndEmptyClips) {
  Mixer mixer;
  mixer.play(nullptr, 1.0f);
  mixer.play(makeClip({}), 1.0f);
  mixer.play(makeClip({0.5f}, 0), 1.0f);
  EXPECT_EQ(mixer.voices(), 0u);
  std::vector<float> out = mixFrames(mixer, 4, 4);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

TEST(AudioOutput, OpensOnceAtTheFirstSoundAndNeverWhileSilent) {
  auto engine = testing_support::makeEngine();
  int opened = 0;
  // The opener only counts its calls and starts no device.
  engine->setAudioOutputOpener([&] { ++opened; });
  engine->loadSceneNow("MainMenu");
  for (int i = 0; i < 10; ++i) engine->frame(1.0 / 60);
  EXPECT_EQ(opened, 0);  // the sound is off at launch
  engine->playSound(makeClip({0.5f, 0.5f}), 1.0f);
  engine->playSound(makeClip({0.5f, 0.5f}), 1.0f);
  EXPECT_EQ(opened, 1);
  // Nothing pulls frames from the mixer here, so both two-sample voices are still waiting.
  EXPECT_EQ(engine->mixer().voices(), 2u);
}

// ---- The shipped effects ---------------------------------------------------------------------

struct ShippedSound {
  const char* name;
  float volumeScale;  // what the game multiplies the clip by
  size_t samples = 0;  // as synthesised (tools/make_sounds.cpp): the codec keeps the length exact
};

void PrintTo(const ShippedSound& sound, std::ostream* out) { *out << sound.name; }

class ShippedSounds : public testing::TestWithParam<ShippedSound> {};

constexpr float kMinus3Dbfs = 0.7080f;  // 10^(-3/20), rounded up in the fourth place

// The highest sample of a clip as played: its decoded peak times its volume scale.
float peakAtScale(const AudioClip& clip, float volumeScale) {
  float peak = 0.0f;
  for (float sample : clip.samples) peak = std::max(peak, std::fabs(sample));
  return peak * volumeScale;
}

TEST_P(ShippedSounds, FitBelowFullScaleAtTheirVolumeAndStartAndEndSilently) {
  const ShippedSound& sound = GetParam();
  const AudioClip clip = loadOggVorbis(shippedPath(sound.name));
  EXPECT_EQ(clip.name, sound.name);
  EXPECT_EQ(clip.sampleRate, 44100);
  EXPECT_EQ(clip.samples.size(), sound.samples);

  const float peak = peakAtScale(clip, sound.volumeScale);
  EXPECT_GT(peak, 0.3f) << "barely audible";
  // -3 dBFS at most, as decoded and played: effects that overlap keep clear of full scale.
  EXPECT_LE(peak, kMinus3Dbfs);
  // A jump from or to silence would click.
  EXPECT_LT(std::fabs(clip.samples.front()), 0.01f);
  EXPECT_LT(std::fabs(clip.samples.back()), 0.01f);
}

// The loudest 100 ms of a clip as played: the RMS of its samples times the volume scale.
float loudestTenthAtScale(const AudioClip& clip, float volumeScale) {
  const size_t window = size_t(clip.sampleRate / 10);
  double loudest = 0;
  // The window moves by a twentieth of its length so that a burst isn't missed by straddling two
  // windows: at 44100 Hz that is 4410 samples in steps of 220. A rate below 200 would make the
  // step 0 and the loop endless.
  for (size_t start = 0; start < clip.samples.size(); start += window / 20) {
    double energy = 0;
    for (size_t i = start; i < std::min(start + window, clip.samples.size()); ++i)
      energy += double(clip.samples[i]) * clip.samples[i];
    // Divides by the full window even when the clip ends inside it, so a short sound counts as
    // quieter: 50 ms at a steady 0.5 gives about 0.35, not 0.5.
    loudest = std::max(loudest, energy / double(window));
  }
  return float(std::sqrt(loudest)) * volumeScale;
}

TEST(ShippedSoundLevels, TheRewardsSoundBiggerThanAPlacementAndANewBestBiggestOfAll) {
  const ShippedSound order[] = {{"Block_move", 2.0f}, {"LineDelete", 1.5f}, {"NewBestScore", 1.7f}};
  float peaks[3], loudness[3];
  for (int i = 0; i < 3; ++i) {
    const AudioClip clip = loadOggVorbis(shippedPath(order[i].name));
    float peak = 0.0f;
    for (float sample : clip.samples) peak = std::max(peak, std::fabs(sample));
    peaks[i] = peak * order[i].volumeScale;
    loudness[i] = loudestTenthAtScale(clip, order[i].volumeScale);
  }
  // "Clearly": a line clear at least 3 dB over a placement, a new best at least 1 dB over that.
  EXPECT_GT(loudness[1], loudness[0] * 1.41f);
  EXPECT_GT(loudness[2], loudness[1] * 1.12f);
  EXPECT_GT(peaks[1], peaks[0]);
  EXPECT_GT(peaks[2], peaks[1]);
}

// The loudest effect uses the room there is: its peak within 1 dB of -3 dBFS.
TEST(ShippedSoundLevels, TheLoudestEffectPeaksAtAboutMinusThreeDecibels) {
  const ShippedSound effects[] = {{"Brick_move", 1.5f},    {"Brick_rotate", 5.0f}, {"Brick_land", 3.0f},
                                  {"Block_move", 2.0f},    {"Block_badMove", 1.6f}, {"LineDelete", 1.5f},
                                  {"NewBestScore", 1.7f}};
  float loudest = 0.0f;
  for (const ShippedSound& effect : effects)
    loudest = std::max(loudest, peakAtScale(loadOggVorbis(shippedPath(effect.name)), effect.volumeScale));
  EXPECT_GT(loudest, kMinus3Dbfs * 0.89f);  // -4 dBFS
  EXPECT_LE(loudest, kMinus3Dbfs);
}

// Ascendo's clicks come at every move, turn and landing: each at least 6 dB under a line clear,
// by its loudest 100 ms and by its peak.
TEST(ShippedSoundLevels, AscendosClicksSitWellUnderALineClear) {
  const AudioClip clear = loadOggVorbis(shippedPath("LineDelete"));
  const float clearLoudness = loudestTenthAtScale(clear, 1.5f), clearPeak = peakAtScale(clear, 1.5f);
  for (const ShippedSound click : {ShippedSound{"Brick_move", 1.5f}, ShippedSound{"Brick_rotate", 5.0f},
                                   ShippedSound{"Brick_land", 3.0f}}) {
    const AudioClip clip = loadOggVorbis(shippedPath(click.name));
    EXPECT_LT(loudestTenthAtScale(clip, click.volumeScale), clearLoudness * 0.5f) << click.name;
    EXPECT_LT(peakAtScale(clip, click.volumeScale), clearPeak * 0.75f) << click.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ShippedSounds,
    testing::Values(ShippedSound{"Brick_move", 1.5f, 2205}, ShippedSound{"Brick_rotate", 5.0f, 3749},
                    ShippedSound{"Brick_land", 3.0f, 7938}, ShippedSound{"Block_move", 2.0f, 12348},
                    ShippedSound{"Block_badMove", 1.6f, 9702}, ShippedSound{"LineDelete", 1.5f, 27343},
                    ShippedSound{"NewBestScore", 1.7f, 41895}),
    [](const testing::TestParamInfo<ShippedSound>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
