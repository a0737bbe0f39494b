// The patch explorer's two long lists, each against a floor measured in the same run:
// the file list of a patch with 10,000 files against reading the directory's names, and
// the entry list of a 50,000-entry archive against one read of its directory block.
#include "core/app/DirectoryListing.h"
#include "core/explorer/FileClassification.h"
#include "core/gamedata/BinaryFile.h"
#include "core/gamedata/PakFile.h"

#include "support/PakWriter.h"
#include "support/TempDir.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PatchFiles = 10000;
constexpr int ArchiveEntries = 50000;
// Listing sorts the names and keeps only regular files (one stat per name the directory
// does not type); the floor only reads the names.
constexpr double FileListLimit = 5.0;
constexpr double ArchiveLimit = 3.0;
constexpr int Rounds = 31;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename F>
double seconds(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <typename Work, typename Floor>
double ratioOf(Work&& work, Floor&& floor, double& workTime, double& floorTime) {
    std::vector<double> ratios, works, floors;
    for (int round = 0; round < Rounds; ++round) {
        floors.push_back(seconds(floor));
        works.push_back(seconds(work));
        ratios.push_back(works.back() / floors.back());
    }
    workTime = median(works);
    floorTime = median(floors);
    return median(ratios);
}

bool fileListBenchmark() {
    support::TempDir dir;
    for (int i = 0; i < PatchFiles; ++i) {
        const char* ext[] = {".cfg", ".dem", ".sav", ".wav", ".txt", ".bsp"};
        support::writeFile(dir.file("File" + std::to_string(i * 7919 % PatchFiles) + ext[i % 6]), "x");
    }
    support::writeFile(dir.file("sub/inner.txt"), "x");
    std::size_t listed = 0;
    auto list = [&] {
        // What the explorer does to fill its file list and find the requested file in it.
        const core::StringList files = core::listFiles(dir.path(), "*");
        listed = files.size() + static_cast<std::size_t>(core::explorer::FindFileIgnoringCase(files, "readme.txt") + 1);
    };
    std::size_t names = 0;
    auto floor = [&] {
        DIR* d = ::opendir(dir.path().c_str());
        if (d == nullptr) throw std::runtime_error("cannot list " + dir.path());
        names = 0;
        while (::readdir(d) != nullptr) ++names;
        ::closedir(d);
    };
    list();
    if (listed != static_cast<std::size_t>(PatchFiles)) {
        std::printf("file list: wrong count %zu\n", listed);
        return false;
    }
    double listTime = 0, floorTime = 0;
    const double ratio = ratioOf(list, floor, listTime, floorTime);
    std::printf("file list: %d files; listing %.2f ms, reading the names %.2f ms (medians), ratio %.2f (limit %.1f)\n",
                PatchFiles, listTime * 1e3, floorTime * 1e3, ratio, FileListLimit);
    return ratio <= FileListLimit;
}

bool archiveBenchmark() {
    support::TempDir dir;
    std::vector<support::PakFileSpec> files;
    const char* folders[] = {"sound/ambience/", "progs/", "maps/", "gfx/", "textures/wizard/metal/", "sound/"};
    for (int i = 0; i < ArchiveEntries; ++i) {
        files.push_back({std::string(folders[i % 6]) + "entry" + std::to_string(i) + (i % 6 == 0 ? ".wav" : ".dat"),
                         std::string(static_cast<std::size_t>(i % 16), 'x')});
    }
    const std::string path = dir.file("big.pak");
    support::writeFile(path, support::makePak(files));
    std::size_t listed = 0;
    auto list = [&] {
        // What the explorer does before its list takes the names: the test, the directory,
        // and one look at every entry's name.
        core::gamedata::BinaryFile file(path);
        if (!core::gamedata::IsPakFile(file)) throw std::runtime_error("not an archive");
        const core::gamedata::PakDirectory pak = core::gamedata::ReadPakDirectory(file, "");
        listed = 0;
        for (const core::gamedata::PakEntry& e : pak.Entries) listed += e.Name.empty() ? 0 : 1;
    };
    std::vector<char> buffer;
    auto floor = [&] {
        int fd = ::open(path.c_str(), O_RDONLY);
        unsigned char header[12];
        if (fd < 0 || ::pread(fd, header, sizeof header, 0) != 12) throw std::runtime_error("cannot read " + path);
        const std::int32_t offset = core::gamedata::int32FromLittleEndian(header + 4);
        const std::int32_t length = core::gamedata::int32FromLittleEndian(header + 8);
        buffer.resize(static_cast<std::size_t>(length));
        if (::pread(fd, buffer.data(), buffer.size(), offset) != length) throw std::runtime_error("short read");
        ::close(fd);
    };
    list();
    if (listed != static_cast<std::size_t>(ArchiveEntries)) {
        std::printf("archive: wrong entry count\n");
        return false;
    }
    double listTime = 0, floorTime = 0;
    const double ratio = ratioOf(list, floor, listTime, floorTime);
    std::printf("archive: %d entries; listing %.2f ms, one read of the directory %.2f ms (medians), ratio %.2f "
                "(limit %.1f)\n",
                ArchiveEntries, listTime * 1e3, floorTime * 1e3, ratio, ArchiveLimit);
    return ratio <= ArchiveLimit;
}

} // namespace

int main() {
    const bool filesOk = fileListBenchmark();
    const bool archiveOk = archiveBenchmark();
    return filesOk && archiveOk ? 0 : 1;
}
