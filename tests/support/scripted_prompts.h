// A prompts double for tests: records every prompt and answers from a
// script. Unscripted prompts get a safe default (OK, No, cancel). Whatever
// shows prompts is handed it: the frame through its seams, the game, the
// board window and the libraries through their constructors or calls.
#pragma once

#include "platform/prompts.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace testing_support {

struct PromptRecord {
    QString kind;     // "message", "text", "open", "save", "color", "font", "dialog"
    QString text;     // message text, prompt or title
    QString caption;  // caption of a message box or text prompt
    platform::MsgIcon icon = platform::MsgIcon::None;
    platform::MsgButtons buttons = platform::MsgButtons::Ok;
};

class ScriptedPrompts : public platform::IPrompts {
public:
    ScriptedPrompts() = default;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    std::vector<PromptRecord> Records;
    std::deque<platform::MsgAnswer> Answers;                 // for Message
    std::deque<std::optional<QString>> Texts;                // for AskText
    std::deque<std::optional<QString>> Files;                // for OpenFileName / SaveFileName
    std::deque<std::optional<std::uint32_t>> Colors;         // for ChooseColor
    std::deque<std::optional<platform::FontDescription>> Fonts;     // for ChooseFont
    std::deque<std::uint32_t> FontColors;                    // the colour chosen with a font
    std::deque<platform::CustomColors> CustomColorsChosen;   // custom tables left by ChooseColor
    platform::CustomColors LastCustomColors{};
    std::deque<std::function<int(QDialog&)>> Dialogs;        // for Exec

    QStringList Messages() const
    {
        QStringList list;
        for (const auto& r : Records)
            if (r.kind == "message")
                list << r.text;
        return list;
    }
    void Clear() { Records.clear(); }

    platform::MsgAnswer Message(QWidget*, const QString& text, const QString& caption, platform::MsgIcon icon,
                                platform::MsgButtons buttons) override
    {
        Records.push_back({"message", text, caption, icon, buttons});
        if (!Answers.empty()) {
            auto a = Answers.front();
            Answers.pop_front();
            return a;
        }
        return buttons == platform::MsgButtons::Ok ? platform::MsgAnswer::Ok
               : buttons == platform::MsgButtons::OkCancel ? platform::MsgAnswer::Cancel
                                                            : platform::MsgAnswer::No;
    }
    std::optional<QString> AskText(QWidget*, const QString& caption, const QString& prompt, const QString& initial,
                                   int maxLength) override
    {
        Records.push_back({"text", prompt, caption});
        LastTextInitial = initial;
        LastTextMaxLength = maxLength;
        return Pop(Texts);
    }
    std::optional<QString> OpenFileName(QWidget*, const QString& title, const QStringList& filters,
                                        const QString& initial) override
    {
        Records.push_back({"open", title, initial});
        LastFilters = filters;
        return Pop(Files);
    }
    std::optional<QString> SaveFileName(QWidget*, const QString& title, const QStringList& filters,
                                        const QString& initial, const QString& suffix) override
    {
        Records.push_back({"save", title, initial});
        LastFilters = filters;
        LastSuffix = suffix;
        return Pop(Files);
    }
    // The record's text is the starting colour in hex; the custom table
    // handed in is kept for the test to look at.
    std::optional<std::uint32_t> ChooseColor(QWidget*, std::uint32_t initial, platform::CustomColors& custom) override
    {
        Records.push_back({"color", QString::number(initial, 16), {}});
        LastCustomColors = custom;
        if (!CustomColorsChosen.empty()) {
            custom = CustomColorsChosen.front();
            CustomColorsChosen.pop_front();
        }
        return Pop(Colors);
    }
    // The record's text is the starting face and its caption the colour.
    bool ChooseFont(QWidget*, platform::FontDescription& font, std::uint32_t& color) override
    {
        Records.push_back({"font", QString::fromStdString(font.lfFaceName), QString::number(color, 16)});
        auto f = Pop(Fonts);
        if (!f)
            return false;
        font = *f;
        if (!FontColors.empty()) {
            color = FontColors.front();
            FontColors.pop_front();
        }
        return true;
    }
    int Exec(QDialog& dialog) override
    {
        Records.push_back({"dialog", dialog.windowTitle(), dialog.objectName()});
        if (Dialogs.empty())
            return QDialog::Rejected;
        auto handler = Dialogs.front();
        Dialogs.pop_front();
        return handler(dialog);
    }

    QString LastTextInitial;
    int LastTextMaxLength = 0;
    QStringList LastFilters;  // of the last file chooser
    QString LastSuffix;       // of the last save chooser

private:
    template <typename T>
    static std::optional<T> Pop(std::deque<std::optional<T>>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        const bool present = queue.front().has_value();
        if (!present) {
            queue.pop_front();
            return std::nullopt;
        }
        T value = *queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace testing_support
