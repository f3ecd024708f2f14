// The frame's links to the best-times store and its dialog, the clock
// gadget, the sound player and the open-picture dialog.
#include "app/parts.h"

#include "engine/types.h"
#include "platform/prompts.h"
#include "scores/best_dialog.h"
#include "scores/migration.h"

#include "dialogs/seven_gadget.h"
#include "pictures/custom_open_dialog.h"
#include "platform/sound.h"

#include <QWidget>

#include <map>

namespace app {

namespace {

// Each question makes a TBestDialog of its own, so every one reads the list
// file afresh, as the store wants; except a file that refused a write, whose
// copy as this run knows it goes from one dialog to the next until a write
// succeeds.
class BestTimesStore final : public IBestTimes {
public:
    BestTimesStore(QString programDirectory, platform::IPrompts& prompts, platform::SaveHook saveHook)
        : Directory(std::move(programDirectory)), Ask(prompts), SaveFaults(std::move(saveHook))
    {
    }

    bool IsNewBest(const QString& list, int type, int columns, int rows, int h, int m, int s) override
    {
        // The dialog serves here as a plain store: it has no parent and is never executed. A
        // question writes nothing back, so Keep is not called and the entries of Held stay as they
        // are.
        auto store = Open(nullptr, list, type);
        return store->IsNewBest(columns, rows, h, m, s);
    }
    bool AddBestTime(const QString& list, int type, int columns, int rows, int h, int m, int s,
                     const QString& name) override
    {
        auto store = Open(nullptr, list, type);
        const bool stored = store->AddBestTime(columns, rows, h, m, s, name);
        // Runs whether or not the time was stored, and before the store is destroyed, because the
        // copy a refused write leaves behind exists only inside that object.
        Keep(*store);
        return stored;
    }
    void ShowDialog(QWidget* parent, const QString& list, int type) override
    {
        auto dialog = Open(parent, list, type);
        dialog->Execute();
        Keep(*dialog);
    }
    void Migrate(QWidget* owner, const QString& settingsPath) override
    {
        scores::DropMoveScores(settingsPath, Ask, owner, {}, SaveFaults);
        scores::ImportOldScores(settingsPath, Directory, Ask, owner, {}, SaveFaults);
    }

private:
    // Builds a fresh dialog, then lays the held copy over it if its scores file has one. The
    // dialog itself works out that file's path, so the lookup can only follow construction.
    std::unique_ptr<scores::TBestDialog> Open(QWidget* parent, const QString& list, int type) const
    {
        auto dialog = std::make_unique<scores::TBestDialog>(parent, Ask, list, std::uint8_t(type),
                                                             Directory, SaveFaults);
        if (const auto held = Held.find(dialog->ScoresPath()); held != Held.end())
            dialog->Hold(held->second);
        return dialog;
    }
    // Brings Held in line with the dialog just used. If a first write is refused, the file's
    // profile is copied in; a second refusal replaces that copy; a write that succeeds leaves
    // nothing held and the entry is erased. Erasing a path that has no entry does nothing.
    void Keep(const scores::TBestDialog& dialog)
    {
        if (dialog.Held())
            Held.insert_or_assign(dialog.ScoresPath(), *dialog.Held());
        else
            Held.erase(dialog.ScoresPath());
    }

    QString Directory;
    // Kept as a reference, so the prompts must outlive this store.
    platform::IPrompts& Ask;
    platform::SaveHook SaveFaults;
    std::map<QString, platform::Profile> Held;  // by scores file
};

// The gadget's own fields are the only record of the time shown: SetTime writes them and the
// getters read them back. SetTime does not call Invalidate, so the caller does that after a
// change.
class SevenSegmentClock final : public IClockFace {
public:
    SevenSegmentClock() : Gadget(new TSevenGadget(0, TSevenGadget::Border::None, 0))
    {
        Gadget->Thickness = 3;
        Gadget->Gap = 1;
        Gadget->SetBorderStyle(TSevenGadget::Border::Recessed);
        // The size is measured once, so settings that can affect it, such as thickness, gap and
        // border, belong above this line.
        Gadget->setFixedSize(Gadget->GetDesiredSize());
    }
    // The gadget is created without a parent and not deleted by this class, so the caller has to
    // place it in a window, and must not use the clock face once that window has destroyed it.
    QWidget* Widget() override { return Gadget; }
    int Hours() const override { return Gadget->Hours; }
    int Minutes() const override { return Gadget->Minutes; }
    int Seconds() const override { return Gadget->Seconds; }
    void SetTime(int h, int m, int s) override
    {
        Gadget->Hours = h;
        Gadget->Minutes = m;
        Gadget->Seconds = s;
    }
    void Invalidate() override { Gadget->Invalidate(); }

private:
    TSevenGadget* Gadget;  // owned by the window tree
};

class SoundPlayer final : public ISoundPlayer {
public:
    void PlayResource(int resource) override
    {
        platform::PlayResourceSound(resource);
    }
    void PlayNamed(const char* name) override
    {
        platform::PlayNamedSound(QString::fromLatin1(name));
    }
};

} // namespace

std::unique_ptr<IBestTimes> MakeBestTimes(const QString& programDirectory, platform::IPrompts& prompts,
                                          platform::SaveHook saveHook)
{
    return std::make_unique<BestTimesStore>(programDirectory, prompts, std::move(saveHook));
}

std::unique_ptr<IClockFace> MakeClockFace()
{
    return std::make_unique<SevenSegmentClock>();
}

std::unique_ptr<ISoundPlayer> MakeSoundPlayer() { return std::make_unique<SoundPlayer>(); }

std::optional<QString> RunOpenPictureDialog(QWidget* parent, platform::IPrompts& prompts, const QString& title,
                                            const QString& folder)
{
    pictures::TCustomOpenDialog dialog(parent, prompts, title, folder);
    if (prompts.Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a usable name counts as cancelled, so callers have one case to
    // test and never receive an empty path. Of several selected files only the first is returned.
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return files.front();
}

} // namespace app
