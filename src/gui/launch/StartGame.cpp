/*
 * Starts the game detached from a LaunchPlan, or hands the plan to a starter a test installed. The
 * starter and the list of recorded plans live in function-local statics that every StartGameSeam
 * call shares.
 */
#include "gui/launch/StartGame.h"

#include "core/app/RunTimeError.h"
#include "gui/app/FileNames.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace ui {
namespace {

StartGameSeam::Starter& starter() {
    static StartGameSeam::Starter s;
    return s;
}

QList<core::launch::LaunchPlan>& record() {
    static QList<core::launch::LaunchPlan> list;
    return list;
}

} // namespace

void StartGameSeam::setStarter(Starter s) { starter() = std::move(s); }

bool StartGameSeam::hasStarter() { return static_cast<bool>(starter()); }

const QList<core::launch::LaunchPlan>& StartGameSeam::started() { return record(); }

void StartGameSeam::clearStarted() { record().clear(); }

bool StartGameSeam::start(const core::launch::LaunchPlan& plan) {
    // With no starter installed, StartGame goes on to the real start.
    if (!starter()) return false;
    // The plan is recorded before the starter runs, so it is kept even if the starter throws.
    record().append(plan);
    starter()(plan);
    return true;
}

void StartGame(const core::launch::LaunchPlan& plan) {
    if (StartGameSeam::start(plan)) return;

    // ResolveExecutable receives the plan's game directory and application along with the PATH
    // variable.
    const std::string exe =
        core::launch::ResolveExecutable(plan.QuakeDir, plan.QuakeApp, qgetenv("PATH").toStdString());
    QStringList arguments;
    arguments.reserve(static_cast<qsizetype>(plan.arguments.size()));
    for (const std::string& a : plan.arguments) arguments.append(QtPath(a));

    QProcess process;
    process.setProgram(QtPath(exe));
    process.setArguments(arguments);
    process.setWorkingDirectory(QtPath(plan.workingDirectory));
    // startDetached does not wait for the game, and on success nothing else is checked.
    if (process.startDetached()) return;

    // Both were checked just before; tell which one went away since.
    if (!QFileInfo(process.workingDirectory()).isDir()) {
        throw core::RunTimeError(core::ErrorNumber::PathNotFound, plan.workingDirectory + ": no such directory");
    }
    if (!QFileInfo(process.program()).isExecutable()) {
        throw core::RunTimeError(core::ErrorNumber::FileNotFound, exe + ": the file cannot be executed");
    }
    throw core::RunTimeError(core::ErrorNumber::PathFileAccessError,
                             exe + ": " + process.errorString().toLocal8Bit().toStdString());
}

} // namespace ui
