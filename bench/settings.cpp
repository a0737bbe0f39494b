// Loading and saving settings files of growing size: the time per QuakeSet must stay
// flat. Loading, building the file's text and the whole save (text, write, fsync,
// rename) at 10,000 QuakeSets must each take within 1.5x the time per QuakeSet they
// take at 100, measured in the same run.
#include "core/settings/SettingsFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace core::settings;

std::string settingsFile(int count) {
    SettingsData data;
    for (int i = 0; i < count; ++i) {
        QuakeSet q = DefaultQuakeSetRecord("QuakeSet number " + std::to_string(i));
        q.QuakeDir = "/home/player/games/quake";
        q.AdditionalCommands = "bind x jump\r\nbind y \"impulse 10\"";
        q.ConfigFiles = "autoexec.cfg*ctf.cfg";
        q.PlusOps = {2, 1, -1, 20, 15};
        data.quakeSets.push_back(q.Name);
        data.table.push_back(q);
    }
    return SettingsText(data);
}

// Nanoseconds per QuakeSet of one sample: `body` repeated until `work` QuakeSets have
// gone through it, so every size is timed over the same amount of work and a busy
// machine weighs on all sizes alike.
template <typename F>
double perQuakeSet(int count, int work, F&& body) {
    const int repeats = std::max(1, work / count);
    auto t0 = Clock::now();
    for (int r = 0; r < repeats; ++r) body();
    double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    return ns / (double(count) * repeats);
}

} // namespace

int main() {
    char dirTemplate[] = "/tmp/ignite-bench-settings-XXXXXX";
    if (mkdtemp(dirTemplate) == nullptr) return 1;
    const std::string dir = dirTemplate;
    const std::vector<int> sizes = {100, 1000, 5000, 10000};
    const int work = 10000;
    const int rounds = 5;
    struct Row {
        int n = 0;
        std::string path;
        std::size_t bytes = 0;
        SettingsData data;
        double load = 1e300, text = 1e300, save = 1e300;
    };
    std::vector<Row> rows;
    for (int n : sizes) {
        Row row;
        row.n = n;
        row.path = dir + "/Ignite-" + std::to_string(n) + ".ini";
        const std::string file = settingsFile(n);
        row.bytes = file.size();
        WriteFileAtomically(row.path, file);
        row.data = LoadSettingsData(IniDocument::fromFile(row.path), ScreenMetrics{}, {});
        if (row.data.table.size() != static_cast<std::size_t>(n) || SettingsText(row.data) != file) {
            std::printf("%d QuakeSets did not come back as written\n", n);
            return 1;
        }
        rows.push_back(std::move(row));
    }
    // Rounds over all sizes, the best sample of each kept.
    std::size_t sink = 0;
    const std::string out = dir + "/out.ini";
    for (int round = 0; round < rounds; ++round) {
        for (Row& row : rows) {
            row.load = std::min(row.load, perQuakeSet(row.n, work, [&] {
                SettingsData d = LoadSettingsData(IniDocument::fromFile(row.path), ScreenMetrics{}, {});
                sink += d.table.size();
            }));
            row.text = std::min(row.text, perQuakeSet(row.n, work, [&] { sink += SettingsText(row.data).size(); }));
            row.save = std::min(row.save, perQuakeSet(row.n, work, [&] {
                WriteFileAtomically(out, SettingsText(row.data));
            }));
        }
    }
    std::filesystem::remove_all(dir);
    if (sink == 0) return 1;

    std::printf("%10s %10s %18s %18s %18s\n", "QuakeSets", "file KB", "load ns/QuakeSet", "text ns/QuakeSet",
                "save ns/QuakeSet");
    for (const Row& row : rows) {
        std::printf("%10d %10zu %18.0f %18.0f %18.0f\n", row.n, row.bytes / 1024, row.load, row.text, row.save);
    }
    const Row& small = rows.front();
    const Row& large = rows.back();
    bool ok = true;
    auto check = [&](const char* what, double atSmall, double atLarge) {
        const double ratio = atLarge / atSmall;
        const bool pass = ratio <= 1.5;
        ok = ok && pass;
        std::printf("%-5s per QuakeSet, %d vs %d: %.2fx (limit 1.50x) %s\n", what, large.n, small.n, ratio,
                    pass ? "ok" : "TOO SLOW");
    };
    check("load", small.load, large.load);
    check("text", small.text, large.text);
    check("save", small.save, large.save);
    return ok ? 0 : 1;
}
