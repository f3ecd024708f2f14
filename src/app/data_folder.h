// Where the player's own files live: the settings (pikora.ini, with the
// recent files) in the config folder, the kept game (resume.pkr and its
// side file) in the state folder, the best times and statistics (Scores)
// in the data folder; all three the program's folder for a portable copy.
#pragma once

#include <QString>
#include <functional>

namespace app {

// The three folders, each with its trailing "/".
struct PlayerFolders {
    QString Config;  // pikora.ini
    QString State;   // resume.pkr, resume.state
    QString Data;    // Scores/
    // One folder for everything: a portable copy, or a test's folder.
    static PlayerFolders InOne(const QString& folder) { return {folder, folder, folder}; }
    bool operator==(const PlayerFolders&) const = default;
};

// What the choice depends on, so tests can stand in for the real machine.
struct FolderChoice {
    QString ProgramFolder;  // the executable's folder, with its trailing "/"
    QString DataFolder;     // $XDG_DATA_HOME/pikora/; empty when there is none
    QString ConfigFolder;   // $XDG_CONFIG_HOME/pikora/; empty: the data folder
    QString StateFolder;    // $XDG_STATE_HOME/pikora/; empty: the data folder
    // Whether files can be made in a folder; the real probe when empty.
    std::function<bool(const QString&)> CanWrite;
    // Renames a file, failing across file systems as rename(2) does;
    // QFile::rename's no-copy form when empty.
    std::function<bool(const QString& from, const QString& to)> Rename;
    // Called before each step of the one-time move with the file about to
    // move; false stops there, as if the program were killed.
    std::function<bool(const QString& file)> BeforeMoveStep;
};

// The XDG base folders as freedesktop desktops use them: the
// variable when it holds an absolute path, else the default under $HOME;
// with "/pikora/" added. Empty when there is no home either.
QString XdgFolder(const char* variable, const QString& underHome);

// The folders of the player's files:
// - the program's folder for all three when a pikora.ini already stands
//   beside the executable and that folder can be written (a portable copy);
// - otherwise the per-user folders, made on first use; answered even when
//   they cannot be made (the start then says so and keeps nothing), never
//   swapped for the program's folder. A pikora.ini beside
//   an executable whose folder cannot be written is copied there once, with
//   the Scores folder, while the config folder has no settings of its own.
// Files an earlier version kept in the data folder (pikora.ini, resume.pkr,
// resume.state) move to their folders once; each step is a rename, or a
// complete copy before the original goes, so a start killed half way loses
// nothing and the next start finishes the move.
PlayerFolders ChoosePlayerFolders(const FolderChoice& choice);

// The data folder alone (the Scores), as ChoosePlayerFolders chooses it.
QString ChooseDataFolder(const FolderChoice& choice);

// The real probe: can files be made in this folder by this process.
bool FolderIsWritable(const QString& folder);

} // namespace app
