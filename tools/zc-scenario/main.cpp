// zc-scenario FILE...: runs each scenario file from a fresh start and reports the checks.
// Exit 2 when any file had an ERROR line, else 1 when any check failed, else 0.
#include <iostream>

#include "report.h"
#include "scenario_file.h"

namespace {
const char* const kUsage =
    "usage: zc-scenario FILE...\n"
    "Runs each scenario file from a fresh start. Its lines:\n"
    "  setup    locale DEC [GROUP] | setting KEY VALUE | screen W H | sysinfo none|PATH|broken PATH\n"
    "  actions  start | click T | dblclick T | focus T | type T TEXT | key T NAME | paste T | cut T |\n"
    "           set T.P VALUE | close W | minimize Form1 | restore Form1 | clipboard VALUE\n"
    "  checks   expect T.P VALUE | expect beeps|clipboard|messagebox|launched|help|focus ... |\n"
    "           expect open|closed W | expect setting KEY VALUE | near T.P NUMBER TOL | print ...\n"
    "paste T is the person's Ctrl+V of the clipboard's text into field T (focus first): a number\n"
    "field takes it as typed through its key filter, a field without a filter as it is. cut T is\n"
    "Ctrl+X: the selection goes to the clipboard and is deleted.\n";
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    zc::scenario::Report report(std::cout);
    for (int i = 1; i < argc; ++i) zc::scenario::RunScenarioFile(argv[i], report);
    std::cout << report.passed() << " passed, " << report.failed() << " failed\n";
    if (report.anyError()) return 2;
    return report.failed() > 0 ? 1 : 0;
}
