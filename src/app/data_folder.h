// Where the player's own files (pikora.ini and the Scores folder) live: the
// per-user data folder, or the program's folder for a portable copy.
#pragma once

#include <QString>
#include <functional>

namespace app {

// What the choice depends on, so tests can stand in for the real machine.
struct FolderChoice {
    QString ProgramFolder;  // the executable's folder, with its trailing "/"
    QString DataFolder;     // the per-user data folder with its "/"; empty when there is none
    // Whether files can be made in a folder; the real probe when empty.
    std::function<bool(const QString&)> CanWrite;
};

// The folder of the player's files, with its trailing "/":
// - the program's folder when a pikora.ini already stands beside the
//   executable and that folder can be written (a portable copy);
// - otherwise the per-user data folder, made on first use; answered even
//   when it cannot be made (the start then says so and keeps nothing),
//   never swapped for the program's folder. A pikora.ini
//   beside an executable whose folder cannot be written is copied there
//   once, with the Scores folder, while the data folder has none of its own.
QString ChooseDataFolder(const FolderChoice& choice);

// The real probe: can files be made in this folder by this process.
bool FolderIsWritable(const QString& folder);

} // namespace app
