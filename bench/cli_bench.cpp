// engcalc-cli eval as a script runs it: a whole process reading a file on standard input and
// writing to a file. The figure is the child's CPU time (user + system): 100 000 typical
// expressions beside `bc -l` on the same file, and the cost per byte of 1024 lines of 1 KiB
// against 32 lines of 32 KiB for each expression shape.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "expression_shapes.h"

extern char** environ;

namespace engcalc {
namespace {

// A file in a directory of its own under the temporary directory, removed at exit.
class InputFile {
public:
    explicit InputFile(const std::string& content) {
        char dir[] = "/tmp/engcalc-cli-bench-XXXXXX";
        if (mkdtemp(dir) != nullptr) {
            dir_ = dir;
            path_ = dir_ + "/input";
            std::ofstream(path_, std::ios::binary) << content;
        }
        bytes_ = static_cast<std::int64_t>(content.size());
    }
    ~InputFile() {
        unlink(path_.c_str());
        rmdir(dir_.c_str());
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& path() const { return path_; }
    std::int64_t bytes() const { return bytes_; }

private:
    std::string dir_, path_;
    std::int64_t bytes_;
};

// Runs `argv` with standard input from `input` and its output to /dev/null; the child's CPU
// seconds, or a negative number when it could not run or failed.
double childCpuSeconds(std::vector<std::string> argv, const std::string& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (std::string& a : argv) {
        args.push_back(a.data());
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        return -1;
    }
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void measure(benchmark::State& s, const std::vector<std::string>& argv, const InputFile& input) {
    for (auto _ : s) {
        const double cpu = childCpuSeconds(argv, input.path());
        if (cpu < 0) {
            s.SkipWithError(("cannot run " + argv[0]).c_str());
            return;
        }
        s.SetIterationTime(cpu);
    }
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations()) * input.bytes());
}

// Arithmetic that engcalc-cli and bc read alike, one expression a line.
const InputFile& typicalExpressions() {
    static const InputFile file([] {
        std::string text;
        std::uint32_t seed = 9;
        const auto next = [&seed](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        const auto number = [&] { return std::to_string(1 + next(9999)); };
        const auto op = [&] { return "+-*/"[next(4)]; };
        for (int i = 0; i < 100000; ++i) {
            // (a.f op b) op c op d
            text += '(';
            text += number();
            text += '.';
            text += std::to_string(i % 100);
            text += op();
            text += number();
            text += ')';
            text += op();
            text += number();
            text += op();
            text += number();
            text += '\n';
        }
        return text;
    }());
    return file;
}

void BM_TypicalExpressions(benchmark::State& s, const char* program) {
    if (program == std::string("bc")) {
        measure(s, {"bc", "-l"}, typicalExpressions());
    } else {
        measure(s, {ENGCALC_CLI_PATH, "eval"}, typicalExpressions());
    }
}
BENCHMARK_CAPTURE(BM_TypicalExpressions, engcalc_cli, "engcalc-cli")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypicalExpressions, bc, "bc")->UseManualTime()->Unit(benchmark::kMillisecond);

// 1 MiB of one shape, in lines of range(1) bytes.
void BM_LongLines(benchmark::State& s) {
    const bench::Shape& shape = bench::K_shapes[s.range(0)];
    const auto lineBytes = static_cast<std::size_t>(s.range(1));
    const std::string line =
        bench::expressionOfShape(shape, lineBytes, [](const char* part) { return part; });
    std::string text;
    for (std::size_t i = 0; i < (std::size_t{1} << 20) / lineBytes; ++i) {
        text += line + "\n";
    }
    const InputFile input(text);
    s.SetLabel(shape.name);
    measure(s, {ENGCALC_CLI_PATH, "eval", "--x", "1"}, input);
}

void lineArguments(benchmark::internal::Benchmark* b) {
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(std::size(bench::K_shapes)); ++i) {
        b->Args({i, 1024});
        b->Args({i, 32767}); // the longest expression an edit holds
    }
}
BENCHMARK(BM_LongLines)->Apply(lineArguments)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engcalc

BENCHMARK_MAIN();
