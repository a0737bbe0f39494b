/*
 * Wraps a line edit's own validator: line breaks become spaces first, then the inner validator,
 * while it still exists, judges the result.
 */
#include "gui/app/LineBreakValidator.h"

#include <QLineEdit>
#include <QWidget>

namespace {

bool hasBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// core::settings::SingleLineText on the box's text: each CR LF, CR or LF becomes one
// space. `pos` keeps its place after the text in front of it.
QString singleLine(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

void makeSingleLine(QString& input, int& pos) {
    // The cursor is mapped by converting only the text before it: "a\r\nb" with pos 4 becomes "a
    // b" with pos 3.
    pos = int(singleLine(input.left(pos)).size());
    input = singleLine(input);
}

} // namespace

LineBreakValidator::LineBreakValidator(QValidator* inner, QObject* parent) : QValidator(parent), m_inner(inner) {}

QValidator::State LineBreakValidator::validate(QString& input, int& pos) const {
    if (hasBreak(input)) makeSingleLine(input, pos);
    // Without an inner validator, or once it is deleted, any single-line text is accepted.
    return m_inner ? m_inner->validate(input, pos) : Acceptable;
}

void LineBreakValidator::fixup(QString& input) const {
    if (hasBreak(input)) {
        // fixup has no cursor, so the end is passed and the moved position is dropped.
        int pos = int(input.size());
        makeSingleLine(input, pos);
    }
    if (m_inner) m_inner->fixup(input);
}

void LineBreakValidator::installOn(QWidget* root) {
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        // Boxes already wrapped are skipped, so running installOn twice does not stack validators.
        if (qobject_cast<const LineBreakValidator*>(edit->validator()) != nullptr) continue;
        auto* inner = const_cast<QValidator*>(edit->validator());
        edit->setValidator(new LineBreakValidator(inner, edit));
    }
}
