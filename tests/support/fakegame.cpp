// A stand-in game for launch tests. It records, in the file named by IGNITE_FAKEGAME_OUT
// (or fakegame.out in the working directory), its working directory, its arguments and the
// bytes of the config file that "+exec NAME" names, looked up as the engines do: in the
// "-game" directory first, then in "id1". Each field is written as its length, ":" and its
// bytes, so any byte survives; support/FakeGame.h reads it back. The record appears at once
// (written beside and renamed). Exits with the code in IGNITE_FAKEGAME_EXIT (default 0).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

void field(std::string& out, const std::string& bytes) {
    out += std::to_string(bytes.size()) + ":" + bytes + "\n";
}

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const char* outEnv = std::getenv("IGNITE_FAKEGAME_OUT");
    const std::string out = outEnv != nullptr ? outEnv : "fakegame.out";
    char cwd[4096];
    std::string record;
    field(record, getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?");
    field(record, std::to_string(argc - 1));
    std::string game = "id1";
    std::string exec;
    for (int i = 1; i < argc; ++i) {
        field(record, argv[i]);
        std::string a = argv[i];
        if (a == "-game" && i + 1 < argc) game = argv[i + 1];
        if (a == "+exec" && i + 1 < argc) exec = argv[i + 1];
    }
    std::string config;
    if (!exec.empty() && (readFile(game + "/" + exec, config) || readFile("id1/" + exec, config))) {
        field(record, "config");
        field(record, config);
    } else {
        field(record, "no config");
    }
    {
        std::ofstream f(out + ".part", std::ios::binary);
        f << record;
    }
    std::rename((out + ".part").c_str(), out.c_str());
    const char* code = std::getenv("IGNITE_FAKEGAME_EXIT");
    return code != nullptr ? std::atoi(code) : 0;
}
