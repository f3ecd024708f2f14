// The program's command line: "pikora [FILE]" with --help and --version.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The reverse-DNS name of the application: desktop entry, metainfo, icon.
QString ApplicationId();
QString ProgramVersion();

struct CommandLine {
    std::optional<QString> File;  // absolute path of the one file named
    bool Help = false;
    bool Version = false;
    QString Error;     // what was wrong with the arguments, empty when none
    QString HelpText;  // what --help prints
};

// arguments: as QCoreApplication::arguments() gives them, program first.
CommandLine ParseCommandLine(const QStringList& arguments);

// Prints what --help, --version or a bad command line ask for and gives
// the exit status; none when the game is to start.
std::optional<int> AnswerOnConsole(const CommandLine& line);

} // namespace app
