// TAboutDialog: the About box of the Help menu: the program icon, the
// product line, the version and the JPEG library's acknowledgement, closed
// with its only button "Thank you". It reads and writes nothing.
#pragma once

#include <QDialog>
#include <QString>

namespace dialogs {

// "Linux (64 bit)": the system and the word size this program was built
// for, as the compiler saw them.
QString BuildPlatform();

class TAboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit TAboutDialog(QWidget* parent);
};

} // namespace dialogs
