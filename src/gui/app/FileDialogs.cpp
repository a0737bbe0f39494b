#include "gui/app/FileDialogs.h"

#include <QFileDialog>

namespace ui {
namespace {
std::function<QString(const FileDialogRequest&)>& answerer() {
    static std::function<QString(const FileDialogRequest&)> a;
    return a;
}
} // namespace

QString OpenFileDialog(QWidget* parent, const QString& title, const QString& directory, const QString& filter) {
    if (answerer()) return answerer()({title, directory, filter});
    return QFileDialog::getOpenFileName(parent, title, directory, filter);
}

void SetFileDialogAnswerer(std::function<QString(const FileDialogRequest&)> a) { answerer() = std::move(a); }

} // namespace ui
