#pragma once

#include <QValidator>

/**
 * Refuses an edit of a text box backed by a 16-bit Integer field when the number the text
 * would then hold (read as the option boxes read numbers, rounded) lies outside
 * -32768..32767. Any other text, with or without a number, is allowed as typed.
 */
class Int16Validator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
