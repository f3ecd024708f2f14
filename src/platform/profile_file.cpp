// Profile files on disk: the atomic rewrite, the one-key helpers that read
// or change a file in one call, and the clean-up of a crashed rewrite's
// leftovers.
#include "platform/profile.h"

#include "platform/regular_file.h"
#include "platform/replace_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

bool Profile::Save(const QString& path, const SaveHook& saveHook) const
{
    if (!usable)
        return false;
    // Renaming over a file needs no write permission on it; a read-only file
    // (no owner write bit, which binds even the superuser here, or no write
    // access for this user) must still refuse to change, as under Windows.
    const QFileInfo info(path);
    if (info.exists() && (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable()))
        return false;
    const QByteArray bytes = ToBytes();
    if (bytes.size() > MaxFileSize)
        return false;
    ReplaceOptions options;
    options.Stage = saveHook;
    return ReplaceFile(path, bytes, options) == ReplaceResult::Replaced;
}

QString ReadProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue, int size)
{
    return Profile::Load(path).String(section, key, defaultValue, size);
}

int ReadProfileInt(const QString& path, const QString& section, const QString& key, int defaultValue)
{
    return Profile::Load(path).Int(section, key, defaultValue);
}

bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value,
                        const SaveHook& saveHook)
{
    Profile profile = Profile::Load(path);
    return profile.Write(section, key, value) && profile.Save(path, saveHook);
}

bool DeleteProfileKey(const QString& path, const QString& section, const QString& key, const SaveHook& saveHook)
{
    Profile profile = Profile::Load(path);
    profile.DeleteKey(section, key);
    return !profile.Changed() || profile.Save(path, saveHook);
}

bool DeleteProfileSection(const QString& path, const QString& section, const SaveHook& saveHook)
{
    Profile profile = Profile::Load(path);
    profile.DeleteSection(section);
    return !profile.Changed() || profile.Save(path, saveHook);
}

void RemoveLeftoverSaveFiles(const QString& path)
{
    const QFileInfo target(path);
    QDir folder = target.dir();
    const QString prefix = target.fileName() + '.';
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QStringList names = folder.entryList({prefix + "??????"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QString tail = name.mid(prefix.size());
        const bool generated = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        });
        const QFileInfo leftover(folder.filePath(name));
        // Only plain files: a link of that name may point anywhere.
        if (generated && !leftover.isSymLink() && leftover.isFile() && leftover.lastModified().toUTC() <= settled)
            QFile::remove(leftover.filePath());
    }
}

} // namespace platform
