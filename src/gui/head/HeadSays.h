#pragma once

#include "core/head/HeadAnimation.h"

#include <QString>

namespace ui {

/**
 * Passes a hint string ("NN letters motion text") to the Helping Head: the letters and the
 * motion go to the head's animation (the next timer tick picks them up), the text to the
 * head window's label. Creates the head window, hidden, when there is none.
 */
void HeadSays(const QString& hint);

/** The text part of the last hint passed to HeadSays. */
QString LastHeadText();

/** HeadLetters and HeadMotion: the program-wide values HeadSays writes and the head window reads. */
core::head::HeadScript& headScript();

/** A text as the head shows it: its carriage returns (alone or before a line feed) become line breaks. */
QString displayText(const QString& text);

} // namespace ui
