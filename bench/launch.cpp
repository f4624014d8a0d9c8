// zc_bench_launch RUNS NAME=[VAR=VALUE...] PROGRAM [ARG...] ...: starts each program (its words
// separated by blanks; the VAR=VALUE words before it are set in its environment, as env(1) does)
// RUNS times, taking turns so that a change of the machine's load touches all alike, each round
// starting with the next program so that none always follows the same one. Prints for each the
// time from its start (fork) to its end (median, mean, 95th percentile, min, max), its CPU time
// and its peak resident memory; for all but the first (the baseline) its ratios to the first and
// its excess over it in time and in CPU time, the median of each round's difference; and for all
// but the first two its ratios to the second (the reference, or the first language of several),
// and its excess and own start-up time against the second's. A program that writes
// "model MS window MS" to the file descriptor named in ZC_BENCH_OWN_TIME_FD gives its own start-up
// time as well.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::vector<std::string> environment;  // VAR=VALUE
    std::vector<std::string> command;
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;  // user and system time
    std::vector<double> megabytes;
    std::vector<double> ownModel;  // milliseconds, where the program tells them
    std::vector<double> ownWindow;
};

Program Parse(const std::string& arg) {
    const std::size_t eq = arg.find('=');
    Program p{arg.substr(0, eq), {}, {}, {}, {}, {}, {}, {}};
    std::istringstream words(arg.substr(eq + 1));
    for (std::string word; words >> word;)
        (p.command.empty() && word.find('=') != std::string::npos ? p.environment : p.command).push_back(word);
    return p;
}

// Whatever the program wrote to the own-time pipe, once it has ended.
std::string Drain(int fd) {
    std::string text;
    std::array<char, 256> buffer{};
    for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(n));
    return text;
}

// One run, added to the program's figures when counted; exits when the program fails, for a
// failed start proves nothing.
void RunOnce(Program& p, bool counted) {
    std::vector<char*> argv;
    for (std::string& word : p.command) argv.push_back(word.data());
    argv.push_back(nullptr);
    int own[2];
    if (pipe(own) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    // Right after a program ends, the X server is still busy with what it left behind, and the
    // next one to connect would wait for it (about 30 ms here): each run starts on a quiet server.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(own[0]);
        for (std::string& setting : p.environment) putenv(setting.data());
        setenv("ZC_BENCH_OWN_TIME_FD", std::to_string(own[1]).c_str(), 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(own[1]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    const std::string told = Drain(own[0]);
    close(own[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d): %s\n", p.name.c_str(), status, p.command[0].c_str());
        std::exit(1);
    }
    if (!counted) return;
    p.milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    p.cpuMilliseconds.push_back(ms(usage.ru_utime) + ms(usage.ru_stime));
    p.megabytes.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);  // ru_maxrss is in KiB
    double model = 0, window = 0;
    if (std::sscanf(told.c_str(), "model %lf window %lf", &model, &window) == 2) {
        p.ownModel.push_back(model);
        p.ownWindow.push_back(window);
    }
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The nearest-rank percentile: the smallest figure that at least that share of the runs reach.
double Percentile(std::vector<double> v, double share) {
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(v.size())));
    return v[std::max<std::size_t>(rank, 1) - 1];
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

using Figures = std::vector<double> Program::*;

// The median over the rounds of how the program's figure compares with the other's in the same
// round, which a change of load between rounds touches less than the medians of each.
template <typename Compare>
double MedianOfRounds(const Program& p, const Program& other, Figures figures, Compare compare) {
    std::vector<double> rounds;
    for (std::size_t r = 0; r < (p.*figures).size(); ++r)
        rounds.push_back(compare((p.*figures)[r], (other.*figures)[r]));
    return Median(rounds);
}

double MedianExcess(const Program& p, const Program& baseline, Figures figures) {
    return MedianOfRounds(p, baseline, figures, std::minus<>());
}

double MedianRatio(const Program& p, const Program& other, Figures figures) {
    return MedianOfRounds(p, other, figures, std::divides<>());
}

double OwnTime(const Program& p) { return Median(p.ownModel) + Median(p.ownWindow); }

// "P / OTHER: start-up …, CPU …, peak memory …" with the memory ratio to `memoryDigits` decimals;
// the caller goes on with the rest of the line.
void PrintRatios(const Program& p, const Program& other, int memoryDigits) {
    std::printf(
        "%s / %s: start-up %.3f (round by round %.3f), CPU %.3f (%.3f), peak memory %.*f; ", p.name.c_str(),
        other.name.c_str(), Median(p.milliseconds) / Median(other.milliseconds),
        MedianRatio(p, other, &Program::milliseconds), Median(p.cpuMilliseconds) / Median(other.cpuMilliseconds),
        MedianRatio(p, other, &Program::cpuMilliseconds), memoryDigits, Median(p.megabytes) / Median(other.megabytes));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zc_bench_launch RUNS NAME=[VAR=VALUE...] PROGRAM [ARG...] ...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int k = 2; k < argc; ++k) programs.push_back(Parse(argv[k]));
    for (Program& p : programs) RunOnce(p, false);  // warms the file cache
    for (int r = 0; r < runs; ++r)
        for (std::size_t k = 0; k < programs.size(); ++k) RunOnce(programs[(k + r) % programs.size()], true);

    std::printf("%-14s %8s %8s %8s %8s %8s %8s %10s %18s\n", "", "median", "mean", "p95", "min", "max", "CPU",
                "peak RSS", "own: model window");
    for (const Program& p : programs) {
        std::printf("%-14s %6.1fms %6.1fms %6.1fms %6.1fms %6.1fms %6.1fms %6.1f MiB", p.name.c_str(),
                    Median(p.milliseconds), Mean(p.milliseconds), Percentile(p.milliseconds, 0.95),
                    *std::min_element(p.milliseconds.begin(), p.milliseconds.end()),
                    *std::max_element(p.milliseconds.begin(), p.milliseconds.end()), Median(p.cpuMilliseconds),
                    Median(p.megabytes));
        if (p.ownModel.empty())
            std::printf("  %18s\n", "(not told)");
        else
            std::printf("  %7.2fms %7.2fms\n", Median(p.ownModel), Median(p.ownWindow));
    }
    const Program& baseline = programs[0];
    for (std::size_t k = 1; k < programs.size(); ++k) {
        const Program& p = programs[k];
        PrintRatios(p, baseline, 2);
        std::printf("excess %.1f ms, CPU %.1f ms (medians of the rounds)\n",
                    MedianExcess(p, baseline, &Program::milliseconds),
                    MedianExcess(p, baseline, &Program::cpuMilliseconds));
    }
    for (std::size_t k = 2; k < programs.size(); ++k) {
        const Program& p = programs[k];
        const Program& reference = programs[1];
        PrintRatios(p, reference, 3);
        std::printf("excess over %s %.2f, in CPU time %.2f", baseline.name.c_str(),
                    MedianExcess(p, baseline, &Program::milliseconds) /
                        MedianExcess(reference, baseline, &Program::milliseconds),
                    MedianExcess(p, baseline, &Program::cpuMilliseconds) /
                        MedianExcess(reference, baseline, &Program::cpuMilliseconds));
        if (!p.ownModel.empty() && !reference.ownModel.empty())
            std::printf(", own start-up %.2f", OwnTime(p) / OwnTime(reference));
        std::printf("\n");
    }
    return 0;
}
