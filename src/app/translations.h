// The desktop's language for the game: Qt's own texts (the buttons of the
// message boxes, the file, colour and font dialogs) and the game's, and the
// direction the windows are laid out in.
#pragma once

#include <QLocale>
#include <QString>

namespace app {

struct TranslationChoice {
    QString Language;        // "de", "pt_BR" ...; empty: the English texts
    bool OwnLoaded = false;  // the game's own translation was found
    bool QtLoaded = false;   // Qt's own (qtbase_<lang>.qm) was found
};

// Installs the translators on the running application, replacing those an
// earlier call installed; call it before any window is made. The first of
// the locale's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG on Linux)
// that the game is translated to wins; English, or a language before it in
// the list, keeps the English texts. A right-to-left language lays the
// windows out mirrored even when the game has no translation for it.
TranslationChoice InstallTranslations(const QLocale& locale = QLocale::system());

// Where the game's own .qm files are looked for.
QString OwnTranslationsFolder();

} // namespace app
