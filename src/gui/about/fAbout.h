#pragma once

#include <QDialog>
#include <QString>

class QLabel;

/** The about box: version, credits and the game's trademark notice beside the program's picture. */
class fAbout : public QDialog {
    Q_OBJECT

public:
    explicit fAbout(QWidget* parent = nullptr);

    /** The game's trademark notice, the first text of lblCopyright. */
    static QString TrademarkNotice();
    /** The credit lines joined by carriage returns. */
    static QString BuildCreditText();

    // --- fixed names ---
    QLabel* Image1 = nullptr;
    QLabel* lblCredit = nullptr;
    QLabel* lblCopyright = nullptr;

    void Form_Click();
    void lblCredit_Click();
    void lblCopyright_Click();

    /** lblCredit's caption as built (carriage returns, before display). */
    QString creditText() const { return m_credit; }
    /** lblCopyright's caption. */
    QString copyrightText() const { return m_copyright; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    QString m_credit;
    QString m_copyright;
};
