/*
 * Draws the program's pictures with QPainter: the flame-on-tile icon at any square size and the
 * about box's brazier against a stone wall. Both use one flame shape, an outer yellow-to-red flame
 * with a paler inner core leaning the other way. ProgramIcon prefers icon files built in as
 * resources and draws the sizes itself only when they are absent.
 */
#include "gui/app/ProgramPictures.h"

#include <QFile>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace ui {
namespace {

// A flame in the box `r`: round at the bottom, its tip bent sideways by `lean` (a fraction
// of the width).
QPainterPath flamePath(const QRectF& r, double lean) {
    // Maps fractions of the box to points, (0,0) top-left and (1,1) bottom-right; a few control
    // points lie just outside 0 and 1, so the sides bulge past the box.
    auto at = [&r](double fx, double fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
    QPainterPath p;
    // From the bottom middle the path climbs to a small left tongue at (0.28, 0.10), dips to
    // (0.46, 0.36), rises to the main tip at (0.50 + lean, 0), then runs down the right side back
    // to the start.
    p.moveTo(at(0.5, 1.0));
    p.cubicTo(at(0.12, 1.0), at(-0.02, 0.70), at(0.16, 0.46));
    p.cubicTo(at(0.26, 0.32), at(0.30, 0.22), at(0.28, 0.10));
    p.cubicTo(at(0.42, 0.20), at(0.44, 0.30), at(0.46, 0.36));
    p.cubicTo(at(0.52, 0.22), at(0.54 + lean, 0.10), at(0.50 + lean, 0.0));
    p.cubicTo(at(0.80 + lean, 0.16), at(1.02, 0.46), at(0.94, 0.70));
    p.cubicTo(at(0.88, 0.92), at(0.72, 1.0), at(0.5, 1.0));
    p.closeSubpath();
    return p;
}

void drawFlame(QPainter& painter, const QRectF& r, double lean) {
    // Bottom to top: yellow at the base, orange at 45% of the height, dark red at the tip.
    QLinearGradient outer(r.bottomLeft(), r.topLeft());
    outer.setColorAt(0.0, QColor(255, 214, 90));
    outer.setColorAt(0.45, QColor(255, 128, 24));
    outer.setColorAt(1.0, QColor(190, 34, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(outer);
    painter.drawPath(flamePath(r, lean));

    // The core fills 46% of the width from 40% down to 98% of the height, and leans against the
    // outer flame at 0.6 of its lean.
    const QRectF inner(r.left() + r.width() * 0.27, r.top() + r.height() * 0.40, r.width() * 0.46,
                       r.height() * 0.58);
    QLinearGradient core(inner.bottomLeft(), inner.topLeft());
    core.setColorAt(0.0, QColor(255, 252, 226));
    core.setColorAt(0.6, QColor(255, 222, 96));
    core.setColorAt(1.0, QColor(255, 160, 40));
    painter.setBrush(core);
    painter.drawPath(flamePath(inner, -lean * 0.6));
}

} // namespace

QPixmap ProgramPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // A 3% margin keeps the border pen inside the pixmap.
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QLinearGradient back(tile.topLeft(), tile.bottomLeft());
    back.setColorAt(0.0, QColor(58, 38, 30));
    back.setColorAt(1.0, QColor(20, 12, 9));
    // The pen grows with the size but never drops below one pixel: 1 at 32, 8 at 256.
    p.setPen(QPen(QColor(140, 74, 30), qMax(1.0, s / 32)));
    p.setBrush(back);
    p.drawRoundedRect(tile, s * 0.18, s * 0.18);

    QRadialGradient glow(QPointF(s * 0.5, s * 0.72), s * 0.45);
    glow.setColorAt(0.0, QColor(255, 120, 20, 150));
    glow.setColorAt(1.0, QColor(255, 120, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The same rounded tile again, without a pen, lays the orange glow, centred low, over the dark
    // gradient.
    p.drawRoundedRect(tile, s * 0.18, s * 0.18);

    drawFlame(p, QRectF(s * 0.22, s * 0.10, s * 0.56, s * 0.78), 0.08);
    // The two sparks are drawn only from 24 pixels up.
    if (size >= 24) {
        p.setBrush(QColor(255, 200, 80));
        p.drawEllipse(QPointF(s * 0.78, s * 0.22), s * 0.035, s * 0.035);
        p.drawEllipse(QPointF(s * 0.22, s * 0.30), s * 0.025, s * 0.025);
    }
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    // The program's icon files are built into the executable; libraries and tests draw it.
    if (QFile::exists(QStringLiteral(":/icons/ignite-16.png"))) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icons/ignite-%1.png").arg(size), QSize(size, size));
        return icon;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128}) icon.addPixmap(ProgramPicture(size));
    return icon;
}

QPixmap AboutPicture() {
    constexpr int Width = 150;
    constexpr int Height = 200;
    QPixmap pixmap(Width, Height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Stone wall.
    p.fillRect(pixmap.rect(), QColor(34, 28, 26));
    p.setPen(QPen(QColor(18, 14, 13), 2));
    constexpr int Row = 22;
    // Rows are 22 pixels high; every odd row shifts by half a 48-pixel brick, and starting at
    // -offset lets that row still cover the left edge.
    for (int y = 0, row = 0; y < Height; y += Row, ++row) {
        const int offset = (row % 2) * 24;
        for (int x = -offset; x < Width; x += 48) {
            // A fixed shade from 58 to 74 per brick, computed from its position, so each drawing
            // comes out the same.
            const int shade = 58 + ((x * 7 + y * 13) % 17);
            p.setBrush(QColor(shade, shade - 8, shade - 14));
            p.drawRect(QRect(x + 1, y + 1, 46, Row - 2));
        }
    }

    // Fire light on the wall.
    QRadialGradient light(QPointF(Width / 2.0, 92), 110);
    // Centred on the fire, the light fades from orange to a dark rim that shades the corners.
    light.setColorAt(0.0, QColor(255, 140, 40, 170));
    light.setColorAt(0.6, QColor(255, 90, 20, 50));
    light.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(pixmap.rect());

    // The brazier: a bowl on a three-legged stand.
    p.setPen(QPen(QColor(24, 20, 20), 5, Qt::SolidLine, Qt::RoundCap));
    // A centre post and two legs spreading from y 150 down to the floor near 188.
    p.drawLine(QPointF(75, 140), QPointF(75, 186));
    p.drawLine(QPointF(75, 150), QPointF(50, 188));
    p.drawLine(QPointF(75, 150), QPointF(100, 188));
    QPainterPath bowl;
    // A straight rim from x 34 to 116 at y 112, with two curves meeting at the bottom point (75,
    // 146).
    bowl.moveTo(34, 112);
    bowl.lineTo(116, 112);
    bowl.cubicTo(112, 136, 96, 146, 75, 146);
    bowl.cubicTo(54, 146, 38, 136, 34, 112);
    QLinearGradient metal(QPointF(34, 0), QPointF(116, 0));
    metal.setColorAt(0.0, QColor(60, 56, 58));
    metal.setColorAt(0.45, QColor(140, 120, 104));
    metal.setColorAt(1.0, QColor(44, 40, 42));
    p.setPen(QPen(QColor(20, 16, 16), 1.5));
    p.setBrush(metal);
    p.drawPath(bowl);

    // Flames, back to front.
    drawFlame(p, QRectF(36, 44, 40, 72), -0.10);
    drawFlame(p, QRectF(74, 50, 38, 66), 0.12);
    drawFlame(p, QRectF(48, 18, 56, 98), 0.05);

    // Sparks.
    p.setPen(Qt::NoPen);
    const std::array<QPointF, 6> sparks = {QPointF(40, 30), QPointF(108, 24), QPointF(94, 8),
                                           QPointF(58, 10), QPointF(120, 48), QPointF(28, 56)};
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        // Green falls by 15 per spark, from 200 to 125, so later sparks are redder.
        p.setBrush(QColor(255, 200 - static_cast<int>(i) * 15, 80));
        p.drawEllipse(sparks[i], 1.6, 1.6);
    }
    return pixmap;
}

} // namespace ui
