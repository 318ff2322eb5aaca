/*
 * Builds small WAV files in memory and checks what the decoder makes of them, then checks how the
 * mixer adds clips into stereo frames, when the engine opens the sound output, and the length and
 * loudness of the shipped effects. The byte helpers stack up: numbers and tags go into chunks,
 * chunks into a RIFF file, and that file goes straight to the decoder or through a temporary file
 * to the loader. Decoded clips are mono floats from -1 to 1, the form the mixer tests build by
 * hand. Mixer state carries over between calls, so the order of playing and mixing matters within
 * a test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/wav.h"
#include "engine/engine.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// ---- WAV bytes built in the test -------------------------------------------------------------

using Bytes = std::vector<uint8_t>;

// Low byte first, as WAV stores its numbers; bits above the low 16 are dropped.
void putU16(Bytes& out, uint32_t value) {
  out.push_back(uint8_t(value & 0xFF));
  out.push_back(uint8_t(value >> 8 & 0xFF));
}

// The low half goes first, so 44100 (0xAC44) becomes the bytes 44 AC 00 00.
void putU32(Bytes& out, uint32_t value) {
  putU16(out, value & 0xFFFF);
  putU16(out, value >> 16);
}

// Takes exactly four characters and no terminator, so a shorter name needs its trailing space, as
// in "fmt ".
void putTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

// A chunk with its header and the pad byte an odd-sized body needs.
Bytes chunk(const char* tag, const Bytes& body) {
  Bytes out;
  putTag(out, tag);
  // The size field counts the body without the pad byte: a 3-byte body says 3 but takes 12 bytes
  // in the file with its header and pad.
  putU32(out, uint32_t(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
  return out;
}

// The 16 bytes of a plain format chunk. Byte rate and frame size are worked out from the other
// fields: 44100 Hz, 2 channels and 16 bits give 176400 bytes a second and 4 bytes a frame. The
// values are not checked, so the bad-input cases can ask for 0 channels or a rate of 0.
Bytes fmtBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  Bytes out;
  putU16(out, tag);
  putU16(out, channels);
  putU32(out, rate);
  putU32(out, rate * channels * bits / 8);
  putU16(out, uint16_t(channels * bits / 8));
  putU16(out, bits);
  return out;
}

// The extensible header: the plain fields, then an extension whose sub-format id starts with
// the real format tag.
Bytes extensibleFmtBody(uint16_t realTag, uint16_t channels, uint32_t rate, uint16_t bits) {
  Bytes out = fmtBody(0xFFFE, channels, rate, bits);
  // The 22 bytes that follow this field: 2 for the valid bits, 4 for the speaker mask and 16 for
  // the sub-format id (the tag and its 14-byte tail). With the plain fields and this one the body
  // is 40 bytes.
  putU16(out, 22);    // extension size
  putU16(out, bits);  // valid bits
  putU32(out, channels == 2 ? 3 : 4);  // speaker mask
  putU16(out, realTag);
  const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  out.insert(out.end(), guidTail, guidTail + 14);
  return out;
}

// The RIFF size counts "WAVE" and the chunks but not the 8 bytes of tag and size before them. The
// chunks keep the order given, which the tests on chunk order and truncation rely on.
Bytes riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  putTag(body, "WAVE");
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out;
  putTag(out, "RIFF");
  putU32(out, uint32_t(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The cast keeps the two's complement bits, so -32768 is written as 00 80.
Bytes int16Samples(const std::vector<int16_t>& values) {
  Bytes out;
  for (int16_t v : values) putU16(out, uint16_t(v));
  return out;
}

// Copies the bit pattern instead of converting the value, so infinities and NaN reach the decoder
// intact.
Bytes floatSamples(const std::vector<float>& values) {
  Bytes out;
  for (float v : values) putU32(out, std::bit_cast<uint32_t>(v));
  return out;
}

// Format first, then data, which puts the first sample at byte 44. The helpers that damage a file
// by offset depend on this layout.
Bytes simpleWav(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& data) {
  return riff({chunk("fmt ", fmtBody(tag, channels, rate, bits)), chunk("data", data)});
}

void expectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
  // Guards the indexing below. A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 1e-6) << "sample " << i;
  }
}

// ---- Decoding good files ---------------------------------------------------------------------

struct GoodWavCase {
  // Becomes part of the test's name, so it must be unique within the suite and hold only letters,
  // digits and underscores.
  const char* label;
  Bytes file;
  int rate;
  std::vector<float> expected;
};

// GoogleTest finds this by argument type and prints the label in failures instead of the raw bytes
// of the struct.
void PrintTo(const GoodWavCase& c, std::ostream* out) { *out << c.label; }

class WavDecodeFormats : public testing::TestWithParam<GoodWavCase> {};

TEST_P(WavDecodeFormats, DecodesToMonoFloats) {
  const GoodWavCase& c = GetParam();
  const AudioClip clip = decodeWav(c.file, "Brick_move");
  EXPECT_EQ(clip.name, "Brick_move");
  EXPECT_EQ(clip.sampleRate, c.rate);
  expectSamples(clip.samples, c.expected);
}

// Expected 16-bit values are the integer over 32768: 16384 gives 0.5, and 32767 stays just below
// 1. Stereo frames are averaged: 16384 and 0 give 8192, or 0.25, while 8192 and -8192 cancel to 0.
// In the partial-frame case 6 bytes hold one 4-byte frame and half of another, so one sample of
// 0.5 comes out.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodeFormats,
    testing::Values(
        GoodWavCase{"pcm16", simpleWav(1, 1, 22050, 16, int16Samples({0, 16384, -32768, 32767})),
                    22050, {0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}},
        // 8-bit samples are unsigned, centred on 128.
        GoodWavCase{"pcm8", simpleWav(1, 1, 8000, 8, Bytes{128, 255, 0, 192}), 8000,
                    {0.0f, 127.0f / 128.0f, -1.0f, 0.5f}},
        // Out-of-range and broken floats must not reach the mixer as such.
        GoodWavCase{"float32",
                    simpleWav(3, 1, 48000, 32,
                              floatSamples({0.25f, -0.5f, 1.5f, -INFINITY, NAN})),
                    48000, {0.25f, -0.5f, 1.0f, -1.0f, 0.0f}},
        GoodWavCase{"stereoAveraged",
                    simpleWav(1, 2, 44100, 16, int16Samples({16384, 0, -16384, -16384, 8192, -8192})),
                    44100, {0.25f, -0.5f, 0.0f}},
        GoodWavCase{"extensibleFloatStereo",
                    riff({chunk("fmt ", extensibleFmtBody(3, 2, 44100, 32)),
                          chunk("data", floatSamples({1.0f, 0.0f, -0.25f, -0.75f}))}),
                    44100, {0.5f, -0.5f}},
        // A partial frame at the end of the data is dropped, not read past.
        GoodWavCase{"trailingPartialFrame",
                    simpleWav(1, 2, 44100, 16, Bytes{0x00, 0x40, 0x00, 0x40, 0x00, 0x40}), 44100,
                    {0.5f}}),
    [](const testing::TestParamInfo<GoodWavCase>& test) { return std::string(test.param.label); });

TEST(WavDecode, SkipsUnknownAndOddSizedChunksInAnyOrder) {
  // Odd-sized chunks are followed by a pad byte; the data may even come before the format.
  const Bytes file = riff({chunk("LIST", Bytes{'a', 'b', 'c'}),
                           chunk("data", Bytes{128, 255, 0}),
                           chunk("junk", Bytes{1}),
                           chunk("fmt ", fmtBody(1, 1, 11025, 8)),
                           chunk("cue ", Bytes{9, 9, 9, 9, 9})});
  const AudioClip clip = decodeWav(file, "LineDelete");
  EXPECT_EQ(clip.sampleRate, 11025);
  // Three samples, not four: the pad byte after the 3-byte data chunk would otherwise show up as
  // an extra -1.
  expectSamples(clip.samples, {0.0f, 127.0f / 128.0f, -1.0f});
}

TEST(WavDecode, ToleratesCutOffMetadataAfterTheSamples) {
  Bytes file = riff({chunk("fmt ", fmtBody(1, 1, 44100, 16)),
                     chunk("data", int16Samples({16384})), chunk("LIST", Bytes(10, 7))});
  // The last chunk still claims 10 bytes but only 6 are left. The samples before it are complete,
  // so the file must decode; a cut inside the data chunk must throw instead.
  file.resize(file.size() - 4);
  expectSamples(decodeWav(file, "x").samples, {0.5f});
}

// ---- Bad input -------------------------------------------------------------------------------

struct BadWavCase {
  const char* label;
  Bytes file;
  const char* problem;  // part of the expected message
};

void PrintTo(const BadWavCase& c, std::ostream* out) { *out << c.label; }

Bytes withDataSizeOverstated() {
  Bytes file = simpleWav(1, 1, 44100, 16, int16Samples({1, 2, 3}));
  // The data header starts at byte 36 (12 for RIFF, 24 for the format chunk), so its size is at
  // 40. Changing the low byte turns 6 into 255, far past the end of the file.
  file[40] = 0xFF;  // the data chunk's size field
  return file;
}

Bytes wrongMagic() {
  Bytes file = simpleWav(1, 1, 44100, 16, int16Samples({1}));
  std::copy_n("RIFX", 4, file.begin());
  return file;
}

Bytes notWave() {
  Bytes file = simpleWav(1, 1, 44100, 16, int16Samples({1}));
  // Byte 8 is the form type, after the RIFF tag and the size. Copying 4 characters leaves out the
  // terminator, which would spill into the next chunk's tag.
  std::copy_n("AVI ", 4, file.begin() + 8);
  return file;
}

class WavDecodeBadInput : public testing::TestWithParam<BadWavCase> {};

TEST_P(WavDecodeBadInput, ThrowsAssetErrorNamingTheFileAndProblem) {
  const BadWavCase& c = GetParam();
  try {
    decodeWav(c.file, "sounds/Block_badMove.wav");
    // Reached only when the decoder returns normally. An exception of another type is not caught
    // below and fails the test too.
    FAIL() << "decoded a bad file";
  } catch (const AssetError& error) {
    const std::string message = error.what();
    // Finding the text at position 0 means the message starts with the name passed in.
    EXPECT_EQ(message.rfind("sounds/Block_badMove.wav: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
  }
}

// The cases aim at one fault apiece, so the expected message can't come from another check. The
// three-channel data, for one, is 6 bytes, a whole 16-bit frame. Note the parentheses: Bytes(8, 1)
// is eight bytes of value 1, while Bytes{1, 2} lists its bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavDecodeBadInput,
    testing::Values(
        BadWavCase{"empty", Bytes{}, "too short"},
        BadWavCase{"truncatedHeader", Bytes{'R', 'I', 'F', 'F', 4, 0}, "too short"},
        BadWavCase{"wrongMagic", wrongMagic(), "no RIFF header"},
        BadWavCase{"notWave", notWave(), "not WAVE"},
        BadWavCase{"noFormat", riff({chunk("data", Bytes{1, 2})}), "no fmt chunk"},
        BadWavCase{"noData", riff({chunk("fmt ", fmtBody(1, 1, 44100, 16))}), "no data chunk"},
        BadWavCase{"formatTooShort", riff({chunk("fmt ", Bytes(8, 1)), chunk("data", Bytes{})}),
                   "fmt chunk is too short"},
        BadWavCase{"dataLongerThanFile", withDataSizeOverstated(), "longer than the file"},
        BadWavCase{"adpcm", simpleWav(2, 1, 44100, 4, Bytes{1, 2}), "unsupported sample format"},
        BadWavCase{"pcm24", simpleWav(1, 1, 44100, 24, Bytes{1, 2, 3}),
                   "unsupported sample format"},
        BadWavCase{"float64", simpleWav(3, 1, 44100, 64, Bytes(8, 0)),
                   "unsupported sample format"},
        BadWavCase{"threeChannels", simpleWav(1, 3, 44100, 16, Bytes(6, 0)), "channel count 3"},
        BadWavCase{"zeroChannels", simpleWav(1, 0, 44100, 16, Bytes(6, 0)), "channel count 0"},
        BadWavCase{"zeroRate", simpleWav(1, 1, 0, 16, Bytes(2, 0)), "bad sample rate"}),
    [](const testing::TestParamInfo<BadWavCase>& test) { return std::string(test.param.label); });

TEST(WavDecode, EveryTruncationOfAGoodFileThrowsAssetError) {
  const Bytes good = riff({chunk("LIST", Bytes{'a', 'b', 'c'}),
                           chunk("fmt ", extensibleFmtBody(1, 2, 44100, 16)),
                           chunk("data", int16Samples({1, 2, 3, 4, 5, 6}))});
  // The whole file must decode first, or the throws below would prove nothing about the cuts.
  ASSERT_NO_THROW(decodeWav(good, "good"));
  // The data chunk comes last and has an even size, so there is no pad or metadata to lose
  // harmlessly: of the 92 bytes, even losing only the last one cuts into a sample. Length 72 ends
  // exactly between two chunks and must fail for lack of data.
  for (size_t length = 0; length < good.size(); ++length) {
    const Bytes cut(good.begin(), good.begin() + std::ptrdiff_t(length));
    EXPECT_THROW(decodeWav(cut, "cut"), AssetError) << "length " << length;
  }
}

// ---- Loading from disk -----------------------------------------------------------------------

TEST(WavLoad, NamesTheClipAfterTheFileAndReportsMissingFiles) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tilvora_audio_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "Brick_land.wav").string();
  {
    const Bytes file = simpleWav(1, 1, 44100, 16, int16Samples({8192, -8192}));
    // The inner scope closes the stream, so the bytes are on disk before the file is loaded.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  }
  const AudioClip clip = loadWav(path);
  EXPECT_EQ(clip.name, "Brick_land");
  expectSamples(clip.samples, {0.25f, -0.25f});

  const std::string missing = (dir / "Nope.wav").string();
  try {
    loadWav(missing);
    FAIL() << "loaded a missing file";
  } catch (const AssetError& error) {
    EXPECT_EQ(std::string(error.what()).rfind(missing + ": ", 0), 0u) << error.what();
  }
  std::filesystem::remove_all(dir);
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
};

void PrintTo(const ShippedSound& sound, std::ostream* out) { *out << sound.name; }

class ShippedSounds : public testing::TestWithParam<ShippedSound> {};

TEST_P(ShippedSounds, FitBelowFullScaleAtTheirVolumeAndStartAndEndSilently) {
  const ShippedSound& sound = GetParam();
  const AudioClip clip =
      loadWav(std::string(TILVORA_ASSET_DIR) + "/sounds/" + sound.name + ".wav");
  EXPECT_EQ(clip.name, sound.name);
  EXPECT_EQ(clip.sampleRate, 44100);
  EXPECT_GE(clip.seconds(), 0.03);
  EXPECT_LE(clip.seconds(), 1.0);

  float peak = 0.0f;
  for (float sample : clip.samples) peak = std::max(peak, std::fabs(sample));
  // Both bounds apply after scaling. At a scale of 5, the clip's own peak must be above 0.06 and
  // at most 0.18.
  EXPECT_GT(peak * sound.volumeScale, 0.3f) << "barely audible";
  EXPECT_LE(peak * sound.volumeScale, 0.9f);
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
  // Must run from quietest to loudest, since the checks compare neighbours by index. The scales
  // repeat those in the suite's list below; change both together.
  const ShippedSound order[] = {{"Block_move", 2.0f}, {"LineDelete", 1.5f}, {"NewBestScore", 1.7f}};
  float peaks[3], loudness[3];
  for (int i = 0; i < 3; ++i) {
    const AudioClip clip = loadWav(std::string(TILVORA_ASSET_DIR) + "/sounds/" + order[i].name + ".wav");
    float peak = 0.0f;
    for (float sample : clip.samples) peak = std::max(peak, std::fabs(sample));
    peaks[i] = peak * order[i].volumeScale;
    loudness[i] = loudestTenthAtScale(clip, order[i].volumeScale);
  }
  // "Clearly": a line clear at least 3 dB over a placement, a new best at least 1 dB over that.
  EXPECT_GT(loudness[1], loudness[0] * 1.41f);
  // Decibels as amplitude ratios: 1 dB is 10^(1/20), about 1.12, and the 3 dB of the check before
  // is about 1.41.
  EXPECT_GT(loudness[2], loudness[1] * 1.12f);
  EXPECT_GT(peaks[1], peaks[0]);
  EXPECT_GT(peaks[2], peaks[1]);
}

// The names serve both as file names and as test names, so they are limited to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Effects, ShippedSounds,
    testing::Values(ShippedSound{"Brick_move", 1.5f}, ShippedSound{"Brick_rotate", 5.0f},
                    ShippedSound{"Brick_land", 3.0f}, ShippedSound{"Block_move", 2.0f},
                    ShippedSound{"Block_badMove", 1.6f}, ShippedSound{"LineDelete", 1.5f},
                    ShippedSound{"NewBestScore", 1.7f}),
    [](const testing::TestParamInfo<ShippedSound>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
