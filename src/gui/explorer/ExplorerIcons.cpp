/*
 * Draws the explorer's button pictures at run time with QPainter, antialiased, onto a transparent
 * 20-by-20 pixmap. A new pixmap is drawn on every call. page and disk draw the two shared bases, a
 * sheet of paper and a blue square. explorerIcon adds each picture's overlay on one of these
 * bases, or draws the picture whole.
 */
#include "gui/explorer/ExplorerIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui {

namespace {

constexpr int Size = 20;

// The path cuts off the top right corner from (12,2) to (16,6), and the two lines below draw the
// fold. Three grey rules at y 9, 12 and 15 stand for text.
void page(QPainter& p) {
    QPainterPath path;
    path.moveTo(4, 2);
    path.lineTo(12, 2);
    path.lineTo(16, 6);
    path.lineTo(16, 18);
    path.lineTo(4, 18);
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(12, 2, 12, 6);
    p.drawLine(12, 6, 16, 6);
    p.setPen(QColor(150, 150, 170));
    for (int y = 9; y <= 15; y += 3) p.drawLine(6, y, 14, y);
}

// A dark-edged blue square, with a light rectangle at the top and a dark one at the bottom.
void disk(QPainter& p) {
    p.setPen(QPen(QColor(20, 30, 70), 1));
    p.setBrush(QColor(50, 80, 160));
    p.drawRect(3, 3, 14, 14);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(6, 3, 8, 5);
    p.setBrush(QColor(20, 30, 70));
    p.drawRect(6, 11, 8, 6);
}

} // namespace

QIcon explorerIcon(ExplorerPicture picture) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case ExplorerPicture::New:
        // An orange plus, centred at (15,16), over the page's lower right corner.
        page(p);
        p.setPen(QPen(QColor(230, 170, 0), 2));
        p.drawLine(15, 13, 15, 19);
        p.drawLine(12, 16, 18, 16);
        break;
    case ExplorerPicture::Save: disk(p); break;
    case ExplorerPicture::SaveAs:
        // A red diagonal from (11,18) to (18,11) drawn across the disk.
        disk(p);
        p.setPen(QPen(QColor(200, 60, 30), 2));
        p.drawLine(11, 18, 18, 11);
        break;
    case ExplorerPicture::Extract:
        // A brown box with a green arrow pointing down into it; the arrow's tip is at (10,10).
        p.setPen(QPen(QColor(110, 70, 30), 1));
        p.setBrush(QColor(200, 150, 90));
        p.drawRect(2, 9, 16, 9);
        p.setPen(QPen(QColor(20, 120, 30), 2));
        p.drawLine(10, 1, 10, 10);
        p.drawLine(6, 6, 10, 10);
        p.drawLine(14, 6, 10, 10);
        break;
    case ExplorerPicture::PlaySound: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 50));
        QPolygonF speaker({{3, 7}, {7, 7}, {12, 3}, {12, 17}, {7, 13}, {3, 13}});
        p.drawPolygon(speaker);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(50, 50, 50), 1.5));
        // Angles are in sixteenths of a degree, so each arc runs from -60 through +60 degrees and
        // opens to the right of the speaker.
        p.drawArc(QRectF(10, 6, 6, 8), -60 * 16, 120 * 16);
        p.drawArc(QRectF(10, 3, 9, 14), -60 * 16, 120 * 16);
        break;
    }
    case ExplorerPicture::Use:
        // A green tick drawn with round caps and joins.
        p.setPen(QPen(QColor(20, 130, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({{3, 10}, {8, 15}, {17, 4}}));
        break;
    case ExplorerPicture::Delete:
        p.setPen(QPen(QColor(190, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(4, 4, 16, 16);
        p.drawLine(16, 4, 4, 16);
        break;
    case ExplorerPicture::Explore:
        p.setPen(QPen(QColor(140, 100, 20), 1));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(2, 6, 16, 11);
        p.drawRect(2, 4, 7, 3);
        break;
    }
    return QIcon(pixmap);
}

} // namespace ui
