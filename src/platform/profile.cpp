// Profile files: parsing into an ordered list of sections and lines, the
// lookups with their defaults and cuts, the changes, and the atomic rewrite.
#include "platform/profile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <climits>
#include <utility>

namespace platform {

namespace {

SaveHook Hook;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

QString Fold(const QString& name) { return name.toCaseFolded(); }

// UTF-8 text of a name or value. QString::fromUtf8 drops a byte-order mark
// at the start of what it decodes, so "[<mark>x]" would be rewritten as
// "[x]" and name another section; marks inside a line are kept as they are.
QString Text(const QByteArray& bytes)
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

bool SaveStageGoesOn(SaveStage stage, const QString& path) { return !Hook || Hook(stage, path); }

} // namespace

Profile Profile::Load(const QString& path)
{
    QFileInfo info(path);
    if (!info.exists())
        return {};
    Profile damaged;
    damaged.usable = false;
    QFile file(path);
    if (info.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return damaged;
    QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize || file.error() != QFileDevice::NoError)
        return damaged;
    return FromBytes(bytes);
}

Profile Profile::FromBytes(const QByteArray& bytes)
{
    Profile profile;
    profile.sections.push_back(Section{});
    profile.sections.back().header = false;
    qsizetype start = 0;
    const qsizetype end = bytes.size();
    bool first = true;  // no line with content seen yet
    while (start < end) {
        qsizetype stop = start;
        while (stop < end && bytes[stop] != '\n' && bytes[stop] != '\r')
            ++stop;
        QByteArray raw = bytes.mid(start, stop - start);
        start = stop + 1;
        // Windows editors like to begin a UTF-8 file with a byte-order mark;
        // it must not hide the first section header. Every mark before the
        // first content goes, so a rewrite never begins with one either.
        while (first && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        qsizetype lead = 0;
        while (lead < raw.size() && IsBlank(raw[lead]))
            ++lead;
        if (lead == raw.size())
            continue;  // blank lines carry nothing; the rewrite puts its own between sections
        first = false;
        if (raw[lead] == '[') {
            qsizetype close = raw.lastIndexOf(']');
            if (close > lead) {
                Section s;
                s.rawName = raw.mid(lead + 1, close - lead - 1);
                s.name = Text(s.rawName);
                s.folded = Fold(s.name);
                profile.sections.push_back(std::move(s));
                continue;
            }
        }
        Line line;
        qsizetype equals = raw.indexOf('=', lead);
        if (equals >= 0) {
            line.key = Fold(Text(raw.mid(lead, equals - lead).trimmed()));
            line.valueAt = equals + 1;
        }
        line.raw = std::move(raw);
        profile.sections.back().lines.push_back(std::move(line));
    }
    for (qsizetype i = 0; i < qsizetype(profile.sections.size()); ++i) {
        Index(profile.sections[i]);
        if (profile.sections[i].header && !profile.firstSection.contains(profile.sections[i].folded))
            profile.firstSection.insert(profile.sections[i].folded, i);
    }
    return profile;
}

void Profile::Index(Section& s)
{
    s.firstKey.clear();
    for (qsizetype i = 0; i < qsizetype(s.lines.size()); ++i)
        if (s.lines[i].valueAt >= 0 && !s.firstKey.contains(s.lines[i].key))
            s.firstKey.insert(s.lines[i].key, i);
}

QByteArray Profile::ToBytes() const
{
    QByteArray out;
    for (const Section& s : sections) {
        if (s.header) {
            if (!out.isEmpty())
                out += "\r\n";
            // Not re-encoded: a name in another encoding than UTF-8 (a file
            // from elsewhere) must still name its section after a rewrite.
            out += '[' + s.rawName + "]\r\n";
        }
        for (const Line& line : s.lines)
            out += line.raw + "\r\n";
    }
    return out;
}

const Profile::Section* Profile::FindSection(const QString& section) const
{
    auto it = firstSection.constFind(Fold(section));
    return it == firstSection.constEnd() ? nullptr : &sections[*it];
}

const Profile::Line* Profile::FindLine(const QString& section, const QString& key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    auto it = s->firstKey.constFind(Fold(key.trimmed()));
    return it == s->firstKey.constEnd() ? nullptr : &s->lines[*it];
}

QString Profile::String(const QString& section, const QString& key, const QString& defaultValue, int size) const
{
    const Line* line = FindLine(section, key);
    if (!line)
        return Cut(defaultValue, size);
    return Cut(Text(line->raw.mid(line->valueAt).trimmed()), size);
}

int Profile::Int(const QString& section, const QString& key, int defaultValue) const
{
    const Line* line = FindLine(section, key);
    if (!line)
        return defaultValue;
    const QByteArray value = line->raw.mid(line->valueAt).trimmed();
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

bool Profile::HasSection(const QString& section) const { return FindSection(section) != nullptr; }

QStringList Profile::Sections() const
{
    QStringList names;
    for (const Section& s : sections)
        if (s.header)
            names << s.name;
    return names;
}

QStringList Profile::Keys(const QString& section) const
{
    QStringList keys;
    if (const Section* s = FindSection(section))
        for (const Line& line : s->lines)
            if (line.valueAt >= 0)
                keys << Text(line.raw.left(line.valueAt - 1).trimmed());
    return keys;
}

bool Profile::Write(const QString& section, const QString& key, const QString& value)
{
    if (!CanCarry(section) || !CanCarry(key) || !CanCarry(value) || key.isEmpty() || key.contains('=')
        || key.startsWith('[') || key.trimmed() != key)
        return false;
    auto it = firstSection.constFind(Fold(section));
    qsizetype index;
    if (it == firstSection.constEnd()) {
        Section s;
        s.name = section;
        s.rawName = section.toUtf8();
        s.folded = Fold(section);
        sections.push_back(std::move(s));
        index = qsizetype(sections.size()) - 1;
        firstSection.insert(sections[index].folded, index);
    } else {
        index = *it;
    }
    Section& s = sections[index];
    const QString folded = Fold(key);
    auto line = s.firstKey.constFind(folded);
    if (line != s.firstKey.constEnd()) {
        Line& l = s.lines[*line];
        l.raw = l.raw.left(l.valueAt) + value.toUtf8();
    } else {
        Line l;
        l.raw = key.toUtf8() + '=';
        l.valueAt = l.raw.size();
        l.raw += value.toUtf8();
        l.key = folded;
        s.lines.push_back(std::move(l));
        s.firstKey.insert(folded, qsizetype(s.lines.size()) - 1);
    }
    changed = true;
    return true;
}

void Profile::DeleteKey(const QString& section, const QString& key)
{
    const QString folded = Fold(section);
    const QString foldedKey = Fold(key.trimmed());
    for (Section& s : sections) {
        if (!s.header || s.folded != folded)
            continue;
        const auto before = s.lines.size();
        std::erase_if(s.lines, [&](const Line& l) { return l.valueAt >= 0 && l.key == foldedKey; });
        if (s.lines.size() != before) {
            Index(s);
            changed = true;
        }
    }
}

void Profile::DeleteSection(const QString& section)
{
    const QString folded = Fold(section);
    const auto before = sections.size();
    std::erase_if(sections, [&](const Section& s) { return s.header && s.folded == folded; });
    if (sections.size() == before)
        return;
    changed = true;
    firstSection.clear();
    for (qsizetype i = 0; i < qsizetype(sections.size()); ++i)
        if (sections[i].header && !firstSection.contains(sections[i].folded))
            firstSection.insert(sections[i].folded, i);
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
    // Unbuffered, so a short write shows in write()'s count: a buffered
    // write cut short at commit time by a file-size limit has been seen to
    // pass unnoticed and commit the truncated file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = ToBytes();
    const qsizetype half = bytes.size() / 2;
    bool ok = SaveStageGoesOn(SaveStage::Opened, path) && file.write(bytes.constData(), half) == half
              && SaveStageGoesOn(SaveStage::HalfWritten, path)
              && file.write(bytes.constData() + half, bytes.size() - half) == bytes.size() - half
              && SaveStageGoesOn(SaveStage::Written, path);
    if (!ok) {
        file.cancelWriting();
        file.commit();  // discards the temporary file
        return false;
    }
    return file.commit();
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

void SetProfileSaveHook(SaveHook hook) { Hook = std::move(hook); }

} // namespace platform
