// The Set Empty Space dialog. The controls stand where the dialog layout puts
// them, in fixed dialog units, because the preview is measured in pixels
// from the preview group box's rectangle. The preview is drawn by the dialog
// itself through the GDI-style layer; a bare child widget over the preview
// rectangle carries that drawing above the group box, which would otherwise
// paint its own background over it.
#include "dialogs/empty_dialog.h"

#include "platform/dialog_units.h"
#include "platform/painter.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace dialogs {

using platform::DialogFont;
using platform::DialogX;
using platform::DialogY;
using platform::PlaceInDialogUnits;

namespace {

constexpr platform::ColorRef NoPicture = 0xC0C0C0;
constexpr platform::ColorRef LightEdge = 0xE0E0E0;
constexpr platform::ColorRef DarkEdge = 0x404040;
constexpr platform::ColorRef EmptyCell = 0x808000;

// A single-selection list box of Windows keeps its selection: the user can
// move it but never clear it. Qt's lets Ctrl+click and Ctrl+Space clear it,
// which would hand back index -1, and with it a board of 2 pieces a side or
// an empty cell nobody chose.
class TListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        const auto command = QListWidget::selectionCommand(index, event);
        if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return command;
    }
};

// Lies exactly over the preview rectangle and asks the dialog to draw there.
// The painter keeps the pane's own origin: the stretch is sampled at device
// pixels measured from the painter's device, so a translated painter put it
// beside the pane, and left the preview black, at ratios other than 1.
class PreviewPane : public QWidget {
public:
    explicit PreviewPane(TEmptyDialog* dialog) : QWidget(dialog), Dialog(dialog)
    {
        setObjectName("previewPane");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The picture or the grey fill covers every pixel of it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Dialog->DrawPreview(painter, pos());
    }

private:
    TEmptyDialog* Dialog;
};

int SelIndex(const QListWidget* list)
{
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

} // namespace

PreviewCell PreviewCellAt(const QRect& preview, int columns, int rows, int column, int row)
{
    const int left = preview.left(), top = preview.top();
    const int right = left + preview.width(), bottom = top + preview.height();
    // Single precision on purpose: the seams between cells fall where they
    // fell in the original drawing.
    const float cw = float(right - left) / float(columns);
    const float ch = float(bottom - top) / float(rows);
    PreviewCell cell;
    cell.X0 = left + int(float(column) * cw);
    cell.Y0 = top + int(float(row) * ch);
    cell.X1 = int(float(cell.X0) + cw - 1.0f);
    cell.Y1 = int(float(cell.Y0) + ch - 1.0f);
    return cell;
}

TEmptyDialog::TEmptyDialog(QWidget* parent, int column, int row, int columnCount, int rowCount,
                           const QImage& preview, Mode mode)
    : QDialog(parent),
      Purpose(mode),
      RowIndex(mode == SetEmptySpace ? row : row - 3),
      ColumnIndex(mode == SetEmptySpace ? column : column - 3),
      RowCount(rowCount),
      ColumnCount(columnCount),
      PreviewBitmap(preview)
{
    setObjectName("EmptySpace");
    setWindowTitle(tr("Set Empty Space"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(DialogFont(font()));

    // In the layout's order, which is also the tab order.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    PlaceInDialogUnits(ok, 68, 108, 64, 14);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cancel");
    PlaceInDialogUnits(cancel, 140, 108, 64, 14);
    PlaceInDialogUnits(new QGroupBox(this), 6, 4, 154, 96);
    auto label = [this](const QString& text, int x, int width) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        PlaceInDialogUnits(l, x, 16, width, 8);
    };
    // Right-aligned, each label ends where the layout puts it (36 and 120)
    // but starts as far left as the room before it allows, so a longer
    // translation than "Row:" or "Column:" is not cut.
    label(tr("Row:"), 8, 28);
    label(tr("Column:"), 70, 50);
    auto list = [this](const char* name, int x) {
        auto* l = new TListBox(this);
        l->setObjectName(name);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setSortingEnabled(false);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        PlaceInDialogUnits(l, x, 16, 28, 80);
        return l;
    };
    Rows = list("rows", 40);
    Columns = list("columns", 124);
    Preview = new QGroupBox(tr(" Preview "), this);
    Preview->setObjectName("preview");
    PlaceInDialogUnits(Preview, 168, 4, 108, 96);
    Pane = new PreviewPane(this);
    Pane->setGeometry(PreviewRect());
    Pane->raise();
    setFixedSize(DialogX(282), DialogY(130));

    const int first = Purpose == SetEmptySpace ? 1 : 3;
    for (int n = first; n <= ColumnCount; ++n)
        Columns->addItem(QString::number(n));
    for (int n = first; n <= RowCount; ++n)
        Rows->addItem(QString::number(n));
    // Selecting from here tells nobody: the indexes keep the values they were
    // given until the lists first speak.
    Rows->setCurrentRow(RowIndex);
    Columns->setCurrentRow(ColumnIndex);
    setWindowTitle(Purpose == SetEmptySpace ? tr("Position of Empty Space") : tr("Number of Pieces"));

    for (QListWidget* l : {Rows, Columns}) {
        connect(l, &QListWidget::itemSelectionChanged, this, &TEmptyDialog::SelectionChanged);
        connect(l, &QListWidget::itemDoubleClicked, this, &TEmptyDialog::SelectionChanged);
        l->installEventFilter(this);
    }
    connect(ok, &QPushButton::clicked, this, &TEmptyDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &TEmptyDialog::reject);
}

TEmptyDialog::~TEmptyDialog()
{
    // The lists outlive this part of the object; nothing they say while they
    // are taken down may reach it.
    for (QListWidget* l : {Rows, Columns}) {
        l->removeEventFilter(this);
        disconnect(l, nullptr, this, nullptr);
    }
}

QRect TEmptyDialog::PreviewRect() const
{
    const QRect box = Preview->geometry();
    const int left = box.x() + 15, top = box.y() + 20;
    const int right = box.x() + box.width() - 15, bottom = box.y() + box.height() - 15;
    return QRect(left, top, right - left, bottom - top);
}

void TEmptyDialog::DrawPreview(QPainter& painter, QPoint origin) const
{
    const QRect area = PreviewRect().translated(-origin);
    const int left = area.left(), top = area.top();
    const int right = left + area.width(), bottom = top + area.height();

    painter.save();
    platform::Painter dc(painter);
    if (!PreviewBitmap.isNull())
        dc.StretchBlt(left, top, right, bottom, PreviewBitmap, 0, 0, PreviewBitmap.width(), PreviewBitmap.height());
    else
        dc.FillRect(left, top, right, bottom, NoPicture);

    const int rows = Purpose == SetEmptySpace ? RowCount : RowIndex + 3;
    const int columns = Purpose == SetEmptySpace ? ColumnCount : ColumnIndex + 3;
    if (rows > 0 && columns > 0) {
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const PreviewCell c = PreviewCellAt(area, columns, rows, j, i);
                dc.SelectPen(LightEdge);
                dc.MoveTo(c.X0, c.Y1);
                dc.LineTo(c.X0, c.Y0);
                dc.LineTo(c.X1, c.Y0);
                dc.SelectPen(DarkEdge);
                dc.LineTo(c.X1, c.Y1);
                dc.LineTo(c.X0, c.Y1);
            }
        }
        if (Purpose == SetEmptySpace) {
            const PreviewCell c = PreviewCellAt(area, columns, rows, ColumnIndex, RowIndex);
            dc.FillRect(c.X0, c.Y0, c.X1, c.Y1, EmptyCell);
        }
    }
    painter.restore();
}

bool TEmptyDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Rows || watched == Columns)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        SelectionChanged();
    return QDialog::eventFilter(watched, event);
}

void TEmptyDialog::SelectionChanged()
{
    RowIndex = SelIndex(Rows);
    ColumnIndex = SelIndex(Columns);
    Pane->update();
}

void TEmptyDialog::accept()
{
    RowIndex = SelIndex(Rows);
    ColumnIndex = SelIndex(Columns);
    QDialog::accept();
}

} // namespace dialogs
