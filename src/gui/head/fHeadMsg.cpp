/*
 * Builds a borderless modal message box: the head picture at a fixed spot, a speech bubble with
 * the message, and picture buttons. Each button is an On label and an Off label at the same place.
 * showButtons places a style's buttons and shows their Off labels. Hovering an Off label swaps in
 * its On label, and moving over the text or background turns every lit button off. Releasing the
 * left button on a lit label stores the result in headMsgValues and accepts. Escape and close
 * requests are refused until then. A 90 ms timer ticks the message animation from MsgLetters and
 * repaints only the head rect when the picture changes.
 */
#include "gui/head/fHeadMsg.h"

#include "gui/app/Twips.h"
#include "gui/head/HeadMsg.h"
#include "gui/head/HeadPictures.h"
#include "gui/head/HeadSays.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

using core::head::Button;
namespace BoxLayout = core::head::BoxLayout;
namespace HeadLayout = core::head::HeadLayout;

constexpr int TickMs = 90;
// All button pictures share this top; showButtons sets only their x.
constexpr int ButtonTop = 108;
// The bubble lies to the right of the head; the tail tip at x 97 is left of the bubble's left edge
// at 104.5.
const QRectF Bubble(104.5, 7.5, 190, 94);
const QPointF BubbleTail(97, 50);
const QRect TextRect(112, 12, 176, 85);
constexpr int TextFontPixels = 12;
constexpr int SmallestTextFontPixels = 8;

// This is the only area the timer repaints; paintEvent draws the head picture at its top-left.
const QRect HeadRect(BoxLayout::HeadX, BoxLayout::HeadY, HeadLayout::PictureWidth, HeadLayout::PictureHeight);

// A click counts only when the left button is released inside the label itself, so pressing and
// then dragging off the label does nothing.
bool releasedInside(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    return me->button() == Qt::LeftButton && widget->rect().contains(me->position().toPoint());
}

// The filters return this for their labels, so no mouse event on them propagates to the dialog,
// whose mouseMoveEvent would turn the lights off; non-mouse events still reach the labels.
bool isMouseEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
    }
}

} // namespace

// Frameless, so there is no title-bar close button; setModal makes the box block input to other
// windows while it is shown.
fHeadMsg::fHeadMsg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("fHeadMsg"));
    setWindowTitle(QStringLiteral("Ignite"));
    setModal(true);
    setFixedSize(BoxLayout::Width, BoxLayout::Height);
    // Closing the box does not count toward the last window closing, so it cannot end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);

    Text = new QLabel(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setGeometry(TextRect);
    Text->setTextFormat(Qt::PlainText);
    Text->setWordWrap(true);
    Text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Text->setToolTip(QStringLiteral("Click to Copy to Clipboard"));
    Text->setCursor(Qt::PointingHandCursor);
    Text->setStyleSheet(QStringLiteral("color: #2b1d0e;"));
    Text->setMouseTracking(true);
    // The filter turns a move over the text into restoreButtons and a left click into a clipboard
    // copy.
    Text->installEventFilter(this);

    // The order is Yes, No, Ok, Cancel; the named members below are read back by these indices.
    m_buttons = {{
        {Button::Yes, makePicture(Button::Yes, true, "YesOn"), makePicture(Button::Yes, false, "YesOff")},
        {Button::No, makePicture(Button::No, true, "NoOn"), makePicture(Button::No, false, "NoOff")},
        {Button::Ok, makePicture(Button::Ok, true, "OkOn"), makePicture(Button::Ok, false, "OkOff")},
        {Button::Cancel, makePicture(Button::Cancel, true, "CancelOn"),
         makePicture(Button::Cancel, false, "CancelOff")},
    }};
    YesOn = m_buttons[0].on;
    YesOff = m_buttons[0].off;
    NoOn = m_buttons[1].on;
    NoOff = m_buttons[1].off;
    OkOn = m_buttons[2].on;
    OkOff = m_buttons[2].off;
    CancelOn = m_buttons[3].on;
    CancelOff = m_buttons[3].off;

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(TickMs);
    connect(Timer, &QTimer::timeout, this, &fHeadMsg::Timer_Timer);

    Form_Load();
}

fHeadMsg::~fHeadMsg() = default;

// Each picture is a child of the box and starts hidden at x 0 on the button row. Only lit pictures
// get the hand cursor. Each is filtered by this dialog so hovering and clicking are handled in
// eventFilter.
QLabel* fHeadMsg::makePicture(Button button, bool lit, const char* name) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(ui::ButtonPicture(button, lit));
    picture->setGeometry(0, ButtonTop, BoxLayout::ButtonWidth, BoxLayout::ButtonHeight);
    picture->setMouseTracking(true);
    if (lit) picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(this);
    picture->hide();
    return picture;
}

void fHeadMsg::Form_Load() {
    const QRect screen = ui::screenGeometry();
    // Centres on ui::screenGeometry with integer halves. For example, a 1920 x 1080 screen at the
    // origin with a 300 x 150 box gives (810, 465).
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
    m_animation.frames.reset();
    Timer->start();
}

// The raw message is kept for copying; the shown text has its carriage returns turned into line
// breaks.
void fHeadMsg::setMessage(const QString& message) {
    m_message = message;
    const QString shown = ui::displayText(message);
    // Long reports shrink until they fit the bubble.
    QFont f = Text->font();
    // Tries 12 down to 8 pixels and stops at the first size whose wrapped height fits 85;
    // otherwise it keeps 8 and the text overflows.
    for (int pixels = TextFontPixels; pixels >= SmallestTextFontPixels; --pixels) {
        f.setPixelSize(pixels);
        const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, TextRect.width(), 100000),
                                                          Qt::TextWordWrap, shown);
        if (needed.height() <= TextRect.height()) break;
    }
    Text->setFont(f);
    Text->setText(shown);
}

void fHeadMsg::showButtons(int style) {
    // Only the buttons the style lists are moved and shown. Each On label moves along but stays
    // hidden until hovered, and a listed button with no entry in m_buttons is skipped.
    for (const core::head::ButtonPlace& place : core::head::ButtonsForStyle(style)) {
        for (const ButtonPictures& pictures : m_buttons) {
            if (pictures.button != place.button) continue;
            pictures.on->move(place.x, ButtonTop);
            pictures.off->move(place.x, ButtonTop);
            pictures.off->show();
        }
    }
}

void fHeadMsg::Timer_Timer() {
    // MsgLetters is read on every tick, so new letters written to headMsgValues take effect on the
    // next tick; a repaint happens only when the picture index changes.
    const int picture = m_animation.Tick(ui::headMsgValues().MsgLetters);
    if (picture == m_picture) return;
    m_picture = picture;
    update(HeadRect);
}

// Any other lit button (found by its visible On label) is switched back to Off first, so after
// this call only the lit button shows its On label.
void fHeadMsg::lightButton(const ButtonPictures& lit) {
    for (const ButtonPictures& other : m_buttons) {
        if (other.button == lit.button || !other.on->isVisible()) continue;
        other.on->hide();
        other.off->show();
    }
    lit.off->hide();
    lit.on->show();
}

// Only visible On labels are swapped, so the Off labels of buttons outside the style stay hidden.
void fHeadMsg::restoreButtons() {
    for (const ButtonPictures& pictures : m_buttons) {
        if (!pictures.on->isVisible()) continue;
        pictures.on->hide();
        pictures.off->show();
    }
}

void fHeadMsg::press(const ButtonPictures& pressed) {
    // The result is stored before accept, so MsgResult is set once the dialog is accepted.
    // m_answered marks the box answered for answered(), reject and closeEvent.
    ui::headMsgValues().MsgResult = core::head::ResultOf(pressed.button);
    m_answered = true;
    Timer->stop();
    accept();
}

bool fHeadMsg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text) {
        if (event->type() == QEvent::MouseMove) {
            restoreButtons();
            return true;
        }
        if (releasedInside(watched, event)) {
            // Copies the message with line breaks as displayed rather than the raw carriage
            // returns.
            QString copied = ui::displayText(m_message);
            QGuiApplication::clipboard()->setText(copied);
            return true;
        }
        // Other mouse events on the text are swallowed; non-mouse events reach the label.
        return isMouseEvent(event);
    }
    for (const ButtonPictures& pictures : m_buttons) {
        if (watched == pictures.off) {
            // Once the Off label is hidden, its On label at the same place receives the following
            // events.
            if (event->type() == QEvent::MouseMove) lightButton(pictures);
            return isMouseEvent(event);
        }
        if (watched == pictures.on) {
            // Moves over a lit picture must not reach the background, which would put the light out.
            if (releasedInside(watched, event)) press(pictures);
            return isMouseEvent(event);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Moves that reach the dialog itself are over the background, so any lit button goes out.
void fHeadMsg::mouseMoveEvent(QMouseEvent*) { restoreButtons(); }

// Escape calls reject; until a button is pressed it does nothing.
void fHeadMsg::reject() {
    if (m_answered) QDialog::reject();
}

// Refuses any close request until a button has answered the box.
void fHeadMsg::closeEvent(QCloseEvent* event) {
    if (m_answered) event->accept();
    else event->ignore();
}

void fHeadMsg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0xff, 0xf8, 0xe6));
    fill.setColorAt(1, QColor(0xf0, 0xdc, 0xb2));
    p.fillRect(rect(), fill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7a, 0x5a, 0x2c), 1));
    // Draws two 1-pixel frames: a dark outer border and a translucent white line just inside it.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));

    QPainterPath bubble;
    bubble.addRoundedRect(Bubble, 10, 10);
    QPainterPath tail;
    // The tail base lies on the bubble's left edge at x 105.5, from y 41 to 53, with the tip at
    // (97, 50), 7.5 pixels left of the bubble.
    tail.moveTo(Bubble.left() + 1, BubbleTail.y() - 9);
    tail.lineTo(BubbleTail);
    tail.lineTo(Bubble.left() + 1, BubbleTail.y() + 3);
    tail.closeSubpath();
    p.setPen(QPen(QColor(0xb8, 0x95, 0x5a), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(bubble.united(tail));

    // Nothing is drawn here until a tick has produced a picture.
    if (m_picture != core::head::NoPicture) p.drawPixmap(HeadRect.topLeft(), ui::HeadPicture(m_picture));
}
