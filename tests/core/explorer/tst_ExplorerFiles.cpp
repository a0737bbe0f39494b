/*
 * Checks reading archive entries where they lie, whole-file writes, sizes and removal, and padding
 * of wave sounds with silence. Two helpers build little-endian words and minimal RIFF WAVE files,
 * so PaddedWave's output can be compared at fixed byte offsets. Errors are checked through
 * RunTimeError numbers.
 */
#include "core/explorer/ExplorerFiles.h"
#include "core/explorer/WaveSound.h"

#include "core/app/RunTimeError.h"
#include "support/PakWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace core::explorer;
using core::RunTimeError;

namespace {

// Writes v as four bytes, low byte first; for example 16 gives 0x10 followed by three zero bytes.
std::string u32(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
}

// Builds RIFF, WAVE, an optional extra chunk, a 16-byte PCM fmt chunk and a data chunk sized from
// samples. Channels, block align and bits each take one byte plus a zero high byte, so they must
// be below 256.
std::string waveFile(std::uint16_t bits, std::uint16_t channels, std::uint32_t rate, const std::string& samples,
                     const std::string& extraChunk = "") {
    // Bytes per frame; for 16-bit stereo 2 * 16 / 8 = 4, giving a byte rate of 22050 * 4.
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    std::string fmt = std::string("\x01\x00", 2) + std::string(1, static_cast<char>(channels)) + '\0' + u32(rate) +
                      u32(rate * align) + std::string(1, static_cast<char>(align)) + '\0' +
                      std::string(1, static_cast<char>(bits)) + '\0';
    std::string body = "WAVE" + extraChunk + "fmt " + u32(16) + fmt + "data" + u32(static_cast<std::uint32_t>(samples.size())) + samples;
    // The RIFF size counts everything after the size field itself.
    return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

} // namespace

TEST(ExplorerFiles, ArchiveEntriesAreReadOnlyWhereTheyLie) {
    support::TempDir dir;
    const std::string pak = dir.file("a.pak");
    support::writeFile(pak, support::makePak({{"one.txt", "first"}, {"two.txt", "second"}}));
    // makePak puts a 12-byte header first, so "one.txt" lies at 12 for 5 bytes and "two.txt" at 17
    // for 6. A zero length reads nothing.
    EXPECT_EQ(ReadPakEntry(pak, {"two.txt", 17, 6}), "second");
    EXPECT_EQ(ReadPakEntry(pak, {"empty", 12, 0}), "");
    // Entries that claim bytes past the end, or a length near 2 GB: an error, no allocation.
    for (const core::gamedata::PakEntry& liar :
         {core::gamedata::PakEntry{"x", 17, 1000}, core::gamedata::PakEntry{"x", 12, 2'000'000'000},
          core::gamedata::PakEntry{"x", -4, 4}, core::gamedata::PakEntry{"x", 12, -1}}) {
        // Each entry runs past the 23-byte archive: past the end, a huge length, a negative offset
        // or a negative length. Every one must throw InputPastEndOfFile rather than return data.
        try {
            ReadPakEntry(pak, liar);
            ADD_FAILURE() << "read " << liar.Offset << " " << liar.Length;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), core::ErrorNumber::InputPastEndOfFile);
        }
    }
    // A missing archive also throws; its number is not checked here.
    EXPECT_THROW(ReadPakEntry(dir.file("gone.pak"), {"x", 0, 0}), RunTimeError);
}

TEST(ExplorerFiles, WritingDeletingAndSizes) {
    support::TempDir dir;
    const std::string file = dir.file("over.txt");
    support::writeFile(file, std::string(1000, 'o'));
    // The 1000-byte file must end up exactly 5 bytes, so the write truncates rather than
    // overwriting in place.
    WriteWholeFile(file, "short");
    EXPECT_EQ(support::readFile(file), "short");
    EXPECT_EQ(FileSizeOf(file), 5);
    EXPECT_EQ(FileSizeOf(dir.file("missing")), std::nullopt);
    EXPECT_EQ(ReadFileStart(file, 3), "sho");
    EXPECT_EQ(ReadSmallFile(file, 5), "short");
    // ReadSmallFile accepts a file of exactly the limit and gives nullopt for one byte more.
    EXPECT_EQ(ReadSmallFile(file, 4), std::nullopt);
    EXPECT_THROW(WriteWholeFile(dir.file("no/such/dir.txt"), "x"), RunTimeError);

    std::filesystem::create_symlink(file, dir.file("link.txt"));
    // Removing a symlink removes the link only; the file it points to stays.
    RemoveFile(dir.file("link.txt"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("link.txt")));
    EXPECT_TRUE(std::filesystem::exists(file));
    RemoveFile(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    // A second removal of the same path must report FileNotFound.
    try {
        RemoveFile(file);
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), core::ErrorNumber::FileNotFound);
    }
}

TEST(WaveSound, PaddedWithSilence) {
    const std::string samples(100, '\x90');
    // The LIST chunk has an odd size of 3 plus one pad byte, so the reader must step over it to
    // find fmt. The output is a plain 44-byte header with the extra chunk dropped.
    const std::optional<std::string> padded = PaddedWave(waveFile(8, 1, 11025, samples, "LIST" + u32(3) + "abc" + '\0'), 120);
    ASSERT_TRUE(padded);
    // 11025 * 120 / 1000 = 1323 bytes of silence for 8-bit mono, so the total is 44 + 100 + 1323 =
    // 1467.
    const std::size_t silence = 11025 * 120 / 1000;
    EXPECT_EQ(padded->size(), 44 + samples.size() + silence);
    EXPECT_EQ(padded->substr(0, 4), "RIFF");
    EXPECT_EQ(padded->substr(36, 4), "data");
    EXPECT_EQ(padded->substr(44, 100), samples);
    EXPECT_EQ(padded->back(), '\x80'); // 8-bit silence is the middle value

    const std::optional<std::string> stereo = PaddedWave(waveFile(16, 2, 22050, std::string(8, '\x11')), 120);
    ASSERT_TRUE(stereo);
    // 22050 * 120 / 1000 = 2646 frames of 4 bytes each, so the total is 44 + 8 + 10584 = 10636;
    // 16-bit silence is zero bytes.
    EXPECT_EQ(stereo->size(), 44 + 8 + 22050 * 120 / 1000 * 4);
    EXPECT_EQ(stereo->back(), '\0');

    // A data chunk that claims more than the file holds keeps what there is.
    std::string cut = waveFile(8, 1, 11025, samples);
    // The data chunk still claims 100 bytes, but only 50 remain; with 0 ms of padding the output
    // is the header plus those 50.
    cut.resize(cut.size() - 50);
    ASSERT_TRUE(PaddedWave(cut, 0));
    EXPECT_EQ(PaddedWave(cut, 0)->size(), 44 + 50u);

    // Rejected, each with the default padding: text that is not RIFF, 24-bit samples, an empty
    // data chunk, and a header whose sizes point far beyond the few bytes present.
    EXPECT_FALSE(PaddedWave("not a sound"));
    EXPECT_FALSE(PaddedWave(waveFile(24, 1, 11025, samples)));
    EXPECT_FALSE(PaddedWave(waveFile(8, 1, 11025, "")));
    EXPECT_FALSE(PaddedWave("RIFF" + u32(0xffffffff) + "WAVEfmt " + u32(0xfffffff0)));
}
