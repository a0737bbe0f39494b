#pragma once

#include <QObject>

class QLineEdit;
class QListWidget;
class QKeyEvent;

namespace ui {

/**
 * Type-to-filter for a list: typing while the list has the focus opens a small filter box
 * over the list's foot and hides the entries that do not hold every typed word (ignoring
 * case). In the box, Enter picks the first entry left, Down moves into the list, Escape
 * clears the box (and closes it). Selecting is left to the list: hiding entries never
 * changes the selection.
 */
class ListTypeFilter : public QObject {
    Q_OBJECT

public:
    /** Watches `list`; the box gets the object name `boxName`. */
    ListTypeFilter(QListWidget* list, const QString& boxName);

    QLineEdit* box() const { return m_box; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void placeBox();
    void close();
    int firstShownRow() const;
    bool boxKey(QKeyEvent* key);
    bool listKey(QKeyEvent* key);

    QListWidget* m_list;
    QLineEdit* m_box;
};

} // namespace ui
