#include "app/game_keeper.h"

#include "app/game.h"
#include "pictures/kept_game_state.h"
#include "platform/profile.h"
#include "platform/prompts.h"

#include <QTimer>

namespace app {

namespace {

// Long enough that a run of moves writes once, short enough that a crash
// loses no more than the last few.
constexpr int AutoKeepDelayMs = 1500;

} // namespace

GameKeeper::GameKeeper(Game& game, QString path, Frame frame, QObject* parent)
    : QObject(parent), Model(game), KeptPath(std::move(path)), Asks(std::move(frame))
{
    // Written from the event loop, never from a paint.
    AutoKeep = new QTimer(this);
    AutoKeep->setSingleShot(true);
    AutoKeep->setInterval(AutoKeepDelayMs);
    connect(AutoKeep, &QTimer::timeout, this, &GameKeeper::AutoKeepNow);
}

void GameKeeper::RemoveLeftovers() const
{
    platform::RemoveLeftoverSaveFiles(KeptPath);
    platform::RemoveLeftoverSaveFiles(pictures::KeptGameStatePath(KeptPath));
}

bool GameKeeper::KeepQuietly()
{
    if (!Asks.StartFinished() || Nothing)
        return true;  // closed before its start was over: what was kept stays
    // A pasted picture cannot come back, so its game cannot either (Save
    // game is off for it too). A kept game of another run is no game of
    // this one's to drop.
    if (!Asks.Playing() || !Asks.PictureKept()) {
        if (Ours)
            pictures::RemoveKeptGame(KeptPath);
        return true;
    }
    const std::optional<QString> picture = Asks.PictureName();
    platform::SilentPrompts silent;
    const bool keptNow = Model.KeepGame(KeptPath, picture ? &*picture : nullptr, Asks.ElapsedSeconds(), silent);
    Ours = Ours || keptNow;
    return keptNow;
}

void GameKeeper::MoveMade()
{
    Ending = false;  // a session that was cancelled: the player is back
    if (Asks.Playing())
        AutoKeep->start();
}

void GameKeeper::AutoKeepNow()
{
    AutoKeep->stop();
    if (!Asks.Playing() || !Asks.StartFinished())
        return;
    KeepQuietly();
}

bool GameKeeper::AutoKeepPending() const { return AutoKeep->isActive(); }

void GameKeeper::StopAutoKeep() { AutoKeep->stop(); }

void GameKeeper::SessionEnds()
{
    Ending = true;
    AutoKeep->stop();
    KeepQuietly();
    if (!Nothing)
        Asks.WriteSettings();
}

void GameKeeper::Drop() const { pictures::RemoveKeptGame(KeptPath); }

void GameKeeper::GameEnded()
{
    AutoKeep->stop();
    if (!Nothing && Asks.StartFinished())
        pictures::RemoveKeptGame(KeptPath);
    Ours = false;
}

} // namespace app
