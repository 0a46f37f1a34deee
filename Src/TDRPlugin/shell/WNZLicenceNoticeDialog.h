#pragma once

#include <QDialog>

class QLabel;

/// The "About Qt" notice, with the texts of "Qt_LGPLLicense.ini" in the folder of the application.
class WNZLicenceNoticeDialog : public QDialog
{
    Q_OBJECT

public:
    WNZLicenceNoticeDialog(const QString& qtVersion, QWidget* parent, const QString& language);

public slots:
    void openUrl(const QString& url);
    void showGPL();
    void showLGPL();

private:
    QLabel* addLabel(const QString& text);
};
