// The settings file "pikora.ini": the picture, the board and the options of
// the last run come back at start-up and are written when the frame goes.
// A game in progress is kept apart, as a saved game (main_window_startup.cpp).
#include "app/commands.h"
#include "app/main_window.h"
#include "view/puzzle.h"
#include "engine/types.h"
#include "platform/profile.h"
#include "platform/prompts.h"

#include <QAction>
#include <QUrl>

namespace app {

namespace {

const QString Section = QStringLiteral("PIKORA");
constexpr int ReadLength = 254;  // longer values are cut, as every read of this file

enum FontStyle { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

bool Flag(const platform::Profile& ini, const char* key, int defaultValue)
{
    return ini.Int(Section, key, defaultValue) == 1;
}

// Colours are stored as decimal 0x00BBGGRR numbers; text that is no number,
// an empty value included, reads as 0, black.
std::uint32_t Colour(const platform::Profile& ini, const char* key, std::uint32_t defaultValue)
{
    const QString missing = QStringLiteral("-");
    if (ini.String(Section, key, missing, ReadLength).isEmpty())
        return 0;
    return std::uint32_t(ini.Int(Section, key, int(defaultValue)));
}

// The empty cell's home as stored: only the low byte counts, as a signed
// number. A missing key gives -1, which means the board's corner.
int HomeValue(const platform::Profile& ini, const char* key)
{
    if (ini.String(Section, key, QString(), ReadLength).isEmpty())
        return -1;
    return int(std::int8_t(std::uint8_t(ini.Int(Section, key, 0) & 0xFF)));
}

} // namespace

void TMyWindow::RestoreSettings()
{
    const platform::Profile ini = platform::Profile::Load(SettingsPath());
    RecentFiles.Load(ini);
    // Only a web page: the address is handed to the desktop, which would
    // open a local file or program as readily. Without one the Web site
    // command shows the manual (the product has no page of its own yet).
    WebSiteAddress = ini.String(Section, "WEBSITE", QString(), ReadLength);
    const QUrl page(WebSiteAddress, QUrl::StrictMode);
    if (!page.isValid() || (page.scheme() != "https" && page.scheme() != "http") || page.host().isEmpty())
        WebSiteAddress.clear();
    RestoreBoard(ini);
    PrepareStart();
}

// The board and the options; the picture itself is opened by RestoreGame,
// after them, which ends in the same state as opening it first. Run again
// when a start's file or kept game could not be opened.
void TMyWindow::RestoreBoard(const platform::Profile& ini)
{
    // Kinds and types the program never writes give the first-start board
    // rather than a board no command could have made: tiles always slide.
    int kind = ini.Int(Section, "TYPE", engine::Alphabet);
    if (kind < engine::Alphabet || kind > engine::Picture)
        kind = engine::Alphabet;
    int type = ini.Int(Section, "GAME", engine::Sliding);
    if (type != engine::Sliding && type != engine::Jigsaw)
        type = engine::Sliding;
    if (kind != engine::Picture)
        type = engine::Sliding;
    Rules().SetGameKind(std::uint8_t(kind));
    Rules().SetPuzzleType(std::uint8_t(type));
    RestoredPicture.reset();
    if (Rules().GameKind == engine::Picture) {
        const QString file = ini.String(Section, "FILE", QString(), ReadLength);
        if (!file.isEmpty())
            RestoredPicture = file;
    }

    // The home is kept for the board it was saved with, so it comes back as
    // the player left it; a missing one, or one that does not fit that
    // board, is its bottom-right corner.
    const int emptyX = HomeValue(ini, "EMPTYX");
    const int emptyY = HomeValue(ini, "EMPTYY");
    Rules().SetPieces(ini.Int(Section, "PIECESX", 3), ini.Int(Section, "PIECESY", 3));
    const int columns = Rules().PiecesX, rows = Rules().PiecesY;
    const int homeX = emptyX >= 0 && emptyX < columns ? emptyX : columns - 1;
    const int homeY = emptyY >= 0 && emptyY < rows ? emptyY : rows - 1;
    if (homeX != Rules().EmptyX || homeY != Rules().EmptyY) {
        SetEmptyHome(homeX, homeY);
        GameModel->OpenPicture(nullptr, true);  // every piece home, the empty cell in its new home
    }

    BoardView->Set3DEffect(Flag(ini, "3D", 0));
    Action(CM_3DEFFECT)->setChecked(BoardView->Look.Effect3D);
    BoardView->SetShowFalse(Flag(ini, "FALSE", 0));
    Action(CM_SHOWFALSE)->setChecked(BoardView->Look.ShowFalse);
    Rules().SoundOn = Flag(ini, "SOUND", 1);
    Action(CM_SOUND)->setChecked(Rules().SoundOn);
    BoardView->SetFitIn(Flag(ini, "FITIN", 0));
    Action(CM_FITIN)->setChecked(BoardView->Look.FitIn);
    BoardView->Look.ShowGrid = Flag(ini, "GRID", 1);
    BoardView->SizeBoard();
    Action(CM_GRID)->setChecked(BoardView->Look.ShowGrid);
    BoardView->SetPiecesColor(Colour(ini, "PIECESCOLOR", 0xC0C0C0));

    platform::TLogFont font;
    font.lfFaceName = ini.String(Section, "FONTNAME", "Arial", 32).toStdString();
    const int style = ini.Int(Section, "FONTSTYLE", 0);
    font.lfWeight = (style & Bold) ? 700 : 400;
    font.lfItalic = (style & Italic) != 0;
    font.lfUnderline = (style & Underline) != 0;
    font.lfStrikeOut = (style & StrikeOut) != 0;
    SetLabelFont(font, Colour(ini, "FONTCOLOR", 0xFF0000));

    BoardView->SetBackgroundColor(Colour(ini, "COLOR", 0x808040));
    BoardView->InvalidateBoard(true);

    RefreshSizeChecks();
    RefreshTypeChecks();
    DockToolbarTop();
    BoardView->Zoom(0);
    RefreshStatus();
}

bool TMyWindow::SaveSettings() const
{
    platform::Profile ini = platform::Profile::Load(SettingsPath());
    if (!ini.Usable())
        return false;  // a file we could not read is not written over
    // A pasted picture cannot come back, nor one whose path the file cannot
    // carry (a line break in a name): the next start shows letters.
    const bool lost = IsClipboardPicture() || (PictureNameValue && !platform::Profile::CanCarry(*PictureNameValue));
    const auto number = [&ini](const char* key, long long value) { ini.Write(Section, key, QString::number(value)); };
    const auto flag = [&ini](const char* key, bool on) { ini.Write(Section, key, on ? "1" : "0"); };
    number("COLOR", BoardView->BackgroundColor());
    number("PIECESX", Rules().PiecesX);
    number("PIECESY", Rules().PiecesY);
    number("EMPTYX", Rules().EmptyX);
    number("EMPTYY", Rules().EmptyY);
    number("TYPE", lost ? int(engine::Alphabet) : Rules().GameKind);
    number("GAME", lost ? int(engine::Sliding) : Rules().PuzzleType);
    number("PIECESCOLOR", Rules().Pieces[0][0]->Color);
    number("FONTCOLOR", BoardView->Look.FontColor);
    const platform::TLogFont font = BoardView->Font;
    ini.Write(Section, "FONTNAME", QString::fromStdString(font.lfFaceName));
    number("FONTSTYLE", (font.lfWeight == 700 ? Bold : 0) | (font.lfItalic ? Italic : 0)
                            | (font.lfUnderline ? Underline : 0) | (font.lfStrikeOut ? StrikeOut : 0));
    flag("3D", BoardView->Look.Effect3D);
    flag("SOUND", Rules().SoundOn);
    flag("FITIN", BoardView->Look.FitIn);
    flag("GRID", BoardView->Look.ShowGrid);
    flag("FALSE", BoardView->Look.ShowFalse);
    if (!PictureNameValue)
        ini.DeleteKey(Section, "FILE");
    else
        ini.Write(Section, "FILE", lost ? QString() : *PictureNameValue);
    RecentFiles.Store(ini);
    return ini.Save(SettingsPath());
}

// The next start would come back with the old options and recent files
// without a word, so a write that fails is told. In the destructor the
// frame is going: the box then has no owner.
void TMyWindow::WriteSettingsAtExit(QWidget* owner)
{
    if (!SetUp || SettingsWritten)
        return;
    SettingsWritten = true;
    if (!SaveSettings())
        platform::Prompts().Message(owner, "Unable to save the settings.", "Pikora", platform::MsgIcon::Error);
}

} // namespace app
