// Doubles for the frame tests: a scripted board that records what the frame
// asks of it, a clock face that counts its repaints, a best-times store and
// a sound player that record their calls.
#pragma once

#include "app/board.h"
#include "app/parts.h"
#include "engine/types.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace testing_support {

// Answers the frame's calls from plain public fields, with no rules engine behind them: a test
// sets fields to choose results and reads Log, Keys and the counters afterwards. Scramble and a
// successful LoadGame put a game in progress. HandleKey, Undo and Redo only adjust counters, while
// Solve, called by a test or by the last step of PlaySolve, ends the game as won. Listeners are
// told through OnPieceMoved and OnPuzzleSolved, which are tested before each call because they may
// be unset. The other types are recorders of the same style for the clock, best times and sound.
class FakeBoard final : public app::IBoard {
public:
    // The widget starts without a parent and is not deleted here; a Qt parent that takes it in
    // deletes it as its child.
    FakeBoard() : Window(new QWidget) {}

    QWidget* Widget() override { return Window; }
    int PiecesX() const override { return X; }
    int PiecesY() const override { return Y; }
    int GameKind() const override { return Kind; }
    int PuzzleType() const override { return Type; }
    bool NotPlaying() const override { return !Playing; }
    bool SoundOn() const override { return Sound; }
    bool ShowGrid() const override { return Grid; }
    bool FitIn() const override { return Fit; }
    bool ShowFalse() const override { return False; }
    bool Effect3D() const override { return Bevel; }
    int CountMisplaced() const override { return Misplaced; }
    QImage Bitmap() const override { return Picture; }

    void Scramble() override
    {
        Log << "Scramble";
        Playing = true;
        // Counts every cell but one as misplaced: 3 x 3 gives 8.
        Misplaced = X * Y - 1;
        NewGame();
    }
    void RedrawPieces() override { Log << "RedrawPieces"; }
    // Ends the game without telling the listeners. The move and undo counts stay, but CanUndo and
    // CanRedo answer false while no game is in progress.
    void SetPieces(int columns, int rows) override
    {
        Log << QString("SetPieces %1 %2").arg(columns).arg(rows);
        NoteCursor();
        X = columns;
        Y = rows;
        Playing = false;
        Misplaced = 0;
    }
    void SetPuzzleType(int type) override
    {
        Log << QString("SetPuzzleType %1").arg(type);
        Type = type;
        Playing = false;
        Misplaced = 0;
    }
    void SetGameKind(int kind) override
    {
        Log << QString("SetGameKind %1").arg(kind);
        // Any other kind drops the picture, so Bitmap() is null afterwards; choosing Picture keeps
        // the one already there.
        if (kind != engine::Picture)
            Picture = QImage();
        Kind = kind;
        Playing = false;
    }
    void Zoom(int direction) override { Log << QString("Zoom %1").arg(direction); }
    void SizeBoard() override { Log << "SizeBoard"; }
    void Repaint(bool erase) override { Log << QString("Repaint %1").arg(erase); }
    // Reads the picture the way the board does: an unreadable file is
    // reported with a box of its own and leaves the board as it was.
    bool OpenPicture(const QString* name, bool) override
    {
        Log << (name ? "OpenPicture " + *name : QString("OpenPicture null"));
        NoteCursor();
        // The game ends before the file is read, so a failed read keeps Picture and Kind but not
        // the game in progress.
        Playing = false;
        Misplaced = 0;
        // A null name and the clipboard marker succeed at once, with Picture and Kind untouched.
        if (!name || *name == "[clipboard]")
            return true;
        QImage image(*name);
        if (image.isNull()) {
            platform::Prompts().Message(Window, "Cannot open " + *name, "Pikora", platform::MsgIcon::Error);
            return false;
        }
        Picture = image;
        Kind = engine::Picture;
        return true;
    }
    bool PastePicture(const QMimeData* clipboard) override
    {
        Log << "PastePicture";
        NoteCursor();
        Playing = false;
        Misplaced = 0;
        if (clipboard && clipboard->hasImage()) {
            Picture = qvariant_cast<QImage>(clipboard->imageData());
            Kind = engine::Picture;
        }
        // The result is the scripted one, whether or not the clipboard held an image.
        return PasteWorks;
    }
    std::optional<QString> LoadGame(const QString& path, int& seconds) override
    {
        Log << "LoadGame " + path;
        NoteCursor();
        // Written even when the load is scripted to fail.
        seconds = SavedSeconds;
        Playing = LoadWorks;
        NewGame();
        // An empty result has two causes: LoadWorks is false, or SavedPicture was left unset.
        // Playing tells them apart, since it is true only after a load that worked.
        return LoadWorks ? SavedPicture : std::nullopt;
    }
    bool SaveGame(const QString& path, const QString* pictureName, int seconds) override
    {
        // A null picture name is logged as <null>, which keeps it distinct from an empty one.
        Log << QString("SaveGame %1 %2 %3").arg(path, pictureName ? *pictureName : "<null>").arg(seconds);
        return true;
    }
    int EmptyX() const override { return HomeX; }
    int EmptyY() const override { return HomeY; }
    void SetEmptyHome(int column, int row) override
    {
        Log << QString("SetEmptyHome %1 %2").arg(column).arg(row);
        HomeX = column;
        HomeY = row;
    }
    bool HandleKey(int qtKey) override
    {
        // A refused key leaves no trace: it is not added to Keys and no listener is called.
        if (!Playing || Type != engine::Sliding)
            return false;
        Keys << qtKey;
        ++Moves;
        ++Undoable;
        // A fresh move discards what could be redone.
        Redoable = 0;
        if (OnPieceMoved)
            OnPieceMoved();
        return true;
    }
    // Help: a hint that shows (or finds no solution), a solution of
    // SolveLength moves played on request, and undo and redo that count.
    bool ShowHint() override
    {
        Log << "ShowHint";
        // Help sticks until NewGame: a later hint that fails does not clear it, and a failed hint
        // alone does not set it.
        Helped = Helped || HintWorks;
        return HintWorks;
    }
    int StartSolve() override
    {
        Log << "StartSolve";
        // A negative SolveLength stands for no solution: -1 is returned as it is, leaves SolveLeft
        // at 0 and does not count as help. Zero does count.
        Helped = Helped || SolveLength >= 0;
        SolveLeft = std::max(SolveLength, 0);
        return SolveLength;
    }
    int PlaySolve(int moves) override
    {
        Log << QString("PlaySolve %1").arg(moves);
        // Never plays more than is left. With 40 to go and 15 asked each time, the calls return
        // 25, 10 and 0, the last one playing only 10.
        const int played = std::min(moves, SolveLeft);
        SolveLeft -= played;
        Moves += played;
        if (played > 0 && OnPieceMoved)
            OnPieceMoved();
        // Needs played > 0, so a call with nothing left does not win the game again. On the final
        // batch OnPieceMoved is called twice, here above and once more in Solve.
        if (played > 0 && SolveLeft == 0)
            Solve();
        return SolveLeft;
    }
    void StopSolve() override
    {
        Log << "StopSolve";
        // Moves already played stay counted, and so does the help.
        SolveLeft = 0;
    }
    bool HelpUsed() const override { return Helped; }
    bool CanUndo() const override { return Playing && Undoable > 0; }
    bool CanRedo() const override { return Playing && Redoable > 0; }
    bool Undo() override
    {
        if (!CanUndo())
            return false;
        --Undoable;
        ++Redoable;
        // Taking a move back is itself a move. After one key the move count is 1; Undo makes it 2
        // and Redo makes it 3.
        ++Moves;
        if (OnPieceMoved)
            OnPieceMoved();
        return true;
    }
    bool Redo() override
    {
        if (!CanRedo())
            return false;
        --Redoable;
        ++Undoable;
        ++Moves;
        if (OnPieceMoved)
            OnPieceMoved();
        return true;
    }
    int MoveCount() const override { return Moves; }
    // Resets the counts for Scramble and LoadGame; Playing and Misplaced are left to the caller.
    void NewGame()
    {
        Moves = Undoable = Redoable = SolveLeft = 0;
        Helped = false;
    }
    void SetRandomSource(engine::IRandomSource* random) override { Random = random; }
    void SetSoundOn(bool on) override { Sound = on; }
    void SetShowGrid(bool on) override { Grid = on; }
    void SetFitIn(bool on) override { Fit = on; }
    void SetShowFalse(bool on) override { False = on; }
    void Set3DEffect(bool on) override { Bevel = on; }
    void SetBackgroundColor(std::uint32_t color) override { Background = color; }
    std::uint32_t BackgroundColor() const override { return Background; }
    std::uint32_t PiecesColor() const override { return TileColor; }
    void SetPiecesColor(std::uint32_t color) override { TileColor = color; }
    platform::TLogFont Font() const override { return LabelFont; }
    std::uint32_t FontColor() const override { return LabelColor; }
    void SetFont(const platform::TLogFont& font, std::uint32_t color) override
    {
        LabelFont = font;
        LabelColor = color;
    }

    // Whether every read and rebuild so far ran under the wait cursor.
    void NoteCursor()
    {
        // Null when no override cursor is set, which counts as a miss.
        const QCursor* cursor = QApplication::overrideCursor();
        if (!cursor || cursor->shape() != Qt::WaitCursor)
            AlwaysWaitCursor = false;
    }
    // Once false it stays false, so one read without the wait cursor shows at the end of a test.
    bool AlwaysWaitCursor = true;

    // The last move put every piece home.
    // As the real board ends a game: the move is told while the game is
    // still in progress, and only then does it end.
    void Solve()
    {
        // Cleared first, so a listener to the last move already sees no misplaced pieces while
        // NotPlaying() is still false.
        Misplaced = 0;
        if (OnPieceMoved)
            OnPieceMoved();
        Playing = false;
        if (OnPuzzleSolved)
            OnPuzzleSolved();
    }

    QWidget* Window;
    bool PasteWorks = true;
    bool LoadWorks = true;
    int SavedSeconds = 0;
    std::optional<QString> SavedPicture;
    // SetPieces does not move this cell; only SetEmptyHome does.
    int HomeX = 2, HomeY = 2;
    int X = 3, Y = 3, Kind = engine::Alphabet, Type = engine::Sliding;
    bool Playing = false, Sound = false, Grid = false, Fit = false, False = false, Bevel = true;
    int Misplaced = 0;
    std::uint32_t Background = 0;
    std::uint32_t TileColor = 0xC0C0C0;
    platform::TLogFont LabelFont;
    std::uint32_t LabelColor = 0xFF0000;
    QImage Picture;
    // Calls in the order they came. The plain option setters, such as SetSoundOn, leave no entry,
    // and accepted keys go to Keys instead.
    QStringList Log;
    QList<int> Keys;
    engine::IRandomSource* Random = nullptr;
    bool HintWorks = true;
    int SolveLength = 40;
    int SolveLeft = 0;
    int Moves = 0, Undoable = 0, Redoable = 0;
    bool Helped = false;
};

class CountingClock final : public app::IClockFace {
    // The size the real gadget asks for, so the bars are placed as with it.
    class Face96x28 final : public QWidget {
    public:
        Face96x28() { setFixedSize(96, 28); }
        // A plain widget without a layout has no valid size hint, so layouts that ask for one need
        // this beside the fixed size.
        QSize sizeHint() const override { return {96, 28}; }
    };

public:
    CountingClock() : Face(new Face96x28) {}
    QWidget* Widget() override { return Face; }
    int Hours() const override { return H; }
    int Minutes() const override { return M; }
    int Seconds() const override { return S; }
    // Does not count as a repaint; only Invalidate does, so a test can check the two separately.
    void SetTime(int h, int m, int s) override
    {
        H = h;
        M = m;
        S = s;
    }
    void Invalidate() override { ++Repaints; }
    // Minutes and seconds are padded, hours are not: 0, 1, 5 reads 0:01:05.
    QString Shown() const { return QString::asprintf("%d:%02d:%02d", H, M, S); }

    QWidget* Face;
    int H = 0, M = 0, S = 0;
    int Repaints = 0;
};

class RecordingBestTimes final : public app::IBestTimes {
public:
    // The answer is NewBest whatever the time. Numbers are logged unpadded, so 0 h 1 min 5 s ends
    // the entry as 0:1:5.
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
    // Opens nothing and returns at once, so a test need not close a dialog.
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
    // Numbers and names go into one list, which keeps the order between the two kinds of call.
    void PlayResource(int resource) override { Played << QString::number(resource); }
    void PlayNamed(const char* name) override { Played << QString::fromLatin1(name); }
    QStringList Played;
};

} // namespace testing_support
