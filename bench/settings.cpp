// Loading and saving settings files of growing size: the time per QuakeSet must stay
// flat (loading at 5,000 QuakeSets within 1.5x of loading at 100).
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
    const std::vector<int> sizes = {10, 100, 1000, 5000};
    double loadAt100 = 0;
    double loadAt5000 = 0;
    std::printf("%10s %18s %18s\n", "QuakeSets", "load ns/QuakeSet", "save ns/QuakeSet");
    for (int n : sizes) {
        const std::string path = dir + "/Ignite-" + std::to_string(n) + ".ini";
        WriteFileAtomically(path, settingsFile(n));
        const int runs = n >= 1000 ? 5 : 20;
        std::size_t sink = 0;
        double load = bestPerQuakeSet(n, runs, [&] {
            SettingsData d = LoadSettingsData(IniDocument::fromFile(path), ScreenMetrics{}, {});
            sink += d.table.size();
        });
        SettingsData d = LoadSettingsData(IniDocument::fromFile(path), ScreenMetrics{}, {});
        const std::string out = dir + "/out.ini";
        double save = bestPerQuakeSet(n, runs, [&] { WriteFileAtomically(out, SettingsText(d)); });
        std::printf("%10d %18.0f %18.0f\n", n, load, save);
        if (sink == 0) return 1;
        if (n == 100) loadAt100 = load;
        if (n == 5000) loadAt5000 = load;
    }
    std::filesystem::remove_all(dir);
    const double ratio = loadAt5000 / loadAt100;
    std::printf("load per QuakeSet, 5000 vs 100: %.2fx (limit 1.50x) %s\n", ratio, ratio <= 1.5 ? "ok" : "TOO SLOW");
    return ratio <= 1.5 ? 0 : 1;
}
