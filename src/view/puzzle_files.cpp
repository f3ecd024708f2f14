// The board's picture and saved-game operations: the readers and the file
// format live in pictures/, the board only installs what they produce.
#include "pictures/picture_loader.h"
#include "view/puzzle.h"

namespace view {

namespace {
const QString ClipboardName = QStringLiteral("[clipboard]");
}

bool TPuzzle::OpenPicture(const QString* name, bool layOut)
{
    NotPlaying = true;
    if (name && *name != ClipboardName) {
        // The old picture goes before the new file is read, so a failure
        // leaves the board without a picture rather than with a stale one.
        DropPicture();
        auto picture = pictures::LoadPicture(this, *name);
        if (!picture) {
            RedrawPieces();
            InvalidateBoard(false);
            return false;
        }
        SetPicture(picture->Bitmap, std::move(picture->Palette));
    }
    if (layOut) {
        Unscramble();
        LayOutPicture();
        RedrawPieces();
    }
    return true;
}

void TPuzzle::ReportUnableToOpen(const QString& name) { pictures::ReportUnableToOpen(this, name); }

pictures::LoadedGame TPuzzle::LoadGame(const QString& path)
{
    pictures::LoadedGame game = pictures::LoadGame(*this, this, path, *this);
    History.Clear();  // a loaded game has no past and counts from 0
    return game;
}

bool TPuzzle::SaveGame(const QString& path, const QString* pictureName, int elapsedSeconds)
{
    return pictures::SaveGame(*this, this, path, pictureName, elapsedSeconds);
}

} // namespace view
