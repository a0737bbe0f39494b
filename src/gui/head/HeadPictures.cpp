/*
 * Paints the Head's pictures and the message box buttons with QPainter rather than loading images,
 * and keeps each result for the rest of the program. HeadPicture turns an index into a Gaze from
 * the table and draws one head in layers. The ears, skin and hair come first, then the cheeks,
 * eyes, brows, nose and mouth clipped to the skull, and finally the outline. The gaze shifts and
 * tilts the whole head and moves the face further than the skull. It also turns the irises, brows,
 * hair shine and cowlick. ButtonPicture draws a rounded button with its word, plain or lit with a
 * glow.
 */
#include "gui/head/HeadPictures.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <map>

namespace ui {
namespace {

using core::head::Button;

// Where each picture looks, in steps of -2 (far left / far up) to +2 (far right / far down).
struct Gaze {
    double x;
    double y;
};
// Index i of HeadPicture uses entry i, so the order of this table is the order of the pictures.
constexpr std::array<Gaze, core::head::PictureCount> Gazes = {{
    {0, 0},   // a ahead
    {0, -1},  // b up
    {0, -2},  // c far up
    {0, 1},   // d down
    {0, 2},   // e far down
    {-1, 0},  // f left
    {-2, 0},  // g far left
    {1, 0},   // h right
    {2, 0},   // i far right
    {-1, -1}, // j up-left
    {1, -1},  // k up-right
    {-1, 1},  // l down-left
    {1, 1},   // m down-right
}};

const QColor Outline(0x6a, 0x3f, 0x22);
const QColor HairDark(0x5c, 0x2f, 0x14);
const QColor HairLight(0x9a, 0x56, 0x26);

QPixmap blankPixmap(int width, int height) {
    // Without a QGuiApplication the ratio falls back to 1. At a ratio of 2, a 40 × 20 picture gets
    // 80 × 40 device pixels, while painting still uses 40 × 20 logical units, so the picture stays
    // sharp on dense screens.
    const qreal dpr = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(width, height) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // The transparent start lets only the drawn shapes show over the box.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// side is -1 for the left ear and +1 for the right; the gradient's light centre sits 2 pixels
// toward the head and 3 up.
void drawEar(QPainter& p, QPointF centre, int side) {
    QRadialGradient skin(centre + QPointF(-2.0 * side, -3), 10);
    skin.setColorAt(0, QColor(0xff, 0xd9, 0xb8));
    skin.setColorAt(1, QColor(0xdf, 0x98, 0x66));
    p.setPen(QPen(Outline, 1.4));
    p.setBrush(skin);
    p.drawEllipse(centre, 6.0, 8.5);
    p.setPen(QPen(QColor(0xc0, 0x76, 0x4a), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the right ear's fold runs from -70° to 70° around its
    // outer edge, and the left ear's from 110° to 250°, mirrored.
    p.drawArc(QRectF(centre.x() - 3, centre.y() - 4.5, 6, 9), side > 0 ? -70 * 16 : 110 * 16, 140 * 16);
}

void drawHair(QPainter& p, QPointF head, double rx, double ry, QPointF face, Gaze g) {
    // Light at the top of the skull, darkening toward a point a fifth of the radius above the
    // head's centre.
    QLinearGradient hairFill(head + QPointF(0, -ry), head + QPointF(0, -ry * 0.2));
    hairFill.setColorAt(0, HairLight);
    hairFill.setColorAt(1, HairDark);

    // The cap follows the top of the skull; its fringe follows the face as the head turns.
    // Tipped back (looking up) the head shows less of its crown, so the fringe rises faster
    // than the face and stays clear of the raised brows.
    const double fringeTop = std::max(face.y() - 28.0 + std::min(g.y, 0.0) * 2.5, head.y() - ry + 3.0);
    // The fringe runs from the skull's right side across the face to its left side; the middle
    // points follow face.x(), so the fringe slides with the gaze.
    const std::array<QPointF, 6> fringe = {{
        {head.x() + rx + 1, head.y() - 2},
        {face.x() + 15, fringeTop + 5},
        {face.x() + 5, fringeTop + 1},
        {face.x() - 6, fringeTop + 1},
        {face.x() - 16, fringeTop + 5},
        {head.x() - rx - 1, head.y() - 2},
    }};
    QPainterPath hair;
    hair.moveTo(head + QPointF(-rx - 2, -2));
    // A sweep of -180 from 180° runs clockwise over the top, from the left side to the right. The
    // rectangle is larger than the skull, so after the clip below the cap reaches the skull's edge
    // all round.
    hair.arcTo(QRectF(head.x() - rx - 2, head.y() - ry - 3, 2 * rx + 4, 2 * ry + 6), 180, -180);
    for (std::size_t i = 1; i < fringe.size(); ++i) {
        const QPointF a = fringe[i - 1];
        const QPointF b = fringe[i];
        // Each lock curls down a little between its two ends.
        hair.quadTo((a + b) / 2 + QPointF(0, 5.0), b);
    }
    hair.closeSubpath();

    p.save();
    // The hair is clipped to just past the skull, and the head's outline drawn last covers the
    // seam.
    p.setClipPath(ellipse(head, rx + 0.6, ry + 0.6), Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(hairFill);
    p.drawPath(hair);
    // A shine across the cap.
    p.setPen(QPen(QColor(255, 220, 170, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The shine slides 2 per sideways gaze step and spans 100° to 155°, on the cap's upper left.
    p.drawArc(QRectF(head.x() - rx + 8 + g.x * 2, head.y() - ry + 4, 2 * rx - 22, 18), 100 * 16, 55 * 16);
    p.restore();

    // A cowlick sticking up from the crown.
    const QPointF crown = head + QPointF(3 + g.x * 3, -ry + 1);
    QPainterPath curl;
    curl.moveTo(crown);
    curl.cubicTo(crown + QPointF(-2, -9), crown + QPointF(9, -12), crown + QPointF(8, -5));
    curl.cubicTo(crown + QPointF(7, -2), crown + QPointF(3, -3), crown + QPointF(4, -6));
    p.setPen(QPen(HairDark, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curl);
    QPainterPath wisp;
    wisp.moveTo(crown + QPointF(-4, 1));
    wisp.quadTo(crown + QPointF(-8, -6), crown + QPointF(-3, -8));
    p.setPen(QPen(HairDark, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wisp);
}

void drawEye(QPainter& p, QPointF centre, double squeeze, Gaze g) {
    // Only the width narrows, so a squeezed eye keeps its height.
    const double rx = 7.2 * squeeze;
    const double ry = 8.6;
    QRadialGradient white(centre + QPointF(-1.5, -2.5), 10);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(0xe4, 0xe8, 0xf0));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawEllipse(centre, rx, ry);

    p.save();
    p.setClipPath(ellipse(centre, rx, ry), Qt::IntersectClip);
    // The iris moves 2.6 per sideways step and 3.3 per vertical step; at far right it sits 5.2 off
    // centre, and the clip to the white cuts it off at the eye's edge.
    const QPointF iris = centre + QPointF(g.x * 2.6, g.y * 3.3);
    QRadialGradient irisFill(iris + QPointF(0, 1), 5.2);
    irisFill.setColorAt(0, QColor(0x6c, 0xc0, 0xff));
    irisFill.setColorAt(0.7, QColor(0x2a, 0x74, 0xc8));
    irisFill.setColorAt(1, QColor(0x17, 0x3f, 0x7d));
    p.setBrush(irisFill);
    p.drawEllipse(iris, 4.9 * squeeze, 5.0);
    p.setBrush(QColor(0x12, 0x12, 0x1a));
    p.drawEllipse(iris, 2.5 * squeeze, 2.6);
    p.setBrush(Qt::white);
    p.drawEllipse(iris + QPointF(-1.6, -1.9), 1.5, 1.5);
    p.drawEllipse(iris + QPointF(1.7, 1.6), 0.7, 0.7);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3a, 0x22, 0x12), 1.2));
    p.drawEllipse(centre, rx, ry);
    // A heavier upper lid line gives the eye its shape.
    p.setPen(QPen(QColor(0x3a, 0x22, 0x12), 2.0, Qt::SolidLine, Qt::RoundCap));
    // The heavier line covers 25° to 155°, the top of the outline.
    p.drawArc(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 25 * 16, 130 * 16);
}

void drawBrow(QPainter& p, QPointF eye, int side, Gaze g) {
    // Looking up raises the brows a full step per gaze step; looking down lowers them half a step:
    // g.y -2 gives -2, g.y 2 gives +1.
    const double lift = g.y < 0 ? 1.0 * g.y : 0.5 * g.y;
    // The inner end sits toward the nose: for the left eye (side -1) it is 5.5 to the right of the
    // eye's centre.
    const QPointF inner = eye + QPointF(-5.5 * side, -11.8 + lift);
    const QPointF outer = eye + QPointF(6.5 * side, -10.8 + lift);
    QPainterPath brow;
    brow.moveTo(inner);
    brow.quadTo(eye + QPointF(0.5 * side, -15.5 + lift), outer);
    p.setPen(QPen(HairDark, 2.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brow);
}

void drawMouth(QPainter& p, QPointF centre) {
    QPainterPath mouth;
    mouth.moveTo(centre + QPointF(-10, 0));
    mouth.cubicTo(centre + QPointF(-5, 2.2), centre + QPointF(5, 2.2), centre + QPointF(10, 0));
    // The upper edge dips slightly and the lower one deeply, giving an open smile whose outline
    // ends at its start.
    mouth.cubicTo(centre + QPointF(8, 10.5), centre + QPointF(-8, 10.5), centre + QPointF(-10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7c, 0x1d, 0x24));
    p.drawPath(mouth);

    p.save();
    // The tongue and the row of teeth along the top are clipped to the mouth's shape.
    p.setClipPath(mouth, Qt::IntersectClip);
    p.setBrush(QColor(0xee, 0x70, 0x78));
    p.drawEllipse(centre + QPointF(0.5, 9.0), 6.5, 4.2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(centre.x() - 10, centre.y() - 1, 20, 3.6));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4c, 0x1a, 0x12), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mouth);
    // Dimples at the corners.
    p.setPen(QPen(QColor(0xb8, 0x6a, 0x45), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre.x() - 14, centre.y() - 3.5, 5, 6), 100 * 16, 140 * 16);
    // The right dimple mirrors the left: its arc starts at -60° where the left one starts at 100°,
    // both spanning 140°.
    p.drawArc(QRectF(centre.x() + 9, centre.y() - 3.5, 5, 6), -60 * 16, 140 * 16);
}

QPixmap drawHead(Gaze g) {
    using core::head::HeadLayout::PictureHeight;
    using core::head::HeadLayout::PictureWidth;
    QPixmap pixmap = blankPixmap(PictureWidth, PictureHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Features are placed relative to this origin; the head tilts 3.5° per sideways step, so far
    // right tilts it 7°.
    p.translate(45, 41);
    p.rotate(g.x * 3.5);

    const double rx = 29;
    const double ry = 31;
    const QPointF head(g.x * 1.5, g.y * 1.0);
    // The face moves 5 per sideways step against the skull's 1.5, which makes the head look
    // turned: at g.x 2 the skull's centre is at x 3 and the face's at 13.
    const QPointF face = head + QPointF(g.x * 5.0, 3.0 + g.y * 2.5);

    // Ears sit behind the skull; turning the head hides the ear on the side it turns to.
    for (int side : {-1, 1}) {
        // At g.x 2 the right ear sits at 3 + 28 - 6 = 25, well inside the skull's right edge at
        // 32, while the left one sits at 3 - 28 - 6 = -31, just past its left edge at -26.
        drawEar(p, head + QPointF(side * (rx - 1) - g.x * 3.0, 3.0 + g.y * 0.5), side);
    }

    QRadialGradient skin(head + QPointF(-9 + g.x * 3, -12 + g.y * 2), 44);
    skin.setColorAt(0, QColor(0xff, 0xe8, 0xd0));
    skin.setColorAt(0.55, QColor(0xf7, 0xc2, 0x92));
    skin.setColorAt(1, QColor(0xd8, 0x8c, 0x58));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    // The skin is drawn after the ears, so it covers their inner halves.
    p.drawEllipse(head, rx, ry);

    drawHair(p, head, rx, ry, face, g);

    p.save();
    // Everything up to the restore is clipped to the skull, so blush and features near the rim do
    // not spill over it.
    p.setClipPath(ellipse(head, rx, ry), Qt::IntersectClip);
    for (int side : {-1, 1}) {
        QRadialGradient blush(face + QPointF(side * 17.0, 9), 7);
        blush.setColorAt(0, QColor(255, 105, 110, 120));
        blush.setColorAt(1, QColor(255, 105, 110, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blush);
        p.drawEllipse(face + QPointF(side * 17.0, 9), 7.0, 6.0);
    }
    for (int side : {-1, 1}) {
        // The eye on the far side of a turned head looks narrower.
        const double squeeze = side * g.x > 0 ? 1.0 - 0.11 * std::abs(g.x) : 1.0;
        const QPointF eye = face + QPointF(side * 10.0, -5);
        drawEye(p, eye, squeeze, g);
        drawBrow(p, eye, side, g);
    }
    const QPointF nose = face + QPointF(g.x * 1.8, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0x9c, 0x6c));
    p.drawEllipse(nose, 3.6, 2.8);
    p.setBrush(QColor(255, 240, 225, 200));
    p.drawEllipse(nose + QPointF(-1.2, -1.1), 1.1, 0.8);
    drawMouth(p, face + QPointF(g.x * 1.0, 11.5));
    p.restore();

    // The outline is drawn last, over the skull's edge, hiding where the hair and blush were cut.
    p.setPen(QPen(Outline, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(head, rx, ry);
    return pixmap;
}

QString word(Button button) {
    switch (button) {
    case Button::Yes: return QStringLiteral("Yes");
    case Button::No: return QStringLiteral("No");
    case Button::Ok: return QStringLiteral("OK");
    case Button::Cancel: return QStringLiteral("Cancel");
    }
    // Values outside the four buttons get no word.
    return {};
}

QPixmap drawButton(Button button, bool lit) {
    using core::head::BoxLayout::ButtonHeight;
    using core::head::BoxLayout::ButtonWidth;
    QPixmap pixmap = blankPixmap(ButtonWidth, ButtonHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The body is inset by 3 on every side, which leaves room for the glow rings.
    const QRectF body(3, 3, ButtonWidth - 6, ButtonHeight - 6);
    constexpr double Radius = 9;
    if (lit) {
        // The glow fills the margin around the body.
        for (int ring = 3; ring >= 1; --ring) {
            // Rings 3, 2 and 1 are drawn outermost first, with alphas 90, 145 and 200, so the glow
            // is strongest next to the body.
            p.setPen(QPen(QColor(255, 176, 32, 90 + 55 * (3 - ring)), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(body.adjusted(-ring + 0.3, -ring + 0.3, ring - 0.3, ring - 0.3), Radius + ring,
                              Radius + ring);
        }
    }

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (lit) {
        fill.setColorAt(0, QColor(0xff, 0xf7, 0xc6));
        fill.setColorAt(0.45, QColor(0xff, 0xc8, 0x3a));
        fill.setColorAt(1, QColor(0xff, 0x86, 0x10));
    } else {
        fill.setColorAt(0, QColor(0xf7, 0xf8, 0xfb));
        fill.setColorAt(1, QColor(0xc9, 0xd1, 0xdc));
    }
    p.setPen(QPen(lit ? QColor(0xc0, 0x55, 0x08) : QColor(0x80, 0x8b, 0x9c), 1.3));
    p.setBrush(fill);
    p.drawRoundedRect(body, Radius, Radius);

    // Gloss on the upper half.
    QLinearGradient gloss(body.topLeft(), QPointF(body.left(), body.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, lit ? 170 : 200));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The gloss fills the top half of the body, inset 2 at the sides and 1.5 at the top, with
    // smaller corner radii to stay inside the body.
    p.drawRoundedRect(body.adjusted(2, 1.5, -2, -body.height() / 2), Radius - 2, Radius - 3);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    const QString text = word(button);
    p.setPen(lit ? QColor(0x9a, 0x3c, 0x00) : QColor(255, 255, 255, 220));
    // The text is drawn twice, first 1 lower in a contrasting colour, giving it an embossed edge.
    p.drawText(body.translated(0, 1), Qt::AlignCenter, text);
    p.setPen(lit ? Qt::white : QColor(0x36, 0x40, 0x4e));
    p.drawText(body, Qt::AlignCenter, text);
    return pixmap;
}

} // namespace

const QPixmap& HeadPicture(int index) {
    // Left alive on purpose: pixmaps must not outlive the application in static destructors.
    static auto& cache = *new std::map<int, QPixmap>;
    // An index outside the table, such as -1 or one past the last picture, falls back to picture
    // 0.
    if (index < 0 || index >= core::head::PictureCount) index = 0;
    auto it = cache.find(index);
    // Each picture is drawn on its first request only; std::map keeps references valid across
    // later inserts, so returned references stay usable.
    if (it == cache.end()) it = cache.emplace(index, drawHead(Gazes[static_cast<std::size_t>(index)])).first;
    return it->second;
}

const QPixmap& ButtonPicture(Button button, bool lit) {
    // Kept per button and per lit state, so each of the two looks is drawn only once.
    static auto& cache = *new std::map<std::pair<int, bool>, QPixmap>;
    const std::pair<int, bool> key{static_cast<int>(button), lit};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, drawButton(button, lit)).first;
    return it->second;
}

} // namespace ui
