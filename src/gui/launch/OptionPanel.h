#pragma once

#include "core/launch/OptionRules.h"
#include "core/launch/OptionSnapshot.h"

#include <QObject>
#include <QString>
#include <initializer_list>
#include <string>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

/**
 * One of the main window's option frames: it fills its frame with its controls and knows
 * nothing of QuakeSets. A handler updates the panel's own controls and reports the change
 * with `changed`, carrying the object name of the control whose handler ran; whoever holds
 * the QuakeSet records it. Handlers also work as plain calls.
 */
class OptionPanel : public QObject {
    Q_OBJECT

public:
    explicit OptionPanel(QGroupBox* frame);

    QGroupBox* frame() const { return m_frame; }

    /** Shows the panel's part of `s` without any change signal, then the enabling `s` gives. */
    void load(const core::launch::OptionSnapshot& s);
    /** Writes the panel's own fields of `s` from its controls. */
    virtual void store(core::launch::OptionSnapshot& s) const = 0;
    /** Enables the panel's dependent controls as `e` says. */
    virtual void applyEnabling(const core::launch::OptionEnabling& e) = 0;

signals:
    void changed(const QString& control);

protected:
    /** Puts the panel's part of `s` into its controls; signals are blocked meanwhile. */
    virtual void showState(const core::launch::OptionSnapshot& s) = 0;

    void announce(const QString& control) { emit changed(control); }
    /** Reports element `index` of the control array `name` ("chkOpsX", 1 gives "chkOpsX_1"). */
    void announce(const char* name, std::size_t index) { emit changed(indexed(name, index)); }

    // Building blocks shared by the panels' layouts.
    static QString indexed(const char* name, std::size_t index);
    QCheckBox* checkBox(const char* caption, const QString& name) const;
    QLineEdit* lineEdit(const QString& name) const;
    /** A narrow box for a number; `int16Field` refuses numbers a 16-bit field cannot hold. */
    QLineEdit* numberBox(const QString& name, bool int16Field) const;
    /** The frame's grid, every one of `rows` rows as high as a text box. */
    QGridLayout* panelGrid(int rows) const;
    /** A check box with the value it switches on the same row. */
    static QHBoxLayout* valueRow(QCheckBox* box, QWidget* value, int labelWidth);
    /** Width of the widest caption with a check box indicator in front. */
    int captionWidth(std::initializer_list<const char*> captions) const;

    // Reading and showing control values.
    static int boxValue(const QCheckBox* box);
    static std::string textOf(const QLineEdit* box);
    static void showText(QLineEdit* box, const std::string& text);

    template <typename T>
    static T* named(T* object, const QString& name) {
        object->setObjectName(name);
        return object;
    }

private:
    QGroupBox* m_frame;
};
