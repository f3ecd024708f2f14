// The four files used last, pictures and saved games alike, kept as the
// texts of their items at the end of the "&Game" menu ("&1 " + path for the
// newest) and in section "MRUL" of the settings file.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace platform {
class Profile;
}

namespace app {

// The part of the "&Game" menu the list owns. Items are only ever added,
// never removed, so an item once shown stays for the run.
class IRecentMenu {
public:
    virtual ~IRecentMenu() = default;
    virtual void AppendSeparator() = 0;                      // at the end of the "&Game" menu
    virtual void AppendItem(int command, const QString& text) = 0;
    virtual void SetItemText(int command, const QString& text) = 0;
};

class RecentFileList {
public:
    static constexpr int Slots = 4;

    explicit RecentFileList(IRecentMenu& menu);

    // Fills the list from the settings file's profile; meant for the empty
    // list at start-up. Nothing is loaded unless key "1" holds a path.
    void Load(const platform::Profile& ini);
    // Writes key i + 1 for each filled slot i into the profile, which the
    // caller writes back in one piece; empty slots leave their keys as they
    // are.
    void Store(platform::Profile& ini) const;

    // Puts the path at the top; a path already listed moves up. Paths match
    // exactly: on this system "p1.jpg" and "P1.jpg" are two files.
    void AddRecentFile(const QString& path);
    // Stores text, renumbered for the slot, in the slot and in its item. A
    // null text changes nothing.
    void SetRecentItem(int slot, const std::optional<QString>& text);

    const std::optional<QString>& Text(int slot) const;   // "&1 C:/x.bmp" etc., nullopt when empty
    std::optional<QString> Path(int slot) const;          // text from its 4th character on

    // What reopening slot's file does: a picture or a saved game.
    static bool IsPicturePath(const QString& path);

private:
    void AppendEmptyItem(int slot);

    IRecentMenu& Menu;
    std::array<std::optional<QString>, Slots> RecentFiles;
};

} // namespace app
