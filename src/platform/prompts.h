// Everything that needs a person goes through IPrompts: message boxes,
// questions, the name prompt, file, colour and font choosers and modal
// dialogs. QtPrompts shows real Qt dialogs; tests use ScriptedPrompts
// (tests/support/scripted_prompts.h) so nothing ever blocks on a modal loop.
#pragma once

#include "platform/font_description.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace platform {

enum class MsgIcon { None, Error, Information, Question, Warning };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

using CustomColors = std::array<std::uint32_t, 16>;  // COLORREF values

class IPrompts {
public:
    virtual ~IPrompts() = default;

    // A message box; the caption is usually "Pikora".
    virtual MsgAnswer Message(QWidget* owner, const QString& text, const QString& caption,
                              MsgIcon icon, MsgButtons buttons = MsgButtons::Ok) = 0;
    // A one-line text prompt; nothing when cancelled.
    virtual std::optional<QString> AskText(QWidget* owner, const QString& caption, const QString& prompt,
                                           const QString& initial, int maxLength) = 0;
    // File choosers. filters: Qt name filters ("Bitmap files (*.bmp)").
    virtual std::optional<QString> OpenFileName(QWidget* owner, const QString& title, const QStringList& filters,
                                                const QString& initialPath) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* owner, const QString& title, const QStringList& filters,
                                                const QString& initialPath, const QString& defaultSuffix) = 0;
    // Colour chooser with its own table of 16 custom colours (COLORREF).
    virtual std::optional<std::uint32_t> ChooseColor(QWidget* owner, std::uint32_t initial, CustomColors& custom) = 0;
    // Font chooser; on OK the font and its colour are written back.
    virtual bool ChooseFont(QWidget* owner, FontDescription& font, std::uint32_t& color) = 0;
    // Runs a prepared modal dialog and returns its result (QDialog::Accepted
    // or Rejected). The scripted double hands the dialog to the test instead.
    virtual int Exec(QDialog& dialog) = 0;
};

// The real thing, on Qt's standard dialogs.
class QtPrompts final : public IPrompts {
public:
    MsgAnswer Message(QWidget* owner, const QString& text, const QString& caption, MsgIcon icon,
                      MsgButtons buttons) override;
    std::optional<QString> AskText(QWidget* owner, const QString& caption, const QString& prompt,
                                   const QString& initial, int maxLength) override;
    std::optional<QString> OpenFileName(QWidget* owner, const QString& title, const QStringList& filters,
                                        const QString& initialPath) override;
    std::optional<QString> SaveFileName(QWidget* owner, const QString& title, const QStringList& filters,
                                        const QString& initialPath, const QString& defaultSuffix) override;
    std::optional<std::uint32_t> ChooseColor(QWidget* owner, std::uint32_t initial, CustomColors& custom) override;
    bool ChooseFont(QWidget* owner, FontDescription& font, std::uint32_t& color) override;
    int Exec(QDialog& dialog) override;
};

// For programs with nobody in front of them (benchmarks, fuzz targets):
// every question is dismissed at once, every chooser cancelled. Messages go
// to Report when it is set and are dropped otherwise.
class SilentPrompts final : public IPrompts {
public:
    std::function<void(const QString& caption, const QString& text)> Report;

    MsgAnswer Message(QWidget*, const QString& text, const QString& caption, MsgIcon, MsgButtons) override
    {
        if (Report)
            Report(caption, text);
        return MsgAnswer::Ok;
    }
    std::optional<QString> AskText(QWidget*, const QString&, const QString&, const QString&, int) override
    {
        return std::nullopt;
    }
    std::optional<QString> OpenFileName(QWidget*, const QString&, const QStringList&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> SaveFileName(QWidget*, const QString&, const QStringList&, const QString&,
                                        const QString&) override
    {
        return std::nullopt;
    }
    std::optional<std::uint32_t> ChooseColor(QWidget*, std::uint32_t, CustomColors&) override { return std::nullopt; }
    bool ChooseFont(QWidget*, FontDescription&, std::uint32_t&) override { return false; }
    int Exec(QDialog&) override { return 0; }
};

} // namespace platform
