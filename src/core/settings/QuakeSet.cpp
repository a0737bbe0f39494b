#include "core/settings/QuakeSet.h"

#include <cstdlib>

namespace core::settings {

std::string DefaultQuakeDir() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return "/quake";
    std::string dir = home;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir == "/" ? "/quake" : dir + "/quake";
}

QuakeSet DefaultQuakeSetRecord(std::string name) {
    QuakeSet r;
    r.Name = std::move(name);
    r.QuakeDir = DefaultQuakeDir();
    return r;
}

QuakeSet BlankQuakeSet(const std::string& firstQuakeDir) {
    QuakeSet r;
    r.Name = "New";
    r.QuakeDir = firstQuakeDir;
    r.MouseLook = 1;
    r.ServerName = "0Host";
    r.PlayerName = "0Player";
    r.ShirtColor = "0";
    r.PantsColor = "1";
    return r;
}

} // namespace core::settings
