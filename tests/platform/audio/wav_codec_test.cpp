/*
 * Builds WAV files byte by byte and checks what the codec makes of them. PutLe writes the numbers,
 * Chunk and Riff add the framing, and FmtChunk and FloatData fill the two chunks a sound needs, so
 * a test can bend one field and leave the others valid. The tests cover decoding by format, a
 * round trip through the encoder, refusal with a single error line, and survival of cut or altered
 * files.
 */
#include "platform/audio/wav_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/log/log.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low `bytes` bytes of v, lowest first: 0x7FFF with 2 gives FF 7F. At most 4, as v has
// 32 bits.
void PutLe(Bytes& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes Chunk(const std::string& tag, const Bytes& body) {
  Bytes out(tag.begin(), tag.end());
  // The size counts the body alone. A body of 3 bytes says 3 but takes 4, because RIFF chunks
  // start on even offsets and the pad byte is not counted.
  PutLe(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 != 0) out.push_back(0);
  return out;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out{'R', 'I', 'F', 'F'};
  // Covers "WAVE" and the chunks, but not the 8 bytes of tag and size in front of them.
  PutLe(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The tests fill this by position, so the order of the fields matters. Tag 1 is integer PCM and 3
// is float.
struct Fmt {
  std::uint32_t tag = 1;
  std::uint32_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint32_t bits = 16;
  std::uint32_t blockAlign = 0;  // 0: the consistent value
  std::uint32_t subFormat = 0;   // set: WAVE_FORMAT_EXTENSIBLE with this sub-format
};

Bytes FmtChunk(const Fmt& f) {
  // Bytes per frame over all channels: 2 channels of 16 bits give 4. A non-zero blockAlign
  // replaces it, so that a test can write a wrong one.
  const std::uint32_t align = f.blockAlign != 0 ? f.blockAlign : f.channels * f.bits / 8;
  Bytes body;
  // 0xFFFE marks the extensible form, where the real format tag moves into the sub-format further
  // on.
  PutLe(body, f.subFormat != 0 ? 0xFFFE : f.tag, 2);
  PutLe(body, f.channels, 2);
  PutLe(body, f.rate, 4);
  PutLe(body, f.rate * align, 4);
  PutLe(body, align, 2);
  PutLe(body, f.bits, 2);
  if (f.subFormat != 0) {
    // The extension holds 22 bytes: valid bits, channel mask and the 16-byte sub-format GUID,
    // whose first two bytes are the format tag.
    PutLe(body, 22, 2);
    PutLe(body, f.bits, 2);
    PutLe(body, 0, 4);
    PutLe(body, f.subFormat, 2);
    // 26 bytes are written by now, so this adds 14 filler bytes to reach 16 + 2 + 22 = 40.
    body.resize(40, 0x11);  // the rest of the GUID
  }
  return Chunk("fmt ", body);
}

Bytes FloatData(const std::vector<float>& samples) {
  Bytes body;
  for (float s : samples) {
    std::uint32_t bits = 0;
    // Copies the float's bit pattern; a cast would convert its value instead.
    std::memcpy(&bits, &s, sizeof bits);
    PutLe(body, bits, 4);
  }
  return Chunk("data", body);
}

TEST(WavCodecTest, DecodesEightAndSixteenBitPcmInMonoAndStereo) {
  // The same four full-scale values in each width: silence, top, bottom, half.
  const Bytes eightBit{0x80, 0xFF, 0x00, 0xC0};
  Bytes sixteenBit;
  for (std::uint32_t v : {0x0000u, 0x7FFFu, 0x8000u, 0x4000u}) PutLe(sixteenBit, v, 2);
  struct Case {
    std::uint32_t bits;
    std::uint32_t channels;
    const Bytes& data;
    // The top falls one step short of 1, and that step depends on the width.
    float top;
  };
  const Case cases[] = {
      {8, 1, eightBit, 127.0f / 128.0f},
      {8, 2, eightBit, 127.0f / 128.0f},
      {16, 1, sixteenBit, 32767.0f / 32768.0f},
      {16, 2, sixteenBit, 32767.0f / 32768.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bits) + " bits, " + std::to_string(c.channels) + " channels");
    const auto clip =
        WavCodec::Decode("Sounds/pcm", Riff({FmtChunk({1, c.channels, 11025, c.bits}), Chunk("data", c.data)}));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), static_cast<int>(c.channels));
    EXPECT_EQ(clip->sampleRate(), 11025);
    EXPECT_EQ(clip->frames(), 4u / c.channels);
    EXPECT_DOUBLE_EQ(clip->length(), (4.0 / c.channels) / 11025.0);
    // Samples stay interleaved in file order, so the same list holds for four mono frames and for
    // two stereo ones.
    EXPECT_EQ(std::vector<float>(clip->samples().begin(), clip->samples().end()),
              (std::vector<float>{0.0f, c.top, -1.0f, 0.5f}));
  }
}

TEST(WavCodecTest, SixteenBitRoundTripKeepsFormatLengthAndSamples) {
  struct Case {
    int rate;
    int channels;
  };
  for (const Case& c : {Case{22050, 1}, Case{48000, 2}, Case{8000, 2}}) {
    SCOPED_TRACE(c.rate);
    std::vector<float> samples;
    for (int i = 0; i < 1000 * c.channels; ++i) samples.push_back(std::sin(0.01f * static_cast<float>(i)));
    // Adds the edges: both full-scale ends, and 1.5 and -3, which the encoder must clamp instead
    // of letting them wrap round.
    samples.insert(samples.end(), {-1.0f, 1.0f, 0.0f, 1.5f, -3.0f, 16384.0f / 32768.0f});
    // Drops a trailing partial frame, so the sample list can change length without breaking the
    // stereo cases.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(c.channels));
    const AudioClip clip("Sounds/baked", samples, c.rate, c.channels);

    const auto decoded = WavCodec::Decode("Sounds/baked", WavCodec::Encode16(clip));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->name(), "Sounds/baked");
    EXPECT_EQ(decoded->sampleRate(), c.rate);
    EXPECT_EQ(decoded->channels(), c.channels);
    EXPECT_EQ(decoded->frames(), clip.frames());
    EXPECT_DOUBLE_EQ(decoded->length(), clip.length());
    for (size_t i = 0; i < samples.size(); ++i) {
      // The range is lopsided, since 16 bits reach -32768 but only 32767.
      const float clamped = std::clamp(samples[i], -1.0f, 32767.0f / 32768.0f);
      // Rounding to the nearest step is off by half a step at most.
      EXPECT_NEAR(decoded->samples()[i], clamped, 0.5f / 32768.0f) << "sample " << i;
    }
    // 16-bit values come back bit for bit when written again.
    EXPECT_EQ(WavCodec::Encode16(*decoded), WavCodec::Encode16(clip));
  }
}

TEST(WavCodecTest, ReadsFloatAndExtensibleFilesAndSkipsUnknownChunks) {
  const std::vector<float> samples{0.25f, -0.5f, 0.75f, 1.0f};
  struct Case {
    const char* label;
    Fmt fmt;
  };
  // In the extensible case the tag 0 is never written: sub-format 3 makes FmtChunk put 0xFFFE
  // there.
  for (const Case& c : {Case{"float", Fmt{3, 2, 44100, 32}}, Case{"extensible float", Fmt{0, 2, 44100, 32, 0, 3}}}) {
    SCOPED_TRACE(c.label);
    // Placed before and after the format chunk. A reader that forgot the pad byte would look for
    // the next chunk one byte too early.
    const Bytes list = Chunk("LIST", Bytes{'a', 'b', 'c'});  // odd size: padded
    const auto clip = WavCodec::Decode("f", Riff({list, FmtChunk(c.fmt), list, FloatData(samples)}));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_EQ(std::vector<float>(clip->samples().begin(), clip->samples().end()), samples);
  }
}

// 84 bytes: a 12-byte RIFF header, 24 for the format chunk, then 8 of data header and 40 of
// samples.
Bytes ValidFile() { return Riff({FmtChunk({}), Chunk("data", Bytes(40, 0x10))}); }

// Overwrites four bytes in place, so `at` + 4 must not go past the end. The file comes in by value
// and the caller's copy stays as it was.
Bytes WithU32(Bytes b, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  return b;
}

TEST(WavCodecTest, MalformedFilesGiveOneErrorLineAndNoClip) {
  struct Case {
    const char* label;
    Bytes bytes;
    const char* reason;
  };
  const Bytes valid = ValidFile();
  // Offset 4 is the RIFF size, where 2 cannot even hold "WAVE". Offset 12 + 24 + 4 = 40 is the
  // data size, and 41 is one more than the bytes present. Two 16-bit channels need a block align
  // of 4, so 2 is refused, and 6 data bytes would be one and a half frames.
  const Case cases[] = {
      {"empty", {}, "too short"},
      {"not riff", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF/WAVE"},
      {"truncated", Bytes(valid.begin(), valid.end() - 7), "truncated"},
      {"riff size too small", WithU32(valid, 4, 2), "too small"},
      {"chunk past end", WithU32(valid, 12 + 24 + 4, 41), "runs past the end"},
      {"no fmt", Riff({Chunk("data", Bytes(4))}), "no 'fmt ' chunk"},
      {"no data", Riff({FmtChunk({})}), "no 'data' chunk"},
      {"two fmt", Riff({FmtChunk({}), FmtChunk({}), Chunk("data", {})}), "more than one"},
      {"short fmt", Riff({Chunk("fmt ", Bytes(12)), Chunk("data", {})}), "'fmt ' chunk of 12"},
      {"8-bit float", Riff({FmtChunk({3, 1, 8000, 8}), Chunk("data", {})}), "unsupported"},
      {"24-bit", Riff({FmtChunk({1, 1, 8000, 24}), Chunk("data", {})}), "unsupported"},
      {"adpcm", Riff({FmtChunk({2, 1, 8000, 16}), Chunk("data", {})}), "unsupported"},
      {"short extensible", Riff({FmtChunk({0xFFFE, 1, 8000, 16}), Chunk("data", {})}), "extensible"},
      {"six channels", Riff({FmtChunk({1, 6, 8000, 16}), Chunk("data", {})}), "6 channels"},
      {"rate zero", Riff({FmtChunk({1, 1, 0, 16}), Chunk("data", {})}), "sample rate 0"},
      {"block align", Riff({FmtChunk({1, 2, 8000, 16, 2}), Chunk("data", {})}), "block align"},
      {"partial frame", Riff({FmtChunk({1, 2, 8000, 16}), Chunk("data", Bytes(6))}), "whole number"},
  };
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LogCapture capture;
    EXPECT_EQ(WavCodec::Decode("Sounds/bad", c.bytes), nullptr);
    // One line exactly: a fault must not go unreported or set off a string of follow-up errors. It
    // also guards the line read in the message below.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("cannot load 'Sounds/bad'"));
    EXPECT_TRUE(capture.Contains(c.reason)) << capture.Lines()[0].text;
  }
  Log::SetEchoToStderr(true);
}

TEST(WavCodecTest, EveryPrefixAndEveryCorruptedByteIsSurvived) {
  // 12 + 24 + 16 = 52 bytes, small enough to try each cut and each position.
  const Bytes valid = Riff({FmtChunk({3, 2, 44100, 32}), FloatData({0.5f, -0.5f})});
  Log::SetEchoToStderr(false);
  LogCapture capture;
  // Stops short of the full size, as the whole file is valid.
  for (size_t n = 0; n < valid.size(); ++n) {
    EXPECT_EQ(WavCodec::Decode("cut", Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n))), nullptr);
  }
  // One error for each cut. This has to come before the loop below, which adds to the same
  // capture.
  EXPECT_EQ(capture.Count(LogLevel::Error), valid.size());
  for (size_t at = 0; at < valid.size(); ++at) {
    // Zero, the largest positive signed byte and all ones push sizes and counts to their extremes.
    for (std::uint8_t value : {0x00, 0x7F, 0xFF}) {
      Bytes bad = valid;
      bad[at] = value;
      // Any outcome but a crash or a NaN is acceptable here.
      if (const auto clip = WavCodec::Decode("flip", bad)) {
        // An altered file may still decode, for instance when only a sample changed; infinities
        // are refused here as well as NaN.
        for (float s : clip->samples()) EXPECT_TRUE(std::isfinite(s));
      }
    }
  }
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
