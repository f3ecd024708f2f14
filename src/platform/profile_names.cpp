#include "platform/profile_names.h"

#include <QStringDecoder>

namespace platform::profile_names {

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

} // namespace platform::profile_names
