// A game shown in its board window, under one name: the window's members
// directly, the board's through Model and the game's through Game; it
// records the repaints it is asked for.
#pragma once

#include "app/game.h"
#include "app/game_window.h"
#include "platform/prompts.h"
#include "view/puzzle.h"

#include <QImage>
#include <QList>
#include <QRect>

namespace game_test {

struct GameHolder {
    GameHolder(platform::IPrompts& prompts, engine::IRandomSource* random) : Game(prompts, random) {}
    app::Game Game;
};

class GameBoard : public GameHolder, public view::TPuzzle {
public:
    explicit GameBoard(platform::IPrompts& prompts, engine::IRandomSource* random = nullptr)
        : GameHolder(prompts, random), view::TPuzzle(Game.Board(), prompts)
    {
        app::ShowIn(Game, *this);
    }

    QList<QRect> Rects;
    int Whole = 0;
    void Clear()
    {
        Rects.clear();
        Whole = 0;
    }

protected:
    void RepaintRect(const QRect& rect) override
    {
        Rects.append(rect);
        view::TPuzzle::RepaintRect(rect);
    }
    void RepaintAll() override
    {
        ++Whole;
        view::TPuzzle::RepaintAll();
    }
};

// The board as the screen would show it after a full repaint.
inline QImage Render(view::TPuzzle& board)
{
    QImage img(board.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    board.render(&img);
    return img;
}

} // namespace game_test
