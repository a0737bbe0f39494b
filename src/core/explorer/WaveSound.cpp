/*
 * Turns a RIFF WAVE file into a new one holding only its PCM samples and trailing silence. It
 * walks the chunks after the 12-byte header, keeping the last "fmt " and "data" chunks found, and
 * checks the format against the limits below. Then it writes a fresh header with the "fmt " and
 * "data" chunks through the little-endian helpers. Anything that fails a check gives nothing.
 */
#include "core/explorer/WaveSound.h"

#include <algorithm>
#include <cstdint>

namespace core::explorer {

namespace {

// Little-endian read of four bytes; the caller must ensure at + 3 lies inside b.
std::uint32_t u32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t u16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// Writes v low byte first, as RIFF sizes and fields are little-endian.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

constexpr std::uint16_t PcmFormat = 1;
constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FmtSize = 16;

} // namespace

std::optional<std::string> PaddedWave(std::string_view wave, int paddingMs) {
    if (wave.size() < RiffHeaderSize || wave.size() > MaxSoundBytes) return std::nullopt;
    if (wave.substr(0, 4) != "RIFF" || wave.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<std::string_view> fmt, data;
    std::size_t at = RiffHeaderSize;
    // The loop needs at <= wave.size(), which the break after advancing keeps, so the unsigned
    // subtraction cannot wrap.
    while (wave.size() - at >= ChunkHeaderSize) {
        const std::string_view id = wave.substr(at, 4);
        const std::size_t size = u32(wave, at + 4);
        at += ChunkHeaderSize;
        // A data chunk that claims more than there is (files cut short) keeps what there is.
        const std::size_t have = std::min(size, wave.size() - at);
        // A fmt chunk shorter than 16 bytes is ignored, so the reads at offsets 0 to 15 below stay
        // inside it.
        if (id == "fmt " && have >= FmtSize) fmt = wave.substr(at, have);
        if (id == "data") data = wave.substr(at, have);
        if (have < size) break;
        // Chunks of odd size are followed by one pad byte: a 7-byte chunk advances 8 + 8.
        at += size + (size & 1);
        if (at > wave.size()) break;
    }
    if (!fmt || !data) return std::nullopt;
    const std::uint16_t format = u16(*fmt, 0);
    const std::uint16_t channels = u16(*fmt, 2);
    const std::uint32_t rate = u32(*fmt, 4);
    const std::uint16_t bits = u16(*fmt, 14);
    if (format != PcmFormat || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 1000 ||
        rate > 192000) {
        return std::nullopt;
    }
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    // Drops a trailing partial frame: with 16-bit stereo (blockAlign 4) a 1001-byte data chunk
    // keeps 1000; blockAlign is at least 1 after the checks above.
    std::string_view samples = data->substr(0, data->size() - data->size() % blockAlign);
    if (samples.empty()) return std::nullopt;
    // Whole frames of silence: 22050 Hz, 120 ms, mono 16-bit gives 22050 * 120 / 1000 = 2646
    // frames, times 2 = 5292 bytes.
    const std::size_t padding = static_cast<std::size_t>(rate) * static_cast<std::size_t>(paddingMs) / 1000 * blockAlign;
    const std::size_t dataSize = samples.size() + padding;

    std::string out;
    out.reserve(RiffHeaderSize + 2 * ChunkHeaderSize + FmtSize + dataSize);
    out += "RIFF";
    // The RIFF size counts everything after itself: "WAVE", two chunk headers, the 16-byte fmt
    // body and the data.
    put32(out, static_cast<std::uint32_t>(4 + 2 * ChunkHeaderSize + FmtSize + dataSize));
    out += "WAVEfmt ";
    put32(out, FmtSize);
    put16(out, PcmFormat);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * blockAlign);
    put16(out, blockAlign);
    put16(out, bits);
    out += "data";
    put32(out, static_cast<std::uint32_t>(dataSize));
    out += samples;
    // 8-bit PCM is unsigned with silence at 0x80; 16-bit is signed with silence at 0.
    out.append(padding, bits == 8 ? static_cast<char>(0x80) : '\0');
    return out;
}

} // namespace core::explorer
