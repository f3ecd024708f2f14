// The Help menu's three commands: the manual in a viewer of its own, the
// product page in the desktop's browser, and the About box.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace dialogs {
class HelpViewer;
}
namespace platform {
class IPrompts;
}

namespace app {

class HelpMenu : public QObject {
    Q_OBJECT
public:
    // contents: the manual's first page, the bundled one when empty;
    // openUrl: the browser, QDesktopServices when empty.
    HelpMenu(QWidget& frame, platform::IPrompts& prompts, QUrl contents, std::function<bool(const QUrl&)> openUrl);

    void ShowContents();
    // The product page, or the manual while the settings name none.
    void ShowWebSite();
    void ShowAbout();
    // The manual goes with the frame.
    void Close();

    // The product page the Web site command opens; empty when the settings
    // name none.
    const QString& WebSite() const { return WebSiteAddress; }
    void SetWebSite(const QString& address) { WebSiteAddress = address; }
    // The manual's viewer once it has been shown, else null.
    dialogs::HelpViewer* Viewer() const { return Pages; }

private:
    QWidget& Frame;
    platform::IPrompts& Ask;
    QUrl Contents;
    std::function<bool(const QUrl&)> OpenUrl;
    QString WebSiteAddress;
    dialogs::HelpViewer* Pages = nullptr;  // a child window of the frame, made on first use
};

} // namespace app
