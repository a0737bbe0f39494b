#pragma once

#include "core/head/HeadAnimation.h"

#include <QWidget>
#include <string>

class QLabel;
class QTimer;

/**
 * The Helping Head window: a small tool window with the animated head, the hint label and
 * the disclaimer. Its timer runs the head's animation every 80 ms while it is loaded.
 */
class fHead : public QWidget {
    Q_OBJECT

public:
    explicit fHead(QWidget* parent = nullptr);
    ~fHead() override;

    // --- fixed names ---
    QLabel* lblHead = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QTimer* Timer = nullptr;

    /** Loads the animation's pictures from `letters` ("" becomes "a", also in `letters`). */
    void LoadAnimation(std::string& letters);
    /** One animation tick: reads the cursor, moves and draws the head. */
    void Timer_Timer();

    /** Shows a hint's text in lblHead (carriage returns as line breaks). */
    void showHintText(const QString& text);

    const core::head::HeadAnimation& animation() const { return m_animation; }
    /** The head picture on the window now (core::head::NoPicture when none) and its top-left. */
    int shownPicture() const { return m_shown.picture; }
    QPoint shownAt() const { return {m_shown.at.x, m_shown.at.y}; }
    /** True once the window has been closed; it is deleted soon after. */
    bool isUnloaded() const { return m_unloaded; }

signals:
    /** The window unloaded: HelpingHead is off and its place is stored. */
    void unloaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    QRect headRect(const core::head::DrawStep& step) const;

    core::head::HeadAnimation m_animation;
    core::head::DrawStep m_shown;
    bool m_unloaded = false;
};
