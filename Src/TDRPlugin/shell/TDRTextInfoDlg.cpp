/*
 * Fills the dialog with one text browser; each call of setText replaces the text shown before, and
 * Qt detects whether the new one is rich text.
 */
#include "TDRTextInfoDlg.h"

#include <QTextBrowser>
#include <QVBoxLayout>

TDRTextInfoDlg::TDRTextInfoDlg(QWidget* parent)
    : HXVDialog(parent)
    , textBrowser(new QTextBrowser(this))
{
    resize(322, 199);
    textBrowser->setObjectName("textBrowser");

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->addWidget(textBrowser);
}

void TDRTextInfoDlg::setText(const QString& text)
{
    textBrowser->setText(text);
}
