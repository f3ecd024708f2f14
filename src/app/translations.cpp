// Loading the game's translation and Qt's own for the desktop's language.
#include "app/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace app {

namespace {

// The translators live as long as the application; a later call replaces them.
QTranslator* OwnTranslator = nullptr;
QTranslator* QtTranslator = nullptr;

void Drop(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// "pt-BR" -> {"pt_BR", "pt"}: the file names to try, most specific first.
QStringList Candidates(const QString& uiLanguage)
{
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    QStringList names;
    while (!name.isEmpty()) {
        names << name;
        const qsizetype cut = name.lastIndexOf(u'_');
        if (cut <= 0)
            break;
        name.truncate(cut);
    }
    return names;
}

} // namespace

QString OwnTranslationsFolder() { return QStringLiteral(":/i18n"); }

TranslationChoice InstallTranslations(const QLocale& locale)
{
    Drop(OwnTranslator);
    Drop(QtTranslator);
    TranslationChoice choice;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return choice;

    // QTranslator::load(QLocale) would go on past English to the next
    // language listed; a player who puts English first wants English.
    const QString folder = OwnTranslationsFolder();
    QString qtLanguage;
    for (const QString& ui : locale.uiLanguages()) {
        const QStringList names = Candidates(ui);
        if (names.isEmpty())
            continue;
        if (names.last() == u"en" || names.last() == u"C") {
            if (qtLanguage.isEmpty())
                qtLanguage = QStringLiteral("en");
            break;
        }
        bool found = false;
        for (const QString& name : names) {
            auto* own = new QTranslator(application);
            // load() drops "_Latn_DE", then "_DE" ... until a file is found;
            // the file it took names the language.
            if (own->load(QStringLiteral("pikora_") + name, folder)) {
                OwnTranslator = own;
                choice.Language = QFileInfo(own->filePath()).completeBaseName().mid(7);
                found = true;
                break;
            }
            delete own;
        }
        if (found) {
            qtLanguage = ui;
            break;
        }
        if (qtLanguage.isEmpty())
            qtLanguage = ui;  // Qt's own texts at least, should nothing of ours match
    }

    if (!qtLanguage.isEmpty() && qtLanguage != u"en") {
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const QString& name : Candidates(qtLanguage)) {
            auto* qt = new QTranslator(application);
            if (qt->load(QStringLiteral("qtbase_") + name, qtFolder)) {
                QtTranslator = qt;
                choice.QtLoaded = true;
                break;
            }
            delete qt;
        }
    }
    if (QtTranslator)
        QCoreApplication::installTranslator(QtTranslator);
    if (OwnTranslator) {
        QCoreApplication::installTranslator(OwnTranslator);
        choice.OwnLoaded = true;
    }

    // Qt mirrors the layout only when a loaded translation says so; the
    // language itself decides here, so Arabic or Hebrew lays the frame out
    // right to left before any translation to it exists.
    if (qobject_cast<QGuiApplication*>(application)) {
        const QLocale language(qtLanguage.isEmpty() ? locale.name() : qtLanguage);
        QGuiApplication::setLayoutDirection(language.textDirection());
    }
    return choice;
}

} // namespace app
