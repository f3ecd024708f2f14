// The best-times value forms and list operations. The parsing mirrors the C
// string handling the files were designed around (two-character fields,
// leading-number conversions), but every position is checked, so a damaged
// value only ever gives a strange row, never a read past its end.
#include "scores/best_times.h"

#include "engine/types.h"

#include <QCoreApplication>

#include <climits>

namespace scores {

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// atoi: blanks, a sign, digits; a number too large for an int is clamped.
int LeadingNumber(QStringView text)
{
    // Skipping blanks lets the right-aligned field " 3" read as 3; text without a leading number
    // gives 0.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'
                               || text[i] == u'\v' || text[i] == u'\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long number = 0;
    // Capping at every digit keeps the product inside a long long however many digits follow. The
    // cap is one above INT_MAX so that a negative number can still reach INT_MIN.
    for (; i < text.size() && IsDigit(text[i]); ++i)
        number = qMin(number * 10 + (text[i].unicode() - u'0'), (long long)INT_MAX + 1);
    if (negative)
        return int(-number);
    return int(qMin(number, (long long)INT_MAX));
}

// Size counts like a C buffer, with one place for the terminator: 99 keeps at most 98 characters.
QString Cut(QString text, int size)
{
    if (size <= 0)
        return {};
    if (text.size() > size - 1)
        text.truncate(size - 1);
    return text;
}

} // namespace

// Only the first character after the last slash enters the file name, so a sliding list
// "/pics/cat.png" lives in "Scores/Timesc.ini" and shares it with other pictures starting with
// "c"; the section, named by the whole listName, keeps them apart. A name without a slash adds
// nothing.
QString ScoresFileName(const QString& programDirectory, const QString& listName, std::uint8_t puzzleType)
{
    QString path = programDirectory + (puzzleType == engine::Sliding ? "Scores/Times" : "Scores/Timej");
    const qsizetype slash = listName.lastIndexOf('/');
    if (slash >= 0 && slash + 1 < listName.size()) {
        // One character, so both halves of a surrogate pair.
        const qsizetype length = listName.at(slash + 1).isHighSurrogate() && slash + 2 < listName.size() ? 2 : 1;
        path += listName.mid(slash + 1, length);
    }
    return path + ".ini";
}

// Rows come before columns in the value: 4 columns, 3 rows, "Ann" and "75" give " 3~ 4 (12
// pieces)~Ann~75". The name is appended outside the format string, so a "%" in it is harmless.
QString BuildEntry(int columns, int rows, const QString& name, const QString& timeText)
{
    return QString::asprintf("%2d~%2d (%lld pieces)~", rows, columns, (long long)columns * rows) + name + '~'
           + timeText;
}

BoardSize ParseSize(const QString& text)
{
    BoardSize size;
    size.rows = LeadingNumber(QStringView(text).left(2));
    const qsizetype x = text.indexOf('x');
    if (x < 0)
        return size;
    // Passes over the blanks that pad the columns: in " 3 x  4 (12 pieces)" it stops at the 4.
    qsizetype digit = x + 1;
    while (digit < text.size() && !IsDigit(text[digit]))
        ++digit;
    size.columns = LeadingNumber(QStringView(text).mid(digit).left(2));
    return size;
}

// Hours are not wrapped into days: 3725 gives "01:02:05", and 100 hours simply widen the first
// field.
QString FormatTime(long long seconds)
{
    if (seconds < 0)
        seconds = 0;
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Reverses FormatTime: "00:01:15" gives 75. Text without a colon counts as hours, so a stored
// count of seconds must pass through FormatTime first, as RowFromValue does.
int ParseTime(const QString& text)
{
    const QStringView t = QStringView(text).left(TimeTextLimit);
    const qsizetype first = t.indexOf(u':');
    const qsizetype last = t.lastIndexOf(u':');
    const long long hours = LeadingNumber(t);
    const long long minutes = first < 0 ? 0 : LeadingNumber(t.mid(first + 1));
    const long long seconds = last < 0 ? 0 : LeadingNumber(t.mid(last + 1));
    return int(qBound(0LL, hours * 3600 + minutes * 60 + seconds, (long long)INT_MAX));
}

// Turns a stored value into a display row: "3~ 4 (12 pieces)~Ann~75" becomes " 3 x  4 (12
// pieces)", "Ann" and "00:01:15" with tabs between. The short form without the piece count gives
// the same row, since the count is worked out again from the size.
std::optional<QString> RowFromValue(const QString& value, int size)
{
    if (value.size() < 4)
        return std::nullopt;
    const qsizetype scanned = value.size();
    QString v = value;
    // The profile reader dropped the blank that right-aligns a one-digit row
    // count; put it back so the rows field is two characters again.
    if (v[1] == u'~')
        v.prepend(u' ');
    // The size separator becomes "x", the one before the name a tab.
    qsizetype sizeMark = -1;
    for (qsizetype i = 0; i < scanned; ++i) {
        if (v[i] != u'~')
            continue;
        if (sizeMark < 0) {
            v[i] = u'x';
            sizeMark = i;
        } else {
            // Stopping at the second mark leaves any "~" inside the name alone; the last one in
            // the value is taken as the time's.
            v[i] = u'\t';
            break;
        }
    }
    const qsizetype timeMark = v.lastIndexOf(u'~');
    if (timeMark >= 0) {
        v[timeMark] = u'\t';
        v = v.left(timeMark + 1) + FormatTime(LeadingNumber(QStringView(v).mid(timeMark + 1)));
    } else {
        v = FormatTime(0);
    }
    if (sizeMark < 0)
        return Cut(v, size);
    const BoardSize board = ParseSize(v);
    const qsizetype tab = v.indexOf(u'\t');
    // Only the words are translated; the row still reads back by its
    // leading numbers, its first "x" and its tabs.
    QString row = v.left(sizeMark) + QString::asprintf(" x %2d ", board.columns)
                  + QCoreApplication::translate("scores::TBestDialog", "(%1 pieces)")
                        .arg((long long)board.rows * board.columns)
                  + (tab >= 0 ? v.mid(tab) : QString());
    return Cut(row, size);
}

// The fallback "0" is shorter than the four characters RowFromValue asks for, so a missing key
// reads as the end of the list.
std::optional<QString> ReadEntry(const platform::Profile& file, const QString& listName, int index, int size)
{
    return RowFromValue(file.String(listName, QString::number(index), "0", ValueBufferSize), size);
}

// Keys must run from 0 without a gap, because the first one that gives no row ends the reading.
QStringList ReadList(const platform::Profile& file, const QString& listName)
{
    QStringList rows;
    for (int i = 0; i < MaxListEntries; ++i) {
        auto row = ReadEntry(file, listName, i);
        if (!row)
            break;
        rows << *row;
    }
    return rows;
}

// Compares the size parsed back from the display row, so the time it returns is in the "hh:mm:ss"
// form that ParseTime expects.
std::optional<EntryMatch> FindEntry(const platform::Profile& file, const QString& listName, int columns, int rows)
{
    for (int i = 0; i < MaxListEntries; ++i) {
        auto row = ReadEntry(file, listName, i);
        if (!row)
            break;
        const BoardSize size = ParseSize(*row);
        if (size.columns == columns && size.rows == rows)
            return EntryMatch{i, row->mid(row->lastIndexOf(u'\t') + 1)};
    }
    return std::nullopt;
}

bool IsNewBest(const platform::Profile& file, const QString& listName, int columns, int rows, long long seconds)
{
    auto match = FindEntry(file, listName, columns, rows);
    if (!match)
        return true;
    const int old = ParseTime(match->timeText);
    // A stored time of 0 counts as no time, and any time replaces it. Equalling the old time is
    // not enough: against 75, 74 is a new best and 75 is not.
    return old == 0 || old > seconds;
}

// Changes only the profile object; the caller has to save it. False from the comparison means the
// stored time stands and nothing was written.
bool AddBestTime(platform::Profile& file, const QString& listName, int columns, int rows, long long seconds,
                 const QString& name)
{
    int key = 0;
    if (auto match = FindEntry(file, listName, columns, rows)) {
        const int old = ParseTime(match->timeText);
        if (old != 0 && seconds >= old)
            return false;
        key = match->index;
    } else {
        // A new board size takes the first key with an empty value, which keeps the numbering free
        // of gaps: with 0 to 2 in use it gets 3.
        while (!file.String(listName, QString::number(key), "", FreeKeyBufferSize).isEmpty())
            ++key;
    }
    return file.Write(listName, QString::number(key), BuildEntry(columns, rows, name, QString::number(seconds)));
}

// The way back from RowFromValue, leaving out the piece count: the row for Ann's 3 by 4 board
// becomes " 3~ 4~Ann~75". It relies on the tabs and the first "x", not on the translated words.
std::optional<QString> ShortEntryFromRow(const QString& row)
{
    if (row.size() >= SavedRowLimit)
        return std::nullopt;
    const int rows = LeadingNumber(QStringView(row).left(2));
    const int columns = ParseSize(row).columns;
    // Zero means that no size could be read, so such a row is not saved.
    if (rows == 0 || columns == 0)
        return std::nullopt;
    QString name, timeText;
    const qsizetype firstTab = row.indexOf(u'\t');
    const qsizetype lastTab = row.lastIndexOf(u'\t');
    if (firstTab >= 0) {
        // With a single tab there is no name, and the text after it is the time.
        if (lastTab > firstTab)
            name = row.mid(firstTab + 1, lastTab - firstTab - 1);
        timeText = row.mid(lastTab + 1);
    }
    return QString::asprintf("%2d~%2d~", rows, columns) + name + '~' + QString::number(ParseTime(timeText));
}

void SaveRows(platform::Profile& file, const QString& listName, const QStringList& rows)
{
    if (rows.isEmpty())
        return;
    // Deleting first keeps old entries from outliving a shorter list: three rows written over five
    // would otherwise leave keys 3 and 4 behind. The empty check has to come before this, or an
    // empty list box would erase the stored list.
    file.DeleteSection(listName);
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (auto value = ShortEntryFromRow(rows[i]))
            file.Write(listName, QString::number(i), *value);
}

} // namespace scores
