/*
 * Builds the notice from an INI file beside the application, whose groups are chosen by language
 * and Qt version. Each text becomes a label, and a click on a link in the last three reaches a
 * slot that opens the web address or a local licence file through the desktop.
 */
#include "WNZLicenceNoticeDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

namespace {

void openApplicationFile(const QString& name)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + '/' + name));
}

} // namespace

WNZLicenceNoticeDialog::WNZLicenceNoticeDialog(const QString& qtVersion, QWidget* parent,
                                               const QString& language)
    : QDialog(parent)
{
    const QString folder = QCoreApplication::applicationDirPath();
    QSettings texts(folder + "/Qt_LGPLLicense.ini", QSettings::IniFormat);
    texts.setIniCodec("UTF-8");
    const QString group = "Common_" + language;
    // With language "Ch" and key "/SrcText" this reads "Common_Ch/SrcText" and puts the target in
    // place of "%1". A missing text gives an empty label.
    const auto filledIn = [&](const char* key, const QString& target) {
        return texts.value(group + key).toString().replace("%1", target);
    };

    setWindowTitle(texts.value(group + "/Title", "About Qt").toString());
    // Has to come before the first addLabel(), which adds to layout(). The layout makes the dialog
    // the parent of its labels, so they are deleted with it.
    setLayout(new QVBoxLayout);
    addLabel(texts.value(group + "/LicenseText").toString())->setWordWrap(true);

    // A version without its own "URL" entry, or an empty one, falls back to the entry of 5.6.3.
    const bool versionHasSources = !qtVersion.isEmpty() && texts.contains(qtVersion + "/URL");
    const QString sources = texts.value(versionHasSources ? qtVersion + "/URL" : "5.6.3/URL").toString();
    connect(addLabel(filledIn("/SrcText", sources)), &QLabel::linkActivated, this,
            &WNZLicenceNoticeDialog::openUrl);
    // The slot takes no argument, so the file opened is the one named in showGPL(), not the link's
    // target.
    connect(addLabel(filledIn("/GPLText", folder + "//LICENSE.GPLv3")), &QLabel::linkActivated, this,
            &WNZLicenceNoticeDialog::showGPL);
    connect(addLabel(filledIn("/LGPLText", folder + "//LICENSE.LGPLv3")), &QLabel::linkActivated, this,
            &WNZLicenceNoticeDialog::showLGPL);
    setMinimumWidth(500);
}

QLabel* WNZLicenceNoticeDialog::addLabel(const QString& text)
{
    auto* label = new QLabel(text);
    layout()->addWidget(label);
    return label;
}

void WNZLicenceNoticeDialog::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void WNZLicenceNoticeDialog::showGPL()
{
    openApplicationFile("LICENSE.GPLv3.txt");
}

void WNZLicenceNoticeDialog::showLGPL()
{
    openApplicationFile("LICENSE.LGPLv3.txt");
}
