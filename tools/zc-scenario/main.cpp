// zc-scenario FILE...: runs each scenario file from a fresh start and reports the checks.
// Exit 2 when any file had an ERROR line, else 1 when any check failed, else 0.
#include <iostream>

#include "report.h"
#include "scenario_file.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zc-scenario FILE...\n";
        return 2;
    }
    zc::scenario::Report report(std::cout);
    for (int i = 1; i < argc; ++i) zc::scenario::RunScenarioFile(argv[i], report);
    std::cout << report.passed() << " passed, " << report.failed() << " failed\n";
    if (report.anyError()) return 2;
    return report.failed() > 0 ? 1 : 0;
}
