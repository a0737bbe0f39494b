// Writes the small game directory the smoke run plays with: base game maps in an archive
// and loose, and two patches with maps.
#include "support/BspWriter.h"
#include "support/PakWriter.h"
#include "support/TempDir.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_smoke_game GAMEDIR\n");
        return 2;
    }
    const std::string game = argv[1];
    using support::makeBsp;
    using support::playableEntities;
    support::writeFile(game + "/quakespasm", "#!/bin/sh\n");
    support::writeFile(game + "/id1/pak0.pak",
                       support::makePak({{"maps/e1m1.bsp", makeBsp(playableEntities("Slipgate Complex"))},
                                         {"maps/e1m2.bsp", makeBsp(playableEntities("Castle of the Damned"))}}));
    support::writeFile(game + "/id1/maps/start.bsp", makeBsp(playableEntities("Introduction")));
    support::writeFile(game + "/ctf/maps/ctf1.bsp", makeBsp(playableEntities("Capture One")));
    support::writeFile(game + "/MyMod/maps/MyStart.bsp", makeBsp(playableEntities("My Start")));
    return 0;
}
