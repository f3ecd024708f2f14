// TBestDialog: one best-times list, as a store (before it is ever shown the
// end of a game asks it whether a time is a new best and enters it) and as
// the Best Times dialog that shows the list, saves it on OK and resets it.
#pragma once

#include "platform/profile.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class IPrompts;
}

namespace scores {

class TBestDialog : public QDialog {
    Q_OBJECT
public:
    // listName: "Alphabet", "Numeric" or the picture's path; puzzleType: the
    // board's (Sliding selects the sliding files, anything else the jigsaw
    // ones); programDirectory ends with '/'. The dialog runs, and asks its
    // questions, through prompts; its writes of the list file ask saveHook.
    // Touches no file.
    TBestDialog(QWidget* parent, platform::IPrompts& prompts, const QString& listName, std::uint8_t puzzleType,
                const QString& programDirectory, platform::SaveHook saveHook = {});

    // The display row of key index into row, cut to size - 1 characters;
    // false at the end of the list.
    bool ReadEntry(int index, QString& row, int size = 99) const;
    bool IsNewBest(int columns, int rows, int hours, int minutes, int seconds) const;
    // Enters the time when it is a new best. False when it is one but the
    // file could not take it: the row is then kept in Held() instead.
    bool AddBestTime(int columns, int rows, int hours, int minutes, int seconds, const QString& name);
    // OK: rewrites the list from the rows in their on-screen order.
    void SaveList();
    // "&Reset scores": asks, then empties the rows and deletes the list.
    void ResetList();

    // The scores file as this run knows it when a write to it failed: every
    // operation then reads and changes this copy, and a later write that
    // succeeds puts it on disk and lets it go. The store hands it from one
    // dialog to the next, so a best time that could not be saved still shows
    // for the rest of the run.
    void Hold(std::optional<platform::Profile> file) { held = std::move(file); }
    const std::optional<platform::Profile>& Held() const { return held; }

    // Fills the dialog from the file, once: Execute runs it first, and a
    // dialog shown some other way runs it when it first shows.
    void SetupWindow();
    // Shows the dialog modally through its prompts.
    int Execute();

    const QString& ListName() const { return listName; }
    std::uint8_t PuzzleType() const { return puzzleType; }
    const QString& ScoresPath() const { return scoresPath; }
    // The rows as they stand in the list box, top to bottom.
    QStringList Rows() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The list box keeps its rows sorted as text, as a sorted list box does.
    void AddString(const QString& row);
    platform::Profile File() const;
    bool Store(platform::Profile& file);

    platform::IPrompts& prompts;
    platform::SaveHook saveHook;
    QString listName;
    std::uint8_t puzzleType;
    QString scoresPath;
    QLabel* fileName = nullptr;   // control 120
    QListWidget* list = nullptr;  // control 102
    QPushButton* okButton = nullptr;
    QPushButton* resetButton = nullptr;
    std::optional<platform::Profile> held;
    bool setUp = false;
};

} // namespace scores
