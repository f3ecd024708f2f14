// The small dialogs place their controls at fixed dialog units, sized for
// the English texts; a translation must still fit there, in every language.
#include "app/translations.h"
#include "dialogs/about_dialog.h"
#include "dialogs/empty_dialog.h"
#include "platform/prompts.h"
#include "scores/best_dialog.h"
#include "translation_files.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The texts of dialog that its control cuts off.
QStringList CutTexts(QWidget& dialog)
{
    // Measures the controls as they stand, without showing the dialog, and returns an empty list
    // when all the texts fit.
    QStringList cut;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // A wrapping label can grow only downwards, so its height at the present width is
        // compared; a single line is compared by width.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits)
            cut << label->text();
    }
    // The size hint counts the style's padding as well as the text.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->sizeHint().width() > button->width())
            cut << button->text();
    // The 16 pixels leave room beside the title: one 100 pixels wide needs a box of at least 116.
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        if (!box->title().isEmpty() && box->fontMetrics().horizontalAdvance(box->title()) + 16 > box->width())
            cut << box->title();
    return cut;
}

} // namespace

class TestDialogTextsFit : public QObject {
    Q_OBJECT

private slots:
    // Translations are installed for the whole application, so English is put back after each
    // language, even when its row failed.
    void cleanup() { app::InstallTranslations(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& language : translation_test::Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void textsFit()
    {
        QFETCH(QString, language);
        // Has to come before the dialogs are built, so that they are made with this language's
        // texts.
        app::InstallTranslations(QLocale(language));
        QTemporaryDir folder;
        dialogs::TAboutDialog about(nullptr);
        dialogs::TEmptyDialog space(nullptr, 0, 0, 4, 4, QImage(), dialogs::TEmptyDialog::SetEmptySpace);
        // The same dialog class is built in two modes, as each may have texts of its own.
        dialogs::TEmptyDialog pieces(nullptr, 4, 4, 20, 20, QImage(), dialogs::TEmptyDialog::SetPieceCount);
        platform::SilentPrompts prompts;
        scores::TBestDialog best(nullptr, prompts, "Alphabet", 0, folder.path() + "/");
        best.SetupWindow();
        QStringList cut;
        // The list type is spelt out because pointers to different dialog classes don't deduce to
        // one type.
        for (QWidget* dialog : std::initializer_list<QWidget*>{&about, &space, &pieces, &best})
            for (const QString& text : CutTexts(*dialog))
                cut << dialog->objectName() + ": \"" + text + "\"";
        // Checked only after all four dialogs are measured, so one failure names every cut text in
        // the language, each with its dialog.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

QTEST_MAIN(TestDialogTextsFit)
#include "test_dialog_texts_fit.moc"
