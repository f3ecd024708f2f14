#include "pictures/custom_open_dialog.h"

#include "pictures/dib_convert.h"
#include "pictures/enhanced_dib.h"
#include "platform/regular_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace pictures {

PreviewSquare::PreviewSquare(QWidget* parent) : QWidget(parent)
{
    setFixedSize(Side, Side);
    setObjectName("preview");
}

void PreviewSquare::SetPicture(const QImage& picture)
{
    Shown = picture;
    update();
}

void PreviewSquare::paintEvent(QPaintEvent*)
{
    if (Shown.isNull())
        return;
    QPainter painter(this);
    // Nearest neighbour, and the whole picture into the whole square: the
    // aspect ratio is deliberately not kept.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, Side, Side), Shown, Shown.rect());
}

QStringList TCustomOpenDialog::PictureFilters()
{
    return {"All supported file (*.JPG *.BMP)", "JPEG file (*.JPG)", "Bitmap file (*.BMP)"};
}

TCustomOpenDialog::TCustomOpenDialog(QWidget* parent, const QString& title, const QString& initialFolder)
    : QFileDialog(parent, title, initialFolder)
{
    setObjectName("TCustomOpenDialog");
    // The preview needs Qt's own dialog; the platform's cannot host it.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilters(PictureFilters());
    // Pictures from cameras and other systems come as .jpg as often as .JPG.
    setFilter(filter() & ~QDir::CaseSensitive);

    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 0, 0, 0);
    Label = new QLabel("Preview Image", panel);
    PreviewBox = new PreviewSquare(panel);
    column->addWidget(Label);
    column->addWidget(PreviewBox);
    column->addStretch(1);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, &TCustomOpenDialog::ShowPreviewOf);
}

void TCustomOpenDialog::ShowPreviewOf(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    if (!platform::IsRegularFile(path))  // a named pipe would hang the dialog
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TEnhancedDib dib;
    if (dib.ReadPictureFile(path)) {
        // Compressed pictures are refused only when opened on the board;
        // looking at one here does no harm, and the board's conversion keeps
        // refusing them.
        const bool compressed = dib.Header.biCompression == BI_RLE8 || dib.Header.biCompression == BI_RLE4;
        const QImage picture = compressed ? DecodeRleDib(dib) : DibToImage(dib);
        if (!picture.isNull())
            PreviewBox->SetPicture(picture);
    }
    QApplication::restoreOverrideCursor();
}

} // namespace pictures
