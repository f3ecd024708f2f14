// Small pieces the frame's command files share.
#pragma once

#include <QApplication>
#include <QString>

namespace app {

// The name a pasted picture goes by; never a file.
inline const QString ClipboardName = QStringLiteral("[clipboard]");

// Keeps the wait cursor up for the lifetime of a read or a rebuild.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace app
