// What a file handed to the game from outside (the command line, a drop) is:
// a picture, a saved game, or neither.
#pragma once

#include <QString>

namespace app {

enum class GivenFile { Picture, SavedGame, Other };

// Pictures by the names the picture readers take; saved games by their
// ".pkr" name (any letter case) or, under any other name, by the "PKR20"
// their files begin with, as the desktop's type database knows them.
GivenFile ClassifyGivenFile(const QString& path);

} // namespace app
