// HelpViewer: the window of Help contents. It shows the player's manual,
// bundled with the program, from its contents page; the frame owns it and
// so closes it when it goes.
#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace dialogs {

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent, const QUrl& contents = QUrl("qrc:/help/index.html"));

    // Brings the window up, at the contents page whatever page it showed.
    void ShowContents();

    QTextBrowser* Browser() const { return View; }

private:
    void GoToContents();

    QUrl Contents;
    QTextBrowser* View;
    QPushButton* Back;
};

} // namespace dialogs
