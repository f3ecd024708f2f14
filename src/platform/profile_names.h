// The rules for names and text in profile files: sections and keys match
// case-folded, ASCII names are compared and hashed without being decoded,
// values are UTF-8 cut without splitting a surrogate pair. Shared by the
// parser and the changes of profile.cpp.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform::profile_names {

bool IsBlank(char c);
QString Fold(const QString& name);
// UTF-8 text of a name or value, a byte-order mark at its start kept.
QString Text(QByteArrayView bytes);
// A cut that never leaves half of a surrogate pair behind.
QString Cut(const QString& text, int size);
bool IsAscii(QByteArrayView bytes);
char Lower(char c);
// FNV-1a over a folded name, and over a name as the file holds it: an ASCII
// name hashes alike either way.
quint64 HashFolded(const QString& folded);
quint64 HashName(QByteArrayView raw);
quint64 Combine(quint64 section, quint64 key);
bool SameName(QByteArrayView raw, const QString& folded);
bool SameNames(QByteArrayView a, QByteArrayView b);
QByteArrayView TrimBlanks(QByteArrayView bytes);
// The key of a line "key = value", blanks dropped; nothing for a line
// without "=".
std::optional<QByteArrayView> KeyPart(QByteArrayView line);

} // namespace platform::profile_names
