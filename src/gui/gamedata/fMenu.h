#pragma once

#include "core/gamedata/NameList.h"

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/**
 * The list popup: one name picked from a scrolling list, opened at the mouse. A borderless
 * popup with its caption on top and a filter box that narrows long lists as the player types.
 */
class fMenu : public QDialog {
    Q_OBJECT

public:
    explicit fMenu(QWidget* parent = nullptr);

    QListWidget* lstMaps = nullptr;
    QPushButton* btnCancel = nullptr;
    /** The caption (the window title, shown inside the borderless window). */
    QLabel* lblCaption = nullptr;
    /** Typing here keeps the entries that hold every typed word. */
    QLineEdit* txtFilter = nullptr;

    /** Fills the list with the names of `list`, a map's format beside its title. */
    void setEntries(const core::gamedata::NameList& list);
    /** The width in pixels that shows the widest entry whole, with the window's edges. */
    int preferredWidth() const;
    /** The height in pixels of everything but the rows. */
    int chromeHeight() const;
    /** The height in pixels of one row. */
    int rowHeight() const;

    /** The chosen entry, or "~~PW_NO_RETURN_VAL~~". */
    QString result() const { return m_result; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose();
    void applyFilter(const QString& typed);
    bool filterKey(QKeyEvent* key);
    bool listKey(QKeyEvent* key);

    QString m_result;
    std::vector<std::string> m_names;
    // What each entry shows (the name, and a format beside it) and what the filter searches.
    std::vector<std::string> m_shownTexts;
    QStringList m_allEntries;
    // The entries in the list, by their position in m_names.
    std::vector<std::size_t> m_rows;
};
