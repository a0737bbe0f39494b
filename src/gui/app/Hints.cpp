/*
 * Keeps one process-wide table from widget to hint function, and one shared event filter on every
 * hinted widget. SetHint installs the filter and a removal on destruction the first time a widget
 * gets a hint; later calls only replace the function. The filter passes a hint to HeadSays only
 * while the Helping Head setting is on.
 */
#include "gui/app/Hints.h"

#include "gui/app/App.h"
#include "gui/head/HeadSays.h"

#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QWidget>

namespace ui {
namespace {

using HintFunction = std::function<QString()>;

QHash<const QObject*, HintFunction>& hints() {
    static QHash<const QObject*, HintFunction> table;
    return table;
}

// Qt hands an ignored mouse move on to the parents that track the mouse; only the
// innermost hinted widget may speak for one movement.
class HintFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) return false;
        auto* me = static_cast<QMouseEvent*>(event);
        const QPointF global = me->globalPosition();
        const quint64 stamp = me->timestamp();
        // The movement is recorded before the setting is checked, so a parent still treats it as
        // spoken for when the Head is off.
        if (global == m_lastGlobal && stamp == m_lastStamp) return false;
        m_lastGlobal = global;
        m_lastStamp = stamp;
        if (!App::instance().settings.HelpingHead) return false;
        QString hint = HintOf(qobject_cast<QWidget*>(watched));
        if (!hint.isEmpty()) HeadSays(hint);
        // Always false: the watched widget still gets its mouse move.
        return false;
    }

private:
    QPointF m_lastGlobal{-1e9, -1e9};
    quint64 m_lastStamp = 0;
};

HintFilter* filter() {
    static auto* f = new HintFilter;
    return f;
}

} // namespace

void SetHint(QWidget* widget, std::function<QString()> hint) {
    // Only on a widget's first hint, so the filter and the destroyed connection are never added
    // twice.
    if (!hints().contains(widget)) {
        widget->installEventFilter(filter());
        QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { hints().remove(gone); });
    }
    hints().insert(widget, std::move(hint));
    widget->setMouseTracking(true);
}

void SetHint(QWidget* widget, const QString& hint) {
    SetHint(widget, [hint] { return hint; });
}

QString HintOf(QWidget* widget) {
    if (widget == nullptr) return {};
    auto it = hints().constFind(widget);
    return it != hints().constEnd() && *it ? (*it)() : QString();
}

} // namespace ui
