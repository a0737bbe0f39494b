/*
 * Runs a program as a forked child with execv and sends its standard output and error into two
 * files in a temporary directory. Once the child has exited, it reads both files into the result.
 */
#include "support/CliRunner.h"

#include "support/TempDir.h"

#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace support {

CliResult runProgram(const std::string& exe, const std::vector<std::string>& args) {
    TempDir dir;
    std::string outPath = dir.file("out");
    std::string errPath = dir.file("err");
    CliResult result;
    pid_t pid = fork();
    if (pid == 0) {
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        // This is reached only when execv fails, so the status is 127. _exit skips the destructors
        // and atexit handlers in the forked copy.
        _exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that was killed by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The files are read only after waitpid, so they hold everything the child wrote.
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

} // namespace support
