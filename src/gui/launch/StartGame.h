#pragma once

#include "core/launch/LaunchPlan.h"

#include <QList>
#include <functional>

namespace ui {

/**
 * Starts the game as `plan` says, without waiting for it and never through a shell: the
 * executable found by ResolveExecutable, the plan's arguments one by one, the game
 * directory as working directory. Throws RunTimeError 53 when the executable cannot be
 * found or run, 76 when the game directory is missing, 75 for any other failure to start.
 * Goes through StartGameSeam.
 */
void StartGame(const core::launch::LaunchPlan& plan);

/**
 * The one way the program starts a game. A test installs a starter that stands in for the
 * real start (it may throw what StartGame throws); while one is installed, every plan handed
 * to StartGame is recorded.
 */
class StartGameSeam {
public:
    using Starter = std::function<void(const core::launch::LaunchPlan&)>;

    static void setStarter(Starter starter);
    static bool hasStarter();
    static const QList<core::launch::LaunchPlan>& started();
    static void clearStarted();

private:
    friend void StartGame(const core::launch::LaunchPlan& plan);
    static bool start(const core::launch::LaunchPlan& plan);
};

} // namespace ui
