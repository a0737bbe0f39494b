/*
 * Rounds the number read from the text half to even and accepts the edit only while it fits in a
 * signed 16-bit value.
 */
#include "gui/launch/Int16Validator.h"

#include "core/app/Numbers.h"
#include "core/launch/OptionEncoding.h"

QValidator::State Int16Validator::validate(QString& input, int& /*pos*/) const {
    const double n = core::RoundHalfEven(core::launch::NumberFromText(input.toStdString()));
    return n >= -32768.0 && n <= 32767.0 ? Acceptable : Invalid;
}
