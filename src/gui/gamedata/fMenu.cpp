#include "gui/gamedata/fMenu.h"

#include "gui/gamedata/PopupWindow.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

fMenu::fMenu(QWidget* parent) : QDialog(parent), m_result(ui::PopupNoReturnValue) {
    setObjectName(QStringLiteral("fMenu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 6, 6);
    lstMaps = new QListWidget(this);
    lstMaps->setObjectName(QStringLiteral("lstMaps"));
    lstMaps->setUniformItemSizes(true);
    lstMaps->viewport()->installEventFilter(this);
    lstMaps->installEventFilter(this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    box->addWidget(lstMaps, 1);
    box->addWidget(btnCancel, 0, Qt::AlignRight);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void fMenu::choose() {
    QListWidgetItem* item = lstMaps->currentItem();
    m_result = item != nullptr ? item->text() : ui::PopupNoReturnValue;
    accept();
}

bool fMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstMaps->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // Released over an empty part of the list: no choice, like Cancel.
        if (lstMaps->itemAt(me->position().toPoint()) == nullptr) {
            reject();
        } else {
            lstMaps->setCurrentItem(lstMaps->itemAt(me->position().toPoint()));
            choose();
        }
        return true;
    }
    if (watched == lstMaps && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
