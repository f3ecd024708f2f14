#include "app/game_texts.h"

#include "engine/types.h"

#include <QCoreApplication>

namespace app {

namespace {


// The best-time texts keep their printf field: "%2d" is the count, two
// columns wide, wherever a translation puts it.
QString WithCount(const QString& text, int count)
{
    return QString(text).replace(QLatin1String("%2d"), QString::number(count).rightJustified(2));
}

} // namespace

QString CongratulationsText(int h, int m, int s)
{
    // The texts keep the frame's name in the translations. One text per
    // form: the phrase books hold no plural forms, so languages with more
    // than two (Polish, Russian) use unit abbreviations that do not change
    // with the count.
    QString text = QCoreApplication::translate("app::TMyWindow", "Congratulations. You solved the puzzle in ");
    if (h != 0)
        text += WithCount(h == 1 ? QCoreApplication::translate("app::TMyWindow", "%2d hour ")
                                 : QCoreApplication::translate("app::TMyWindow", "%2d hours "),
                          h);
    if (m != 0)
        text += WithCount(m == 1 ? QCoreApplication::translate("app::TMyWindow", "%2d minute ")
                                 : QCoreApplication::translate("app::TMyWindow", "%2d minutes "),
                          m);
    if (s != 0)
        text += WithCount(s == 1 ? QCoreApplication::translate("app::TMyWindow", "%2d second.")
                                 : QCoreApplication::translate("app::TMyWindow", "%2d seconds."),
                          s);
    return text;
}

QString ProposedSaveName(const std::optional<QString>& gameFile, const std::optional<QString>& picture, int gameKind)
{
    if (gameFile)
        return *gameFile;
    if (picture) {
        const int dot = picture->lastIndexOf('.');
        return (dot < 0 ? *picture : picture->left(dot)) + ".PKR";
    }
    if (gameKind == engine::Alphabet)
        return QStringLiteral("Alphabet.PKR");
    if (gameKind == engine::Numeric)
        return QStringLiteral("Numeric.PKR");
    return QString();
}

QString FolderOf(const QString& name)
{
    const int slash = name.lastIndexOf('/');
    return slash < 0 ? QString() : name.left(slash);
}

} // namespace app
