// Every shipped translation is complete: each text the sources mark has a
// translation in each language that keeps its placeholders, its access key
// and its accelerator, and the phrase books the .ts files are filled from
// know the same texts in every language.
#include "translation_files.h"

#include <QSet>
#include <QTest>

using namespace translation_test;

// Reads the shipped .ts files and phrase books straight from disk and judges them as text, with no
// window and no translator installed. A table of good and bad pairs first tries out Problem(), on
// which the completeness tests then rely. The later tests compare languages with each other and
// each .ts file with its phrase book. Nothing is kept between tests, so their order does not
// matter.
class TestTsFiles : public QObject {
    Q_OBJECT

private slots:
    void problemsAreFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("good");
        QTest::newRow("kept") << "Moves: %1" << "Züge: %1" << true;
        QTest::newRow("empty") << "Moves: %1" << "" << false;
        QTest::newRow("placeholder dropped") << "Puzzle pieces: %1 x %2" << "Teile: %1" << false;
        QTest::newRow("placeholder renumbered") << "Moves: %1" << "Züge: %2" << false;
        // Passes because Placeholders() sorts what it finds: both sides give %1, %2.
        QTest::newRow("placeholders reordered") << "%1 x %2" << "%2 x %1" << true;
        QTest::newRow("access key kept") << "&Game" << "&Spiel" << true;
        QTest::newRow("access key dropped") << "&Game" << "Spiel" << false;
        QTest::newRow("two access keys") << "&Game" << "&Sp&iel" << false;
        QTest::newRow("key where none was") << "Pikora" << "&Pikora" << false;
        // "&&" is a shown ampersand, so both sides count 0 access keys.
        QTest::newRow("shown ampersand") << "Tom && Jerry" << "Tom && Jerry" << true;
        QTest::newRow("accelerator kept") << "&Scramble\tF2" << "&Mischen\tF2" << true;
        QTest::newRow("accelerator changed") << "&Scramble\tF2" << "&Mischen\tF3" << false;
        // The source's tail from the tab on is "\tF2", and "&Mischen" does not end with it.
        QTest::newRow("accelerator dropped") << "&Scramble\tF2" << "&Mischen" << false;
    }
    void problemsAreFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, good);
        // Compares just whether a problem is reported, so the wording of the messages can change
        // freely.
        QCOMPARE(Problem(source, translation).isEmpty(), good);
    }

    void tsFilesAreComplete_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void tsFilesAreComplete()
    {
        QFETCH(QString, language);
        const TsFile ts = ReadTs(TsPath(language));
        // Checked before the messages: a file with broken XML still returns those read up to the
        // error.
        QVERIFY2(ts.Error.isEmpty(), qPrintable(ts.Error));
        QCOMPARE(ts.Language, language);
        QVERIFY(!ts.Messages.isEmpty());
        QStringList problems;
        for (const Message& m : ts.Messages) {
            QString problem = Problem(m.Source, m.Translation);
            // Problem() sees the text alone, so a good text can still carry a type such as
            // "unfinished".
            if (problem.isEmpty() && !m.Type.isEmpty())
                problem = "marked " + m.Type;  // lrelease would leave it out
            // One arg() call with three strings fills all places in one pass; chained calls would
            // also replace a %1 inside the quoted source.
            if (!problem.isEmpty())
                problems << QStringLiteral("%1 / \"%2\": %3").arg(m.Context, m.Source, problem);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Every language has the same source texts as every other.
    void tsFilesHoldTheSameTexts()
    {
        QSet<QString> first;
        for (const QString& language : Languages()) {
            QSet<QString> texts;
            // A text is identified by context and source together; the separator keeps the two
            // parts from running into each other.
            for (const Message& m : ReadTs(TsPath(language)).Messages)
                texts.insert(m.Context + u'\x1f' + m.Source);
            // The first language becomes the reference the later ones are compared with.
            if (first.isEmpty())
                first = texts;
            QVERIFY2(texts == first, qPrintable(language));
        }
    }

    void phraseBooksAreComplete()
    {
        // Holds the first language's book; its keys, the source texts, are what the others are
        // measured against.
        QMap<QString, Phrase> english;
        for (const QString& language : Languages()) {
            QString error;
            const auto phrases = ReadPhraseBook(PhraseBookPath(language), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY2(phrases.size() > 100, qPrintable(language));
            if (english.isEmpty())
                english = phrases;
            // Collected per language, so one failure lists everything wrong in that book.
            QStringList problems;
            for (auto it = phrases.begin(); it != phrases.end(); ++it) {
                if (!english.contains(it.key()))
                    problems << "\"" + it.key() + "\" is in no other language";
                const QString problem = Problem(it.key(), it->Target);
                if (!problem.isEmpty())
                    problems << "\"" + it.key() + "\": " + problem;
            }
            // The loop above finds texts this book has beyond the reference; this one finds those
            // it lacks.
            for (auto it = english.begin(); it != english.end(); ++it)
                if (!phrases.contains(it.key()))
                    problems << "\"" + it.key() + "\" is missing";
            QVERIFY2(problems.isEmpty(), qPrintable(language + ":\n" + problems.join('\n')));
        }
    }

    // The .ts files say what their phrase book says, and a translation no
    // native speaker has read yet is marked so where Linguist shows it.
    void tsFilesFollowThePhraseBooks()
    {
        for (const QString& language : Languages()) {
            const auto phrases = ReadPhraseBook(PhraseBookPath(language));
            for (const Message& m : ReadTs(TsPath(language)).Messages) {
                const auto phrase = Lookup(phrases, m.Source);
                if (!phrase)
                    continue;  // translated in the .ts file alone
                // A book entry without the accelerator gets it back here: "&Scramble\tF2" found as
                // "&Scramble" with target "&Mischen" expects "&Mischen\tF2". An entry for the
                // whole text is used as it stands.
                const qsizetype tab = m.Source.indexOf(u'\t');
                const QString expected = tab >= 0 && !phrases.contains(m.Source) ? phrase->Target + m.Source.mid(tab)
                                                                                  : phrase->Target;
                QCOMPARE(m.Translation, expected);
                // Holds both ways: the mark must be there while the phrase is unreviewed and gone
                // once it is not.
                QVERIFY2(m.Comment.contains(QLatin1String(ReviewMark)) == phrase->Unreviewed,
                         qPrintable(language + ": " + m.Source));
            }
        }
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestTsFiles)
#include "test_ts_files.moc"
