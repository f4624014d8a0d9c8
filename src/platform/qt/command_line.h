#pragma once
// The program's command line, read before Qt starts: --help and --version answered without a
// display, Qt's own options (-platform, -style, ...) told apart from anything else, which is a
// usage error whatever the display.
#include <QCommandLineParser>
#include <QHash>
#include <QString>
#include <optional>

namespace zc {

// The values of the Qt options given, by name without dashes ("platform" -> "offscreen"); the
// last one given counts, as in Qt.
using QtOptionValues = QHash<QString, QString>;

class CommandLine {
public:
    CommandLine();
    // Answers what needs no window: --help and --version (printed on stdout, exit 0; exit 1 with
    // one line on stderr when stdout cannot be written) and usage errors (one line on stderr,
    // exit 2). nullopt: the program goes on to open its window.
    std::optional<int> AnswerBeforeStart(int& argc, char* argv[]);
    // The Qt options found by AnswerBeforeStart.
    const QtOptionValues& qtValues() const { return qtValues_; }
    // Answers --help-all, which lists Qt's options too and so needs the application Qt started;
    // returns only when it was not asked.
    void AnswerHelpAll();

private:
    enum class Ask { Window, Help, HelpAll, Version };
    void Describe();
    // Sorts the words after the program's name; a usage error is returned as its message.
    std::optional<QString> Read(int argc, char* argv[]);

    QCommandLineParser parser_;
    QtOptionValues qtValues_;
    Ask ask_ = Ask::Window;
};

}  // namespace zc
