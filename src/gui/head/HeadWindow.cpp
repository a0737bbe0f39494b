/*
 * Keeps the loaded head window in a guarded pointer, which becomes null when the widget is
 * deleted. Show, Unload, IsVisible and PositionTwips all reach the window through window(), which
 * also drops a window that is closed but not yet deleted.
 */
#include "gui/head/HeadWindow.h"

#include "gui/app/Twips.h"
#include "gui/head/fHead.h"

#include <QCoreApplication>
#include <QPointer>

namespace ui::HeadWindow {
namespace {

QPointer<fHead>& loaded() {
    static QPointer<fHead> head;
    return head;
}


} // namespace

fHead* window(bool create) {
    QPointer<fHead>& head = loaded();
    // Deletion on close is deferred, so without this check a closed window could still be returned
    // and shown again.
    if (head && head->isUnloaded()) head = nullptr;
    if (!head && create) {
        head = new fHead;
        // Each new window is wired to the same program-wide relay, so listeners connected once to
        // events() hear every later window unload.
        QObject::connect(head, &fHead::unloaded, events(), &Events::unloaded);
    }
    return head;
}

void Show() {
    fHead* head = window(true);
    head->show();
}

void Unload() {
    if (fHead* head = window()) head->close();
}

bool IsVisible() {
    fHead* head = window();
    return head != nullptr && head->isVisible();
}

QPoint PositionTwips() {
    fHead* head = window();
    if (head == nullptr) return {};
    return {toTwips(head->x()), toTwips(head->y())};
}

Events* events() {
    // Owned by the application, so it goes with it rather than after it.
    static QPointer<Events> relay;
    if (!relay) relay = new Events(QCoreApplication::instance());
    return relay;
}

} // namespace ui::HeadWindow
