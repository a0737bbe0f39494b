#pragma once

#include <QGuiApplication>
#include <QCursor>
#include <QRect>
#include <QScreen>

namespace ui {

/** Window geometry in the settings file is in twips: 15 to a logical pixel. */
constexpr int TwipsPerPixel = 15;

constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }
constexpr int toPixels(int twips) { return twips / TwipsPerPixel; }

/** Geometry of the screen under the mouse pointer (the primary one when there is none). */
inline QRect screenGeometry() {
    QScreen* s = QGuiApplication::screenAt(QCursor::pos());
    if (s == nullptr) s = QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace ui
