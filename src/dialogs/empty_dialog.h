// TEmptyDialog: the one modal dialog behind "Set empty space..." (choose the
// home cell of the empty space) and "Custom pieces..." (choose 3 to 20 rows
// and columns). A Row list, a Column list and a preview of the board's
// picture cut into raised cells; the chosen empty cell is marked teal.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>

class QGroupBox;
class QListWidget;
class QPainter;

namespace dialogs {

// One cell of the preview grid, in pixels: the light left and top edges lie
// on X0 and Y0, the dark right and bottom edges on X1 and Y1.
struct PreviewCell {
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;
};

// The cell at (column, row) of a grid of columns x rows laid over `preview`
// (its right and bottom being left + width and top + height). The cell size
// is kept in single precision and each position truncated, so neighbouring
// cells may leave a one-pixel seam between them; columns and rows are > 0.
PreviewCell PreviewCellAt(const QRect& preview, int columns, int rows, int column, int row);

class TEmptyDialog : public QDialog {
    Q_OBJECT

public:
    enum Mode { SetEmptySpace = 1, SetPieceCount = 2 };

    // column and row are EmptyX/EmptyY (SetEmptySpace) or PiecesX/PiecesY
    // (SetPieceCount); columnCount and rowCount are the last numbers the
    // lists offer. preview may be null (no picture).
    TEmptyDialog(QWidget* parent, int column, int row, int columnCount, int rowCount, const QImage& preview,
                 Mode mode);
    ~TEmptyDialog() override;

    Mode Purpose;
    int RowIndex;     // selected index of the Row list (-1: none)
    int ColumnIndex;  // selected index of the Column list (-1: none)
    int RowCount;
    int ColumnCount;
    QImage PreviewBitmap;

    // The preview rectangle inside the dialog (left, top, right, bottom as a
    // QRect from left/top to right-1/bottom-1), for tests and painting.
    QRect PreviewRect() const;
    // Draws the preview onto a painter whose origin stands at `origin` in
    // the dialog's client.
    void DrawPreview(QPainter& painter, QPoint origin = {}) const;

    QListWidget* RowList() const { return Rows; }
    QListWidget* ColumnList() const { return Columns; }

    // OK: takes both selections and closes with Accepted.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Any notice from either list (selection, double click, focus) re-reads
    // both selections and repaints the preview.
    void SelectionChanged();

    QListWidget* Rows = nullptr;     // control 102
    QListWidget* Columns = nullptr;  // control 103
    QGroupBox* Preview = nullptr;    // control 104
    QWidget* Pane = nullptr;         // paints the preview above the group box
};

} // namespace dialogs
