// zc_bench_launch RUNS PRELOAD NAME=COMMAND...: starts each command (a program and its arguments,
// separated by blanks) RUNS times with the library PRELOAD preloaded into it, taking turns so that
// a change of the machine's load touches all alike. Prints for each the time from its start (fork)
// to its end and its peak resident memory, then each one's ratio to the first.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> milliseconds;
    std::vector<double> megabytes;
};

const char* preload = "";

// One run, added to the program's figures when counted; exits when the program fails, for a
// failed start proves nothing.
void RunOnce(Program& p, bool counted) {
    std::vector<char*> argv;
    for (std::string& word : p.command) argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("LD_PRELOAD", preload, 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d): %s\n", p.name.c_str(), status, p.command[0].c_str());
        std::exit(1);
    }
    if (!counted) return;
    p.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    p.megabytes.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);  // ru_maxrss is in KiB
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: zc_bench_launch RUNS PRELOAD NAME=COMMAND...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    preload = argv[2];
    std::vector<Program> programs;
    for (int k = 3; k < argc; ++k) {
        const std::string arg = argv[k];
        const std::size_t eq = arg.find('=');
        Program p{arg.substr(0, eq), {}, {}, {}};
        std::istringstream words(arg.substr(eq + 1));
        for (std::string word; words >> word;) p.command.push_back(word);
        programs.push_back(std::move(p));
    }
    for (Program& p : programs) RunOnce(p, false);  // warms the file cache
    for (int r = 0; r < runs; ++r)
        for (Program& p : programs) RunOnce(p, true);

    std::printf("%-12s %8s %8s %8s %8s %10s\n", "", "median", "mean", "min", "max", "peak RSS");
    for (const Program& p : programs)
        std::printf("%-12s %6.1fms %6.1fms %6.1fms %6.1fms %7.1f MiB\n", p.name.c_str(), Median(p.milliseconds),
                    Mean(p.milliseconds), *std::min_element(p.milliseconds.begin(), p.milliseconds.end()),
                    *std::max_element(p.milliseconds.begin(), p.milliseconds.end()), Median(p.megabytes));
    for (std::size_t k = 1; k < programs.size(); ++k)
        std::printf("ratio %s / %s: start-up %.2f (median), peak memory %.2f\n", programs[k].name.c_str(),
                    programs[0].name.c_str(), Median(programs[k].milliseconds) / Median(programs[0].milliseconds),
                    Median(programs[k].megabytes) / Median(programs[0].megabytes));
    return 0;
}
