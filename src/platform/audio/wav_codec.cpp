/*
 * Turns RIFF/WAVE bytes into float clips, and clips into 16-bit PCM files. Decode runs ParseWav,
 * which finds the chunks, checks the format and confirms whole frames before DecodeSamples touches
 * the audio; a failing step hands its message up and Decode logs it once. The order matters,
 * because the byte readers do no bounds checks and later steps divide by values that ReadFormat
 * has checked. Until the samples are converted, Bytes values are views into the caller's buffer.
 * Encode16 goes the other way, appending header and samples to one vector.
 */
#include "platform/audio/wav_codec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/log/log.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxSampleRate = 384000;
constexpr size_t kChunkHeader = 8;

using Bytes = std::span<const std::uint8_t>;

// Assembles the little-endian value by hand, so host byte order and alignment do not matter: bytes
// 0x34, 0x12 give 0x1234. The caller must already know that at + 1 lies inside the span.
std::uint16_t ReadU16(Bytes b, size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

std::uint32_t ReadU32(Bytes b, size_t at) {
  // The casts come before the shifts because a byte promotes to signed int, where a shift by 24
  // could reach the sign bit.
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Only the tag's length bounds the comparison, so the caller must have checked that this many
// bytes exist from `at` on.
bool TagIs(Bytes b, size_t at, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char c, std::uint8_t byte) { return static_cast<std::uint8_t>(c) == byte; });
}

// Chunk ids are four bytes of anything; keep the error line printable.
std::string TagText(Bytes b, size_t at) {
  std::string text;
  for (size_t i = 0; i < 4; ++i) {
    const char c = static_cast<char>(b[at + i]);
    text += (c >= ' ' && c <= '~') ? c : '?';
  }
  return text;
}

struct WavFormat {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

struct WavChunks {
  std::optional<Bytes> fmt;
  std::optional<Bytes> data;
};

// Every parse step yields either its value or the reason it failed.
template <class T>
struct Parsed {
  T value{};
  // Empty means success, so a failing step must put text here, and callers test it before they
  // read value.
  std::string error;
};

// Returns the chunks that follow the 12-byte header. Bytes beyond the size the header claims are
// left out, so trailing data does not fail the file.
Parsed<Bytes> RiffBody(Bytes bytes) {
  if (bytes.size() < 12) return {{}, "file is too short for a RIFF header"};
  if (!TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) return {{}, "not a RIFF/WAVE file"};
  const std::uint32_t riffSize = ReadU32(bytes, 4);
  if (riffSize < 4) return {{}, "RIFF size " + std::to_string(riffSize) + " is too small"};
  // Subtracting from the file size, known to be at least 12 here, avoids the 32-bit wrap that
  // riffSize + 8 could suffer.
  if (riffSize > bytes.size() - kChunkHeader) {
    return {{},
            "file is truncated: the RIFF header claims " + std::to_string(riffSize + 8ull) + " bytes, the file has " +
                std::to_string(bytes.size())};
  }
  // The RIFF size counts the four bytes of "WAVE" but not the eight before them. A 48-byte file
  // claims 40 and leaves a body of 36 bytes from offset 12.
  return {bytes.subspan(12, riffSize - 4), {}};
}

// Walks the chunks in file order, skipping unknown ids, so 'fmt ' and 'data' may come in either
// order. Fewer than eight bytes left over at the end are ignored.
Parsed<WavChunks> FindChunks(Bytes body) {
  WavChunks chunks;
  size_t pos = 0;
  // pos is capped at body.size() on each step, so this subtraction cannot wrap. A 5-byte chunk at
  // 0 puts the next header at 8 + 5 + 1 = 14.
  while (body.size() - pos >= kChunkHeader) {
    const std::uint32_t size = ReadU32(body, pos + 4);
    const size_t start = pos + kChunkHeader;
    if (size > body.size() - start) {
      return {{},
              "chunk '" + TagText(body, pos) + "' of " + std::to_string(size) + " bytes runs past the end of the file"};
    }
    std::optional<Bytes>* slot = TagIs(body, pos, "fmt ")   ? &chunks.fmt
                                 : TagIs(body, pos, "data") ? &chunks.data
                                                            : nullptr;
    if (slot != nullptr) {
      if (slot->has_value()) return {{}, "more than one '" + TagText(body, pos) + "' chunk"};
      *slot = body.subspan(start, size);
    }
    // Chunks are padded to an even size; the pad byte of the last chunk may be missing.
    pos = std::min(body.size(), start + size + (size & 1u));
  }
  if (!chunks.fmt) return {{}, "no 'fmt ' chunk"};
  if (!chunks.data) return {{}, "no 'data' chunk"};
  return {chunks, {}};
}

// Accepts only layouts DecodeSamples can convert. On success the tag is plain PCM or float, never
// the extensible code, and blockAlign is between 1 and 8. The byte rate at offset 8 is not read.
Parsed<WavFormat> ReadFormat(Bytes fmt) {
  if (fmt.size() < 16) return {{}, "'fmt ' chunk of " + std::to_string(fmt.size()) + " bytes"};
  WavFormat f;
  f.tag = ReadU16(fmt, 0);
  f.channels = ReadU16(fmt, 2);
  f.sampleRate = ReadU32(fmt, 4);
  f.blockAlign = ReadU16(fmt, 12);
  f.bitsPerSample = ReadU16(fmt, 14);
  if (f.tag == kFormatExtensible) {
    // The real format code is the first two bytes of the sub-format GUID.
    if (fmt.size() < 40) return {{}, "extensible 'fmt ' chunk of " + std::to_string(fmt.size()) + " bytes"};
    f.tag = ReadU16(fmt, 24);
  }
  const bool pcm = f.tag == kFormatPcm && (f.bitsPerSample == 8 || f.bitsPerSample == 16);
  const bool float32 = f.tag == kFormatFloat && f.bitsPerSample == 32;
  if (!pcm && !float32) {
    return {{},
            "unsupported sample format (format " + std::to_string(f.tag) + ", " + std::to_string(f.bitsPerSample) +
                " bits); only 8- and 16-bit PCM and 32-bit float are read"};
  }
  if (f.channels != 1 && f.channels != 2) {
    return {{}, std::to_string(f.channels) + " channels; only mono and stereo are read"};
  }
  if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate) {
    return {{}, "sample rate " + std::to_string(f.sampleRate) + " is out of range"};
  }
  // Stereo 16-bit must give 2 * 16 / 8 = 4. Channels and bits are already limited here, so a match
  // also proves blockAlign is non-zero, which the remainder in ParseWav relies on.
  if (f.blockAlign != f.channels * f.bitsPerSample / 8) {
    return {{},
            "block align " + std::to_string(f.blockAlign) + " does not match " + std::to_string(f.channels) +
                " channels of " + std::to_string(f.bitsPerSample) + " bits"};
  }
  return {f, {}};
}

// Keeps the samples in file order, so stereo stays interleaved. Expects a format from ReadFormat
// and data of whole frames, which makes the division below exact.
std::vector<float> DecodeSamples(const WavFormat& f, Bytes data) {
  const size_t bytesPerSample = f.bitsPerSample / 8u;
  std::vector<float> samples(data.size() / bytesPerSample);
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t at = i * bytesPerSample;
    if (f.tag == kFormatPcm && bytesPerSample == 1) {
      // 8-bit PCM is the one unsigned format: silence is 128.
      samples[i] = static_cast<float>(static_cast<int>(data[at]) - 128) / 128.0f;
    } else if (f.tag == kFormatPcm) {
      // Going through int16_t restores the sign: 0x8000 becomes -32768 and then exactly -1, while
      // the largest value, 32767, stays just below 1.
      samples[i] = static_cast<float>(static_cast<std::int16_t>(ReadU16(data, at))) / 32768.0f;
    } else {
      // ReadU32 settles the byte order and memcpy reinterprets the bits without breaking aliasing
      // rules. Float samples are not clamped, so they may lie outside [-1, 1].
      const std::uint32_t bits = ReadU32(data, at);
      std::memcpy(&samples[i], &bits, sizeof bits);
    }
  }
  return samples;
}

struct DecodedWav {
  WavFormat format;
  Bytes data;
};

Parsed<DecodedWav> ParseWav(Bytes bytes) {
  const Parsed<Bytes> body = RiffBody(bytes);
  if (!body.error.empty()) return {{}, body.error};
  const Parsed<WavChunks> chunks = FindChunks(body.value);
  if (!chunks.error.empty()) return {{}, chunks.error};
  const Parsed<WavFormat> format = ReadFormat(*chunks.value.fmt);
  if (!format.error.empty()) return {{}, format.error};
  const Bytes data = *chunks.value.data;
  // Six bytes of 16-bit stereo leave a remainder of 2 and are refused, since the last frame would
  // lack a channel. An empty 'data' chunk passes and decodes to no samples.
  if (data.size() % format.value.blockAlign != 0) {
    return {{}, "'data' chunk of " + std::to_string(data.size()) + " bytes is not a whole number of frames"};
  }
  return {{format.value, data}, {}};
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

// Takes 32 bits and keeps the low 16, so callers can pass computed values without casting.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFu));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFFu);
  PutU16(out, v >> 16);
}

// Full scale is 32768 both ways so that 16-bit values survive a decode/encode round trip.
std::uint16_t Quantize16(float s) {
  // The second clamp is needed at the top only: 1.0 scales to 32768, one more than int16_t holds,
  // and becomes 32767, while -1.0 fits as -32768.
  const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32768.0f);
  return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L)));
}

}  // namespace

std::shared_ptr<AudioClip> WavCodec::Decode(std::string name, Bytes bytes) {
  const Parsed<DecodedWav> wav = ParseWav(bytes);
  if (!wav.error.empty()) {
    Log::Error("Audio: cannot load '" + name + "': " + wav.error);
    return nullptr;
  }
  const WavFormat& f = wav.value.format;
  return std::make_shared<AudioClip>(std::move(name), DecodeSamples(f, wav.value.data), static_cast<int>(f.sampleRate),
                                     f.channels);
}

std::vector<std::uint8_t> WavCodec::Encode16(const AudioClip& clip) {
  const std::span<const float> samples = clip.samples();
  constexpr size_t kHeaderBytes = 44;
  // Dividing the limit instead of doubling the count keeps the test itself from overflowing.
  // Passing it guarantees that dataBytes and the RIFF size below fit in 32 bits.
  if (samples.size() > (std::numeric_limits<std::uint32_t>::max() - kHeaderBytes) / 2) {
    Log::Error("Audio: clip '" + clip.name() + "' is too long for a WAV file");
    return {};
  }
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto channels = static_cast<std::uint32_t>(clip.channels());
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  PutTag(out, "RIFF");
  // The 36 covers what follows this field ahead of the samples: 4 for "WAVE", 24 for the 'fmt '
  // chunk and 8 for the 'data' header. Two-byte samples keep the data even, so no pad byte is
  // written.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, channels);
  PutU32(out, rate);
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  PutU32(out, rate * channels * 2);
  PutU16(out, channels * 2);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : samples) PutU16(out, Quantize16(s));
  return out;
}

}  // namespace engine
