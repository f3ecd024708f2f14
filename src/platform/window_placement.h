// Where windows stand on the desktop: the frame's normal (un-maximised)
// geometry and windows opened over the frame. Plain rectangle arithmetic,
// so it is tested without a window manager; NormalPlacement applies it to
// a frame that starts maximised.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

// The normal geometry at a first start: three quarters of the available
// area each way, centred in it.
QRect FirstNormalGeometry(const QRect& available);

// A kept normal geometry (client area) brought onto the available area:
// no larger than it leaves room for the decorations, and moved so that the
// whole frame, its title bar first, is on screen. An empty one gives the
// first start's.
QRect FitNormalGeometry(const QRect& kept, const QRect& available, const QMargins& decorations = {});

// A window of `size` centred over `over`, then moved inside `available`
// (its top left corner kept on screen when it is larger).
QRect CentredOver(const QSize& size, const QRect& over, const QRect& available);

// The settings' form of a geometry, "x,y,w,h"; nothing for a value that is
// not four numbers with a positive size.
QString GeometryValue(const QRect& r);
std::optional<QRect> ParseGeometry(const QString& value);

// Keeps the normal geometry of a frame that is shown maximised: remembered
// while the frame is normal, and given back to it when a window manager
// takes the maximised state away, which would otherwise leave it at the
// screen's full size with its title bar above the screen. Under Wayland the
// compositor places windows: only the size is given back, once the
// compositor has confirmed the normal state.
class NormalPlacement : public QObject {
public:
    explicit NormalPlacement(QWidget& frame);

    // The kept geometry, or the first start's when none was kept, fitted to
    // the frame's screen. Applied to the frame's own normal geometry.
    void Restore(const std::optional<QRect>& kept);
    QRect Normal() const { return Kept; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect Available() const;
    void GiveBack();
    QWidget& Frame;
    QRect Kept;
    // Shown maximised at least once: only then is a normal frame the
    // player's own placement, to be kept.
    bool EverMaximized = false;
    bool Restoring = false;  // un-maximised; the kept geometry is still to be given back
};

} // namespace platform
