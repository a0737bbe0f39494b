/*
 * Builds the Helping Head tool window: a sky background, a construction-sign disclaimer, a speech
 * bubble holding the hint label, and the animated head picture. A timer started in Form_Load ticks
 * the head animation with the cursor and the window origin. Each resulting DrawStep repaints only
 * the old and new head rectangles, and paintEvent draws whatever m_shown holds. Mouse moves over
 * the window or its two labels become hints for HeadSays, which feeds the shared script and the
 * hint label. Closing runs Form_Unload once: it stops the timer, turns HelpingHead off, stores the
 * position in twips, and emits unloaded.
 */
#include "gui/head/fHead.h"

#include "core/app/Numbers.h"
#include "core/app/Version.h"
#include "gui/app/App.h"
#include "gui/app/Twips.h"
#include "gui/head/HeadPictures.h"
#include "gui/head/HeadSays.h"
#include "gui/head/HeadWindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>

namespace {

using core::head::DrawStep;
namespace HeadLayout = core::head::HeadLayout;

constexpr int WindowWidth = 232;
constexpr int WindowHeight = 212;
constexpr int TickMs = 80;
const QRect DisclaimerBadge(6, 8, 110, 66);
const QRect DisclaimerRect(10, 12, 102, 50);
// The .5 offsets put the bubble outline on pixel centres.
const QRectF Bubble(5.5, 103.5, 221, 103);
// The tail tip sits above the bubble's top edge (93 against 103.5), so the tail points up out of
// the bubble.
const QPointF BubbleTail(168, 93);
// The hint label lies inside Bubble; showHintText measures text against this width of 206 and
// height of 94.
const QRect HintRect(13, 108, 206, 94);
constexpr int HintFontPixels = 11;
// showHintText tries sizes from 11 down to 8 pixels and keeps 8 even if the text still overflows.
constexpr int SmallestHintFontPixels = 8;

// Converts a pixel coordinate to twips and passes it through core::ClampToInt16 so it fits the
// std::int16_t returned here.
std::int16_t clampedTwips(int pixels) {
    return core::ClampToInt16(ui::toTwips(pixels));
}

// The triangle's base runs from x 156 to x 172 at y 104.5, one pixel inside the bubble's top, with
// its tip at (168, 93). Overlapping the base this way means the union has no seam between tail and
// bubble.
QPainterPath bubblePath() {
    QPainterPath path;
    path.addRoundedRect(Bubble, 10, 10);
    QPainterPath tail;
    tail.moveTo(BubbleTail.x() - 12, Bubble.top() + 1);
    tail.lineTo(BubbleTail);
    tail.lineTo(BubbleTail.x() + 4, Bubble.top() + 1);
    tail.closeSubpath();
    return path.united(tail);
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the window without minimize or
// maximize buttons.
fHead::fHead(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fHead"));
    setWindowTitle(QStringLiteral("Helping Head"));
    setFixedSize(WindowWidth, WindowHeight);
    // The main window alone keeps the program running; the head never steals the focus.
    setAttribute(Qt::WA_QuitOnClose, false);
    // With delete on close, the widget is deleted later, and the QPointer in HeadWindow then turns
    // null; isUnloaded covers the time between close and deletion.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Tracking lets mouseMoveEvent see moves with no button held, which is how hovering raises
    // hints.
    setMouseTracking(true);

    lblDisclaimer = new QLabel(QStringLiteral("Disclaimer stuff"), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setGeometry(DisclaimerRect);
    lblDisclaimer->setTextFormat(Qt::PlainText);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignCenter);
    QFont small = font();
    small.setPixelSize(10);
    lblDisclaimer->setFont(small);
    lblDisclaimer->setStyleSheet(QStringLiteral("color: #5b4a1e;"));

    lblHead = new QLabel(QStringLiteral("I am the Helping Head!"), this);
    lblHead->setObjectName(QStringLiteral("lblHead"));
    lblHead->setGeometry(HintRect);
    lblHead->setTextFormat(Qt::PlainText);
    lblHead->setWordWrap(true);
    lblHead->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHead->setStyleSheet(QStringLiteral("color: #1f2d3d;"));
    QFont hintFont = font();
    hintFont.setPixelSize(HintFontPixels);
    lblHead->setFont(hintFont);

    // The labels would otherwise take the mouse moves over them. Each label gets tracking and this
    // window as its event filter, so hovering a label produces that label's fixed hint.
    for (QLabel* label : {lblHead, lblDisclaimer}) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(TickMs);
    connect(Timer, &QTimer::timeout, this, &fHead::Timer_Timer);

    // Form_Load starts the timer and sets the disclaimer text, so it must run after Timer and both
    // labels exist.
    Form_Load();
}

fHead::~fHead() = default;

void fHead::Form_Load() {
    const auto& settings = ui::App::instance().settings;
    // Settings hold the position in twips; Form_Unload writes it back in the same unit.
    move(ui::toPixels(settings.HeadLeft), ui::toPixels(settings.HeadTop));
    m_animation.frames.reset();
    m_animation.FloatX = m_animation.FloatY = 0;
    m_animation.FloatStepX = m_animation.FloatStepY = 1;
    // The \r between the version line and the notice becomes a line break through displayText.
    lblDisclaimer->setText(
        ui::displayText(QString::fromLatin1(core::ProgramVersionLine) + QStringLiteral("\rHelping Head Under Construction")));
    Timer->start();
}

void fHead::LoadAnimation(std::string& letters) { m_animation.frames.LoadAnimation(letters); }

// Mouse moves can send the same hint many times; returning early skips the font-measuring loop
// when the text is unchanged.
void fHead::showHintText(const QString& text) {
    if (lblHead->text() == text) return;
    // Long hints shrink until they fit the bubble rather than being cut off.
    QFont f = lblHead->font();
    // Tries 11, 10, 9 and 8 pixels and stops at the first size whose wrapped height fits 94. If
    // none fits, f stays at 8 and the text overflows. The 100000-pixel-tall rect lets wrapping use
    // the full width without limiting the height.
    for (int pixels = HintFontPixels; pixels >= SmallestHintFontPixels; --pixels) {
        f.setPixelSize(pixels);
        const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, HintRect.width(), 100000),
                                                          Qt::TextWordWrap, text);
        if (needed.height() <= HintRect.height()) break;
    }
    if (lblHead->font() != f) lblHead->setFont(f);
    lblHead->setText(text);
}

// Returns the area a step covers: the picture's rect for a Picture step, and an empty rect for any
// other kind.
QRect fHead::headRect(const DrawStep& step) const {
    if (step.kind != DrawStep::Kind::Picture) return {};
    return {step.at.x, step.at.y, HeadLayout::PictureWidth, HeadLayout::PictureHeight};
}

void fHead::Timer_Timer() {
    // Both the cursor and the origin are in screen coordinates, so the animation can compare where
    // the cursor is relative to the window.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QPoint cursor = QCursor::pos();
    const DrawStep step = m_animation.Tick(ui::headScript(), {cursor.x(), cursor.y()}, {origin.x(), origin.y()});
    // None leaves the screen as is. Clear repaints where the head was and forgets it. A new
    // Picture repaints both the old and new rects, so a moved head leaves no trail. An unchanged
    // step is skipped, which avoids a repaint on every 80 ms tick.
    switch (step.kind) {
    case DrawStep::Kind::None: return;
    case DrawStep::Kind::Clear:
        update(headRect(m_shown));
        m_shown = {};
        return;
    case DrawStep::Kind::Picture:
        if (step == m_shown) return;
        update(headRect(m_shown));
        m_shown = step;
        update(headRect(m_shown));
        return;
    }
}

void fHead::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The whole background is drawn on each paint, but Qt clips painting to the updated region, so
    // a timer update touches only the head rects.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0xd6, 0xea, 0xff));
    sky.setColorAt(1, QColor(0xf4, 0xf9, 0xff));
    p.fillRect(rect(), sky);

    // The disclaimer hangs on a little construction sign.
    QPainterPath badge;
    // Shrunk by half a pixel on each side so the 1-pixel border stays inside the 110 x 66 badge.
    badge.addRoundedRect(QRectF(DisclaimerBadge).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    p.setPen(QPen(QColor(0xd9, 0xa4, 0x2e), 1));
    p.setBrush(QColor(0xff, 0xf6, 0xd8));
    p.drawPath(badge);
    p.save();
    p.setClipPath(badge);
    // bottom() is 73 (8 + 66 − 1), so stripeTop is 65 and the 9-pixel band spans y 65 to 73.
    const int stripeTop = DisclaimerBadge.bottom() - 8;
    p.fillRect(QRect(DisclaimerBadge.left(), stripeTop, DisclaimerBadge.width(), 9), QColor(0xf5, 0xc0, 0x1a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x2b, 0x2b));
    // Draws parallelograms 6 pixels wide, 12 apart, slanting up to the right. They start 10 pixels
    // left of the badge (x = −4) and run past its right edge (115), so partial stripes fill both
    // ends; the clip path trims them to the rounded badge.
    for (int x = DisclaimerBadge.left() - 10; x < DisclaimerBadge.right() + 10; x += 12) {
        const QPointF stripe[4] = {{double(x), double(stripeTop + 9)}, {x + 6.0, double(stripeTop + 9)},
                                   {x + 12.0, double(stripeTop)}, {x + 6.0, double(stripeTop)}};
        p.drawPolygon(stripe, 4);
    }
    // Restoring drops the clip, so the bubble is drawn unclipped.
    p.restore();

    p.setPen(QPen(QColor(0x8a, 0xa4, 0xc2), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(bubblePath());

    if (m_shown.kind == DrawStep::Kind::Picture) {
        p.drawPixmap(QPoint(m_shown.at.x, m_shown.at.y), ui::HeadPicture(m_shown.picture));
    }
}

// Passes the position in window pixels, plus the head's float offsets, to HeadWindowHint. Only a
// returned hint reaches HeadSays, so moves that yield no hint change nothing.
void fHead::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const auto hint = core::head::HeadWindowHint({at.x(), at.y()}, m_animation.FloatX, m_animation.FloatY);
    if (hint) ui::HeadSays(QString::fromStdString(std::string(*hint)));
}

// Returning true swallows the move so the label never sees it; every other event, and any other
// watched object, goes to QWidget.
bool fHead::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == lblHead || watched == lblDisclaimer)) {
        const std::string_view hint =
            watched == lblHead ? core::head::IAmHelpingHeadHint : core::head::DisclaimerHint;
        ui::HeadSays(QString::fromStdString(std::string(hint)));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void fHead::closeEvent(QCloseEvent* event) {
    // Runs before accept, so the settings are written and unloaded is emitted before the deferred
    // deletion.
    Form_Unload();
    event->accept();
}

void fHead::Form_Unload() {
    // The guard makes a second call do nothing, so unloaded is emitted at most once per window.
    if (m_unloaded) return;
    m_unloaded = true;
    Timer->stop();
    auto& settings = ui::App::instance().settings;
    settings.HelpingHead = false;
    // Reads the position in pixels from x() and y() and stores it in twips; Form_Load converts it
    // back with toPixels.
    settings.HeadTop = clampedTwips(y());
    settings.HeadLeft = clampedTwips(x());
    emit unloaded();
}
