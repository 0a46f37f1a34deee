/*
 * Asks for one line of text and enables its OK button only while the text is acceptable. Each
 * change of the field runs onTextChanged(), which tests the name against the list from setNames().
 * That list is not tested again when it is replaced, so it should be set before the user types.
 */
#include "TDRInputDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDRInputDialog::TDRInputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_pLabel(new QLabel(tr("请输入:"), this))
    , m_pLineEdit(new QLineEdit(this))
    , m_pOkButton(new QPushButton(tr("确定"), this))
{
    setObjectName("TDRInputDialog");
    setWindowTitle(tr("创建分类"));
    resize(269, 91);
    m_pLabel->setObjectName("label");
    m_pLineEdit->setObjectName("lineEdit");
    m_pOkButton->setObjectName("pushButton");
    // An untouched field sends no textChanged, so the button has to start out disabled.
    m_pOkButton->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pLineEdit);
    layout->addWidget(m_pOkButton);

    connect(m_pOkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &TDRInputDialog::onTextChanged);
}

void TDRInputDialog::setLabelText(const QString& text)
{
    m_pLabel->setText(text);
}

QString TDRInputDialog::text() const
{
    return m_pLineEdit->text();
}

void TDRInputDialog::onTextChanged(const QString& sText)
{
    const QString name = sText.trimmed();
    // Spaces around the name are ignored but case counts: with "B1" taken, " B1 " is refused and
    // "b1" passes.
    m_pOkButton->setEnabled(!name.isEmpty() && !m_names.contains(name));
}
