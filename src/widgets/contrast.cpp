/*
 * Computes the contrast of two colours and derives text colours that stay readable. The ratio
 * rests on relative luminance; both correcting functions test it first and then mix in small steps
 * until the wanted ratio is met. The palette correction is applied to the running application and
 * to its menus, at once and again from an event filter when the application palette changes. A
 * QApplication must exist before that is switched on.
 */
#include "contrast.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace
{
// Turns an sRGB component from 0 to 1 into linear light, which the luminance sum needs; near black
// the curve is a straight line.
double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

QColor mix(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// Sets the palette again when the desktop hands a new one over.
class DisabledTextKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees the events of other objects as well, hence the
        // test of the receiver.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return false;
    }

public:
    static void apply()
    {
        // Setting a palette can raise the same event again; the next pass finds the texts readable
        // and the palettes equal, so it ends there. The general palette goes first because setting
        // it replaces those of single classes, such as the menus'.
        const QPalette current = QApplication::palette();
        const QPalette readable = withReadableDisabledText(current);
        if (readable != current)
            QApplication::setPalette(readable);
        const QPalette menus = QApplication::palette("QMenu");
        const QPalette readableMenus = withReadableDisabledText(menus);
        if (readableMenus != menus)
            QApplication::setPalette(readableMenus, "QMenu");
    }
};
} // namespace

double contrastRatio(const QColor &text, const QColor &background)
{
    const double a = luminance(text);
    const double b = luminance(background);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and the order of the two colours does not
    // matter.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableColour(const QColor &wanted, const QColor &background)
{
    constexpr double enough = 7.0;
    if (contrastRatio(wanted, background) >= enough)
        return wanted;
    // Towards white on a dark background, towards black on a light one, keeping the hue.
    const bool lighten = luminance(background) < 0.18;
    const QColor target = lighten ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed = QColor::fromRgbF(
            static_cast<float>(wanted.redF() + (target.redF() - wanted.redF()) * t),
            static_cast<float>(wanted.greenF() + (target.greenF() - wanted.greenF()) * t),
            static_cast<float>(wanted.blueF() + (target.blueF() - wanted.blueF()) * t));
        if (contrastRatio(mixed, background) >= enough)
            return mixed;
    }
    // Even pure black or white may miss 7:1: on a background of luminance 0.18 they give about
    // 4.6:1.
    return target;
}

QPalette withReadableDisabledText(const QPalette &palette)
{
    constexpr double unseen = 1.5, enough = 4.5;
    QPalette result = palette;
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button}};
    for (const auto &[textRole, backgroundRole] : pairs) {
        const QColor background = palette.color(QPalette::Disabled, backgroundRole);
        const QColor disabled = palette.color(QPalette::Disabled, textRole);
        // The usual light grey (1.6:1 on the usual schemes) is left as the desktop has it.
        if (contrastRatio(disabled, background) >= unseen)
            continue;
        // The least step from the background towards the enabled text that reads.
        QColor text = palette.color(QPalette::Active, textRole);
        // Black or white does reach 4.5:1 on either side of this limit, since at 0.18 both give
        // about 4.6:1.
        if (contrastRatio(text, background) < enough)
            text = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
        QColor chosen = text;
        // Step 20 would be the full text colour, which is what stands in chosen if no step is
        // enough.
        for (int step = 1; step < 20; ++step) {
            const QColor mixed = mix(background, text, step / 20.0);
            if (contrastRatio(mixed, background) >= enough) {
                chosen = mixed;
                break;
            }
        }
        result.setColor(QPalette::Disabled, textRole, chosen);
    }
    return result;
}

void keepDisabledTextReadable()
{
    static DisabledTextKeeper *keeper = nullptr;
    // A second call must not install a second filter.
    if (!keeper) {
        keeper = new DisabledTextKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    DisabledTextKeeper::apply();
}
