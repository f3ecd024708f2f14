// The open-picture dialog: Qt's own (non-native) file dialog with a
// "Preview Image" square beside the file list that shows the picture the
// dialog points at, squeezed into 125 x 125 pixels, whenever the selection
// changes or the file-name line names another file. It opens wide enough
// for the file list to show its size and type columns whole.
#pragma once

#include <QFileDialog>
#include <QImage>
#include <QWidget>

class QLabel;

namespace platform {
class IPrompts;
}

namespace pictures {

// The 125 x 125 square the preview is drawn in.
class PreviewSquare : public QWidget {
    Q_OBJECT
public:
    static constexpr int Side = 125;
    explicit PreviewSquare(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return Shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Shown;
};

class TCustomOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    // The filters of the open-picture commands; the first, every picture
    // format, is the default.
    static QStringList PictureFilters();

    // prompts: who hears the JPEG library's word on a damaged picture
    // previewed.
    TCustomOpenDialog(QWidget* parent, platform::IPrompts& prompts, const QString& title,
                      const QString& initialFolder);

    PreviewSquare* Preview() const { return PreviewBox; }
    QLabel* PreviewLabel() const { return Label; }

    // Reads the file and, when it is a picture, shows it in the square
    // (RLE-compressed BMP files too, which the board itself refuses);
    // anything else (a folder, another file, a damaged picture) leaves the
    // square as it was.
    void ShowPreviewOf(const QString& path);
    // The file-name line's text, typed or chosen: previewed when it names a
    // file (a name without a folder is taken in the shown folder).
    void PreviewNamed(const QString& text);

private:
    void FitColumns();

    platform::IPrompts& Prompts;
    PreviewSquare* PreviewBox;
    QLabel* Label;
    QString LastPreviewed;  // the selection and the name line often name one file in turn
};

} // namespace pictures
