/*
 * Reads a text file line by line and carries the read position from one session to the next
 * through the settings. The constructor opens the file, picks the starting position and fetches
 * the first tip before the widgets are laid out. The file then stays open, so its own position is
 * what marks where the next tip begins, until done() stores that position and closes it.
 */
#include "ctipdlg.h"

#include "cregionbutton.h"
#include "installpaths.h"
#include "quillanesettings.h"
#include "translations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <ctime>

namespace
{
// Counted in bytes of the raw line, before decoding: a line of 1200 bytes is cut to its first 999.
constexpr int maxTipLength = 999;

// The file's modification time as ctime() writes it, to notice a replaced file.
QString timeStampOf(const QFileInfo &file)
{
    // ctime() ends its text with a line feed, which trimmed() takes off before the stamp is
    // compared and stored.
    const std::time_t time = file.lastModified().toSecsSinceEpoch();
    return QString::fromLatin1(std::ctime(&time)).trimmed();
}

// An empty array has no first byte, so it is ruled out before front(). A blank line arrives as
// "\n" and fails on that byte; "; note" fails too, while "Save; then print" passes.
bool isTip(const QByteArray &line)
{
    if (line.isEmpty())
        return false;
    const char first = line.front();
    return first != ' ' && first != '\t' && first != '\n' && first != '\r' && first != ';';
}
} // namespace

// m_text is made in the initialiser list because nextTip() already writes to it while the file is
// being opened below.
CTipDlg::CTipDlg(QuillaneSettings &settings, const QString &tipsPath, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_file(tipsPath), m_text(new QLabel(this)),
      m_startup(new QCheckBox(tr("&Show tips on startup"), this))
{
    setWindowTitle(tr("Tip of the Day"));
    m_startup->setChecked(settings.showTipsAtStartup());
    // When the file cannot be opened, m_tip stays empty and hasTips() is false. A failed seek puts
    // a message into m_tip instead, so hasTips() is true and the message can be shown.
    if (m_file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qint64 position = settings.tipFilePosition();
        const QString stamp = timeStampOf(QFileInfo(tipsPath));
        if (stamp != settings.tipTimeStamp()) {
            position = 0;
            settings.setTipTimeStamp(stamp);
        }
        // A position equal to the size is kept: nextTip() finds the end there and wraps to the
        // first line.
        if (position > m_file.size())
            position = 0; // the file was shortened since
        if (m_file.seek(position))
            nextTip();
        else
            m_tip = troubleReading();
    }

    auto *heading = new QLabel(tr("Did you know..."), this);
    QFont headingFont(QStringLiteral("Times"));
    headingFont.setPixelSize(22);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto *bulb = new QLabel(this);
    bulb->setPixmap(QIcon(QStringLiteral(":/icons/actions/tip.svg")).pixmap(48, 48));
    bulb->setAccessibleName(tr("Light bulb"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont tipFont(QStringLiteral("Arial"));
    tipFont.setPixelSize(16);
    m_text->setFont(tipFont);
    m_text->setMinimumSize(320, 120);
    // Needed for the message of a failed seek, which has so far gone into m_tip only.
    m_text->setText(m_tip);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *next = buttons->addButton(tr("&Next tip"), QDialogButtonBox::ActionRole);
    connect(next, &QPushButton::clicked, this, &CTipDlg::nextTip);
    // OK is a blue check mark that turns red under the pointer.
    m_ok = new CRegionButton(
        QString(),
        CRegionButton::polygon({{0, 65}, {15, 55}, {30, 80}, {95, 0}, {100, 10}, {30, 100}}), this,
        2, {QColor(0, 0, 255), QColor(255, 0, 0), QColor(255, 0, 0), {}});
    m_ok->setToolTip(tr("OK"));
    m_ok->setAccessibleName(tr("OK"));
    connect(m_ok, &CRegionButton::clicked, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(bulb, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(heading, 0, 1);
    layout->addWidget(m_text, 1, 1);
    layout->addWidget(m_startup, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    layout->addWidget(m_ok, 1, 2, 2, 1, Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
}

QString CTipDlg::troubleReading()
{
    return tr("Trouble reading the tips file");
}

QString CTipDlg::tipsFilePath()
{
    return Translations::localisedDataPath(QStringLiteral("Tips_%1.tip"),
                                           QStringLiteral("Tips.tip"));
}

void CTipDlg::nextTip()
{
    // Lines that start with white space or ";" are no tips. At the end the file starts over;
    // a file without any tip is read through once only.
    bool wrapped = false;
    for (;;) {
        if (m_file.atEnd()) {
            // From a position midway, the rest of the file is tried, then the whole file from the
            // top; meeting the end a second time leaves the tip empty.
            if (wrapped) {
                m_tip.clear();
                break;
            }
            if (!m_file.seek(0)) {
                m_tip = troubleReading();
                break;
            }
            wrapped = true;
        }
        QByteArray line = m_file.readLine();
        if (isTip(line)) {
            m_tip = QString::fromUtf8(line.left(maxTipLength)).trimmed();
            break;
        }
    }
    m_text->setText(m_tip);
}

void CTipDlg::done(int result)
{
    // The check box counts only on OK, while the reading position is kept however the dialog is
    // ended.
    if (result == QDialog::Accepted)
        m_settings.setShowTipsAtStartup(m_startup->isChecked());
    if (m_file.isOpen()) {
        // The position has to be taken before close(), which resets it.
        m_settings.setTipFilePosition(m_file.pos());
        m_file.close();
    }
    QDialog::done(result);
}

void CTipDlg::paintEvent(QPaintEvent *)
{
    // The tip on the window colour, a shadow strip down the left.
    QPainter painter(this);
    // For a label at (100, 60) the area starts at (30, 10); the 60 pixel strip then ends 10 pixels
    // short of the text.
    const QRect area = m_text->geometry().adjusted(-70, -50, 8, 8);
    painter.fillRect(area, palette().color(QPalette::Base));
    painter.fillRect(QRect(area.topLeft(), QSize(60, area.height())),
                     palette().color(QPalette::Mid));
}
