#include "app/settings.h"

#include "engine/types.h"
#include "platform/profile.h"
#include "platform/window_placement.h"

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

Settings Settings::Read(const platform::Profile& ini)
{
    Settings s;
    // Kinds and types the program never writes give the first-start board
    // rather than a board no command could have made: tiles always slide.
    s.Kind = ini.Int(Section, "TYPE", engine::Alphabet);
    if (s.Kind < engine::Alphabet || s.Kind > engine::Picture)
        s.Kind = engine::Alphabet;
    s.Type = ini.Int(Section, "GAME", engine::Sliding);
    if (s.Type != engine::Sliding && s.Type != engine::Jigsaw)
        s.Type = engine::Sliding;
    if (s.Kind != engine::Picture)
        s.Type = engine::Sliding;
    if (s.Kind == engine::Picture) {
        const QString file = ini.String(Section, "FILE", QString(), ReadLength);
        if (!file.isEmpty())
            s.File = file;
    }
    s.Columns = ini.Int(Section, "PIECESX", 3);
    s.Rows = ini.Int(Section, "PIECESY", 3);
    s.EmptyX = HomeValue(ini, "EMPTYX");
    s.EmptyY = HomeValue(ini, "EMPTYY");
    s.Effect3D = Flag(ini, "3D", 0);
    s.ShowFalse = Flag(ini, "FALSE", 0);
    s.Sound = Flag(ini, "SOUND", 1);
    s.FitIn = Flag(ini, "FITIN", 0);
    s.Grid = Flag(ini, "GRID", 1);
    s.Animate = Flag(ini, "ANIMATE", 1);
    s.HideClock = Flag(ini, "HIDECLOCK", 0);
    s.PiecesColor = Colour(ini, "PIECESCOLOR", 0xC0C0C0);
    s.Font.lfFaceName = ini.String(Section, "FONTNAME", "Arial", 32).toStdString();
    const int style = ini.Int(Section, "FONTSTYLE", 0);
    s.Font.lfWeight = (style & Bold) ? 700 : 400;
    s.Font.lfItalic = (style & Italic) != 0;
    s.Font.lfUnderline = (style & Underline) != 0;
    s.Font.lfStrikeOut = (style & StrikeOut) != 0;
    s.FontColor = Colour(ini, "FONTCOLOR", 0xFF0000);
    s.Background = Colour(ini, "COLOR", 0x808040);
    s.Window = platform::ParseGeometry(ini.String(Section, "WINDOW", QString(), ReadLength));
    // Only a web page: the address is handed to the desktop, which would
    // open a local file or program as readily. Without one the Web site
    // command shows the manual (the product has no page of its own yet).
    s.WebSite = ini.String(Section, "WEBSITE", QString(), ReadLength);
    const QUrl page(s.WebSite, QUrl::StrictMode);
    if (!page.isValid() || (page.scheme() != "https" && page.scheme() != "http") || page.host().isEmpty())
        s.WebSite.clear();
    return s;
}

void Settings::Write(platform::Profile& ini) const
{
    const auto number = [&ini](const char* key, long long value) { ini.Write(Section, key, QString::number(value)); };
    const auto flag = [&ini](const char* key, bool on) { ini.Write(Section, key, on ? "1" : "0"); };
    number("COLOR", Background);
    number("PIECESX", Columns);
    number("PIECESY", Rows);
    number("EMPTYX", EmptyX);
    number("EMPTYY", EmptyY);
    number("TYPE", Kind);
    number("GAME", Type);
    number("PIECESCOLOR", PiecesColor);
    number("FONTCOLOR", FontColor);
    ini.Write(Section, "FONTNAME", QString::fromStdString(Font.lfFaceName));
    number("FONTSTYLE", (Font.lfWeight == 700 ? Bold : 0) | (Font.lfItalic ? Italic : 0)
                            | (Font.lfUnderline ? Underline : 0) | (Font.lfStrikeOut ? StrikeOut : 0));
    flag("3D", Effect3D);
    flag("SOUND", Sound);
    flag("FITIN", FitIn);
    flag("GRID", Grid);
    flag("FALSE", ShowFalse);
    flag("ANIMATE", Animate);
    flag("HIDECLOCK", HideClock);
    if (Window)
        ini.Write(Section, "WINDOW", platform::GeometryValue(*Window));
    if (!File)
        ini.DeleteKey(Section, "FILE");
    else
        ini.Write(Section, "FILE", *File);
}

} // namespace app
