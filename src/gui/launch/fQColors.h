#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class ColorSwatch;
class QLabel;
class QPushButton;

/**
 * The player colour picker, "Color Selection": the 14 colours in two columns of seven,
 * each swatch followed by its number. A click on a swatch takes that colour; "Cancel",
 * the window's close control and Escape leave PickedColor at ColourCancelled.
 */
class fQColors : public QDialog {
    Q_OBJECT

public:
    explicit fQColors(QWidget* parent = nullptr);

    // --- fixed names ---
    std::array<ColorSwatch*, 14> lblColor{};
    std::array<QLabel*, 14> lblColorNum{};
    QPushButton* btnCancel = nullptr;
    /** The colour number chosen, or ColourCancelled. */
    std::int16_t PickedColor;

    void Form_Load();
    void lblColor_Click(int Index);
    void btnCancel_Click();
};

namespace ui {

/**
 * Shows the picker with its left edge at the mouse pointer and its middle at the pointer's
 * height, moved as little as needed to stay on the screen; returns the colour number
 * chosen (0..13) or ColourCancelled.
 */
std::int16_t PickColor(QWidget* parent = nullptr);

} // namespace ui
