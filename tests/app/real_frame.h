// The frame with the real board, picture loader, best-times store and clock
// gadget in a temporary program folder, for the tests that play through it.
#pragma once

#include "app/main_window.h"
#include "engine/random_source.h"
#include "platform/tick_source.h"
#include "support/scripted_prompts.h"
#include "view/puzzle.h"

#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>

namespace frame_test {

struct RealFrame {
    // folder: the program folder, when not a fresh temporary one.
    explicit RealFrame(std::uint32_t seed, const QString& folder = QString()) : Random(seed)
    {
        app::FrameSeams seams;
        seams.Ticks = &Ticks;
        seams.Random = &Random;
        seams.Prompts = &Prompts;
        seams.ProgramDirectory = (folder.isEmpty() ? Dir.path() : folder) + "/";
        seams.SaveFaults = [this](platform::SaveStage stage, const QString& path) {
            return !SaveFaults || SaveFaults(stage, path);
        };
        Frame = std::make_unique<app::TMyWindow>(nullptr, "Pikora", std::move(seams));
        Frame->SetupWindow();
        Frame->resize(800, 600);
        Frame->show();
        Frame->activateWindow();
        Active = QTest::qWaitForWindowActive(Frame.get());
    }
    ~RealFrame()
    {
        Prompts.Answers.push_back(platform::MsgAnswer::Yes);  // the exit question
        Frame.reset();
    }
    // The rules' board of the frame's game, and the window that shows it.
    engine::Board& Board() const { return Frame->Rules(); }
    view::TPuzzle& Window() const { return Frame->BoardWindow(); }

    testing_support::ScriptedPrompts Prompts;
    QTemporaryDir Dir;
    platform::ManualTickSource Ticks;
    engine::ClockSeededRandom Random;
    // The disk the frame writes to: every write goes through while empty.
    platform::SaveHook SaveFaults;
    std::unique_ptr<app::TMyWindow> Frame;
    bool Active = false;
};

} // namespace frame_test
