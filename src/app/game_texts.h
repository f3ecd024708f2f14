// What the frame works out from a game in words: the congratulations for a
// final time and the file name Save game proposes.
#pragma once

#include <QString>
#include <optional>

namespace app {

// "Congratulations. You solved the puzzle in ..." for h:m:s, in the
// player's language.
QString CongratulationsText(int h, int m, int s);
// The saved game's own name, else the picture's with ".PKR" for its
// extension, else the tile kind's ("Alphabet.PKR"); empty for none.
QString ProposedSaveName(const std::optional<QString>& gameFile, const std::optional<QString>& picture, int gameKind);
// The folder part of a path, without its "/"; empty for a bare name.
QString FolderOf(const QString& name);

} // namespace app
