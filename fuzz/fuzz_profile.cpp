// Fuzz target for everything that reads the profile files and the old score
// files: the profile parser and its rewrite, the best-times list reader and
// searches, the entry and time parsers, and the old-file converter's reader.
#include "platform/profile.h"
#include "scores/best_times.h"
#include "scores/migration.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

using platform::Profile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The rewrite of a parsed file parses back to the same rewrite.
    Profile profile = Profile::FromBytes(bytes);
    const QByteArray written = profile.ToBytes();
    if (Profile::FromBytes(written).ToBytes() != written)
        std::abort();

    const QStringList sections = profile.Sections();
    for (qsizetype i = 0; i < sections.size() && i < 16; ++i) {
        const QString& list = sections[i];
        // Every key the section lists is found by a lookup (no value holds a
        // line break, so that default is never a value).
        const QStringList keys = profile.Keys(list);
        for (qsizetype k = 0; k < keys.size() && k < 64; ++k)
            if (keys[k].trimmed() == keys[k] && profile.String(list, keys[k], "\n", 99) == "\n")
                std::abort();
        const QStringList rows = scores::ReadList(profile, list);
        for (const QString& row : rows) {
            if (row.size() > scores::RowBufferSize - 1)
                std::abort();
            scores::ShortEntryFromRow(row);
        }
        scores::IsNewBest(profile, list, 4, 4, 70);
        profile.Int(list, "0", 7);
        Profile changed = profile;
        scores::AddBestTime(changed, list, 4, 4, 70, "Ann");
        scores::SaveRows(changed, list, rows);
        // A value that was written reads back as written, less its blanks.
        if (changed.Write(list, "99", " 9~10~Bo~5") && changed.String(list, "99", "", 99) != "9~10~Bo~5")
            std::abort();
        changed.DeleteKey(list, "1");
        changed.DeleteSection(list);
        if (changed.HasSection(list))
            std::abort();
    }

    // The input as one stored value and as a time text.
    const QString text = QString::fromUtf8(bytes.left(4 * scores::ValueBufferSize));
    scores::RowFromValue(text.left(scores::ValueBufferSize - 1));
    scores::ParseSize(text);
    scores::ParseTime(text);

    // The input as an old score file.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    scores::ReadOldScoreEntries(buffer);
    return 0;
}
