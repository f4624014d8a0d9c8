#pragma once
// The program's command line: --help and --version, answered before any display is needed, and
// the check that nothing else is left once Qt has taken its own options (-platform, -style, ...).
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

namespace zc {

class CommandLine {
public:
    CommandLine();
    // Answers --help and --version (printed on stdout, exit 0) from main's arguments, among
    // which Qt's options may be; returns only when neither was asked.
    void AnswerBeforeStart(int& argc, char* argv[]);
    // From the arguments Qt left: --help-all, which lists Qt's options too, and usage errors (one
    // line on stderr, exit 2). nullopt: the window may open.
    std::optional<int> CheckWhatQtLeft(const QStringList& arguments);

private:
    QCommandLineParser parser_;
};

// The arguments of main as Qt reads them.
QStringList Arguments(int argc, char* argv[]);

}  // namespace zc
