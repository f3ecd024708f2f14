// The best-times lists as they stand in their profile files: file naming,
// the stored value forms, the display row and the searches and changes that
// TBestDialog runs on them. Plain functions over a platform::Profile, so the
// same code serves the dialog, the start-up conversion and the fuzzer.
#pragma once

#include "platform/profile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace scores {

constexpr int ValueBufferSize = 99;    // a stored value is read into this many characters
constexpr int RowBufferSize = 99;      // a display row has at most this many, its end included
constexpr int FreeKeyBufferSize = 9;   // the free-key search only asks whether a value is empty
constexpr int TimeTextLimit = 15;      // characters of a time text read back to seconds
constexpr int SavedRowLimit = 100;     // rows this long or longer are not written back
// One entry per board size makes 324 at most; a damaged file with more keys
// ends its list here instead of keeping the store busy for minutes.
constexpr int MaxListEntries = 1000;

struct BoardSize {
    int rows = 0;
    int columns = 0;
};

// programDirectory ends with '/'. Sliding lists go to "Scores/Times", all
// others to "Scores/Timej", followed by the character after the last '/' of
// the list name and ".ini".
QString ScoresFileName(const QString& programDirectory, const QString& listName, std::uint8_t puzzleType);

// The full stored form: "%2d~%2d (n pieces)~name~time" (rows first).
QString BuildEntry(int columns, int rows, const QString& name, const QString& timeText);
// Rows from the first two characters, columns from the two characters at the
// first digit after the first "x".
BoardSize ParseSize(const QString& text);
// "%02d:%02d:%02d"; hours grow past two digits from 100 hours on.
QString FormatTime(long long seconds);
// Hours before the first ":", minutes after it, seconds after the last one.
int ParseTime(const QString& text);

// The display row of one stored value (already cut to its buffer by the
// profile reader), cut to size - 1 characters; nothing when the value is too
// short to be an entry.
std::optional<QString> RowFromValue(const QString& value, int size = RowBufferSize);
// The display row of key index of the list, nothing at the end of the list.
std::optional<QString> ReadEntry(const platform::Profile& file, const QString& listName, int index,
                                 int size = RowBufferSize);
// Every display row of the list, from key "0" up to the first gap.
QStringList ReadList(const platform::Profile& file, const QString& listName);

struct EntryMatch {
    int index = 0;
    QString timeText;
};
// The first entry of the list for this board size.
std::optional<EntryMatch> FindEntry(const platform::Profile& file, const QString& listName, int columns, int rows);
// Whether a time of seconds would enter the list: no entry for the size, a
// stored 0, or a stored time longer than this one.
bool IsNewBest(const platform::Profile& file, const QString& listName, int columns, int rows, long long seconds);
// Enters the time when it is a new best; true when the profile was changed.
bool AddBestTime(platform::Profile& file, const QString& listName, int columns, int rows, long long seconds,
                 const QString& name);

// The short stored form of a display row ("%2d~%2d~name~time"), nothing for a
// row that is too long or has no board size.
std::optional<QString> ShortEntryFromRow(const QString& row);
// Replaces the list by the rows, keys numbered from "0" in their order (a
// skipped row leaves its key empty). Nothing changes when rows is empty.
void SaveRows(platform::Profile& file, const QString& listName, const QStringList& rows);

} // namespace scores
