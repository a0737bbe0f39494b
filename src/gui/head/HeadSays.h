#pragma once

#include <QString>

namespace ui {

/** Passes a hint string ("NN letters motion text") to the Helping Head window. */
void HeadSays(const QString& hint);

/** The text part of the last hint passed to HeadSays. */
QString LastHeadText();

} // namespace ui
