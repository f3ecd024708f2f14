// What players ask of a puzzle game beside its own commands: Pause, a clock
// they need not see, pieces that glide, and the statistics of their games.
// Each can be switched off, and with all of them off the game plays as the
// frame's own commands alone would.
#pragma once

#include "platform/profile.h"
#include "platform/prompts.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace pictures {
class TOrgWindow;
}
namespace scores {
class Statistics;
}
namespace view {
class TPuzzle;
}

namespace app {

class Game;
class GameClock;
class PausePanel;

class PlayerExtras : public QObject {
    Q_OBJECT
public:
    // What the extras need of the frame.
    struct Frame {
        QWidget* Owner = nullptr;  // the statistics' messages and dialog
        platform::IPrompts* Prompts = nullptr;
        QWidget* ClockDisplay = nullptr;
        std::function<pictures::TOrgWindow*()> Thumbnail;  // null while not shown
        std::function<QAction*(int)> Action;               // by command number
        std::function<void()> PauseCommand;                // what a click on the cover runs
        // The best-times list the board's game counts in; none for a
        // picture without one (pasted), which is counted nowhere.
        std::function<std::optional<QString>()> StatisticsList;
        QString ScoresFolder;           // the data folder, with its "/"
        platform::SaveHook SaveFaults;  // the statistics file's writes; the real disk when empty
        std::function<QDate()> Today;  // the system's date when empty
    };

    PlayerExtras(Game& game, view::TPuzzle& board, GameClock& clock, Frame frame, QObject* parent);
    ~PlayerExtras() override;

    // Pause: the clock stops and a plain panel covers the board, which
    // takes no move until the pause ends. Outside a game nothing happens.
    void TogglePause();
    void EndPause();
    bool Paused() const { return PlayerPaused; }
    // The frame lost or got back the focus: the clock of a game in progress
    // stops meanwhile without covering the board; the player's pause
    // outlasts the focus coming back.
    void FocusChanged(bool active);
    PausePanel* Cover() const { return Panel; }

    void SetClockHidden(bool hidden);
    bool ClockShown() const { return !ClockHidden; }
    void SetAnimateMoves(bool on);
    bool MovesAnimated() const { return AnimateMoves; }

    scores::Statistics& Statistics();
    void GameStarted();
    void GameFinished(int seconds);
    void ShowStatistics();

private:
    void Check(int command, bool on) const;

    Game& Model;
    view::TPuzzle& Board;
    GameClock& Clock;
    Frame Asks;
    bool PlayerPaused = false;
    PausePanel* Panel = nullptr;  // a child of the board's parent, made at the first pause
    bool ClockHidden = false;
    bool AnimateMoves = true;
    std::unique_ptr<scores::Statistics> Stats;  // made on first use
};

} // namespace app
