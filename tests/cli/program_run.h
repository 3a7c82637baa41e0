#pragma once
// The built engcalc-cli run by the shell as a script runs it: standard output and standard
// error apart. The command line may redirect the program's streams itself ("<&-", ">/dev/full").

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "command_run.h"

namespace engcalc::cli {

inline std::string readAll(FILE* file) {
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, n);
    }
    return text;
}

// `input` is a printf format fed to standard input.
inline CommandRun runProgram(const std::string& commandLine, const std::string& input = "") {
    CommandRun r{-1, "", ""};
    char errPath[] = "/tmp/engcalc-cli-test-XXXXXX";
    const int errFile = mkstemp(errPath);
    if (errFile < 0) {
        ADD_FAILURE() << "no temporary file";
        return r;
    }
    close(errFile);
    const std::string command =
        "printf '" + input + "' | " + ENGCALC_CLI_PATH + " " + commandLine + " 2>" + errPath;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        r.out = readAll(pipe);
        const int status = pclose(pipe);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (FILE* err = fopen(errPath, "r")) {
        r.err = readAll(err);
        fclose(err);
    }
    unlink(errPath);
    return r;
}

} // namespace engcalc::cli
