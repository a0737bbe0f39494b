#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

/** The list popup: one name picked from a scrolling list, opened at the mouse. */
class fMenu : public QDialog {
    Q_OBJECT

public:
    explicit fMenu(QWidget* parent = nullptr);

    QListWidget* lstMaps = nullptr;
    QPushButton* btnCancel = nullptr;

    /** The chosen entry, or "~~PW_NO_RETURN_VAL~~". */
    QString result() const { return m_result; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose();
    QString m_result;
};
