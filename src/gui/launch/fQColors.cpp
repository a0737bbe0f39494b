#include "gui/launch/fQColors.h"

#include "gui/app/Twips.h"
#include "gui/launch/ColorSwatch.h"
#include "gui/launch/PlayerColors.h"

#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int RowsPerColumn = 7;
constexpr int SwatchWidth = 36;
constexpr int SwatchHeight = 18;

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
    setFixedSize(sizeHint());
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

std::int16_t PickColor(QWidget* parent) {
    fQColors picker(parent);
    const QPoint pointer = QCursor::pos();
    const QRect screen = screenGeometry();
    const QSize size = picker.frameGeometry().size().expandedTo(picker.size());
    int left = pointer.x();
    int top = pointer.y() - size.height() / 2;
    left = std::max(screen.left(), std::min(left, screen.right() + 1 - size.width()));
    top = std::max(screen.top(), std::min(top, screen.bottom() + 1 - size.height()));
    picker.move(left, top);
    picker.exec();
    return picker.PickedColor;
}

} // namespace ui
