#pragma once

#include <QString>
#include <string>

// Text crossing between the core (std::string, UTF-8) and the widgets (QString). File names
// are bytes, not text: they go through FileNames.h instead.
namespace ui {

inline QString fromStd(const std::string& text) { return QString::fromStdString(text); }
inline std::string toStd(const QString& text) { return text.toStdString(); }

} // namespace ui
