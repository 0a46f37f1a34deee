/*
 * Shows a folder as a widget that can be clicked, renamed and dragged onto. The last accepted name
 * is kept in m_text, apart from what the line edit shows. A finished edit only announces the new
 * name through textChanged(); m_text changes when the receiver answers with setText(), and
 * restoreText() puts the old name back. The count is painted by the widget itself, behind the
 * picture label.
 */
#include "TDRDragAbleButton.h"

#include "TDRMimeData.h"
#include "common/Pictures.h"

#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOption>
#include <QStylePainter>

TDRDragAbleButton::TDRDragAbleButton(QWidget* parent)
    : QWidget(parent)
    , m_pPicLabel(new QLabel(this))
    , m_pLineEdit(new QLineEdit(this))
{
    setAcceptDrops(true);
    setFixedSize(84, 105);

    // The size has to be fixed before showRestingPicture() below, because setPixmap() asks for a
    // picture of the label's current size.
    m_pPicLabel->setFixedSize(58, 54);
    m_pPicLabel->setScaledContents(true);
    m_pPicLabel->setStyleSheet("background:transparent;"); // a long count reaches under it
    showRestingPicture();

    m_pLineEdit->setFixedSize(64, 20);
    m_pLineEdit->setAlignment(Qt::AlignCenter);
    m_pLineEdit->setMaxLength(18);
    m_pLineEdit->setAcceptDrops(false); // so that the name is as good a target as the picture
    m_pLineEdit->setStyleSheet(
        R"css(QLineEdit{border:0px solid gray;background:transparent;}QLineEdit:focus{border-width:1px;background:transparent;border-color:rgb(0,0,0); background-color: rgb(255, 255, 255);})css");
    connect(m_pLineEdit, &QLineEdit::editingFinished, this, &TDRDragAbleButton::onEditFinshed);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPicLabel, 0, Qt::AlignCenter);
    layout->addSpacing(10);
    layout->addWidget(m_pLineEdit);
}

TDRDragAbleButton::~TDRDragAbleButton()
{
    // The field ends its edit when it loses the focus, which may be after this part of the widget is gone.
    m_pLineEdit->disconnect(this);
}

void TDRDragAbleButton::setText(const QString& text)
{
    m_text = text;
    restoreText();
}

void TDRDragAbleButton::restoreText()
{
    // Setting the text from code does not fire editingFinished, so this cannot announce a rename
    // by itself.
    m_pLineEdit->setText(m_text);
    m_pLineEdit->setCursorPosition(0); // a long name shows its beginning
}

void TDRDragAbleButton::setCount(int count)
{
    m_count = count;
    update();
}

void TDRDragAbleButton::setSelected(bool on)
{
    setStyleSheet(on ? "background-color: rgb(85, 170, 255);" : "background:transparent;");
}

void TDRDragAbleButton::setPixmap(const QString& path)
{
    m_pPicLabel->setPixmap(pictureOf(path, m_pPicLabel->size(), devicePixelRatioF()));
}

void TDRDragAbleButton::showRestingPicture()
{
    setPixmap(":/PluginRes/images/folder.png");
}

void TDRDragAbleButton::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
}

void TDRDragAbleButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release on the very pixel of the press counts as a click; moving by one pixel is
    // enough to suppress it.
    if (event->pos() == m_pressPos)
        emit clicked();
}

void TDRDragAbleButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // The old name goes back first. Losing the focus then ends the edit with an unchanged
        // text, and onEditFinshed() emits nothing.
        restoreText();
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_pLineEdit->clearFocus();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TDRDragAbleButton::paintEvent(QPaintEvent*)
{
    // With its own paintEvent(), a QWidget subclass shows the background set by setSelected() only
    // if it draws PE_Widget itself.
    QStyleOption option;
    option.initFrom(this);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_Widget, option); // the style sheet's background

    QFont font;
    font.setPointSize(8);
    painter.setFont(font);
    painter.drawText(0, 70, QString::number(m_count));
}

void TDRDragAbleButton::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->data(TDRMimeData::mimeType()).isEmpty())
        event->acceptProposedAction();
}

void TDRDragAbleButton::onEditFinshed()
{
    // The field holds at most 18 characters, so the stored name is cut the same way before
    // comparing. With a stored name of 25 characters, an untouched field shows the first 18,
    // matches, and emits nothing. A blank entry brings the stored name back instead of being
    // announced.
    const QString entered = m_pLineEdit->text().trimmed();
    if (entered.isEmpty())
        m_pLineEdit->setText(m_text.trimmed());
    else if (entered != m_text.left(m_pLineEdit->maxLength()).trimmed()) // a stored name may be longer
        emit textChanged(entered);
}
