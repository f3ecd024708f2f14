// The help viewer: a browser over the manual's pages with Back and Contents.
#include "dialogs/help_viewer.h"

#include "platform/window_placement.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace dialogs {

HelpViewer::HelpViewer(QWidget* parent, const QUrl& contents)
    : QWidget(parent, Qt::Window), Contents(contents), View(new QTextBrowser(this)),
      Back(new QPushButton(tr("Back"), this))
{
    setObjectName("Help");
    setWindowTitle(tr("Pikora Help"));

    auto* home = new QPushButton(tr("Contents"), this);
    home->setObjectName("contents");
    Back->setObjectName("back");
    Back->setEnabled(false);
    connect(Back, &QPushButton::clicked, View, &QTextBrowser::backward);
    connect(home, &QPushButton::clicked, this, &HelpViewer::GoToContents);
    connect(View, &QTextBrowser::backwardAvailable, Back, &QPushButton::setEnabled);

    // Pages of the manual open in the viewer; a web address goes to the
    // desktop's browser.
    View->setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Back);
    buttons->addWidget(home);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(View);

    // Escape closes it, as it closes every dialog of the program.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    resize(640, 560);
}

void HelpViewer::ShowContents()
{
    GoToContents();
    // Opened over the frame's centre and inside its screen, as the dialogs
    // are, rather than wherever the window manager puts a new window.
    if (!isVisible() && parentWidget()) {
        const QWidget* frame = parentWidget()->window();
        const QScreen* screen = frame->screen();
        const QRect inside = platform::CentredOver(frameGeometry().size(), frame->frameGeometry(),
                                                   screen ? screen->availableGeometry() : QRect());
        move(inside.topLeft());
    }
    showNormal();
    raise();
    activateWindow();
}

void HelpViewer::GoToContents()
{
    // Asking first keeps a missing manual from leaving a blank window (and
    // the browser's own warning) behind.
    if (!View->loadResource(QTextDocument::HtmlResource, Contents).isValid()) {
        View->clearHistory();
        View->setPlainText(tr("The help file could not be opened."));
        return;
    }
    View->setSource(Contents);
}

} // namespace dialogs
