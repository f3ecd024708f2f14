// Windows-style profile (INI) files: "[SECTION]" lines opening sections and
// "key=value" lines under them, as the settings file and the best-times files
// use them. Reads give the caller's default when the file, section or key is
// missing; values lose the blanks around them; section and key names match
// without regard to case. Every change rewrites the whole file through
// QSaveFile, so the file on disk is always either the old or the new one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Where a save stands when its hook is asked: the temporary file is open,
// half the bytes are in it, all of them are in it (the rename comes next).
enum class SaveStage { Opened, HalfWritten, Written };
// Handed to whatever writes a player's file, and asked at each stage with
// the file's path: false stops the save there, as a failed write, a full
// disk or a failed rename would. Tests stand in for such a disk with it;
// an empty hook (the program's own) lets every save go on.
using SaveHook = std::function<bool(SaveStage stage, const QString& path)>;

// A profile file held in memory: parsed once, queried and changed many times,
// written back in one atomic step. Lines this module does not understand
// (comments, junk, lines without "=") are kept as they were. The file's bytes
// are kept as read, with a few words of index per line, so holding a file
// costs a small multiple of its size however it is cut into lines.
class Profile {
public:
    // Files larger than this are not parsed: reads give defaults, and Save
    // refuses to overwrite them, so a damaged giant is never cut short. Nor
    // does Save write a file larger than this: the next start would ignore it.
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
    // False, with the file left as it was, when the rewrite would be larger
    // than MaxFileSize, or when saveHook stopped it.
    bool Save(const QString& path, const SaveHook& saveHook = {}) const;

private:
    // A line that carries something: a slice of Bytes (the file as read) or
    // of Added (the lines this profile wrote), with what kind of line it is.
    // For a section header the slice is the name between its brackets. Lines
    // never move once parsed, so the indexes below stay valid through every
    // change: a deletion only marks its lines, and a key added to a section
    // goes to AppendedLines under the line index of that section's header.
    struct Line {
        quint32 at = 0;
        quint32 info = 0;  // length (LengthMask) and the flags below
    };
    static constexpr quint32 IsHeader = 1u << 31;
    static constexpr quint32 InAdded = 1u << 30;
    static constexpr quint32 Deleted = 1u << 29;
    static constexpr quint32 LaterCopy = 1u << 28;  // a header whose name an earlier header has
    static constexpr quint32 LengthMask = LaterCopy - 1;
    struct Appended {
        quint32 header;  // index in Lines of the section's header
        Line line;
    };

    QByteArrayView Slice(const Line& line) const;
    Line AddLine(const QByteArray& bytes, quint32 flags);
    std::optional<quint32> FindHeader(const QString& folded) const;
    Line* FindLine(const QString& section, const QString& key);
    const Line* FindLine(const QString& section, const QString& key) const;
    std::vector<quint32> HeadersNamed(const QString& folded) const;
    quint32 HeaderOf(quint32 line) const;
    void BuildIndexes();

    QByteArray Bytes;
    QByteArray Added;
    std::vector<Line> Lines;          // file order: the parsed lines, then headers of new sections
    quint32 Parsed = 0;               // how many of Lines came from the file
    std::vector<quint32> Headers;     // indices of the parsed headers, ascending
    // Sorted (hash << 24 | line) entries: every parsed header by its folded
    // name; every key line of a first-of-its-name section by section and key.
    std::vector<quint64> SectionIndex;
    std::vector<quint64> KeyIndex;
    std::vector<Appended> AppendedLines;  // in the order written
    bool usable = true;
    bool changed = false;
};

// The profile-string calls one at a time, each reading (and for writes,
// replacing) the file anew, as GetPrivateProfileString and its relatives do.
// A change is saved through saveHook.
QString ReadProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue, int size);
int ReadProfileInt(const QString& path, const QString& section, const QString& key, int defaultValue);
bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value,
                        const SaveHook& saveHook = {});
bool DeleteProfileKey(const QString& path, const QString& section, const QString& key,
                      const SaveHook& saveHook = {});
bool DeleteProfileSection(const QString& path, const QString& section, const SaveHook& saveHook = {});

// Removes what a save of path cut short by a crash may have left beside it
// where the system offers no unnamed temporary files: "<name>.XXXXXX" files
// untouched for a minute or more (a younger one may be another instance's
// save still under way).
void RemoveLeftoverSaveFiles(const QString& path);

} // namespace platform
