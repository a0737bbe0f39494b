#pragma once

#include "core/app/Utilities.h"

#include <QString>
#include <string>

class QListWidget;
class QListWidgetItem;

// File names are bytes: the core keeps them as std::string; a list item shows a readable
// text and carries the bytes, so that what the player picks reaches the same file.
namespace ui {

/** A file name's (or path's) bytes as text to show: QFile::decodeName, or readable when not UTF-8. */
QString ShowFileName(const std::string& bytes);

/** The bytes of a name the player typed. */
std::string FileNameBytes(const QString& text);

/** A path's bytes as Qt's file functions take it (QFile::decodeName). */
QString QtPath(const std::string& bytes);

/** The bytes of a path that Qt's file functions gave (QFile::encodeName). */
std::string PathBytes(const QString& path);

/** A list item that shows `bytes` readably and keeps them. */
QListWidgetItem* FileNameItem(const std::string& bytes);

/** The bytes an item was made from (FileNameItem), else the bytes of its text. */
std::string ItemFileName(const QListWidgetItem* item);

/** ItemFileName of every item of `list`, in order. */
core::StringList ItemFileNames(const QListWidget* list);

} // namespace ui
