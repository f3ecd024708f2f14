// Reading the shipped .ts files and phrase books, and the rules every
// translation keeps: its %1..%n, its one access key, its accelerator.
#pragma once

#include <QFile>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

namespace translation_test {

// Turns the translation files into plain lists and maps and judges single translations. The paths
// and languages come from build-time macros; ReadTs() and ReadPhraseBook() stream the XML once and
// report failure through an error text instead of stopping. Lookup() links a .ts source to its
// phrase, and Problem() applies the rules with the help of Placeholders() and AccessKeys(). This
// mark is searched for in phrase definitions and in translator comments, so both must contain
// exactly this wording.
inline constexpr const char* ReviewMark = "needs review by a native speaker";

// The phrase book's translation of a text, a menu text with its
// accelerator ("&Scramble\tF2") found without it.
template <typename Book>
inline std::optional<typename Book::mapped_type> Lookup(const Book& book, const QString& source)
{
    // The whole text goes first, so an entry that includes the accelerator wins over the one
    // without it.
    if (const auto it = book.find(source); it != book.end())
        return *it;
    const qsizetype tab = source.indexOf(u'\t');
    if (tab >= 0)
        if (const auto it = book.find(source.left(tab)); it != book.end())
            return *it;
    return std::nullopt;
}

// The macro is one comma-separated literal; a stray comma adds no blank language.
inline QStringList Languages() { return QStringLiteral(PIKORA_LANGUAGES).split(u',', Qt::SkipEmptyParts); }

inline QString TsPath(const QString& language)
{
    return QStringLiteral(PIKORA_TRANSLATIONS_DIR "/pikora_%1.ts").arg(language);
}

inline QString PhraseBookPath(const QString& language)
{
    return QStringLiteral(PIKORA_TRANSLATIONS_DIR "/phrases/pikora_%1.qph").arg(language);
}

struct Message {
    QString Context;
    QString Source;
    QString Translation;
    QString Type;     // "unfinished", "vanished", "obsolete" or empty
    QString Comment;  // the translator comment
};

struct TsFile {
    QString Language;
    QList<Message> Messages;
    QString Error;
};

// A file that cannot be opened or parsed sets Error; messages read before a parse error stay in
// the list.
inline TsFile ReadTs(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.Error = "cannot open " + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // Relies on element order: a context's name precedes its messages, and source and
        // translatorcomment precede translation, which completes the message.
        if (name == u"TS")
            ts.Language = xml.attributes().value("language").toString();
        else if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            message = Message{context, {}, {}, {}, {}};
        else if (name == u"source")
            message.Source = xml.readElementText();
        else if (name == u"translatorcomment")
            message.Comment = xml.readElementText();
        else if (name == u"translation") {
            message.Type = xml.attributes().value("type").toString();
            // Text inside nested elements is joined in; without this flag a child element would be
            // a parse error.
            message.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Added here, so a message with no translation element does not appear in the list.
            ts.Messages << message;
        }
    }
    if (xml.hasError())
        ts.Error = path + ": " + xml.errorString();
    return ts;
}

struct Phrase {
    QString Target;
    bool Unreviewed = false;  // its definition says it needs a native speaker's review
};

// Source text -> translation.
inline QMap<QString, Phrase> ReadPhraseBook(const QString& path, QString* error = nullptr)
{
    // Entries are made by the first target or definition after a source, in either order. A
    // repeated source overwrites the earlier one.
    QMap<QString, Phrase> phrases;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = "cannot open " + path;
        return phrases;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"target")
            phrases[source].Target = xml.readElementText();
        else if (xml.name() == u"definition")
            phrases[source].Unreviewed = xml.readElementText().contains(QLatin1String(ReviewMark));
    }
    if (xml.hasError() && error)
        *error = path + ": " + xml.errorString();
    return phrases;
}

// The characters after a single "&" ("&&" shows an ampersand).
inline QList<QChar> AccessKeys(const QString& text)
{
    QList<QChar> keys;
    // Stops one short of the end, so a trailing "&" counts as no key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            // Steps over the second "&" too: "&&&File" gives the one key F.
            ++i;
            continue;
        }
        keys << text[i + 1];
    }
    return keys;
}

inline QStringList Placeholders(const QString& text)
{
    // Takes all digits, so "%12" is one placeholder; of "%2d" it takes "%2".
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting frees the word order of a translation, while duplicates stay and must match in
    // number.
    found.sort();
    return found;
}

// What is wrong with one translation of source, or empty.
inline QString Problem(const QString& source, const QString& translation)
{
    if (translation.isEmpty())
        return QStringLiteral("no translation");
    if (Placeholders(source) != Placeholders(translation))
        return "placeholders " + Placeholders(source).join(',') + " became " + Placeholders(translation).join(',');
    // Counts are compared, not letters: "&Game" and "&Spiel" have one key each.
    const qsizetype sourceKeys = AccessKeys(source).size(), keys = AccessKeys(translation).size();
    if (keys != sourceKeys)
        return QStringLiteral("%1 access keys where the source has %2").arg(keys).arg(sourceKeys);
    const qsizetype tab = source.indexOf(u'\t');
    // The compared tail includes the tab itself, so "F2" after a space would not do.
    if (tab >= 0 && !translation.endsWith(source.mid(tab)))
        return "the accelerator " + source.mid(tab + 1) + " is not kept";
    if (tab < 0 && translation.contains(u'\t'))
        return QStringLiteral("a tab the source does not have");
    return {};
}

} // namespace translation_test
