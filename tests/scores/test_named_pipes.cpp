// Named pipes where the best-times store and the start-up migration expect
// files: refused at once, never waited on.
#include "engine/types.h"
#include "platform/profile.h"
#include "scores/best_dialog.h"
#include "scores/migration.h"
#include "support/files.h"
#include "support/named_pipe.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace scores;

class TestNamedPipes : public QObject {
    Q_OBJECT

private slots:
    // Read as an empty list; the new best time cannot be written into it,
    // so the dialog keeps it for the run.
    void scoresFileIsAPipe()
    {
        QTemporaryDir dir;
        const QString program = dir.path() + "/";
        QVERIFY(QDir(program).mkdir("Scores"));
        testing_support::ScriptedPrompts prompts;
        TBestDialog store(nullptr, prompts, "Alphabet", engine::Sliding, program);
        QVERIFY(testing_support::MakeNamedPipe(store.ScoresPath()));
        QString row;
        QVERIFY(!store.ReadEntry(0, row));
        QVERIFY(store.IsNewBest(3, 3, 0, 0, 9));
        QVERIFY(!store.AddBestTime(3, 3, 0, 0, 9, "Ann"));
        QVERIFY(store.Held().has_value());
        QVERIFY(store.ReadEntry(0, row));
        QCOMPARE(row, QString(" 3 x  3 (9 pieces)\tAnn\t00:00:09"));
    }

    // The earlier version's files as pipes: not found, not converted, left
    // where they are; the start goes on.
    void oldScoreFilesArePipes()
    {
        QTemporaryDir dir;
        const QString program = dir.path() + "/", settings = program + "pikora.ini";
        QVERIFY(QDir(program).mkdir("Scores"));
        QVERIFY(QDir(program).mkdir("old"));
        const QString old = program + "old";
        for (const char* name : {"Scores.ini", "Scorej.ini"})
            QVERIFY(testing_support::MakeNamedPipe(OldScoreFilePath(name, old)));
        testing_support::ScriptedPrompts prompts;
        DropMoveScores(settings, prompts, nullptr, old);
        QVERIFY(prompts.Messages().isEmpty());
        QVERIFY(QFile::exists(OldScoreFilePath("Scores.ini", old)));

        testing_support::Put(settings, "[PIKORA]\r\nFIRST=1\r\nPIECES=3\r\n");
        prompts.Answers.push_back(platform::MsgAnswer::Yes);
        ImportOldScores(settings, program, prompts, nullptr, old);
        QCOMPARE(prompts.Messages().size(), 1);  // the offer, answered Yes
        QVERIFY(QDir(program + "Scores").entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestNamedPipes)
#include "test_named_pipes.moc"
