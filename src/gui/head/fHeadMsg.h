#pragma once

#include "core/head/MessageBoxModel.h"

#include <QDialog>
#include <array>

class QLabel;
class QTimer;

/**
 * The Head message box: borderless and modal, the animated head, the message and one to
 * three picture buttons that light up under the mouse. A button is the only way out.
 */
class fHeadMsg : public QDialog {
    Q_OBJECT

public:
    explicit fHeadMsg(QWidget* parent = nullptr);
    ~fHeadMsg() override;

    // --- fixed names ---
    QLabel* Text = nullptr;
    QLabel* YesOn = nullptr;
    QLabel* YesOff = nullptr;
    QLabel* NoOn = nullptr;
    QLabel* NoOff = nullptr;
    QLabel* OkOn = nullptr;
    QLabel* OkOff = nullptr;
    QLabel* CancelOn = nullptr;
    QLabel* CancelOff = nullptr;
    QTimer* Timer = nullptr;

    /** One animation tick: draws the due picture and loads new letters. */
    void Timer_Timer();

    /** The message shown (and copied on a click); carriage returns break lines. */
    void setMessage(const QString& message);
    QString message() const { return m_message; }
    /** Places the buttons of `style` and shows their Off pictures. */
    void showButtons(int style);
    /** True when a button closed the box. */
    bool answered() const { return m_answered; }
    /** The head picture on the box now (core::head::NoPicture before the first tick). */
    int shownPicture() const { return m_picture; }

public slots:
    /** Escape does not close the box: only a button does. */
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ButtonPictures {
        core::head::Button button;
        QLabel* on;
        QLabel* off;
    };

    void Form_Load();
    QLabel* makePicture(core::head::Button button, bool lit, const char* name);
    void lightButton(const ButtonPictures& lit);
    void restoreButtons();
    void press(const ButtonPictures& pressed);

    std::array<ButtonPictures, 4> m_buttons{};
    core::head::MessageAnimation m_animation;
    int m_picture = core::head::NoPicture;
    bool m_answered = false;
    QString m_message;
};
