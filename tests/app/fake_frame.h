// The frame with every seam in the test's hand but the game, which is the
// real one: best times, clock face and sound that record what they are
// asked, a hand-wound tick source, a seeded random source and a temporary
// program folder.
#pragma once

#include "app/game.h"
#include "app/main_window.h"
#include "engine/random_source.h"
#include "engine/solver.h"
#include "frame_doubles.h"
#include "platform/tick_source.h"
#include "support/scripted_prompts.h"
#include "view/puzzle.h"

#include <QFileDialog>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QUrl>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace frame_test {

using testing_support::CountingClock;
using testing_support::CursorWatch;
using testing_support::RecordingBestTimes;
using testing_support::RecordingSound;
using testing_support::ScriptedPrompts;
using namespace app;

// One frame with every seam in the test's hand.
struct Rig {
    // Deferred: the test writes files into Dir first, then calls Start().
    enum Deferred { Later };
    Rig() { Start(); }
    explicit Rig(Deferred) {}
    void Start()
    {
        FrameSeams seams;
        seams.OpenUrl = [this](const QUrl& url) {
            Opened << url;
            return UrlOpens;
        };
        seams.Ticks = &Ticks;
        seams.Random = &Random;
        seams.Prompts = &Prompts;
        seams.ProgramDirectory = Dir.path() + "/";
        auto best = std::make_unique<RecordingBestTimes>();
        Best = best.get();
        seams.BestTimes = std::move(best);
        auto clock = std::make_unique<CountingClock>();
        Clock = clock.get();
        seams.Clock = std::move(clock);
        auto sound = std::make_unique<RecordingSound>();
        Sound = sound.get();
        seams.Sound = std::move(sound);
        Frame = std::make_unique<TMyWindow>(nullptr, "Pikora", std::move(seams));
        Frame->SetupWindow();
        Frame->resize(1000, 700);
        Frame->show();
    }
    ~Rig()
    {
        // Let the frame go without the exit question.
        if (Frame)
            Prompts.Answers.push_back(platform::MsgAnswer::Yes);
        Frame.reset();
    }

    // The frame's game, its rules' board and the window that shows it.
    Game& Model() const { return Frame->Model(); }
    engine::Board& Rules() const { return Frame->Rules(); }
    view::TPuzzle& Window() const { return Frame->BoardWindow(); }

    void Seconds(std::uint32_t s)
    {
        Ticks.Advance(s * 1000);
        Frame->ClockTick();
    }
    // Ends the game in progress as the player's own last moves would: the
    // rest of the solution played step by step, quietly, and not as help.
    // False when the board had no game or no solution.
    bool Solve()
    {
        if (Rules().NotPlaying)
            return false;
        const auto steps = engine::Solve(engine::ReadPosition(Rules()));
        if (!steps)
            return false;
        for (const engine::SolutionStep& step : *steps)
            if (!Rules().PlayStep(step, false))
                return false;
        return Rules().NotPlaying;
    }
    // The empty cell of the sliding game.
    QPoint Empty() const { return {Rules().CurEmptyX, Rules().CurEmptyY}; }
    // An arrow key that moves a piece of the sliding game from where the
    // empty cell is now (Left sends the piece right of it to the left).
    Qt::Key KeyThatMoves() const
    {
        const engine::Board& b = Rules();
        if (b.CurEmptyX < b.PiecesX - 1)
            return Qt::Key_Left;
        if (b.CurEmptyX > 0)
            return Qt::Key_Right;
        return b.CurEmptyY < b.PiecesY - 1 ? Qt::Key_Up : Qt::Key_Down;
    }
    // Where that key sends the empty cell.
    static QPoint EmptyStep(int key)
    {
        switch (key) {
        case Qt::Key_Left: return {1, 0};
        case Qt::Key_Right: return {-1, 0};
        case Qt::Key_Up: return {0, 1};
        default: return {0, -1};
        }
    }
    // Every cell's content in home order: what a move or a load changes.
    QStringList Cells() const
    {
        QStringList cells;
        const engine::Board& b = Rules();
        for (int r = 0; r < b.PiecesY; ++r)
            for (int c = 0; c < b.PiecesX; ++c) {
                const engine::TTombol& t = *b.Pieces[r][c];
                cells << QString("%1:%2,%3:%4,%5").arg(t.Number).arg(t.HomeX).arg(t.HomeY).arg(t.SrcRect.left).arg(
                    t.SrcRect.top);
            }
        return cells;
    }
    // The cells' pitch as laid out, against the window's size shared out
    // among the columns and rows: equal when the tiles fill the window.
    QSize Pitch() const
    {
        const engine::Board& b = Rules();
        return {b.Pieces[0][1]->CellX - b.Pieces[0][0]->CellX, b.Pieces[1][0]->CellY - b.Pieces[0][0]->CellY};
    }
    QSize WindowPitch() const
    {
        return {Window().width() / Rules().PiecesX, Window().height() / Rules().PiecesY};
    }

    // Answers the next open-picture dialog with a path (or cancels it).
    void Choose(const std::optional<QString>& path)
    {
        Prompts.Dialogs.push_back([path](QDialog& dialog) {
            if (!path)
                return int(QDialog::Rejected);
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            if (files)
                files->selectFile(*path);
            return int(QDialog::Accepted);
        });
    }
    QString MakePicture(const QString& name, int w = 300, int h = 200)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = Dir.path() + "/" + name;
        image.save(path, "BMP");
        return path;
    }
    // A saved game in progress written by a game of its own (scrambled
    // letters, or the picture named cut into pieces), kept at the clock's
    // seconds; its path.
    QString WriteGame(const QString& name, const std::optional<QString>& picture, int seconds, int columns = 3)
    {
        engine::ClockSeededRandom random(11);
        Game game(Prompts, &random);
        game.Board().SetPieces(columns, columns);
        if (picture)
            game.OpenPicture(&*picture, true);
        game.Board().Scramble();
        const QString path = Dir.path() + "/" + name;
        game.SaveGame(path, picture ? &*picture : nullptr, seconds);
        return path;
    }
    bool Checked(int id) const { return Frame->Action(id)->isChecked(); }

    ScriptedPrompts Prompts;
    QTemporaryDir Dir;
    platform::ManualTickSource Ticks;
    engine::ClockSeededRandom Random{7};
    RecordingBestTimes* Best = nullptr;
    CountingClock* Clock = nullptr;
    RecordingSound* Sound = nullptr;
    QList<QUrl> Opened;
    bool UrlOpens = true;  // false: as on a desktop without a browser
    std::unique_ptr<TMyWindow> Frame;
};

} // namespace frame_test
