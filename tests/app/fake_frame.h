// The frame with every seam in the test's hand: a scripted board, best
// times, clock face and sound, a hand-wound tick source and a temporary
// program folder.
#pragma once

#include "app/main_window.h"
#include "engine/random_source.h"
#include "fake_board.h"
#include "platform/tick_source.h"
#include "support/scripted_prompts.h"

#include <QFileDialog>
#include <QImage>
#include <QList>
#include <QUrl>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace frame_test {

using testing_support::CountingClock;
using testing_support::FakeBoard;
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
        TFrameSeams seams;
        seams.OpenUrl = [this](const QUrl& url) {
            Opened << url;
            return UrlOpens;
        };
        seams.Ticks = &Ticks;
        seams.Random = &Random;
        seams.ProgramDirectory = Dir.path() + "/";
        auto board = std::make_unique<FakeBoard>();
        Board = board.get();
        seams.Board = std::move(board);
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
    void Seconds(std::uint32_t s)
    {
        Ticks.Advance(s * 1000);
        Frame->ClockTick();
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
    bool Checked(int id) const { return Frame->Action(id)->isChecked(); }

    ScriptedPrompts Prompts;
    QTemporaryDir Dir;
    platform::ManualTickSource Ticks;
    engine::ClockSeededRandom Random{7};
    FakeBoard* Board = nullptr;
    RecordingBestTimes* Best = nullptr;
    CountingClock* Clock = nullptr;
    RecordingSound* Sound = nullptr;
    QList<QUrl> Opened;
    bool UrlOpens = true;  // false: as on a desktop without a browser
    std::unique_ptr<TMyWindow> Frame;
};

} // namespace frame_test
