// Windows-style profile (INI) files: "[SECTION]" lines opening sections and
// "key=value" lines under them, as the settings file and the best-times files
// use them. Reads give the caller's default when the file, section or key is
// missing; values lose the blanks around them; section and key names match
// without regard to case. Every change rewrites the whole file through
// QSaveFile, so the file on disk is always either the old or the new one.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {

// A profile file held in memory: parsed once, queried and changed many times,
// written back in one atomic step. Lines this module does not understand
// (comments, junk, lines without "=") are kept as they were.
class Profile {
public:
    // Files larger than this are not parsed: reads give defaults, and Save
    // refuses to overwrite them, so a damaged giant is never cut short.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    Profile() = default;
    // Reads the file. A missing file gives an empty profile that can be
    // saved; an unreadable or oversized one gives an empty profile that
    // refuses to be saved over the file.
    static Profile Load(const QString& path);
    static Profile FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;

    // GetPrivateProfileString: at most size - 1 characters of the value, or
    // of the default when the section or key is missing.
    QString String(const QString& section, const QString& key, const QString& defaultValue, int size) const;
    // GetPrivateProfileInt: the leading decimal number of the value (0 when
    // it has none; clamped to the int range), the default when the key is
    // missing or empty.
    int Int(const QString& section, const QString& key, int defaultValue) const;
    bool HasSection(const QString& section) const;
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;

    // WritePrivateProfileString with a value: sets the key, adding the
    // section and the key as needed. False (and nothing changed) for names or
    // values that the file form cannot carry (line breaks, "=" or brackets in
    // a key, a "]" ending a section name would be read back differently).
    bool Write(const QString& section, const QString& key, const QString& value);
    // Whether a name or value written now reads back as it was: one line only.
    static bool CanCarry(const QString& value) { return !value.contains('\n') && !value.contains('\r'); }
    // ... with no value: removes the key (every copy of it in the section).
    void DeleteKey(const QString& section, const QString& key);
    // ... with no key: removes the whole section (every copy of it).
    void DeleteSection(const QString& section);

    bool Changed() const { return changed; }
    bool Usable() const { return usable; }
    // Replaces the file atomically (QSaveFile: a temporary file in the same
    // folder, renamed over the file on success). Never creates the folder.
    bool Save(const QString& path) const;

private:
    struct Line {
        QByteArray raw;      // the line as it stands in the file, without its end
        QString key;         // case-folded key; empty when the line holds none
        qsizetype valueAt = -1;  // where the value starts in raw
    };
    struct Section {
        QString name;        // as written between the brackets
        QByteArray rawName;  // the same bytes, written back as they were read
        QString folded;
        bool header = true;  // false for the lines before the first section
        std::vector<Line> lines;
        QHash<QString, qsizetype> firstKey;  // folded key -> index of its first line
    };

    const Section* FindSection(const QString& section) const;
    const Line* FindLine(const QString& section, const QString& key) const;
    static void Index(Section& s);

    std::vector<Section> sections;
    QHash<QString, qsizetype> firstSection;  // folded name -> index
    bool usable = true;
    bool changed = false;
};

// The profile-string calls one at a time, each reading (and for writes,
// replacing) the file anew, as GetPrivateProfileString and its relatives do.
QString ReadProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue, int size);
int ReadProfileInt(const QString& path, const QString& section, const QString& key, int defaultValue);
bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value);
bool DeleteProfileKey(const QString& path, const QString& section, const QString& key);
bool DeleteProfileSection(const QString& path, const QString& section);

// Where a save stands when the hook is asked: the temporary file is open,
// half the bytes are in it, all of them are in it (the rename comes next).
enum class SaveStage { Opened, HalfWritten, Written };
// A hook that may stop a save at a stage (return false) to stand in for a
// failed write, a full disk or a failed rename. Tests only; null by default.
using SaveHook = std::function<bool(SaveStage stage, const QString& path)>;
void SetProfileSaveHook(SaveHook hook);

} // namespace platform
