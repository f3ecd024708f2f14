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
        QStringLiteral("Pikora, a picture puzzle game. FILE may be a BMP, JPEG, PNG, GIF, WebP or TIFF\n"
                       "picture, opened as Open image opens it, or a saved game (.pkr), loaded as Load\n"
                       "game loads it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A picture or a saved game to start with."),
                                 QStringLiteral("[FILE]"));

    CommandLine line;
    // Usage names the command as it is typed, not the path it was started by.
    line.HelpText = parser.helpText();
    const qsizetype options = line.HelpText.indexOf(QLatin1String(" [options]"));
    if (line.HelpText.startsWith(QLatin1String("Usage: ")) && options > 7)
        line.HelpText.replace(7, options - 7, QStringLiteral("pikora"));
    if (!parser.parse(arguments)) {
        line.Error = parser.errorText();
        return line;
    }
    line.Help = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    line.Version = parser.isSet(version);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        line.Error = QStringLiteral("Only one FILE can be given.");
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
        std::fprintf(stderr, "pikora: %s\nTry 'pikora --help' for more information.\n",
                     line.Error.toLocal8Bit().constData());
        return 1;
    }
    return std::nullopt;
}

} // namespace app
