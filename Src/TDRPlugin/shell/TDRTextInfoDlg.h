#pragma once

#include "host/HXVControls.h"

class QTextBrowser;

/// Shows a text, plain or with markup. It is offered to the other modules of the product.
class TDRTextInfoDlg : public HXVDialog
{
    Q_OBJECT

public:
    explicit TDRTextInfoDlg(QWidget* parent = nullptr);

    void setText(const QString& text);

private:
    QTextBrowser* textBrowser;
};
