// The Statistics dialog: a read-only table in the small dialogs' font, its
// columns sized to their contents but for the name, which is elided in the
// middle as the Best Times dialog elides it (the picture's own name at the
// end of a long path is what tells the rows apart).
#include "scores/statistics_dialog.h"

#include "engine/types.h"
#include "platform/dialog_units.h"
#include "platform/prompts.h"
#include "scores/best_times.h"
#include "scores/statistics.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace scores {

namespace {

// Entry i is the heading of column i, so the order must follow the Column enum. QT_TRANSLATE_NOOP
// only marks the texts for translation; the constructor looks each one up with tr when a dialog is
// made.
const char* const Headings[StatisticsDialog::ColumnCount] = {
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Picture"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Type"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Size"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Started"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Finished"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Without help"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Best time"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Average time"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Fewest moves"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Average moves"),
    QT_TRANSLATE_NOOP("scores::StatisticsDialog", "Last played"),
};

// Depends on the enum keeping the counts, times and moves side by side. Last played lies beyond
// the range and so is left-aligned like the name, type and size.
bool IsNumberColumn(int column)
{
    return column >= StatisticsDialog::StartedColumn && column <= StatisticsDialog::AverageMovesColumn;
}

// The texts of one row; the totals row has no name, type or size of its
// own and no best time or fewest moves (sizes do not compare).
QStringList Cells(const GameStats& g, bool totals)
{
    const QLocale locale;
    QStringList cells;
    if (totals) {
        cells << StatisticsDialog::tr("Total") << QString() << QString();
    } else {
        // The two tile sets are kept under fixed English keys and translated only for display.
        // Whatever else is in list goes into the cell as it stands, the whole path included;
        // shortening it is left to the table's elision.
        if (g.key.list == QLatin1StringView("Alphabet"))
            cells << StatisticsDialog::tr("Alphabet");
        else if (g.key.list == QLatin1StringView("Numeric"))
            cells << StatisticsDialog::tr("Numeric");
        else
            cells << g.key.list;
        cells << (g.key.puzzleType == engine::Sliding ? StatisticsDialog::tr("Sliding")
                                                      : StatisticsDialog::tr("Jigsaw"));
        // Rows first, as the status bar and the Best Times dialog give a size.
        cells << StatisticsDialog::tr("%1 x %2").arg(g.key.rows).arg(g.key.columns);
    }
    cells << locale.toString(g.started) << locale.toString(g.finished) << locale.toString(g.withoutHelp);
    // The averages are dereferenced, so they are asked for only when withoutHelp is above zero.
    // With 3 started, 1 finished and 0 without help, the counts show as numbers and the four time
    // and move cells stay blank rather than showing a zero.
    const bool measured = g.withoutHelp > 0;
    cells << (measured && !totals ? FormatTime(g.bestSeconds) : QString());
    cells << (measured ? FormatTime(*g.AverageSeconds()) : QString());
    cells << (measured && !totals ? locale.toString(g.fewestMoves) : QString());
    // One decimal, in the locale's own form: an average of 120 moves reads 120.0 in English.
    cells << (measured ? locale.toString(*g.AverageMoves(), 'f', 1) : QString());
    cells << (g.lastPlayed.isValid() ? g.lastPlayed.toString(Qt::ISODate) : QString());
    return cells;
}

} // namespace

StatisticsDialog::StatisticsDialog(QWidget* parent, Statistics& statistics, platform::IPrompts& prompts)
    : QDialog(parent), store(statistics), prompts(prompts)
{
    setObjectName("Statistics");
    setWindowTitle(tr("Statistics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(platform::DialogFont(font()));

    table = new QTableWidget(0, ColumnCount, this);
    table->setObjectName("games");
    QStringList headings;
    for (const char* heading : Headings)
        headings << tr(heading);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTextElideMode(Qt::ElideMiddle);
    table->setWordWrap(false);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);

    resetButton = new QPushButton(tr("&Reset statistics"), this);
    resetButton->setObjectName("reset");
    // Push buttons in a dialog are auto-default unless told otherwise. With that off, Enter goes
    // to Close even while Reset has the focus, so the statistics are not reset by a stray Enter.
    resetButton->setAutoDefault(false);
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName("close");
    closeButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(resetButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons);

    setTabOrder(closeButton, resetButton);
    setTabOrder(resetButton, table);

    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(resetButton, &QPushButton::clicked, this, &StatisticsDialog::ResetStatistics);
}

void StatisticsDialog::showEvent(QShowEvent* event)
{
    // Execute has already filled the table and set sized by the time the dialog shows, so this
    // does not fill it twice.
    if (!sized)
        SetupWindow();
    QDialog::showEvent(event);
}

void StatisticsDialog::SetupWindow()
{
    // Pointers are sorted instead of the entries themselves. They are used only within this call,
    // and nothing below refreshes or resets the store while they are held.
    std::vector<const GameStats*> games;
    for (const GameStats& g : store.Games())
        games.push_back(&g);
    // The tiles first, then the pictures by path.
    const auto rank = [](const QString& list) {
        return list == QLatin1StringView("Alphabet") ? 0 : list == QLatin1StringView("Numeric") ? 1 : 2;
    };
    // Each key is compared only when the ones before it tie, which keeps the order consistent as
    // sorting requires. For one picture and type, 4 x 6 comes before 5 x 3. Paths that differ only
    // in case count as equal here, and if type and size match too, the stable sort leaves them in
    // the store's order.
    std::stable_sort(games.begin(), games.end(), [&](const GameStats* a, const GameStats* b) {
        if (rank(a->key.list) != rank(b->key.list))
            return rank(a->key.list) < rank(b->key.list);
        if (const int byName = QString::compare(a->key.list, b->key.list, Qt::CaseInsensitive))
            return byName < 0;
        if (a->key.puzzleType != b->key.puzzleType)
            return a->key.puzzleType < b->key.puzzleType;
        if (a->key.rows != b->key.rows)
            return a->key.rows < b->key.rows;
        return a->key.columns < b->key.columns;
    });

    table->clearContents();
    // The extra row is for the totals, so an empty store still gives a table of one row.
    table->setRowCount(int(games.size()) + 1);
    const auto fill = [&](int row, const QStringList& cells, const QString& tip, bool bold) {
        for (int column = 0; column < ColumnCount; ++column) {
            // value() gives an empty text if the list is shorter than the columns. The table takes
            // ownership of the item in setItem and deletes the one it replaces, so refilling leaks
            // nothing.
            auto* item = new QTableWidgetItem(cells.value(column));
            item->setTextAlignment((IsNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (bold) {
                // Starts from the table's font so that the totals differ from the other rows in
                // weight alone.
                QFont f = table->font();
                f.setBold(true);
                item->setFont(f);
            }
            table->setItem(row, column, item);
        }
        table->item(row, NameColumn)->setToolTip(tip);
    };
    for (std::size_t i = 0; i < games.size(); ++i)
        fill(int(i), Cells(*games[i], false), games[i]->key.list, false);
    fill(int(games.size()), Cells(store.Totals(), true), QString(), true);

    // Has to follow the filling, since it measures the cells, and precede the name column's own
    // width, which it would otherwise overwrite.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // The name column takes what a name needs up to its share; a longer
    // path is elided in the middle, the whole of it in the tooltip.
    const int nameWidth = std::clamp(table->columnWidth(NameColumn), platform::DialogX(60), platform::DialogX(160));
    table->setColumnWidth(NameColumn, nameWidth);
    table->horizontalHeader()->setStretchLastSection(true);

    // A refill after a reset stops here: the columns are fitted again but the window keeps its
    // size.
    if (sized)
        return;
    sized = true;
    // Room for the vertical scroll bar is counted from the start, so that its appearance does not
    // take width from the columns.
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ColumnCount; ++column)
        width += table->columnWidth(column);
    const QMargins margins = layout()->contentsMargins();
    width += margins.left() + margins.right();
    // Used only when the dialog has no screen. Otherwise the limit is nine tenths of the available
    // width, so 1920 pixels give 1728, and wider contents are scrolled.
    int limit = 1200;
    if (const QScreen* screen = this->screen())
        limit = screen->availableGeometry().width() * 9 / 10;
    resize(std::min(width, limit), platform::DialogY(180));
}

int StatisticsDialog::Execute()
{
    // The message belongs to the parent window because this dialog is not shown yet. The refresh
    // comes before the fill, so the table shows what was just read.
    ShowStatisticsMessage(prompts, parentWidget(), store.Refresh());
    SetupWindow();
    return prompts.Exec(*this);
}

void StatisticsDialog::ResetStatistics()
{
    // Any answer but Yes leaves both the store and the table as they were.
    if (prompts.Message(this, tr("Do you really want to reset the statistics?"), "Pikora",
                        platform::MsgIcon::Question, platform::MsgButtons::YesNo)
        != platform::MsgAnswer::Yes)
        return;
    ShowStatisticsMessage(prompts, this, store.Reset());
    // Filled again whatever Reset returned, so the rows follow what the store now holds.
    SetupWindow();
}

QStringList StatisticsDialog::RowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < ColumnCount; ++column) {
        // The table returns null for a cell without an item and for a row out of range, so such a
        // row reads as ColumnCount empty texts.
        const QTableWidgetItem* item = table->item(row, column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

int StatisticsDialog::RowCount() const { return table->rowCount(); }

} // namespace scores
