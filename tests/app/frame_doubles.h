// Doubles for the frame's seams besides the game: a clock face that counts
// its repaints, a best-times store and a sound player that record their
// calls, and a watch on the board window that notes whether every read and
// rebuild ran under the wait cursor.
#pragma once

#include "app/game.h"
#include "app/parts.h"
#include "engine/board.h"

#include <QApplication>
#include <QCursor>
#include <QMetaObject>
#include <QSize>
#include <QStringList>
#include <QWidget>

namespace testing_support {

class CountingClock final : public app::IClockFace {
    // The size the real gadget asks for, so the bars are placed as with it.
    class Face96x28 final : public QWidget {
    public:
        Face96x28() { setFixedSize(96, 28); }
        QSize sizeHint() const override { return {96, 28}; }
    };

public:
    CountingClock() : Face(new Face96x28) {}
    // A frame that took the face into its Timer bar deletes it with the bar.
    ~CountingClock() override
    {
        if (!Face->parent())
            delete Face;
    }
    CountingClock(const CountingClock&) = delete;
    CountingClock& operator=(const CountingClock&) = delete;
    QWidget* Widget() override { return Face; }
    int Hours() const override { return H; }
    int Minutes() const override { return M; }
    int Seconds() const override { return S; }
    void SetTime(int h, int m, int s) override
    {
        H = h;
        M = m;
        S = s;
    }
    void Invalidate() override { ++Repaints; }
    QString Shown() const { return QString::asprintf("%d:%02d:%02d", H, M, S); }

    QWidget* Face;
    int H = 0, M = 0, S = 0;
    int Repaints = 0;
};

class RecordingBestTimes final : public app::IBestTimes {
public:
    bool IsNewBest(const QString& list, int type, int columns, int rows, int h, int m, int s) override
    {
        Calls << QString("IsNewBest %1 %2 %3x%4 %5:%6:%7").arg(list).arg(type).arg(columns).arg(rows).arg(h).arg(m).arg(s);
        return NewBest;
    }
    bool AddBestTime(const QString& list, int type, int columns, int rows, int h, int m, int s,
                     const QString& name) override
    {
        Calls << QString("AddBestTime %1 %2 %3x%4 %5:%6:%7 %8")
                     .arg(list).arg(type).arg(columns).arg(rows).arg(h).arg(m).arg(s).arg(name);
        return Stores;
    }
    void ShowDialog(QWidget*, const QString& list, int type) override
    {
        Calls << QString("ShowDialog %1 %2").arg(list).arg(type);
    }
    void Migrate(QWidget*, const QString& settingsPath) override { Calls << "Migrate " + settingsPath; }

    bool NewBest = false;
    bool Stores = true;  // false: as with a full disk
    QStringList Calls;
};

class RecordingSound final : public app::ISoundPlayer {
public:
    void PlayResource(int resource) override { Played << QString::number(resource); }
    void PlayNamed(const char* name) override { Played << QString::fromLatin1(name); }
    QStringList Played;
};

// Stands between a game and the window that shows it and looks at the
// cursor whenever the game reads a picture or the board is rebuilt (laid
// out anew, its pieces repainted): Seen counts those moments, and
// AlwaysWaitCursor says whether the wait cursor was up at every one.
// Everything is passed on to the window, so the game is shown as before.
class CursorWatch final : public engine::IBoardCanvas {
public:
    CursorWatch(app::Game& game, engine::IBoardCanvas& window) : Watched(game), Window(window)
    {
        game.SetCanvas(this);
        Changed = QObject::connect(&game, &app::Game::pictureChanged, [this] { Note(); });
    }
    ~CursorWatch() override
    {
        QObject::disconnect(Changed);
        Watched.SetCanvas(&Window);
    }
    CursorWatch(const CursorWatch&) = delete;
    CursorWatch& operator=(const CursorWatch&) = delete;

    void PaintCell(const engine::TTombol& cell) override
    {
        Note();
        Window.PaintCell(cell);
    }
    void InvalidateCell(const engine::TTombol& cell) override
    {
        Note();
        Window.InvalidateCell(cell);
    }
    void InvalidateBoard(bool erase) override { Window.InvalidateBoard(erase); }
    void ResetLayout() override
    {
        Note();
        Window.ResetLayout();
    }

    int Seen = 0;
    bool AlwaysWaitCursor = true;

private:
    void Note()
    {
        ++Seen;
        const QCursor* cursor = QApplication::overrideCursor();
        if (!cursor || cursor->shape() != Qt::WaitCursor)
            AlwaysWaitCursor = false;
    }

    app::Game& Watched;
    engine::IBoardCanvas& Window;
    QMetaObject::Connection Changed;
};

} // namespace testing_support
