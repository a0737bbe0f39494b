// Full catalogue refresh of a large installation, and listing a large PAK directory, each
// against a floor measured in the same run: plain reads of exactly the bytes the readers
// need, one read per piece, with no parsing and no directory listing.
#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/MapCatalogue.h"
#include "core/gamedata/PakFile.h"
#include "core/gamedata/PatchCatalogue.h"

#include "support/BspWriter.h"
#include "support/PakWriter.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Each of the 200 patch directories gets one PAK of 20 maps and 10 loose maps, and the base game
// gets two PAKs of 64 and 36 maps, so the run writes 6100 maps in all.
constexpr int PatchCount = 200;
constexpr int PakMapsPerPatch = 20;
constexpr int LooseMapsPerPatch = 10;
constexpr int BaseMapsPerPak[] = {64, 36};
// Each map's entity text is drawn between 2 KiB and 64 KiB, so the lump the readers fetch varies
// in size from map to map.
constexpr std::size_t MinEntityText = 2 * 1024;
constexpr std::size_t MaxEntityText = 64 * 1024;
constexpr int BigPakEntries = 50000;
// The refresh may take at most 1.5 times its floor and the PAK listing at most 2 times its floor,
// each judged on the median of the per-round ratios.
constexpr double CatalogueLimit = 1.5;
constexpr double PakLimit = 2.0;
// Fifteen is odd, so the catalogue median is a true middle value; the PAK benchmark runs eight
// times as many rounds.
constexpr int Rounds = 15;

// One read the floor repeats: `length` bytes at `offset`.
struct Read {
    std::int64_t offset;
    std::int64_t length;
};
// Every read the floor makes in one file, in order; the file is opened once for all of them.
struct FileReads {
    std::string path;
    std::vector<Read> reads;
};

// A fixed seed makes every run build the same installation, so times from separate runs compare
// like for like.
std::mt19937 rng(20240611);

// Inclusive at both ends; every draw comes from the shared rng, so the order of calls fixes each
// size.
std::size_t randomSize(std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<std::size_t>(low, high)(rng);
}

// Entity text of about `size` bytes: worldspawn (with a message on most maps), then lights
// and monsters, with the player start somewhere among them.
std::string entityTextOfSize(std::size_t size, int serial) {
    support::Entity world = {{"classname", "worldspawn"}, {"wad", "gfx/base.wad"}, {"sounds", "6"}};
    // Every fifth serial (0, 5, 10, ...) gets no message, so the readers meet maps both with and
    // without one.
    if (serial % 5 != 0)
        world.emplace_back("message", "The Catalogue Benchmark Level Number " + std::to_string(serial));
    std::string text = support::entityText({world});
    // The player start's place is drawn between the worldspawn's end and the target size, so it
    // lands at a different depth in each map.
    const std::size_t startAt = randomSize(text.size(), size);
    bool started = false;
    int n = 0;
    // The text grows one entity at a time until it reaches size, so it can overshoot by the length
    // of the last entity appended.
    while (text.size() < size) {
        if (!started && text.size() >= startAt) {
            text +=
                support::entityText({{{"classname", "info_player_start"}, {"origin", "480 -352 88"}, {"angle", "90"}}});
            started = true;
            // Skipping the counter here leaves the ogre and light sequence unchanged by where the
            // start went in.
            continue;
        }
        ++n;
        // Every third entity is an ogre and the rest are lights; origins are derived from n, so no
        // two entities have the same text.
        text += n % 3 == 0
                    ? support::entityText({{{"classname", "monster_ogre"},
                                            {"origin", std::to_string(n * 16) + " 64 24"},
                                            {"spawnflags", "256"}}})
                    : support::entityText({{{"classname", "light"},
                                            {"origin", std::to_string(n * 8) + " -128 " + std::to_string(n % 200)},
                                            {"light", "200"}}});
    }
    // When one append carries the text past both startAt and size, or the worldspawn alone already
    // fills size, the loop never places the start, so it goes at the end and every map has one.
    if (!started) text += support::entityText({{{"classname", "info_player_start"}, {"origin", "0 0 0"}}});
    return text;
}

// A map with other lumps before the entity text, as compilers often write it.
std::string makeMap(int serial, std::int64_t& lumpOffset, std::int64_t& lumpLength) {
    const std::string entities = entityTextOfSize(randomSize(MinEntityText, MaxEntityText), serial);
    // Between 512 and 4096 bytes of filler stand for other lumps, so the entity lump sits at a
    // different offset in each map.
    const std::string filler(randomSize(512, 4096), '\x55');
    // The offset where the entity text ends up once the filler is inserted at byte 124; for a
    // 1000-byte filler that is 1124.
    const auto offset = static_cast<std::int32_t>(124 + filler.size());
    std::string map = support::makeBspWithLump(entities, offset, static_cast<std::int32_t>(entities.size()));
    // The insert comes after the header has already been written with that offset, so the claimed
    // offset and the text's real place agree.
    map.insert(124, filler);
    // These offsets are relative to the map's own start; writePak adds where the map sits in the
    // PAK.
    lumpOffset = offset;
    lumpLength = static_cast<std::int64_t>(entities.size());
    return map;
}

// Writes a PAK of `maps` maps (and a few other files) and records what the readers read from it.
void writePak(const std::string& path, int maps, int& serial, std::vector<FileReads>& plan) {
    std::vector<support::PakFileSpec> files;
    std::vector<Read> mapLumps;
    files.push_back({"progs.dat", std::string(2048, 'p')});
    files.push_back({"gfx/palette.lmp", std::string(768, 'c')});
    // Data starts after the 12-byte PAK header, and the first two files take 2048 and 768 bytes,
    // so the first map begins at 2828; this relies on makePak laying file data in list order right
    // after the header.
    std::int64_t dataOffset = 12 + 2048 + 768;
    for (int i = 0; i < maps; ++i) {
        std::int64_t lumpOffset = 0;
        std::int64_t lumpLength = 0;
        std::string map = makeMap(serial++, lumpOffset, lumpLength);
        // A pair per map: the map's start in the PAK, then its entity lump in absolute PAK
        // offsets; the loop below turns the first of each pair into a 12-byte header read.
        mapLumps.push_back({dataOffset, 0});
        mapLumps.push_back({dataOffset + lumpOffset, lumpLength});
        dataOffset += static_cast<std::int64_t>(map.size());
        // serial has already been incremented, so names run m1, m2, ... and stay unique across
        // every PAK of the run.
        files.push_back({"maps/m" + std::to_string(serial) + ".bsp", std::move(map)});
    }
    files.push_back({"sound/misc/water1.wav", std::string(1024, 'w')});
    const std::string pak = support::makePak(files);
    support::writeFile(path, pak);

    // The floor reads the 12-byte PAK header, then the directory after the last file's 1024 bytes
    // at 64 bytes per file; for the 64-map base PAK that is 67 entries, 4288 bytes.
    FileReads reads{path, {{0, 12}, {dataOffset + 1024, static_cast<std::int64_t>(files.size()) * 64}}};
    for (std::size_t i = 0; i < mapLumps.size(); i += 2) {
        reads.reads.push_back({mapLumps[i].offset, 12});
        reads.reads.push_back(mapLumps[i + 1]);
    }
    plan.push_back(std::move(reads));
}

// A loose map's offsets are already file offsets, so its plan reads the 12-byte header and then
// the entity lump.
void writeLooseMap(const std::string& path, int& serial, std::vector<FileReads>& plan) {
    std::int64_t lumpOffset = 0;
    std::int64_t lumpLength = 0;
    support::writeFile(path, makeMap(serial++, lumpOffset, lumpLength));
    plan.push_back({path, {{0, 12}, {lumpOffset, lumpLength}}});
}

// The floor: open, read each piece with one read, close.
std::size_t floorPass(const std::vector<FileReads>& plan, std::vector<char>& buffer) {
    // The first byte of each read is summed so the reads produce a value; callers ignore it.
    std::size_t checksum = 0;
    for (const FileReads& file : plan) {
        int fd = ::open(file.path.c_str(), O_RDONLY);
        if (fd < 0) throw std::runtime_error("cannot open " + file.path);
        for (const Read& r : file.reads) {
            const auto length = static_cast<std::size_t>(r.length);
            // The buffer only grows and is shared across passes, so after the first pass no
            // allocation falls inside the timed rounds.
            if (buffer.size() < length) buffer.resize(length);
            // Anything short of the full length throws, so a wrong offset in the plan shows up
            // instead of a partial read being timed.
            if (::pread(fd, buffer.data(), length, r.offset) != static_cast<ssize_t>(length)) {
                throw std::runtime_error("short read in " + file.path);
            }
            checksum += static_cast<unsigned char>(buffer[0]);
        }
        ::close(fd);
    }
    return checksum;
}

std::size_t refreshPass(const std::string& gameDir, std::size_t& reports) {
    // Counts every error reported during a refresh; only the first, untimed pass requires zero.
    auto sink = [&reports](const core::RunTimeError&, const std::string&) { ++reports; };
    std::vector<std::string> patches = core::gamedata::RefreshPatchList(gameDir, true);
    core::gamedata::MapCatalogue catalogue;
    core::gamedata::LoadMainMaps(catalogue, gameDir, sink);
    // Counts the names in the first two lists that LoadMainMaps fills.
    std::size_t titles = catalogue.MapLists[0].Names.size() + catalogue.MapLists[1].Names.size();
    for (const std::string& patch : patches) {
        core::gamedata::RefreshMaps(catalogue, gameDir, patch, sink);
        // List 2 is read right after each RefreshMaps call, before the next patch's refresh; a
        // patch whose menu entry is not visible adds nothing.
        if (catalogue.menuEntries[2].visible) titles += catalogue.MapLists[2].Names.size();
    }
    // Adding the patch count makes the expected 6300 (6100 maps plus 200 patches) depend on the
    // patch list as well.
    return titles + patches.size();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Sorting a copy leaves the caller's order intact; for an even count this is the upper of the
    // two middle values, e.g. index 60 of 120.
    return values[values.size() / 2];
}

template <typename F>
double seconds(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The installation lives in a temporary directory, or in `keepDir` (kept afterwards, for profiling).
class Installation {
public:
    explicit Installation(std::string keepDir) : m_keepDir(std::move(keepDir)) {}
    // A non-empty keepDir wins; otherwise the path of the temporary directory is used.
    std::string path() const { return m_keepDir.empty() ? m_temp.path() : m_keepDir; }
    std::string file(const std::string& relative) const { return path() + "/" + relative; }

private:
    std::string m_keepDir;
    // Created even when keepDir is given, but its path is used only when m_keepDir is empty.
    support::TempDir m_temp;
};

bool catalogueBenchmark(const std::string& keepDir) {
    Installation dir(keepDir);
    std::vector<FileReads> plan;
    int serial = 0;
    // The base PAKs become id1/pak0.pak and id1/pak1.pak and share serial with the patches, so
    // every map name is unique.
    for (std::size_t i = 0; i < std::size(BaseMapsPerPak); ++i) {
        writePak(dir.file("id1/pak" + std::to_string(i) + ".pak"), BaseMapsPerPak[i], serial, plan);
    }
    support::writeFile(dir.file("id1/config.cfg"), "bind w +forward\n");
    // Names run from patch000 to patch199; the 16-byte buffer holds the 8 characters plus the
    // terminator.
    for (int p = 0; p < PatchCount; ++p) {
        char name[16];
        std::snprintf(name, sizeof name, "patch%03d", p);
        const std::string patch = dir.file(name);
        writePak(patch + "/pak0.pak", PakMapsPerPatch, serial, plan);
        for (int m = 0; m < LooseMapsPerPatch; ++m)
            writeLooseMap(patch + "/maps/loose" + std::to_string(m) + ".bsp", serial, plan);
        support::writeFile(patch + "/readme.txt", "A patch.\n");
    }
    // One title for each map written, plus one for each patch from refreshPass's patches.size().
    const std::size_t expectedTitles = static_cast<std::size_t>(serial) + PatchCount;

    std::vector<char> buffer;
    std::size_t reports = 0;
    // These untimed first passes check the result and warm the file cache, so the timed rounds
    // compare warm reads on both sides.
    std::size_t result = refreshPass(dir.path(), reports);
    floorPass(plan, buffer);
    if (result != expectedTitles || reports != 0) {
        std::printf("catalogue: wrong result: %zu titles and patches (expected %zu), %zu reports\n", result,
                    expectedTitles, reports);
        return false;
    }
    // Each round times the floor and the refresh back to back; the median of the rounds'
    // ratios stands up to other work on the machine better than either time alone.
    std::vector<double> ratios;
    std::vector<double> refreshTimes;
    std::vector<double> floorTimes;
    // The floor runs first in each round; reports keeps counting here but is no longer checked.
    for (int round = 0; round < Rounds; ++round) {
        floorTimes.push_back(seconds([&] { floorPass(plan, buffer); }));
        refreshTimes.push_back(seconds([&] { refreshPass(dir.path(), reports); }));
        ratios.push_back(refreshTimes.back() / floorTimes.back());
    }
    const double ratio = median(ratios);
    std::printf("catalogue: %d maps in %d patches and the base game; full refresh %.1f ms, floor %.1f ms (medians), "
                "ratio %.2f (limit %.1f)\n",
                serial, PatchCount, median(refreshTimes) * 1e3, median(floorTimes) * 1e3, ratio, CatalogueLimit);
    return ratio <= CatalogueLimit;
}

bool bigPakBenchmark() {
    support::TempDir dir;
    std::vector<support::PakFileSpec> files;
    const char* folders[] = {"sound/ambience/", "progs/", "maps/", "gfx/", "textures/wizard/metal/", "sound/"};
    for (int i = 0; i < BigPakEntries; ++i) {
        // Entries with i % 6 == 2 land in maps/ with a .bsp name; sizes cycle from 0 to 15 bytes,
        // so the data stays small next to the 50000-entry directory.
        std::string name = std::string(folders[i % 6]) + "file" + std::to_string(i) + (i % 6 == 2 ? ".bsp" : ".dat");
        files.push_back({std::move(name), std::string(static_cast<std::size_t>(i % 16), 'x')});
    }
    const std::string path = dir.file("big.pak");
    support::writeFile(path, support::makePak(files));

    // Opens the file and reads its directory with an empty suffix; the check below expects all
    // 50000 entries back.
    auto list = [&] {
        core::gamedata::BinaryFile file(path);
        return core::gamedata::ReadPakDirectory(file, "").Entries.size();
    };
    std::vector<char> buffer;
    auto floorRead = [&] {
        int fd = ::open(path.c_str(), O_RDONLY);
        unsigned char header[12];
        if (fd < 0 || ::pread(fd, header, sizeof header, 0) != 12) throw std::runtime_error("cannot read " + path);
        // Header bytes 4 to 7 and 8 to 11 give the directory's offset and length in little-endian
        // order; one pread then fetches the whole directory.
        const std::int32_t offset = core::gamedata::int32FromLittleEndian(header + 4);
        const std::int32_t length = core::gamedata::int32FromLittleEndian(header + 8);
        buffer.resize(static_cast<std::size_t>(length));
        if (::pread(fd, buffer.data(), buffer.size(), offset) != length) throw std::runtime_error("short read");
        ::close(fd);
    };
    if (list() != static_cast<std::size_t>(BigPakEntries)) {
        std::printf("pak: wrong entry count\n");
        return false;
    }
    floorRead();
    std::vector<double> ratios;
    std::vector<double> listTimes;
    std::vector<double> floorTimes;
    // 120 rounds, because each listing sample is short and more samples steady the median.
    for (int round = 0; round < Rounds * 8; ++round) {
        floorTimes.push_back(seconds(floorRead));
        listTimes.push_back(seconds(list));
        ratios.push_back(listTimes.back() / floorTimes.back());
    }
    const double ratio = median(ratios);
    std::printf(
        "pak: %d entries; listing %.2f ms, one read of the directory %.2f ms (medians), ratio %.2f (limit %.1f)\n",
        BigPakEntries, median(listTimes) * 1e3, median(floorTimes) * 1e3, ratio, PakLimit);
    return ratio <= PakLimit;
}

} // namespace

int main(int argc, char** argv) {
    // argv[1], when given, names a directory to build the installation in and keep afterwards.
    const bool catalogueOk = catalogueBenchmark(argc > 1 ? argv[1] : "");
    const bool pakOk = bigPakBenchmark();
    // Both benchmarks run before their results are combined, so a failing catalogue still reports
    // the PAK numbers.
    return catalogueOk && pakOk ? 0 : 1;
}
