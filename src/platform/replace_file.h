// Replacing a player's file in one step, never through a link: the new
// bytes go into a fresh temporary file beside it (made with O_EXCL and
// O_NOFOLLOW, so nothing put in its way is written), are flushed to the
// disk, and the temporary is renamed over the name. rename(2) replaces a
// symbolic link of that name with the file; its target is never touched.
// QSaveFile will not do for this: Qt 6.4 follows a link in the file's place
// (even a dangling one) and writes its target.
#pragma once

#include "platform/profile.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace platform {

enum class ReplaceResult {
    Replaced,
    NotCreated,  // no temporary file could be made (missing or unwritable folder)
    NotWritten,  // the bytes did not all reach the disk, or the rename failed
};

struct ReplaceOptions {
    // A folder where no new file may be made while the file itself may be
    // rewritten: write into the file (opened without following a link,
    // then cut to length). Not atomic, but better than nothing at all.
    bool RewriteInPlaceWhenFolderLocked = false;
    // Asked at each stage with the final path; false stops the write there
    // as a failure would (tests stand in for a full disk with it).
    SaveHook Stage;
};

// Replaces path with bytes. On any failure the file of that name is as it
// was and no temporary is left behind; the temporary's name is
// "<name>.XXXXXX", so one left by a crash is found and removed by
// RemoveLeftoverSaveFiles(path), as the settings' leftovers are.
ReplaceResult ReplaceFile(const QString& path, QByteArrayView bytes, const ReplaceOptions& options = {});

} // namespace platform
