// The Statistics dialog: one row per picture (or tiles), puzzle type and
// board size with what the statistics store knows of its games, a row of
// totals under them, Close, and a Reset that asks before it empties the
// statistics.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QPushButton;
class QTableWidget;

namespace platform {
class IPrompts;
}

namespace scores {

class Statistics;

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    enum Column {
        NameColumn,
        TypeColumn,
        SizeColumn,
        StartedColumn,
        FinishedColumn,
        WithoutHelpColumn,
        BestTimeColumn,
        AverageTimeColumn,
        FewestMovesColumn,
        AverageMovesColumn,
        LastPlayedColumn,
        ColumnCount
    };

    // The store outlives the dialog. Touches no file, and shows nothing
    // until it is filled: Execute fills it, and a dialog shown some other
    // way fills itself from the store as it stands when it first shows.
    // The dialog runs, asks and tells through prompts.
    StatisticsDialog(QWidget* parent, Statistics& store, platform::IPrompts& prompts);

    // Fills the table from the store as it stands: the tiles, then the
    // pictures by path, each by type, rows and columns; then the totals.
    void SetupWindow();
    // Reads the statistics anew (telling of a damaged file), fills the
    // table and shows the dialog modally through its prompts.
    int Execute();
    // The Reset button: asks, then empties the statistics.
    void ResetStatistics();

    // The texts of a table row as they stand, the totals row last.
    QStringList RowTexts(int row) const;
    int RowCount() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Statistics& store;
    platform::IPrompts& prompts;
    QTableWidget* table = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* resetButton = nullptr;
    bool sized = false;  // filled and sized once; later fills keep the player's size
};

} // namespace scores
