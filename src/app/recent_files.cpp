/*
 * Keeps up to four recent paths as menu texts, slot 0 being the newest, and moves them between
 * slots as files are used. A slot holds the whole text with its prefix, and Path cuts the prefix
 * off again for comparing and storing. Menu items cannot be removed, so a slot's item is appended
 * when the slot is first filled and afterwards just gets new text.
 */
#include "app/recent_files.h"

#include "app/commands.h"
#include "pictures/picture_names.h"
#include "platform/profile.h"

namespace app {

namespace {

const QString Section = QStringLiteral("MRUL");
constexpr int ReadLength = 254;
constexpr qsizetype PrefixLength = 3;  // "&", the digit, a blank

QString Key(int slot)
{
    return QString::number(slot + 1);
}

// Slot 2 gives "&3 ". PrefixLength and the renumbering in SetRecentItem both rely on this layout,
// which has room for one digit.
QString Prefix(int slot)
{
    return QLatin1Char('&') + QChar(u'1' + slot) + QLatin1Char(' ');
}

} // namespace

RecentFileList::RecentFileList(IRecentMenu& menu) : Menu(menu) {}

void RecentFileList::AppendEmptyItem(int slot)
{
    Menu.AppendItem(CM_RECENT1 + slot, QStringLiteral(" "));
}

void RecentFileList::Load(const platform::Profile& ini)
{
    const QString first = ini.String(Section, Key(0), QString(), ReadLength);
    // Leaving before the separator is appended keeps an empty list from putting a bare line in the
    // menu.
    if (first.isEmpty())
        return;
    Menu.AppendSeparator();
    for (int slot = 0; slot < Slots; ++slot) {
        const QString path = slot == 0 ? first : ini.String(Section, Key(slot), QString(), ReadLength);
        // A gap is kept: with keys 1 and 3 filled, slot 1 stays empty and slot 2 shows "&3 ".
        if (path.isEmpty())
            continue;
        RecentFiles[slot] = Prefix(slot) + path;
        Menu.AppendItem(CM_RECENT1 + slot, *RecentFiles[slot]);
    }
}

void RecentFileList::Store(platform::Profile& ini) const
{
    for (int slot = 0; slot < Slots; ++slot)
        if (const auto path = Path(slot))
            ini.Write(Section, Key(slot), *path);
}

void RecentFileList::SetRecentItem(int slot, const std::optional<QString>& text)
{
    if (!text)
        return;
    // Must come before the slot is filled below, as an empty slot is the sign that its menu item
    // does not exist yet.
    if (!RecentFiles[slot])
        AppendEmptyItem(slot);
    QString renumbered = *text;
    renumbered[1] = QChar(u'1' + slot);
    RecentFiles[slot] = renumbered;
    Menu.SetItemText(CM_RECENT1 + slot, renumbered);
}

void RecentFileList::AddRecentFile(const QString& path)
{
    // The list lives in the settings file, one path a line: a path with a
    // line break could not come back and would leave a stale key behind.
    if (!platform::Profile::CanCarry(path))
        return;
    int found = -1;
    for (int slot = 0; slot < Slots && found < 0; ++slot)
        if (const auto listed = Path(slot); listed && *listed == path)
            found = slot;
    if (found == 0)
        return;
    if (found > 0) {
        // A copy, because the first step of the loop overwrites this slot. With A B C D and C used
        // again, found is 2 and the result is C A B D.
        const std::optional<QString> moved = RecentFiles[found];
        for (int n = found; n >= 1; --n)
            SetRecentItem(n, RecentFiles[n - 1]);
        SetRecentItem(0, moved);
        return;
    }
    // Runs from the end so that each text is copied before it is replaced; a full list loses its
    // last entry, and empty slots pass on nothing.
    for (int n = Slots - 1; n >= 1; --n)
        SetRecentItem(n, RecentFiles[n - 1]);
    if (!RecentFiles[0]) {
        Menu.AppendSeparator();
        AppendEmptyItem(0);
    }
    RecentFiles[0] = Prefix(0) + path;
    Menu.SetItemText(CM_RECENT1, *RecentFiles[0]);
}

const std::optional<QString>& RecentFileList::Text(int slot) const
{
    return RecentFiles[slot];
}

std::optional<QString> RecentFileList::Path(int slot) const
{
    if (!RecentFiles[slot])
        return std::nullopt;
    return RecentFiles[slot]->mid(PrefixLength);
}

bool RecentFileList::IsPicturePath(const QString& path)
{
    // The picture reader's own rule: only what it can open is reopened as a picture.
    return pictures::IsPictureName(path);
}

} // namespace app
