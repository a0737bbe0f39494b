/*
 * Opens an fMenu for a NameList at the mouse pointer, sized and placed by ListPopupGeometry. The
 * dialog's pixel measures and the screen's size go in as twips, with the pointer relative to the
 * screen's top-left corner. The returned rectangle comes back in pixels, offset by the screen's
 * origin. exec blocks until the popup closes, and result then holds the chosen name or
 * PopupNoReturnValue.
 */
#include "gui/gamedata/PopupWindow.h"

#include "core/gamedata/ListPopupGeometry.h"
#include "gui/app/Twips.h"
#include "gui/gamedata/fMenu.h"

#include <QApplication>
#include <QCursor>
#include <QListWidget>

namespace ui {

QString ShowListPopup(const core::gamedata::NameList& list) {
    fMenu popup(QApplication::activeWindow());
    popup.setWindowTitle(QString::fromStdString(list.Caption));
    popup.setEntries(list);

    const QPoint cursor = QCursor::pos();
    const QRect screen = screenGeometry();
    core::gamedata::PopupContent content;
    content.width = toTwips(popup.preferredWidth());
    content.rowHeight = toTwips(popup.rowHeight());
    content.chrome = toTwips(popup.chromeHeight());
    const core::gamedata::PopupRect r = core::gamedata::ListPopupGeometry(
        static_cast<int>(list.Names.size()), cursor.x() - screen.x(), cursor.y() - screen.y(),
        toTwips(screen.width()), toTwips(screen.height()), TwipsPerPixel, content);
    popup.resize(toPixels(r.width), toPixels(r.height));
    popup.move(screen.x() + toPixels(r.left), screen.y() + toPixels(r.top));
    popup.exec();
    return popup.result();
}

} // namespace ui
