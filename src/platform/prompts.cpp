#include "platform/prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/qt_convert.h"

namespace platform {

namespace {
IPrompts* Installed = nullptr;
}

IPrompts& Prompts()
{
    static QtPrompts real;
    return Installed ? *Installed : real;
}

void SetPrompts(IPrompts* prompts) { Installed = prompts; }

MsgAnswer QtPrompts::Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                             MsgButtons buttons)
{
    QMessageBox box(owner);
    box.setWindowTitle(caption);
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
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().left(maxLength);
}

std::optional<QString> QtPrompts::OpenFileName(QWidget* owner, const QString& title, const QStringList& filters,
                                               const QString& initialPath)
{
    QFileDialog dialog(owner, title, initialPath, filters.join(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Files copied from other systems come as .pkr as often as .PKR.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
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
    for (int i = 0; i < 16; ++i)
        custom[i] = ColorRefFromColor(QColorDialog::customColor(i));
    if (!chosen.isValid())
        return std::nullopt;
    return ColorRefFromColor(chosen);
}

bool QtPrompts::ChooseFont(QWidget* owner, TLogFont& font, std::uint32_t& color)
{
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, FontFromLogFont(font), owner);
    if (!ok)
        return false;
    TLogFont result = LogFontFromFont(chosen);
    result.lfHeight = font.lfHeight;
    result.lfWidth = font.lfWidth;
    font = result;
    (void)color;  // QFontDialog has no colour; the colour stays as it was
    return true;
}

int QtPrompts::Exec(QDialog& dialog) { return dialog.exec(); }

} // namespace platform
