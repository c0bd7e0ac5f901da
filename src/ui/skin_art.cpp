#include "ui/skin_art.h"

#include "ui/regions.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <array>

namespace bexil::ui {
namespace {

const QColor kBorder(214, 220, 229);
const QColor kOutline(150, 160, 176);
const QColor kShadow(128, 138, 154);
const QColor kTab(176, 188, 206);
const QColor kGlyph(96, 104, 116);
const QColor kAccent(154, 205, 50);

// The minimise bar and the close cross, in skin coordinates shifted by (dx, dy).
void drawGlyph(QPainter& p, TitleButton button, int dx, int dy, const QColor& colour)
{
    if (button == TitleButton::Minimise) {
        p.fillRect(82 - dx, 19 - dy, 8, 2, colour);
        return;
    }
    // A cross 11 x 10 pixels, two pixels thick.
    for (int i = 0; i < 10; ++i) {
        const int x = 103 - dx + i;
        const int y = 11 - dy + i;
        p.fillRect(x, y, 2, 1, colour);
        p.fillRect(113 - dx - i - 1, y, 2, 1, colour);
    }
}

QImage makeSkin()
{
    QImage img(131, 131, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The frame follows the windows' own outline: three large curved corners, a small one
    // at the bottom right. Outline on the left and top, shadow on the right and bottom.
    const QRegion outline = skinnedWindowRegion(131, 131);
    const auto in = [&](int x, int y) { return outline.contains(QPoint(x, y)); };
    for (int y = 0; y < 131; ++y)
        for (int x = 0; x < 131; ++x) {
            if (!in(x, y))
                continue;
            QColor c = kBorder;
            if (!in(x + 3, y) || !in(x, y + 3))
                c = kShadow;
            else if (!in(x - 1, y) || !in(x, y - 1))
                c = kOutline;
            img.setPixelColor(x, y, c);
        }

    QPainter p(&img);
    p.setClipRegion(outline);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Grey title tab along the top left; its lower edge slopes up towards the right.
    QPainterPath tab;
    tab.moveTo(0, 26);
    tab.lineTo(52, 26);
    tab.lineTo(74, 4);
    tab.lineTo(74, 1);
    tab.lineTo(0, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(kTab);
    p.drawPath(tab);

    // White title area at the top right with the minimise bar and the close cross.
    QPainterPath title;
    title.moveTo(74, 4);
    title.lineTo(52, 26);
    title.lineTo(121, 26);
    title.lineTo(121, 4);
    p.setBrush(Qt::white);
    p.drawPath(title);
    drawGlyph(p, TitleButton::Minimise, 0, 0, kGlyph);
    drawGlyph(p, TitleButton::Close, 0, 0, kGlyph);

    // White interior.
    p.fillRect(QRect(QPoint(9, 28), QPoint(120, 115)), Qt::white);

    // Yellow-green accent in the bottom-right corner.
    p.setPen(QPen(kAccent, 2));
    for (int d = 8; d <= 16; d += 4)
        p.drawLine(126 - d, 126, 126, 126 - d);
    return img;
}

QImage makeTitleButton(TitleButton button, TitleButtonLook look)
{
    QImage img(17, 16, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool pressed = look == TitleButtonLook::Pressed;
    p.setPen(pressed ? QColor(96, 110, 130) : QColor(170, 182, 200));
    p.setBrush(pressed ? QColor(128, 142, 162) : QColor(236, 241, 248));
    p.drawRoundedRect(QRectF(0.5, 0.5, 16, 15), 4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The skin places the minimise button at x 77 and the close button at x 100, both at y 8.
    const int dx = button == TitleButton::Minimise ? 77 : 100;
    drawGlyph(p, button, dx, 8, pressed ? QColor(Qt::white) : kGlyph);
    return img;
}

QImage makeButtonSkin(int state)
{
    struct Look {
        QColor border, inner, faceTop, faceBottom;
    };
    static const std::array<Look, 4> looks{{
        {QColor(201, 199, 186), QColor(236, 234, 222), QColor(245, 244, 234), QColor(245, 244, 234)},
        {QColor(0, 60, 116), QColor(248, 250, 252), QColor(255, 255, 255), QColor(226, 230, 238)},
        {QColor(0, 60, 116), QColor(248, 179, 48), QColor(255, 255, 255), QColor(226, 230, 238)},
        {QColor(0, 60, 116), QColor(168, 180, 200), QColor(190, 200, 216), QColor(214, 222, 234)},
    }};
    const Look& look = looks[static_cast<size_t>(qBound(0, state, 3))];
    QImage img(18, 21, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Face: a vertical gradient inside the border.
    for (int y = 3; y < 18; ++y) {
        const double t = (y - 3) / 14.0;
        const QColor c =
            QColor::fromRgbF(look.faceTop.redF() + (look.faceBottom.redF() - look.faceTop.redF()) * t,
                             look.faceTop.greenF() + (look.faceBottom.greenF() - look.faceTop.greenF()) * t,
                             look.faceTop.blueF() + (look.faceBottom.blueF() - look.faceTop.blueF()) * t);
        p.fillRect(3, y, 12, 1, c);
    }
    // Border: a dark outer line with rounded corners, two inner rows in the state's colour.
    p.setPen(look.border);
    p.drawLine(2, 0, 15, 0);
    p.drawLine(2, 20, 15, 20);
    p.drawLine(0, 2, 0, 18);
    p.drawLine(17, 2, 17, 18);
    p.drawPoint(1, 1);
    p.drawPoint(16, 1);
    p.drawPoint(1, 19);
    p.drawPoint(16, 19);
    p.fillRect(2, 1, 14, 2, look.inner);
    p.fillRect(2, 18, 14, 2, look.inner);
    p.fillRect(1, 2, 2, 17, look.inner);
    p.fillRect(15, 2, 2, 17, look.inner);
    return img;
}

}  // namespace

const QImage& windowSkin()
{
    static const QImage skin = makeSkin();
    return skin;
}

const QImage& titleButtonPicture(TitleButton button, TitleButtonLook look)
{
    static const std::array<QImage, 4> pictures{
        makeTitleButton(TitleButton::Minimise, TitleButtonLook::Hover),
        makeTitleButton(TitleButton::Minimise, TitleButtonLook::Pressed),
        makeTitleButton(TitleButton::Close, TitleButtonLook::Hover),
        makeTitleButton(TitleButton::Close, TitleButtonLook::Pressed),
    };
    return pictures[(button == TitleButton::Close ? 2 : 0) + (look == TitleButtonLook::Pressed ? 1 : 0)];
}

const QImage& buttonSkin(int state)
{
    static const std::array<QImage, 4> skins{makeButtonSkin(0), makeButtonSkin(1), makeButtonSkin(2),
                                             makeButtonSkin(3)};
    return skins[static_cast<size_t>(qBound(0, state, 3))];
}

}  // namespace bexil::ui
