#include "platform/qt/command_line.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "controls/app_info.h"
#include "platform/qt/catalogue.h"
#include "texts/command_line_texts.h"

namespace zc {

namespace {
constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// The options Qt 6.4 takes out of the command line when the application starts, with one dash
// or two alike. A value is the next word, whatever it looks like; "glued" ones also take
// "-name=value". Qt reads geometry, title and icon on X11 only and the last five only on
// the X11 platform; elsewhere they are ignored, so they are accepted everywhere.
struct QtOption {
    std::string_view name;
    bool takesValue;
    bool glued;
};
constexpr QtOption kQtOptions[] = {
    // QCoreApplication
    {"qmljsdebugger", true, true},
    // QGuiApplication
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"session", true, false},
    {"style", true, true},
    {"reverse", false, false},
    {"testability", false, false},
    // QApplication; qdebug and qdevel are obsolete, and Qt drops them silently
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"qdebug", false, false},
    {"qdevel", false, false},
    // the X11 platform
    {"display", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

// The Qt option a word names, and whether the word holds its value ("-style=Fusion").
std::optional<std::pair<QtOption, bool>> FindQtOption(std::string_view word) {
    if (word.size() < 2 || word[0] != '-') return std::nullopt;
    word.remove_prefix(word[1] == '-' ? 2 : 1);
    for (const QtOption& option : kQtOptions) {
        if (word == option.name) return std::pair{option, false};
        if (option.glued && word.size() > option.name.size() && word.starts_with(option.name) &&
            word[option.name.size()] == '=')
            return std::pair{option, true};
    }
    return std::nullopt;
}

// The answer on stdout; a failed write (a full disk, a closed stream) ends in one line on stderr.
int Print(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (written) return 0;
    std::fprintf(stderr, "zintra-calculator: cannot write to standard output: %s\n", std::strerror(errno));
    return kWriteError;
}
}  // namespace

CommandLine::CommandLine() {
    QCoreApplication::setApplicationName(QStringLiteral("zintra-calculator"));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
}

// The help's own words, in the desktop's language when the program has its catalogue: Qt words its
// options and headings as they are added and listed, so this runs once the catalogue is loaded.
void CommandLine::Describe() {
    const auto translated = [](const Text& text) { return QCoreApplication::translate(text.context, text.source); };
    parser_.setApplicationDescription(
        translated(command_line_texts::kSummary) + QStringLiteral("\n\n") +
        translated(command_line_texts::kGuide).arg(QStringLiteral("/usr/share/doc/zintra-calculator/guide.md")));
    parser_.addHelpOption();
    parser_.addVersionOption();
}

std::optional<QString> CommandLine::Read(int argc, char* argv[]) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const QString text = QString::fromLocal8Bit(argv[i]);
        // "--" ends the options, as for every Unix program; the program takes no other words.
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || word.size() < 2 || word[0] != '-')
            return QStringLiteral("unexpected argument '%1'").arg(text);
        if (word == "-h" || word == "--help") {
            if (ask_ != Ask::HelpAll) ask_ = Ask::Help;
        } else if (word == "--help-all") {
            ask_ = Ask::HelpAll;
        } else if (word == "-v" || word == "--version") {
            if (ask_ == Ask::Window) ask_ = Ask::Version;
        } else if (const auto qt = FindQtOption(word)) {
            const auto& [option, glued] = *qt;
            const QString name = QString::fromLatin1(option.name.data(), qsizetype(option.name.size()));
            if (glued) {
                qtValues_[name] = text.section(QLatin1Char('='), 1);
            } else if (option.takesValue) {
                if (i + 1 == argc) return QStringLiteral("option '%1' needs a value").arg(text);
                qtValues_[name] = QString::fromLocal8Bit(argv[++i]);
            }
        } else {
            return QStringLiteral("unknown option '%1'").arg(text);
        }
    }
    return std::nullopt;
}

std::optional<int> CommandLine::AnswerBeforeStart(int& argc, char* argv[]) {
    if (const auto wrong = Read(argc, argv)) {
        std::fprintf(stderr, "zintra-calculator: %s. Try --help.\n", qPrintable(*wrong));
        return kUsageError;
    }
    if (ask_ == Ask::Version)
        return Print(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                     QLatin1Char('\n'));
    if (ask_ != Ask::Help) return std::nullopt;
    // The help names the program as it was called, which only an application knows; a core
    // application needs no display.
    const QCoreApplication answering(argc, argv);
    const Catalogue catalogue;
    Describe();
    return Print(parser_.helpText());
}

void CommandLine::AnswerHelpAll() {
    // Only process() lists Qt's options in the help; it prints it and ends the program.
    if (ask_ != Ask::HelpAll) return;
    const Catalogue catalogue;
    Describe();
    parser_.process(QStringList{QCoreApplication::arguments().constFirst(), QStringLiteral("--help-all")});
}

}  // namespace zc
