// Parsing the command line with QCommandLineParser; the file it names is
// opened by the frame once its window is up (main_window_startup.cpp).
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace app {

QString ApplicationId() { return QStringLiteral(PIKORA_APP_ID); }

QString ProgramVersion() { return QStringLiteral(PIKORA_VERSION); }

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Pikora, a picture puzzle game. FILE may be a BMP, JPEG, PNG, GIF, WebP or TIFF\n"
                                    "picture, opened as Open image opens it, or a saved game (.pkr), loaded as Load\n"
                                    "game loads it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("CommandLine", "A picture or a saved game to start with."),
                                 QStringLiteral("[FILE]"));

    CommandLine line;
    // Usage names the command as it is typed, not the path it was started
    // by; Qt's translation of "Usage: %1" may put the path anywhere in the
    // first line.
    line.HelpText = parser.helpText();
    const QStringList given = QCoreApplication::arguments();
    const qsizetype firstLine = line.HelpText.indexOf(u'\n');
    if (!given.isEmpty() && !given.first().isEmpty()) {
        const qsizetype at = line.HelpText.indexOf(given.first());
        if (at >= 0 && (firstLine < 0 || at < firstLine))
            line.HelpText.replace(at, given.first().size(), QStringLiteral("pikora"));
    }
    if (!parser.parse(arguments)) {
        line.Error = parser.errorText();
        return line;
    }
    line.Help = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    line.Version = parser.isSet(version);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        line.Error = QCoreApplication::translate("CommandLine", "Only one FILE can be given.");
    else if (files.size() == 1 && !files.first().isEmpty())
        // The name is kept in the settings and the recent files, which must
        // still find it when the game is started from another folder.
        line.File = QFileInfo(files.first()).absoluteFilePath();
    return line;
}

std::optional<int> AnswerOnConsole(const CommandLine& line)
{
    if (line.Help) {
        std::fputs(line.HelpText.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (line.Version) {
        std::printf("pikora %s\n", ProgramVersion().toLocal8Bit().constData());
        return 0;
    }
    if (!line.Error.isEmpty()) {
        const QString hint = QCoreApplication::translate("CommandLine", "Try 'pikora --help' for more information.");
        std::fprintf(stderr, "pikora: %s\n%s\n", line.Error.toLocal8Bit().constData(),
                     hint.toLocal8Bit().constData());
        return 1;
    }
    return std::nullopt;
}

} // namespace app
