/*
 * Adds type-to-filter to a QListWidget through one event filter installed on both the list and a
 * hidden QLineEdit that is a child of the list. A printable key pressed in the list places the box
 * over the list's bottom edge, focuses it and inserts the character. Each change of the box's text
 * re-runs apply, which hides the rows that do not hold every typed word. Keys in the box pick a
 * row, move into the list or close the box; close gives focus back to the list, then empties and
 * hides the box. The model's rowsInserted signal also re-runs apply, so rows added later obey the
 * current text.
 */
#include "gui/gamedata/ListTypeFilter.h"

#include "core/gamedata/ListFilter.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace ui {

// The list is the QObject parent, so the filter is deleted with the list; the box is a child
// widget of the list, so it is drawn inside it.
ListTypeFilter::ListTypeFilter(QListWidget* list, const QString& boxName)
    : QObject(list), m_list(list), m_box(new QLineEdit(list)) {
    m_box->setObjectName(boxName);
    m_box->setPlaceholderText(QStringLiteral("Type to filter"));
    m_box->hide();
    m_box->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_box, &QLineEdit::textChanged, this, &ListTypeFilter::apply);
    // A list filled anew (another game directory) keeps the typed filter.
    connect(m_list->model(), &QAbstractItemModel::rowsInserted, this, &ListTypeFilter::apply);
}

void ListTypeFilter::apply() {
    const std::vector<std::string> words = core::gamedata::filterWords(m_box->text().toStdString());
    for (int row = 0; row < m_list->count(); ++row) {
        // When filterWords yields no words, every row is kept.
        const bool keep = words.empty() || core::gamedata::holdsEveryWord(m_list->item(row)->text().toStdString(), words);
        m_list->setRowHidden(row, !keep);
    }
    // A box emptied while it lacks focus closes itself; a focused empty box stays open so typing
    // can go on.
    if (m_box->text().isEmpty() && m_box->isVisible() && !m_box->hasFocus()) m_box->hide();
}

void ListTypeFilter::placeBox() {
    const int height = m_box->sizeHint().height();
    const QRect area = m_list->contentsRect();
    // QRect::bottom() is inclusive, hence the +1: with a contents area from y 0 to 199 and a box
    // 24 high, the box covers y 176 to 199.
    m_box->setGeometry(area.left(), area.bottom() - height + 1, area.width(), height);
    m_box->show();
    // The list's viewport is another child of the list, so the box must be raised to be drawn
    // above it.
    m_box->raise();
}

void ListTypeFilter::close() {
    // The focus goes back to the list before the box hides: a hidden box would hand it on
    // to the next control in the window.
    m_list->setFocus(Qt::OtherFocusReason);
    m_box->clear();
    m_box->hide();
    // Rows shown again can push the current item out of view.
    if (QListWidgetItem* current = m_list->currentItem()) m_list->scrollToItem(current);
}

// Returns -1 when the list is empty or every row is hidden.
int ListTypeFilter::firstShownRow() const {
    for (int row = 0; row < m_list->count(); ++row) {
        if (!m_list->isRowHidden(row)) return row;
    }
    return -1;
}

// Returns true to swallow the key; false lets the QLineEdit edit its text as usual.
bool ListTypeFilter::boxKey(QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int row = firstShownRow();
        // Enter with no row left is still swallowed, and the box stays open.
        if (row >= 0) {
            m_list->setCurrentRow(row);
            close();
        }
        return true;
    }
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_Down: {
        const int row = firstShownRow();
        if (row >= 0) {
            // The text is kept, so the box stays on screen: the focus-out rule at the end of
            // eventFilter hides only an empty box.
            m_list->setFocus(Qt::TabFocusReason);
            m_list->setCurrentRow(row);
        }
        return true;
    }
    default: return false;
    }
}

bool ListTypeFilter::listKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape && m_box->isVisible()) {
        close();
        return true;
    }
    const QString text = key->text();
    // Keys with Ctrl, Alt or Meta are shortcuts and go on to the list untouched.
    const bool command = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    // A space alone would only scroll: it starts no filter.
    if (command || text.isEmpty() || !text.at(0).isPrint() || (text == QStringLiteral(" ") && !m_box->isVisible()))
        return false;
    placeBox();
    m_box->setFocus(Qt::OtherFocusReason);
    // Inserting after the focus move puts the first key into the box instead of losing it; the
    // insert fires textChanged and so apply.
    m_box->insert(text);
    return true;
}

bool ListTypeFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_box) return boxKey(key);
        if (watched == m_list) return listKey(key);
    }
    // Keeps the open box spanning the list's full width after a resize.
    if (watched == m_list && event->type() == QEvent::Resize && m_box->isVisible()) placeBox();
    // An empty box closes when it loses focus; a box with text stays, so the active filter remains
    // visible.
    if (watched == m_box && event->type() == QEvent::FocusOut && m_box->text().isEmpty()) m_box->hide();
    return QObject::eventFilter(watched, event);
}

} // namespace ui
