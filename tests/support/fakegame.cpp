// A stand-in game for launch tests: writes its working directory and arguments, one per
// line, to the file named by IGNITE_FAKEGAME_OUT (or fakegame.out in the working
// directory) and exits with the code in IGNITE_FAKEGAME_EXIT (default 0).
#include <cstdlib>
#include <fstream>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* out = std::getenv("IGNITE_FAKEGAME_OUT");
    std::ofstream f(out != nullptr ? out : "fakegame.out", std::ios::binary);
    char cwd[4096];
    f << (getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?") << "\n";
    for (int i = 1; i < argc; ++i) f << argv[i] << "\n";
    const char* code = std::getenv("IGNITE_FAKEGAME_EXIT");
    return code != nullptr ? std::atoi(code) : 0;
}
