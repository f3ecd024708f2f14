// Profile files: parsing into slices of the file's bytes with sorted hash
// indexes of the sections and keys, the lookups with their defaults and cuts,
// the changes, and the atomic rewrite.
#include "platform/profile.h"

#include "platform/regular_file.h"
#include "platform/replace_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <climits>
#include <utility>

namespace platform {

namespace {

SaveHook Hook;

// An index entry is a 40-bit hash above a 24-bit line number: a file within
// MaxFileSize has at most MaxFileSize / 2 lines that carry something.
constexpr int LineBits = 24;
constexpr quint64 LineMask = (quint64(1) << LineBits) - 1;
static_assert(Profile::MaxFileSize / 2 + 1 <= qint64(LineMask));

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

QString Fold(const QString& name) { return name.toCaseFolded(); }

// UTF-8 text of a name or value. QString::fromUtf8 drops a byte-order mark
// at the start of what it decodes, so "[<mark>x]" would be rewritten as
// "[x]" and name another section; marks inside a line are kept as they are.
QString Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// A cut that never leaves half of a surrogate pair behind.
QString Cut(const QString& text, int size)
{
    if (size <= 0)
        return {};
    qsizetype keep = qMin<qsizetype>(text.size(), size - 1);
    if (keep > 0 && keep < text.size() && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep);
}

bool IsAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// FNV-1a over a folded name: its characters as bytes when all are ASCII,
// else its UTF-16 units; an ASCII name in the file hashes the same way
// without being decoded.
constexpr quint64 FnvBasis = 14695981039346656037ULL;
constexpr quint64 FnvPrime = 1099511628211ULL;

quint64 HashFolded(const QString& folded)
{
    quint64 h = FnvBasis;
    bool ascii = true;
    for (QChar c : folded)
        ascii = ascii && c.unicode() < 0x80;
    for (QChar c : folded) {
        h = (h ^ (c.unicode() & 0xFF)) * FnvPrime;
        if (!ascii)
            h = (h ^ (c.unicode() >> 8)) * FnvPrime;
    }
    return h;
}

quint64 HashName(QByteArrayView raw)
{
    if (!IsAscii(raw))
        return HashFolded(Fold(Text(raw)));
    quint64 h = FnvBasis;
    for (char c : raw)
        h = (h ^ uchar(Lower(c))) * FnvPrime;
    return h;
}

quint64 Combine(quint64 section, quint64 key)
{
    quint64 h = key ^ (section * 0x9E3779B97F4A7C15ULL);
    h ^= h >> 29;
    return h * 0xBF58476D1CE4E5B9ULL;
}

quint64 Entry(quint64 hash, quint32 line) { return (hash >> LineBits << LineBits) | line; }

// The entries of a sorted index whose hash matches.
std::pair<const quint64*, const quint64*> Matching(const std::vector<quint64>& index, quint64 hash)
{
    const quint64 low = hash >> LineBits << LineBits;
    const auto begin = std::lower_bound(index.begin(), index.end(), low);
    const auto end = std::upper_bound(begin, index.end(), low | LineMask);
    return {index.data() + (begin - index.begin()), index.data() + (end - index.begin())};
}

// Whether a name from the file folds to folded, without decoding it when it
// is ASCII.
bool SameName(QByteArrayView raw, const QString& folded)
{
    if (!IsAscii(raw))
        return Fold(Text(raw)) == folded;
    if (raw.size() != folded.size())
        return false;
    for (qsizetype i = 0; i < raw.size(); ++i)
        if (QChar(uchar(Lower(raw[i]))) != folded[i])
            return false;
    return true;
}

bool SameNames(QByteArrayView a, QByteArrayView b)
{
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (Lower(a[i]) != Lower(b[i]))
                return false;
        return true;
    }
    return Fold(Text(a)) == Fold(Text(b));
}

QByteArrayView TrimBlanks(QByteArrayView bytes)
{
    qsizetype begin = 0, end = bytes.size();
    const auto space = [](char c) { return IsBlank(c) || c == '\n' || c == '\r'; };
    while (begin < end && space(bytes[begin]))
        ++begin;
    while (end > begin && space(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

// The key of a line "key = value", blanks dropped; nothing for a line
// without "=".
std::optional<QByteArrayView> KeyPart(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return TrimBlanks(line.first(equals));
}

// One pass over the lines of the file, as the parser sees them: each
// non-blank line once, with its header name when it opens a section.
template <typename Visit>
void ForEachLine(const QByteArray& bytes, Visit visit)
{
    const char* data = bytes.constData();
    qsizetype start = 0;
    const qsizetype end = bytes.size();
    bool first = true;  // no line with content seen yet
    while (start < end) {
        qsizetype stop = start;
        while (stop < end && data[stop] != '\n' && data[stop] != '\r')
            ++stop;
        qsizetype from = start;
        start = stop + 1;
        // Windows editors like to begin a UTF-8 file with a byte-order mark;
        // it must not hide the first section header. Every mark before the
        // first content goes, so a rewrite never begins with one either.
        if (first)
            while (stop - from >= 3 && QByteArrayView(data + from, 3) == "\xEF\xBB\xBF")
                from += 3;
        qsizetype lead = from;
        while (lead < stop && IsBlank(data[lead]))
            ++lead;
        if (lead == stop)
            continue;  // blank lines carry nothing; the rewrite puts its own between sections
        first = false;
        if (data[lead] == '[') {
            qsizetype close = stop - 1;
            while (close > lead && data[close] != ']')
                --close;
            if (close > lead) {
                visit(lead + 1, close - lead - 1, true);
                continue;
            }
        }
        visit(from, stop - from, false);
    }
}

} // namespace

QByteArrayView Profile::Slice(const Line& line) const
{
    const QByteArray& store = (line.info & InAdded) ? Added : Bytes;
    return QByteArrayView(store.constData() + line.at, line.info & LengthMask);
}

Profile::Line Profile::AddLine(const QByteArray& bytes, quint32 flags)
{
    Line line;
    line.at = quint32(Added.size());
    line.info = quint32(bytes.size()) | InAdded | flags;
    Added += bytes;
    return line;
}

Profile Profile::Load(const QString& path)
{
    QFileInfo info(path);
    if (!info.exists())
        return {};
    Profile damaged;
    damaged.usable = false;
    QFile file(path);
    if (info.size() > MaxFileSize || !OpenRegularFile(file))
        return damaged;
    const qint64 size = file.size();
    if (size > MaxFileSize)
        return damaged;
    // Read to the byte: a buffer of the largest size allowed would stay
    // allocated with the profile.
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), size);
    char more;
    if (got != size || file.error() != QFileDevice::NoError || file.read(&more, 1) != 0)
        return damaged;  // changing while we read it: not ours to write over
    return FromBytes(bytes);
}

Profile Profile::FromBytes(const QByteArray& bytes)
{
    Profile profile;
    if (bytes.size() > MaxFileSize) {
        profile.usable = false;
        return profile;
    }
    profile.Bytes = bytes;
    qsizetype lines = 0, headers = 0, keyed = 0;
    ForEachLine(bytes, [&](qsizetype at, qsizetype length, bool header) {
        ++lines;
        if (header)
            ++headers;
        else if (QByteArrayView(bytes.constData() + at, length).contains('='))
            ++keyed;
    });
    profile.Lines.reserve(std::size_t(lines));
    profile.Headers.reserve(std::size_t(headers));
    profile.SectionIndex.reserve(std::size_t(headers));
    profile.KeyIndex.reserve(std::size_t(keyed));
    ForEachLine(bytes, [&](qsizetype at, qsizetype length, bool header) {
        profile.Lines.push_back(Line{quint32(at), quint32(length) | (header ? IsHeader : 0)});
    });
    profile.Parsed = quint32(profile.Lines.size());
    profile.BuildIndexes();
    return profile;
}

void Profile::BuildIndexes()
{
    for (quint32 i = 0; i < Parsed; ++i)
        if (Lines[i].info & IsHeader) {
            Headers.push_back(i);
            SectionIndex.push_back(Entry(HashName(Slice(Lines[i])), i));
        }
    std::sort(SectionIndex.begin(), SectionIndex.end());
    // Only the first section of a name is ever read; the later ones are
    // marked, and their keys left out of the key index.
    std::vector<quint32> distinct;
    for (std::size_t run = 0; run < SectionIndex.size();) {
        std::size_t end = run;
        while (end < SectionIndex.size() && SectionIndex[end] >> LineBits == SectionIndex[run] >> LineBits)
            ++end;
        distinct.clear();
        for (std::size_t k = run; k < end; ++k) {
            const quint32 line = quint32(SectionIndex[k] & LineMask);
            const bool copy = std::any_of(distinct.begin(), distinct.end(), [&](quint32 earlier) {
                return SameNames(Slice(Lines[earlier]), Slice(Lines[line]));
            });
            if (copy)
                Lines[line].info |= LaterCopy;
            else
                distinct.push_back(line);
        }
        run = end;
    }
    std::optional<quint64> section;  // hash of the section the lines are in, when it counts
    for (quint32 i = 0; i < Parsed; ++i) {
        const Line& line = Lines[i];
        if (line.info & IsHeader) {
            section = (line.info & LaterCopy) ? std::nullopt : std::optional(HashName(Slice(line)));
            continue;
        }
        if (!section)
            continue;
        if (const auto key = KeyPart(Slice(line)))
            KeyIndex.push_back(Entry(Combine(*section, HashName(*key)), i));
    }
    std::sort(KeyIndex.begin(), KeyIndex.end());
}

QByteArray Profile::ToBytes() const
{
    // The lines written into each section, in the order written.
    std::vector<std::pair<quint32, std::size_t>> appended;
    appended.reserve(AppendedLines.size());
    for (std::size_t i = 0; i < AppendedLines.size(); ++i)
        appended.emplace_back(AppendedLines[i].header, i);
    std::stable_sort(appended.begin(), appended.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto next = appended.begin();

    QByteArray out;
    out.reserve(Bytes.size() + Bytes.size() / 4 + Added.size() + 64);
    const auto appendTo = [&](std::optional<quint32> header) {
        for (; next != appended.end() && header && next->first == *header; ++next) {
            const Line& line = AppendedLines[next->second].line;
            if (!(line.info & Deleted))
                out.append(Slice(line)).append("\r\n");
        }
    };
    std::optional<quint32> header;
    for (quint32 i = 0; i < quint32(Lines.size()); ++i) {
        const Line& line = Lines[i];
        if (line.info & IsHeader) {
            appendTo(header);
            header = i;
            if (line.info & Deleted)
                continue;
            if (!out.isEmpty())
                out += "\r\n";
            // Not re-encoded: a name in another encoding than UTF-8 (a file
            // from elsewhere) must still name its section after a rewrite.
            out.append('[').append(Slice(line)).append("]\r\n");
        } else if (!(line.info & Deleted)) {
            out.append(Slice(line)).append("\r\n");
        }
    }
    appendTo(header);
    return out;
}

std::optional<quint32> Profile::FindHeader(const QString& folded) const
{
    const auto [begin, end] = Matching(SectionIndex, HashFolded(folded));
    for (const quint64* entry = begin; entry != end; ++entry) {
        const Line& line = Lines[*entry & LineMask];
        if (!(line.info & Deleted) && SameName(Slice(line), folded))
            return quint32(*entry & LineMask);
    }
    for (quint32 i = Parsed; i < quint32(Lines.size()); ++i)
        if (!(Lines[i].info & Deleted) && SameName(Slice(Lines[i]), folded))
            return i;
    return std::nullopt;
}

std::vector<quint32> Profile::HeadersNamed(const QString& folded) const
{
    std::vector<quint32> found;
    const auto [begin, end] = Matching(SectionIndex, HashFolded(folded));
    for (const quint64* entry = begin; entry != end; ++entry)
        if (SameName(Slice(Lines[*entry & LineMask]), folded))
            found.push_back(quint32(*entry & LineMask));
    for (quint32 i = Parsed; i < quint32(Lines.size()); ++i)
        if (SameName(Slice(Lines[i]), folded))
            found.push_back(i);
    return found;
}

quint32 Profile::HeaderOf(quint32 line) const
{
    const auto after = std::upper_bound(Headers.begin(), Headers.end(), line);
    return after == Headers.begin() ? quint32(-1) : *(after - 1);
}

const Profile::Line* Profile::FindLine(const QString& section, const QString& key) const
{
    const QString foldedSection = Fold(section);
    const std::optional<quint32> header = FindHeader(foldedSection);
    if (!header)
        return nullptr;
    const QString foldedKey = Fold(key.trimmed());
    if (*header < Parsed) {
        const auto [begin, end] = Matching(KeyIndex, Combine(HashFolded(foldedSection), HashFolded(foldedKey)));
        for (const quint64* entry = begin; entry != end; ++entry) {
            const quint32 i = quint32(*entry & LineMask);
            const Line& line = Lines[i];
            if (!(line.info & Deleted) && HeaderOf(i) == *header && SameName(*KeyPart(Slice(line)), foldedKey))
                return &line;
        }
    }
    for (const Appended& a : AppendedLines) {
        if (a.header != *header || (a.line.info & Deleted))
            continue;
        if (const auto part = KeyPart(Slice(a.line)); part && SameName(*part, foldedKey))
            return &a.line;
    }
    return nullptr;
}

Profile::Line* Profile::FindLine(const QString& section, const QString& key)
{
    return const_cast<Line*>(std::as_const(*this).FindLine(section, key));
}

QString Profile::String(const QString& section, const QString& key, const QString& defaultValue, int size) const
{
    const Line* line = FindLine(section, key);
    if (!line)
        return Cut(defaultValue, size);
    const QByteArrayView raw = Slice(*line);
    return Cut(Text(TrimBlanks(raw.sliced(raw.indexOf('=') + 1))), size);
}

int Profile::Int(const QString& section, const QString& key, int defaultValue) const
{
    const Line* line = FindLine(section, key);
    if (!line)
        return defaultValue;
    const QByteArrayView raw = Slice(*line);
    const QByteArrayView value = TrimBlanks(raw.sliced(raw.indexOf('=') + 1));
    if (value.isEmpty())
        return defaultValue;
    qsizetype i = 0;
    bool negative = false;
    if (value[0] == '+' || value[0] == '-') {
        negative = value[0] == '-';
        ++i;
    }
    // Accumulate with a ceiling, so a hundred-digit number clamps instead of
    // overflowing.
    long long number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        number = qMin(number * 10 + (value[i] - '0'), (long long)INT_MAX + 1);
    if (negative)
        return int(-qMin(number, (long long)INT_MAX + 1));
    return int(qMin(number, (long long)INT_MAX));
}

bool Profile::HasSection(const QString& section) const { return FindHeader(Fold(section)).has_value(); }

QStringList Profile::Sections() const
{
    QStringList names;
    for (const Line& line : Lines)
        if ((line.info & IsHeader) && !(line.info & Deleted))
            names << Text(Slice(line));
    return names;
}

QStringList Profile::Keys(const QString& section) const
{
    QStringList keys;
    const std::optional<quint32> header = FindHeader(Fold(section));
    if (!header)
        return keys;
    const auto add = [&](const Line& line) {
        if (line.info & Deleted)
            return;
        if (const auto key = KeyPart(Slice(line)))
            keys << Text(*key);
    };
    for (quint32 i = *header + 1; *header < Parsed && i < Parsed && !(Lines[i].info & IsHeader); ++i)
        add(Lines[i]);
    for (const Appended& a : AppendedLines)
        if (a.header == *header)
            add(a.line);
    return keys;
}

bool Profile::Write(const QString& section, const QString& key, const QString& value)
{
    if (!CanCarry(section) || !CanCarry(key) || !CanCarry(value) || key.isEmpty() || key.contains('=')
        || key.startsWith('[') || key.trimmed() != key)
        return false;
    const QByteArray text = value.toUtf8();
    // Offsets are 32-bit; nothing this large could be saved anyway.
    if (Added.size() + key.size() * 3 + text.size() + section.size() * 3 + 2 > qsizetype(LengthMask))
        return false;
    if (Line* line = FindLine(section, key)) {
        const QByteArrayView raw = Slice(*line);
        *line = AddLine(raw.first(raw.indexOf('=') + 1).toByteArray() + text, 0);
        changed = true;
        return true;
    }
    std::optional<quint32> header = FindHeader(Fold(section));
    if (!header) {
        header = quint32(Lines.size());
        Lines.push_back(AddLine(section.toUtf8(), IsHeader));
    }
    AppendedLines.push_back(Appended{*header, AddLine(key.toUtf8() + '=' + text, 0)});
    changed = true;
    return true;
}

void Profile::DeleteKey(const QString& section, const QString& key)
{
    const QString foldedKey = Fold(key.trimmed());
    const auto drop = [&](Line& line) {
        if (line.info & Deleted)
            return;
        if (const auto part = KeyPart(Slice(line)); part && SameName(*part, foldedKey)) {
            line.info |= Deleted;
            changed = true;
        }
    };
    for (const quint32 header : HeadersNamed(Fold(section))) {
        if (Lines[header].info & Deleted)
            continue;
        for (quint32 i = header + 1; header < Parsed && i < Parsed && !(Lines[i].info & IsHeader); ++i)
            drop(Lines[i]);
        for (Appended& a : AppendedLines)
            if (a.header == header)
                drop(a.line);
    }
}

void Profile::DeleteSection(const QString& section)
{
    for (const quint32 header : HeadersNamed(Fold(section))) {
        if (Lines[header].info & Deleted)
            continue;
        Lines[header].info |= Deleted;
        changed = true;
        for (quint32 i = header + 1; header < Parsed && i < Parsed && !(Lines[i].info & IsHeader); ++i)
            Lines[i].info |= Deleted;
        for (Appended& a : AppendedLines)
            if (a.header == header)
                a.line.info |= Deleted;
    }
}

bool Profile::Save(const QString& path) const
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
    options.Stage = SaveStageGoesOn;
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

bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    Profile profile = Profile::Load(path);
    return profile.Write(section, key, value) && profile.Save(path);
}

bool DeleteProfileKey(const QString& path, const QString& section, const QString& key)
{
    Profile profile = Profile::Load(path);
    profile.DeleteKey(section, key);
    return !profile.Changed() || profile.Save(path);
}

bool DeleteProfileSection(const QString& path, const QString& section)
{
    Profile profile = Profile::Load(path);
    profile.DeleteSection(section);
    return !profile.Changed() || profile.Save(path);
}

bool SaveStageGoesOn(SaveStage stage, const QString& path) { return !Hook || Hook(stage, path); }

void SetProfileSaveHook(SaveHook hook) { Hook = std::move(hook); }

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
