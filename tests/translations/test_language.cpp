// The desktop's language reaches the game: LANGUAGE=de (set before the
// application starts, as a desktop session sets it) loads the German texts
// of the game and of Qt's own dialogs; every shipped language loads; English
// first keeps English; a right-to-left language mirrors the frame; and the
// access keys of each menu stay distinct in every language.
#include "app/game_texts.h"
#include "app/real_frame.h"
#include "app/translations.h"
#include "dialogs/about_dialog.h"
#include "translation_files.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace translation_test;

namespace {

bool QtTranslationInstalled(const QString& language)
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm");
}

QString Plain(QString text)
{
    text.remove(u'&');
    return text;
}

// The menu items as the player sees them, with the menu each is in, and
// with hints: the status bar's text for each item too.
void CollectMenu(const QString& title, QMenu* menu, bool hints, QList<std::pair<QString, QStringList>>& menus)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts << action->text();
        if (hints && !action->statusTip().isEmpty())
            texts << action->statusTip();
        if (action->menu())
            CollectMenu(action->text(), action->menu(), hints, menus);
    }
    menus.append({title, texts});
}

QList<std::pair<QString, QStringList>> Menus(QMainWindow& frame, bool hints = false)
{
    QList<std::pair<QString, QStringList>> menus;
    QStringList bar;
    for (QAction* action : frame.menuBar()->actions()) {
        bar << action->text();
        if (action->menu())
            CollectMenu(action->text(), action->menu(), hints, menus);
    }
    menus.append({QStringLiteral("menu bar"), bar});
    return menus;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { app::InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Qt reads LANGUAGE for the languages of the interface, before LC_ALL,
    // LC_MESSAGES and LANG.
    void systemLocaleFollowsLanguage()
    {
        const QStringList ui = QLocale::system().uiLanguages();
        QVERIFY2(!ui.isEmpty() && ui.first().startsWith(QLatin1String("de")), qPrintable(ui.join(' ')));
    }

    void germanFromTheDesktop()
    {
        const app::TranslationChoice choice = app::InstallTranslations();
        QCOMPARE(choice.Language, QStringLiteral("de"));
        QVERIFY(choice.OwnLoaded);
        dialogs::TAboutDialog about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("Über Pikora"));
        QCOMPARE(about.findChild<QPushButton*>("thanks")->text(), QStringLiteral("Danke"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void qtButtonsInGerman()
    {
        if (!QtTranslationInstalled("de"))
            QSKIP("Qt's German translation is not installed (Debian: qt6-translations-l10n)");
        QVERIFY(app::InstallTranslations().QtLoaded);
        QMessageBox box(QMessageBox::Question, "Pikora", "?", QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(Plain(box.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
        QCOMPARE(Plain(box.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
    }

    // Whatever is in the frame's menus today: no item that German has a
    // translation for may still be English.
    void germanMenuTexts()
    {
        app::InstallTranslations();
        const auto phrases = ReadPhraseBook(PhraseBookPath("de"));
        frame_test::RealFrame frame(1);
        QStringList english;
        int items = 0;
        for (const auto& [menu, texts] : Menus(*frame.Frame, true)) {
            for (const QString& text : texts) {
                ++items;
                const auto phrase = Lookup(phrases, text);
                if (phrase && phrase->Target != text.left(text.indexOf(u'\t')) && phrase->Target != text)
                    english << text;
            }
        }
        QVERIFY(items > 40);
        QVERIFY2(english.isEmpty(), qPrintable("still English: " + english.join(", ")));
    }

    // The texts the frame makes itself, outside the menus: the status panes,
    // the dock captions and the end of a game.
    void germanFrameTexts()
    {
        app::InstallTranslations();
        const auto phrases = ReadPhraseBook(PhraseBookPath("de"));
        const auto german = [&phrases](const char* source) { return phrases[QString::fromUtf8(source)].Target; };
        frame_test::RealFrame frame(1);
        QStringList panes;
        for (QLabel* label : frame.Frame->statusBar()->findChildren<QLabel*>())
            panes << label->text();
        QVERIFY2(panes.contains(german("Puzzle pieces: %1 x %2").arg(frame.Board().PiecesY).arg(frame.Board().PiecesX)),
                 qPrintable(panes.join(" | ")));
        QVERIFY2(panes.contains(german("Moves: %1").arg(0)), qPrintable(panes.join(" | ")));
        QStringList captions;
        for (QDockWidget* dock : frame.Frame->findChildren<QDockWidget*>())
            captions << dock->windowTitle();
        QVERIFY2(captions.contains(german("Timer")), qPrintable(captions.join(" | ")));
        // One text per unit, its two-column count where the translation puts it.
        QCOMPARE(app::CongratulationsText(1, 0, 5),
                 german("Congratulations. You solved the puzzle in ") + QString(german("%2d hour ")).replace("%2d", " 1")
                     + QString(german("%2d seconds.")).replace("%2d", " 5"));
    }

    void everyLanguageLoads_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguageLoads()
    {
        QFETCH(QString, language);
        const app::TranslationChoice choice = app::InstallTranslations(QLocale(language));
        QCOMPARE(choice.Language, language);
        QVERIFY(choice.OwnLoaded);
        if (QtTranslationInstalled(language))
            QVERIFY(choice.QtLoaded);
        const auto phrases = ReadPhraseBook(PhraseBookPath(language));
        QCOMPARE(QCoreApplication::translate("dialogs::TAboutDialog", "Thank you"), phrases["Thank you"].Target);
    }

    void englishKeepsTheSourceTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("C") << QLocale::c();
        // A language the game is not translated to: Qt's own at most.
        QTest::newRow("sv") << QLocale(QLocale::Swedish, QLocale::Sweden);
    }
    void englishKeepsTheSourceTexts()
    {
        QFETCH(QLocale, locale);
        const app::TranslationChoice choice = app::InstallTranslations(locale);
        QVERIFY(!choice.OwnLoaded);
        QVERIFY(choice.Language.isEmpty());
        QCOMPARE(QCoreApplication::translate("dialogs::TAboutDialog", "Thank you"), QStringLiteral("Thank you"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Arabic and Hebrew mirror the frame with no translation of the game.
    void rightToLeftMirrorsTheFrame_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("ar") << QLocale(QLocale::Arabic);
        QTest::newRow("he") << QLocale(QLocale::Hebrew);
    }
    void rightToLeftMirrorsTheFrame()
    {
        QFETCH(QLocale, locale);
        QVERIFY(!app::InstallTranslations(locale).OwnLoaded);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        frame_test::RealFrame frame(1);
        QVERIFY(frame.Frame->isRightToLeft());
        QVERIFY(frame.Frame->menuBar()->isRightToLeft());
        app::InstallTranslations(QLocale(QLocale::German));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Two items of one menu with the same access key would make the key
    // select instead of run; checked on the frame itself, in each language.
    void accessKeysDistinctInEveryMenu_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void accessKeysDistinctInEveryMenu()
    {
        QFETCH(QString, language);
        app::InstallTranslations(QLocale(language));
        frame_test::RealFrame frame(1);
        QStringList clashes;
        for (const auto& [menu, texts] : Menus(*frame.Frame)) {
            QMap<QChar, QString> taken;
            for (const QString& text : texts) {
                const QList<QChar> keys = AccessKeys(text.left(text.indexOf(u'\t')));
                if (keys.size() != 1) {
                    clashes << menu + ": \"" + text + "\" has " + QString::number(keys.size()) + " access keys";
                    continue;
                }
                const QChar key = keys.first().toLower();
                if (taken.contains(key))
                    clashes << menu + ": \"" + taken[key] + "\" and \"" + text + "\" share " + key;
                taken[key] = text;
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
    }
};

int main(int argc, char** argv)
{
    // Before the application reads the locale, as a desktop session does.
    qputenv("LANGUAGE", "de");
    QApplication application(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_language.moc"
