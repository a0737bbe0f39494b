#include "gui/launch/fQColors.h"

#include "gui/app/Twips.h"
#include "gui/launch/ColorSwatch.h"
#include "gui/launch/PlayerColors.h"

#include <QApplication>
#include <algorithm>
#include <QCursor>
#include <QFontMetrics>
#include <QTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int RowsPerColumn = 7;
constexpr int SwatchWidth = 36;
constexpr int SwatchHeight = 18;
// Title bar buttons and margins beside the title, in pixels.
constexpr int TitleBarReserve = 110;

} // namespace

fQColors::fQColors(QWidget* parent) : QDialog(parent), PickedColor(ui::ColourCancelled) {
    setObjectName(QStringLiteral("fQColors"));
    setWindowTitle(QStringLiteral("Color Selection"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    for (std::size_t i = 0; i < lblColor.size(); ++i) {
        const int row = static_cast<int>(i) % RowsPerColumn;
        const int column = static_cast<int>(i) / RowsPerColumn * 3;
        auto* swatch = new ColorSwatch(this);
        swatch->setObjectName(QStringLiteral("lblColor_%1").arg(i));
        swatch->setFixedSize(SwatchWidth, SwatchHeight);
        auto* number = new QLabel(QString::number(i), this);
        number->setObjectName(QStringLiteral("lblColorNum_%1").arg(i));
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00")));
        grid->addWidget(swatch, row, column);
        grid->addWidget(number, row, column + 1);
        lblColor[i] = swatch;
        lblColorNum[i] = number;
        connect(swatch, &ColorSwatch::clicked, this, [this, i] { lblColor_Click(static_cast<int>(i)); });
    }
    grid->setColumnMinimumWidth(2, 12);
    root->addLayout(grid);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    root->addWidget(btnCancel);
    connect(btnCancel, &QPushButton::clicked, this, &fQColors::btnCancel_Click);

    Form_Load();
    // The swatches alone make a window so narrow that the title bar cuts its title; room
    // for the title and the title bar's buttons keeps it whole.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle());
    setFixedSize(std::max(sizeHint().width(), titleWidth + TitleBarReserve), sizeHint().height());
}

void fQColors::Form_Load() {
    for (std::size_t i = 0; i < lblColor.size(); ++i) lblColor[i]->setColor(ui::PlayerColors[i]);
}

void fQColors::lblColor_Click(int Index) {
    PickedColor = static_cast<std::int16_t>(Index);
    accept();
}

void fQColors::btnCancel_Click() {
    PickedColor = ui::ColourCancelled;
    reject();
}

namespace ui {

namespace {

// The frame's top left at `pointer`'s x, its middle at the pointer's height, moved as
// little as needed to keep the whole frame on `screen`.
QPoint pickerPosition(QPoint pointer, QSize frame, const QRect& screen) {
    int left = pointer.x();
    int top = pointer.y() - frame.height() / 2;
    left = std::max(screen.left(), std::min(left, screen.right() + 1 - frame.width()));
    top = std::max(screen.top(), std::min(top, screen.bottom() + 1 - frame.height()));
    return {left, top};
}

} // namespace

std::int16_t PickColor(QWidget* parent) {
    fQColors picker(parent);
    const QPoint pointer = QCursor::pos();
    const QRect screen = screenGeometry();
    // Until it is shown the picker knows nothing of its frame; the main window's frame is
    // the best guess, and once shown the real frame corrects the place.
    QSize frame = picker.size();
    if (QWidget* reference = parent != nullptr ? parent->window() : QApplication::activeWindow()) {
        frame += reference->frameGeometry().size() - reference->size();
    }
    picker.move(pickerPosition(pointer, frame, screen));
    QTimer::singleShot(0, &picker, [&picker, pointer, screen] {
        const QPoint place = pickerPosition(pointer, picker.frameGeometry().size(), screen);
        if (place != picker.frameGeometry().topLeft()) picker.move(place);
    });
    picker.exec();
    return picker.PickedColor;
}

} // namespace ui
