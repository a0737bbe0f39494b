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

// Best of several runs, in nanoseconds per QuakeSet.
template <typename F>
double bestPerQuakeSet(int count, int runs, F&& body) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        auto t0 = Clock::now();
        body();
        double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        best = std::min(best, ns / count);
    }
    return best;
}

} // namespace

int main() {
    char dirTemplate[] = "/tmp/ignite-bench-settings-XXXXXX";
    if (mkdtemp(dirTemplate) == nullptr) return 1;
    const std::string dir = dirTemplate;
    const std::vector<int> sizes = {100, 1000, 5000, 10000};
    struct Row {
        int n;
        std::size_t bytes;
        double load, text, save;
    };
    std::vector<Row> rows;
    std::printf("%10s %10s %18s %18s %18s\n", "QuakeSets", "file KB", "load ns/QuakeSet", "text ns/QuakeSet",
                "save ns/QuakeSet");
    for (int n : sizes) {
        const std::string path = dir + "/Ignite-" + std::to_string(n) + ".ini";
        const std::string file = settingsFile(n);
        WriteFileAtomically(path, file);
        const int runs = n >= 5000 ? 5 : (n >= 1000 ? 10 : 40);
        std::size_t sink = 0;
        double load = bestPerQuakeSet(n, runs, [&] {
            SettingsData d = LoadSettingsData(IniDocument::fromFile(path), ScreenMetrics{}, {});
            sink += d.table.size();
        });
        SettingsData d = LoadSettingsData(IniDocument::fromFile(path), ScreenMetrics{}, {});
        if (d.table.size() != static_cast<std::size_t>(n) || SettingsText(d) != file) {
            std::printf("%d QuakeSets did not come back as written\n", n);
            return 1;
        }
        double text = bestPerQuakeSet(n, runs, [&] { sink += SettingsText(d).size(); });
        const std::string out = dir + "/out.ini";
        double save = bestPerQuakeSet(n, runs, [&] { WriteFileAtomically(out, SettingsText(d)); });
        std::printf("%10d %10zu %18.0f %18.0f %18.0f\n", n, file.size() / 1024, load, text, save);
        if (sink == 0) return 1;
        rows.push_back({n, file.size(), load, text, save});
    }
    std::filesystem::remove_all(dir);
    const Row& small = rows.front();
    const Row& large = rows.back();
    bool ok = true;
    auto check = [&](const char* what, double at100, double atLarge) {
        const double ratio = atLarge / at100;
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
