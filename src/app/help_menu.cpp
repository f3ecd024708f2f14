#include "app/help_menu.h"

#include "dialogs/about_dialog.h"
#include "dialogs/help_viewer.h"
#include "platform/prompts.h"

#include <QDesktopServices>
#include <QWidget>

namespace app {

HelpMenu::HelpMenu(QWidget& frame, platform::IPrompts& prompts, QUrl contents,
                   std::function<bool(const QUrl&)> openUrl)
    : QObject(&frame), Frame(frame), Ask(prompts), Contents(std::move(contents)), OpenUrl(std::move(openUrl))
{
}

void HelpMenu::ShowContents()
{
    // A child window of the frame, so it closes with it.
    if (!Pages)
        Pages = Contents.isEmpty() ? new dialogs::HelpViewer(&Frame) : new dialogs::HelpViewer(&Frame, Contents);
    Pages->ShowContents();
}

void HelpMenu::ShowWebSite()
{
    // Until the product has a page of its own, the manual stands in for it.
    if (WebSiteAddress.isEmpty()) {
        ShowContents();
        return;
    }
    // Out of the browser's way; losing the focus pauses a running clock.
    const Qt::WindowStates before = Frame.windowState();
    Frame.showMinimized();
    const QUrl page(WebSiteAddress);
    const bool opened = OpenUrl ? OpenUrl(page) : QDesktopServices::openUrl(page);
    if (opened)
        return;
    // Without a browser the desktop says nothing: the frame must not just
    // vanish into the task bar.
    Frame.setWindowState(before);
    Ask.Message(&Frame, tr("Unable to open %1.").arg(page.toString()), "Pikora",
                                platform::MsgIcon::Warning);
}

void HelpMenu::ShowAbout()
{
    dialogs::TAboutDialog about(&Frame);
    Ask.Exec(about);
}

void HelpMenu::Close()
{
    if (Pages)
        Pages->close();
}

} // namespace app
