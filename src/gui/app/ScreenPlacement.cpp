#include "gui/app/ScreenPlacement.h"

#include "core/settings/SettingsRules.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <vector>

namespace ui {

void BringOntoScreen(QWidget* window) {
    std::vector<core::settings::PixelRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    // Before the window is shown its frame is not known yet: the title bar is taken as
    // the style says it would be.
    const QRect frame = window->frameGeometry();
    int titleBar = frame.height() - window->height();
    if (titleBar <= 0) titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    if (titleBar <= 0) titleBar = 24;
    const auto to = core::settings::ReachableWindowPosition({frame.x(), frame.y(), frame.width(), frame.height()},
                                                            titleBar, areas);
    if (to.x != frame.x() || to.y != frame.y()) window->move(to.x, to.y);
}

} // namespace ui
