/*
 * Runs modal dialogs for messages, text, file names, colours and fonts, and turns what the user
 * did into plain values for the caller. Each call blocks until its dialog closes. Cancelling a
 * text, file or colour dialog gives nullopt, and cancelling the font dialog gives false with the
 * caller's font and colour untouched. Colours cross the interface as 32-bit numbers and are
 * converted to and from QColor at the edges.
 */
#include "platform/prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include "platform/qt_convert.h"

namespace platform {


MsgAnswer QtPrompts::Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons)
{
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    // Messages name files, whose names may hold "<" and "&": never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::None: break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    // Ok lands here together with any result not named above. A Yes/No box turns such a result
    // into No, so its caller never gets an Ok that was not offered.
    default: return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}

std::optional<QString> QtPrompts::AskText(QWidget* owner, const QString& caption, const QString& prompt,
                                          const QString& initial, int maxLength)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    // QInputDialog has no length limit of its own, so it is set on the line edit inside; this also
    // shortens an initial text that is too long.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The cut holds the limit even if no line edit was found: with maxLength 5, "abcdefg" returns
    // "abcde". An accepted empty field returns an empty string, not nullopt.
    return dialog.textValue().left(maxLength);
}

std::optional<QString> QtPrompts::OpenFileName(QWidget* owner, const QString& title, const QStringList& filters,
                                               const QString& initialPath)
{
    // Qt takes all filters as one string: "A (*.a)" and "B (*.b)" become "A (*.a);;B (*.b)".
    QFileDialog dialog(owner, title, initialPath, filters.join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Files copied from other systems come as .pkr as often as .PKR.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // The empty check guards first(), which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtPrompts::SaveFileName(QWidget* owner, const QString& title, const QStringList& filters,
                                               const QString& initialPath, const QString& defaultSuffix)
{
    QFileDialog dialog(owner, title, initialPath, filters.join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // Added only when the typed name has no suffix: with "txt", "scores" becomes "scores.txt".
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<std::uint32_t> QtPrompts::ChooseColor(QWidget* owner, std::uint32_t initial, CustomColors& custom)
{
    // QColorDialog keeps one process-wide custom table; each caller keeps its
    // own, so swap it in for the showing and back out afterwards.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, ColorFromColorRef(custom[i]));
    QColor chosen = QColorDialog::getColor(ColorFromColorRef(initial), owner);
    // Read back before the cancel check, so custom colours edited in a cancelled dialog are still
    // kept for this caller.
    for (int i = 0; i < 16; ++i)
        custom[i] = ColorRefFromColor(QColorDialog::customColor(i));
    // getColor reports a cancel as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return ColorRefFromColor(chosen);
}

namespace {

QIcon Swatch(std::uint32_t color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(ColorFromColorRef(color));
    return QIcon(pixmap);
}

} // namespace

bool QtPrompts::ChooseFont(QWidget* owner, FontDescription& font, std::uint32_t& color)
{
    // The letters' colour is chosen with their face, as one choice; Qt's
    // font dialog has no colour of its own, so it gets a button for it.
    QFontDialog dialog(FontFromLogFont(font), owner);
    // A native dialog would not show the button added below to Qt's own button box.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // The letters are drawn at the size of the cells: bitmap faces would not scale.
    dialog.setOption(QFontDialog::ScalableFonts);
    // Picks go to this copy, so cancelling the font dialog also drops a colour already picked.
    std::uint32_t chosenColor = color;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        // ActionRole neither accepts nor rejects, so a click leaves the font dialog open.
        QPushButton* colour = buttons->addButton(QObject::tr("&Color..."), QDialogButtonBox::ActionRole);
        colour->setObjectName("color");
        colour->setIcon(Swatch(chosenColor));
        // Capturing locals by reference works because clicks arrive only while exec runs below,
        // when they are all alive.
        QObject::connect(colour, &QPushButton::clicked, &dialog, [&dialog, colour, &chosenColor] {
            const QColor picked = QColorDialog::getColor(ColorFromColorRef(chosenColor), &dialog);
            if (picked.isValid()) {
                chosenColor = ColorRefFromColor(picked);
                colour->setIcon(Swatch(chosenColor));
            }
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FontDescription result = LogFontFromFont(dialog.selectedFont());
    // Only the face and style are taken from the dialog: a caller's lfHeight of -16 stays -16
    // whatever size was picked.
    result.lfHeight = font.lfHeight;
    result.lfWidth = font.lfWidth;
    font = result;
    color = chosenColor;
    return true;
}

int QtPrompts::Exec(QDialog& dialog) { return dialog.exec(); }

} // namespace platform
