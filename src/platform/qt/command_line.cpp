#include "platform/qt/command_line.h"

#include <QCoreApplication>
#include <cstdio>

#include "controls/app_info.h"
#include "platform/qt/app_id.h"

namespace zc {

namespace {
constexpr int kUsageError = 2;

int UsageError(const QString& text) {
    std::fprintf(stderr, "zintra-calculator: %s Try --help.\n", qPrintable(text));
    return kUsageError;
}
}  // namespace

CommandLine::CommandLine() {
    QCoreApplication::setApplicationName(QStringLiteral("zintra-calculator"));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    parser_.setApplicationDescription(QLatin1String(kAppSummary) +
                                      QStringLiteral("\n\nPress F1 in any window for the user guide. The Debian package also\n"
                                                     "installs it as /usr/share/doc/zintra-calculator/guide.md."));
    // Qt's own options are words after one dash, as in "-platform offscreen".
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addHelpOption();
    parser_.addVersionOption();
}

void CommandLine::AnswerBeforeStart(int& argc, char* argv[]) {
    // Qt's options are unknown here and their values look like arguments: both wait for Qt.
    parser_.parse(Arguments(argc, argv));
    const bool help = parser_.isSet(QStringLiteral("help")) && !parser_.isSet(QStringLiteral("help-all"));
    if (!help && !parser_.isSet(QStringLiteral("version"))) return;
    // The answer ends the program, so a core application, which needs no display, can give it.
    const QCoreApplication answering(argc, argv);
    if (help) parser_.showHelp(0);
    parser_.showVersion();
}

std::optional<int> CommandLine::CheckWhatQtLeft(const QStringList& arguments) {
    if (!parser_.parse(arguments)) return UsageError(parser_.errorText());
    // Only process() lists Qt's options in the help; it prints it and ends the program.
    if (parser_.isSet(QStringLiteral("help-all"))) parser_.process(arguments);
    const QStringList stray = parser_.positionalArguments();
    if (!stray.isEmpty()) return UsageError(QStringLiteral("Unexpected argument '%1'.").arg(stray.first()));
    return std::nullopt;
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace zc
