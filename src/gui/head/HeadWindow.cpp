#include "gui/head/HeadWindow.h"

#include "gui/app/Twips.h"
#include "gui/head/fHead.h"

#include <QAction>
#include <QPointer>

namespace ui::HeadWindow {
namespace {

QPointer<fHead>& loaded() {
    static QPointer<fHead> head;
    return head;
}

QPointer<QAction>& item() {
    static QPointer<QAction> action;
    return action;
}

} // namespace

fHead* window(bool create) {
    QPointer<fHead>& head = loaded();
    if (head && head->isUnloaded()) head = nullptr;
    if (!head && create) head = new fHead;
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

void setMenuItem(QAction* action) { item() = action; }

QAction* menuItem() { return item(); }

} // namespace ui::HeadWindow
