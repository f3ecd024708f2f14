// The Best Times dialog: its controls placed at fixed dialog units, the
// rows drawn at their tab stops, and the store
// operations, each of which reads the list file anew.
#include "scores/best_dialog.h"

#include "engine/types.h"
#include "platform/dialog_units.h"
#include "platform/profile.h"
#include "platform/prompts.h"
#include "scores/best_times.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <utility>
#include <vector>

namespace scores {

namespace {

// A list box row "size<tab>name<tab>time": each part stands at its own tab
// stop, so the name and the time stand under their headings, or a space
// after the part before it when that one reaches past the stop (the widest
// size, "20 x 20 (400 pieces)", ends right at the name's stop in this font).
// A name that would come near the time's stop is elided there: one of the
// full 28 characters is wider than its column in the dialog's font, and it
// must never run into its time.
const std::vector<int>& TabStops()
{
    static const std::vector<int> stops{platform::DialogX(75), platform::DialogX(185), platform::DialogX(60)};
    return stops;
}

struct FittedPart {
    QString text;
    int x = 0;
    bool elided = false;
};

std::vector<FittedPart> FitToStops(const QString& row, const QFontMetrics& metrics, const std::vector<int>& stops)
{
    std::vector<FittedPart> fitted;
    const QStringList parts = row.split(u'\t');
    const int space = metrics.horizontalAdvance(u' ');
    const int gap = platform::DialogX(8);  // clear space before the time
    int end = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        FittedPart part{parts[i], 0, false};
        if (i > 0) {
            part.x = end + space;
            const std::size_t stop = std::size_t(i - 1);
            if (stop < stops.size() && stops[stop] > part.x)
                part.x = stops[stop];
        }
        // The size is the program's own text; the name is the player's.
        const std::size_t next = std::size_t(i);
        if (i > 0 && i + 1 < parts.size() && next < stops.size() && stops[next] > part.x
            && part.x + metrics.horizontalAdvance(part.text) > stops[next] - gap) {
            part.text = metrics.elidedText(part.text, Qt::ElideRight, stops[next] - gap - part.x);
            part.elided = true;
        }
        end = part.x + metrics.horizontalAdvance(part.text);
        fitted.push_back(std::move(part));
    }
    return fitted;
}

class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(std::vector<int> stops, QObject* parent) : QStyledItemDelegate(parent), stops(std::move(stops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        painter->save();
        painter->setClipRect(area);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                              : QPalette::Text));
        for (const FittedPart& part : FitToStops(text, QFontMetrics(opt.font), stops))
            painter->drawText(QRect(area.left() + part.x, area.top(), area.width() - part.x, area.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, part.text);
        painter->restore();
    }

private:
    std::vector<int> stops;  // pixels from the left of the row
};

} // namespace

TBestDialog::TBestDialog(QWidget* parent, platform::IPrompts& prompts, const QString& name, std::uint8_t type,
                         const QString& programDirectory, platform::SaveHook hook)
    : QDialog(parent), prompts(prompts), saveHook(std::move(hook)), listName(name), puzzleType(type),
      scoresPath(ScoresFileName(programDirectory, name, type))
{
    setObjectName("BestTimes");
    setWindowTitle(tr("Best Times"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // The same fixed units and font as the other small dialogs, whatever
    // font the desktop offers.
    setFont(platform::DialogFont(font()));
    const auto place = [](QWidget* w, int x, int y, int width, int height) {
        platform::PlaceInDialogUnits(w, x, y, width, height);
    };
    using platform::DialogX;
    using platform::DialogY;

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("ok");
    okButton->setDefault(true);
    place(okButton, 52, 132, 58, 14);
    resetButton = new QPushButton(tr("&Reset scores"), this);
    resetButton->setObjectName("reset");
    place(resetButton, 140, 132, 64, 14);
    fileName = new QLabel(tr("File Name :"), this);
    fileName->setTextFormat(Qt::PlainText);  // a path may hold "<" and "&"
    fileName->setObjectName("fileName");
    fileName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // One line, elided in the middle (SetupWindow): the picture's own name
    // at the end of a long path is what tells the lists apart.
    fileName->setWordWrap(false);
    place(fileName, 7, 4, 236, 8);
    list = new QListWidget(this);
    list->setObjectName("rows");
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new TabStopDelegate(TabStops(), list));
    place(list, 10, 32, 228, 100);
    struct Heading {
        const char* text;
        int x, width;
    };
    for (const Heading& h : {Heading{QT_TR_NOOP("Pieces"), 12, 60}, Heading{QT_TR_NOOP("Name"), 88, 60},
                             Heading{QT_TR_NOOP("Time"), 196, 44}})
        place(new QLabel(tr(h.text), this), h.x, 20, h.width, 8);
    setFixedSize(DialogX(249), DialogY(153));

    // Tab order as laid out: OK, Reset, the list.
    setTabOrder(okButton, resetButton);
    setTabOrder(resetButton, list);

    connect(okButton, &QPushButton::clicked, this, [this] {
        SaveList();
        accept();
    });
    connect(resetButton, &QPushButton::clicked, this, &TBestDialog::ResetList);
}

platform::Profile TBestDialog::File() const { return held ? *held : platform::Profile::Load(scoresPath); }

// Writes the changed file; when that fails, a held copy takes the change so
// the run still sees it.
bool TBestDialog::Store(platform::Profile& file)
{
    if (file.Save(scoresPath, saveHook)) {
        held.reset();
        return true;
    }
    if (held)
        held = file;
    return false;
}

bool TBestDialog::ReadEntry(int index, QString& row, int size) const
{
    auto entry = scores::ReadEntry(File(), listName, index, size);
    if (!entry)
        return false;
    row = *entry;
    return true;
}

bool TBestDialog::IsNewBest(int columns, int rows, int hours, int minutes, int seconds) const
{
    const long long t = hours * 3600LL + minutes * 60LL + seconds;
    return scores::IsNewBest(File(), listName, columns, rows, t);
}

bool TBestDialog::AddBestTime(int columns, int rows, int hours, int minutes, int seconds, const QString& name)
{
    const long long t = hours * 3600LL + minutes * 60LL + seconds;
    platform::Profile file = File();
    if (!scores::AddBestTime(file, listName, columns, rows, t, name))
        return true;  // no better than the list: nothing to keep
    if (Store(file))
        return true;
    held = std::move(file);
    return false;
}

void TBestDialog::SaveList()
{
    const QStringList rows = Rows();
    if (rows.isEmpty())
        return;
    platform::Profile file = File();
    SaveRows(file, listName, rows);
    // The old list goes and the new one comes in one rewrite of the file.
    if (file.Changed())
        Store(file);
}

void TBestDialog::ResetList()
{
    if (prompts.Message(this, tr("Do you really want to reset this high scores list?"), "Pikora",
                        platform::MsgIcon::Information, platform::MsgButtons::YesNo)
        != platform::MsgAnswer::Yes)
        return;
    list->clear();
    platform::Profile file = File();
    file.DeleteSection(listName);
    if (file.Changed())
        Store(file);
}

void TBestDialog::SetupWindow()
{
    setUp = true;
    list->clear();
    for (const QString& row : ReadList(File(), listName))
        AddString(row);
    const QString text = tr("File name: ") + listName;
    fileName->setText(fileName->fontMetrics().elidedText(text, Qt::ElideMiddle, fileName->width()));
    fileName->setToolTip(listName);
    setWindowTitle(puzzleType == engine::Sliding ? tr("Best Times - Sliding Puzzle") : tr("Best Times - Jigsaw Puzzle"));
}

void TBestDialog::showEvent(QShowEvent* event)
{
    if (!setUp)
        SetupWindow();
    QDialog::showEvent(event);
}

int TBestDialog::Execute()
{
    SetupWindow();
    return prompts.Exec(*this);
}

QStringList TBestDialog::Rows() const
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

void TBestDialog::AddString(const QString& row)
{
    int at = list->count();
    for (int i = 0; i < list->count(); ++i)
        if (QString::compare(list->item(i)->text(), row, Qt::CaseInsensitive) > 0) {
            at = i;
            break;
        }
    list->insertItem(at, row);
    // An elided name shows in full as the row's tooltip.
    QStringList elided;
    const QStringList parts = row.split(u'\t');
    const std::vector<FittedPart> fitted = FitToStops(row, list->fontMetrics(), TabStops());
    for (std::size_t i = 0; i < fitted.size(); ++i)
        if (fitted[i].elided)
            elided << parts[qsizetype(i)];
    if (!elided.isEmpty())
        list->item(at)->setToolTip(elided.join(u' '));
}

} // namespace scores
