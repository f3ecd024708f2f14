// Drag and drop onto the frame: one picture or saved game from a file
// manager opens as it would from the command line; anything else is
// refused while it is still being dragged, so a drop never starts to open.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace app {

class FileDrops : public QObject {
    Q_OBJECT
public:
    // Watches target's drags (once it accepts drops); open gets the dropped
    // file once the drop is over.
    FileDrops(QWidget& target, std::function<void(const QString&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Target;
    std::function<void(const QString&)> Open;
};

} // namespace app
