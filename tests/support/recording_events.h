// A fake board window for engine tests: records every request of the board
// as a short text ("paint 1,2", "moved", "sound 11"...).
#pragma once

#include "engine/board.h"

#include <QStringList>

namespace testing_support {

class RecordingEvents : public engine::IPuzzleEvents {
public:
    engine::Board* Board = nullptr;
    QStringList Log;

    QStringList Only(const QString& prefix) const
    {
        QStringList out;
        for (const QString& s : Log)
            if (s.startsWith(prefix))
                out << s;
        return out;
    }

    void PaintCell(const engine::TTombol& c) override { Log << QString("paint %1,%2").arg(c.PosX).arg(c.PosY); }
    void InvalidateCell(const engine::TTombol& c) override
    {
        Log << QString("inval %1,%2").arg(c.PosX).arg(c.PosY);
    }
    void InvalidateBoard(bool erase) override { Log << (erase ? "board erase" : "board"); }
    void ResetLayout() override { Log << "size"; }
    void PictureReleased() override { Log << "release"; }
    void PieceMoved() override { Log << "moved"; }
    void PuzzleSolved() override { Log << "solved"; }
    void PlaySound(int resource) override { Log << QString("sound %1").arg(resource); }
};

// A random source that replays a fixed sequence (then repeats it).
class SequenceRandom : public engine::IRandomSource {
public:
    explicit SequenceRandom(std::vector<std::uint32_t> values) : Values(std::move(values)) {}
    std::uint32_t Next() override
    {
        std::uint32_t v = Values[Index % Values.size()];
        ++Index;
        return v;
    }
    std::vector<std::uint32_t> Values;
    std::size_t Index = 0;
};

} // namespace testing_support
