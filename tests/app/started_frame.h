// The frame with the real board, started the way the program starts it:
// window first, the picture or game following in Startup::Finish, with an
// optional file named on the command line; in a folder the test chooses,
// so a second start can find what the first one left.
#pragma once

#include <deque>

#include "app/startup.h"
#include "app/main_window.h"
#include "engine/random_source.h"
#include "platform/tick_source.h"
#include "support/scripted_prompts.h"
#include "view/puzzle.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QTest>
#include <memory>
#include <optional>

namespace frame_test {

struct StartedFrame {
    StartedFrame(testing_support::ScriptedPrompts& prompts, const QString& folder,
                 std::optional<QString> file = std::nullopt, QSize size = QSize(800, 600))
        : Prompts(prompts), Random(5)
    {
        app::FrameSeams seams;
        seams.Ticks = &Ticks;
        seams.Random = &Random;
        seams.Prompts = &Prompts;
        seams.ProgramDirectory = folder + "/";
        seams.SaveFaults = [this](platform::SaveStage stage, const QString& path) {
            return !SaveFaults || SaveFaults(stage, path);
        };
        // The open dialog answers from Pictures (Cancel when empty).
        seams.OpenPictureDialog = [this](QWidget*, const QString&, const QString&) -> std::optional<QString> {
            ++DialogsShown;
            if (Pictures.empty())
                return std::nullopt;
            const bool chosen = Pictures.front().has_value();
            const QString next = Pictures.front().value_or(QString());
            Pictures.pop_front();
            return chosen ? std::optional<QString>(next) : std::nullopt;
        };
        Frame = std::make_unique<app::TMyWindow>(nullptr, "Pikora", std::move(seams));
        Frame->StartUp().WindowFirst(std::move(file));
        Frame->SetupWindow();
        Frame->resize(size);
        Frame->show();
        Exposed = QTest::qWaitForWindowExposed(Frame.get());
    }
    ~StartedFrame()
    {
        // Let the frame go without a question and without keeping a game.
        Frame.reset();
    }
    // Closes the frame as the player does, answering Yes to the exit question.
    bool Exit()
    {
        Prompts.Answers.push_back(platform::MsgAnswer::Yes);
        const bool closed = Frame->close();
        Frame.reset();
        return closed;
    }
    // The rules' board of the frame's game, and the window that shows it.
    engine::Board& Board() const { return Frame->Rules(); }
    view::TPuzzle& Window() const { return Frame->BoardWindow(); }
    QString Clock() const
    {
        const app::IClockFace& c = Frame->Clock();
        return QString::asprintf("%d:%02d:%02d", c.Hours(), c.Minutes(), c.Seconds());
    }
    void Seconds(std::uint32_t s)
    {
        Ticks.Advance(s * 1000);
        Frame->ClockTick();
    }
    // Every cell's content, in home order of the cells: what a move changes.
    QStringList Cells() const
    {
        QStringList cells;
        const engine::Board& b = Board();
        for (int r = 0; r < b.PiecesY; ++r)
            for (int c = 0; c < b.PiecesX; ++c) {
                const engine::TTombol& t = *b.Pieces[r][c];
                cells << QString("%1:%2,%3:%4,%5").arg(t.Number).arg(t.HomeX).arg(t.HomeY).arg(t.SrcRect.left).arg(
                    t.SrcRect.top);
            }
        return cells;
    }

    testing_support::ScriptedPrompts& Prompts;
    platform::ManualTickSource Ticks;
    engine::ClockSeededRandom Random;
    // The disk the frame writes to: every write goes through while empty.
    platform::SaveHook SaveFaults;
    std::unique_ptr<app::TMyWindow> Frame;
    bool Exposed = false;
    std::deque<std::optional<QString>> Pictures;
    int DialogsShown = 0;
};

// A BMP of the size asked, in bands of colour so the pieces differ.
inline QString MakeBandedPicture(const QString& path, int w = 320, int h = 240)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, ((x / 16 + y / 16) % 2) * 200));
    image.save(path, path.endsWith(".jpg", Qt::CaseInsensitive) ? "JPEG" : "BMP");
    return path;
}

} // namespace frame_test
