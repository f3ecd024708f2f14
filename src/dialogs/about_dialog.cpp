// The About box, laid out in the dialog units of its fixed layout.
#include "dialogs/about_dialog.h"

#include "platform/dialog_units.h"

#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>

namespace dialogs {

using platform::DialogFont;
using platform::DialogX;
using platform::DialogY;
using platform::PlaceInDialogUnits;

QString BuildPlatform()
{
#if defined(Q_OS_LINUX)
    const QString system = QStringLiteral("Linux");
#elif defined(Q_OS_WIN)
    const QString system = QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    const QString system = QStringLiteral("macOS");
#elif defined(Q_OS_FREEBSD)
    const QString system = QStringLiteral("FreeBSD");
#else
    const QString system = QSysInfo::kernelType();
#endif
    return system + QStringLiteral(" (%1 bit)").arg(QT_POINTER_SIZE * 8);
}

TAboutDialog::TAboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("About");
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont(font()));

    auto* thanks = new QPushButton(tr("Thank you"), this);
    thanks->setObjectName("thanks");
    thanks->setDefault(true);
    PlaceInDialogUnits(thanks, 6, 164, 204, 16);
    connect(thanks, &QPushButton::clicked, this, &QDialog::accept);

    PlaceInDialogUnits(new QGroupBox(this), 8, 0, 200, 71);

    // An icon control sizes itself to the icon, whatever room the layout
    // gives it. The icon lives in the program's resources, which a program
    // without them (a test of this library) simply does not show.
    auto* icon = new QLabel(this);
    icon->setObjectName("icon");
    icon->setGeometry(DialogX(14), DialogY(11), 32, 32);
    if (QFile::exists(":/icons/pikora.svg"))
        icon->setPixmap(QIcon(":/icons/pikora.svg").pixmap(32, 32));

    auto text = [this](const char* name, const QString& line, Qt::Alignment alignment, int x, int y, int width,
                       int height) {
        auto* label = new QLabel(line, this);
        label->setObjectName(name);
        label->setAlignment(alignment | Qt::AlignTop);
        label->setWordWrap(true);  // static texts break between words
        PlaceInDialogUnits(label, x, y, width, height);
        // Dialog units follow the font's Latin letters; the Japanese or
        // Chinese glyphs a translation falls back on are taller, and would be
        // cut at the bottom. The room below each text is free.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            label->resize(label->width(), needed);
    };
    text("product", tr("Pikora for ") + BuildPlatform(), Qt::AlignLeft, 38, 11, 140, 8);
    // As wide as the product line and a little higher: a translated word for
    // "Version" may be longer, and a Japanese or Chinese face takes more room
    // between lines than the dialog font.
    text("version", tr("Version %1").arg(PIKORA_VERSION), Qt::AlignLeft, 38, 23, 140, 10);
    PlaceInDialogUnits(new QGroupBox(this), 5, 132, 203, 28);
    // Two lines of a Japanese or Chinese face are higher than two of the
    // dialog font; the group box has the room.
    text("jpeg", tr("This software is based in part on the work of the Independent JPEG Group."), Qt::AlignHCenter,
         11, 140, 192, 20);

    setFixedSize(DialogX(215), DialogY(184));
}

} // namespace dialogs
