// The open-picture dialog and its preview square.
#include "pictures/custom_open_dialog.h"

#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/picture_names.h"
#include "platform/regular_file.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTreeView>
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
    const QString others = QtPicturePatterns().join(QLatin1Char(' '));
    // The patterns in brackets are what the dialog filters by: never translated.
    return {tr("All supported file") + " (*.JPG *.JPEG *.BMP " + others + ")", tr("JPEG file") + " (*.JPG)",
            tr("Bitmap file") + " (*.BMP)", tr("PNG, GIF, WebP and TIFF file") + " (" + others + ")"};
}

TCustomOpenDialog::TCustomOpenDialog(QWidget* parent, platform::IPrompts& prompts, const QString& title,
                                     const QString& initialFolder)
    : QFileDialog(parent, title, initialFolder), Prompts(prompts)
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
    Label = new QLabel(tr("Preview Image"), panel);
    PreviewBox = new PreviewSquare(panel);
    column->addWidget(Label);
    column->addWidget(PreviewBox);
    column->addStretch(1);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, &TCustomOpenDialog::ShowPreviewOf);
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        connect(name, &QLineEdit::textChanged, this, &TCustomOpenDialog::PreviewNamed);

    // The list's columns keep Qt's default widths, which cut a size such as
    // "26.3 KiB" and a type such as "JPEG Image" short; they are fitted to
    // what the folder shows once it is read, and the dialog opens wide
    // enough to show them beside the names and the preview.
    if (auto* model = findChild<QFileSystemModel*>())
        connect(model, &QFileSystemModel::directoryLoaded, this, &TCustomOpenDialog::FitColumns);
    resize(qMax(width(), 900), qMax(height(), 460));
}

void TCustomOpenDialog::FitColumns()
{
    auto* list = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    // Size, type and date; the name column keeps the room the rest leaves.
    for (int column = 1; column < list->header()->count(); ++column)
        list->resizeColumnToContents(column);
}

void TCustomOpenDialog::PreviewNamed(const QString& text)
{
    if (text.isEmpty())
        return;
    const QString path = QDir::isAbsolutePath(text) ? text : directory().absoluteFilePath(text);
    const QFileInfo file(path);
    if (file.isFile())
        ShowPreviewOf(file.absoluteFilePath());
}

void TCustomOpenDialog::ShowPreviewOf(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isDir() || path == LastPreviewed)
        return;
    if (!platform::IsRegularFile(path))  // a named pipe would hang the dialog
        return;
    LastPreviewed = path;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Read as the board reads it, so a big photo is in memory only once.
    TEnhancedDib dib;
    if (dib.ReadPictureFile(path, DibForm::Screen, {}, {&Prompts, this})) {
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
