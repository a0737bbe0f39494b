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
    popup.lstMaps->clear();
    for (const std::string& name : list.Names) popup.lstMaps->addItem(QString::fromStdString(name));
    if (popup.lstMaps->count() > 0) popup.lstMaps->setCurrentRow(0);

    const QPoint cursor = QCursor::pos();
    const QRect screen = screenGeometry();
    const core::gamedata::PopupRect r = core::gamedata::ListPopupGeometry(
        static_cast<int>(list.Names.size()), cursor.x() - screen.x(), cursor.y() - screen.y(),
        toTwips(screen.width()), toTwips(screen.height()), TwipsPerPixel);
    popup.resize(toPixels(r.width), toPixels(r.height));
    popup.move(screen.x() + toPixels(r.left), screen.y() + toPixels(r.top));
    popup.exec();
    return popup.result();
}

} // namespace ui
