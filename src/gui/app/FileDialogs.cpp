/*
 * Wraps Qt's open and save file dialogs. When a test has installed an answerer, it gets the
 * request and its answer is returned, and no dialog is shown.
 */
#include "gui/app/FileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace ui {
namespace {
// Empty until SetFileDialogAnswerer installs one; setting an empty function again brings back the
// real dialogs.
std::function<QString(const FileDialogRequest&)>& answerer() {
    static std::function<QString(const FileDialogRequest&)> a;
    return a;
}
} // namespace

QString OpenFileDialog(QWidget* parent, const QString& title, const QString& directory, const QString& filter) {
    if (answerer()) {
        FileDialogRequest request;
        request.title = title;
        request.directory = directory;
        request.filter = filter;
        return answerer()(request);
    }
    return QFileDialog::getOpenFileName(parent, title, directory, filter);
}

QString SaveFileDialog(QWidget* parent, const QString& title, const QString& directory, const QString& fileName,
                       const QString& filter, const QString& defaultSuffix) {
    if (answerer()) {
        FileDialogRequest request;
        request.title = title;
        request.directory = directory;
        request.filter = filter;
        request.fileName = fileName;
        request.defaultSuffix = defaultSuffix;
        request.save = true;
        return answerer()(request);
    }
    // A dialog object is used here, not the static helper, so that overwrite confirmation can be
    // switched off and a default suffix set.
    QFileDialog dialog(parent, title, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(QDir(directory).filePath(fileName));
    // Cancelling, or accepting with nothing selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// Replaces any answerer installed before.
void SetFileDialogAnswerer(std::function<QString(const FileDialogRequest&)> a) { answerer() = std::move(a); }

} // namespace ui
