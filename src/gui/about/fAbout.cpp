/*
 * Builds the about box, with the picture on the left and a column of text on the right. Form_Load
 * fills and sizes it, and clicks on the three labels pass through eventFilter. A left click on the
 * background or on the credits closes the box. A click on the notice switches it between two
 * texts, and a click on the picture does nothing.
 */
#include "gui/about/fAbout.h"

#include "core/app/ErrorReport.h"
#include "core/app/Version.h"
#include "gui/app/ProgramPictures.h"
#include "gui/app/Twips.h"
#include "gui/head/HeadSays.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QVBoxLayout>

fAbout::fAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fAbout"));
    setWindowTitle(QStringLiteral("About"));

    // The row is the dialog's layout; the text column, added with stretch 1, takes the width the
    // picture leaves.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(14);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ui::AboutPicture());
    Image1->setAlignment(Qt::AlignTop);
    row->addWidget(Image1, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    lblCredit = new QLabel(this);
    lblCredit->setObjectName(QStringLiteral("lblCredit"));
    lblCredit->setTextFormat(Qt::PlainText);
    lblCredit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCopyright = new QLabel(this);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright->setTextFormat(Qt::PlainText);
    lblCopyright->setAlignment(Qt::AlignCenter);
    lblCopyright->setWordWrap(true);
    QFont small = lblCopyright->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblCopyright->setFont(small);
    lblCopyright->setCursor(Qt::PointingHandCursor);
    text->addWidget(lblCredit, 1);
    text->addWidget(lblCopyright);
    row->addLayout(text, 1);

    // The dialog watches its labels, so each label's click is handled before the release can reach
    // the dialog's own handler.
    lblCredit->installEventFilter(this);
    lblCopyright->installEventFilter(this);
    Image1->installEventFilter(this);

    // Runs last, once every label exists, because it sets their texts and derives the sizes from
    // them.
    Form_Load();
}

QString fAbout::TrademarkNotice() {
    return QStringLiteral("Quake is a registered trademark of its publisher.  All rights reserved.");
}

QString fAbout::BuildCreditText() {
    const QStringList lines = {
        QString::fromLatin1(core::ProgramVersionLine),
        QStringLiteral("Ignite is freeware, copyright 1997"),
        QString(),
        QStringLiteral("Program and Helping Head by Tamsin Rook"),
        QStringLiteral("Pictures by Joachim Vell"),
        QString(),
        QStringLiteral("Additional Support by "),
        QStringLiteral("\"Ashfall\""),
        QString(),
        QStringLiteral("Thanks to the Beta Testers:"),
        QStringLiteral("Mara Quint, Dov Harrow, Lise Okonkwo,"),
        QStringLiteral("Pim Achterberg and Rufus Gale"),
        QString(),
        QStringLiteral("Get the Latest Ignite News and Info at:"),
        QStringLiteral("https://ignite.example.org/"),
    };
    // Joined by CR, not LF. m_credit keeps this form, while the label shows what ui::displayText
    // makes of it.
    return lines.join(QLatin1Char('\r'));
}

void fAbout::Form_Load() {
    m_credit = BuildCreditText();
    lblCredit->setText(ui::displayText(m_credit));
    m_copyright = TrademarkNotice();
    lblCopyright->setText(m_copyright);
    // The wrapped notice takes the credits' width; both keep the height they need.
    lblCredit->setMinimumSize(lblCredit->sizeHint());
    // Credits 300 pixels wide make the notice 300 wide, and heightForWidth gives the height its
    // wrapped text needs at that width.
    lblCopyright->setFixedWidth(lblCredit->minimumWidth());
    lblCopyright->setMinimumHeight(lblCopyright->heightForWidth(lblCredit->minimumWidth()));
    adjustSize();
    const QRect screen = ui::screenGeometry();
    // Centres the box on ui::screenGeometry: a 400x300 box on a 1920x1080 screen at 0,0 lands at
    // 760,390.
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

void fAbout::Form_Click() { close(); }

void fAbout::lblCredit_Click() { close(); }

void fAbout::lblCopyright_Click() {
    // Because the current text is compared with the notice, each click swaps the two texts.
    m_copyright = m_copyright == TrademarkNotice() ? QStringLiteral("Quake is Beautiful") : TrademarkNotice();
    lblCopyright->setText(m_copyright);
}

void fAbout::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release still inside the dialog closes it, so pressing and then dragging out
    // leaves it open.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Form_Click();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

bool fAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblCredit) {
            lblCredit_Click();
            // Returning true consumes the release, so nothing after the filter handles it as well.
            return true;
        }
        if (watched == lblCopyright) {
            lblCopyright_Click();
            return true;
        }
        // The picture has no click of its own: it must not close the box like the background.
        if (watched == Image1) return true;
    }
    // Other events, and releases of other buttons, are handled as usual.
    return QDialog::eventFilter(watched, event);
}
