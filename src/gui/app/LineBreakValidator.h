#pragma once

#include <QPointer>
#include <QValidator>

class QWidget;

/**
 * Keeps a single-line text box on one line: a line break that arrives by paste, drop or
 * code becomes a space, so no settings value can be split across lines. A validator the
 * box had before keeps judging the text after that.
 */
class LineBreakValidator : public QValidator {
    Q_OBJECT

public:
    LineBreakValidator(QValidator* inner, QObject* parent);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    /** Installs the validator on every line edit (editable combo boxes included) under `root`. */
    static void installOn(QWidget* root);

private:
    QPointer<QValidator> m_inner;
};
