/*
 * Converts between file-name bytes and the QStrings that Qt shows and takes. List items keep the
 * exact bytes, so a name that is not valid UTF-8 still reaches the same file.
 */
#include "gui/app/FileNames.h"

#include "core/app/FileNameText.h"

#include <QByteArray>
#include <QFile>
#include <QListWidget>
#include <QListWidgetItem>
#include <QVariant>

namespace ui {

namespace {
// A role of its own, next to UserRole, holds the bytes.
constexpr int BytesRole = Qt::UserRole + 1;
}

QString ShowFileName(const std::string& bytes) {
    if (core::IsValidUtf8(bytes)) return QFile::decodeName(QByteArray::fromStdString(bytes));
    // When the bytes are not UTF-8, the text shown comes from core::ReadableFileName instead.
    return QString::fromStdString(core::ReadableFileName(bytes));
}

std::string FileNameBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

QListWidgetItem* FileNameItem(const std::string& bytes) {
    auto* item = new QListWidgetItem(ShowFileName(bytes));
    item->setData(BytesRole, QByteArray::fromStdString(bytes));
    return item;
}

std::string ItemFileName(const QListWidgetItem* item) {
    if (item == nullptr) return {};
    const QVariant bytes = item->data(BytesRole);
    if (bytes.isValid()) return bytes.toByteArray().toStdString();
    // An item not made by FileNameItem has no bytes stored, so it falls back to encoding its shown
    // text.
    return FileNameBytes(item->text());
}

core::StringList ItemFileNames(const QListWidget* list) {
    core::StringList names;
    names.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i) names.push_back(ItemFileName(list->item(i)));
    return names;
}

QString QtPath(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace ui
