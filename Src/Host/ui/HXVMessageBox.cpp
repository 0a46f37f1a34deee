/*
 * Shows message boxes and file dialogs, or settles them without a window in silent mode. Messages
 * go through ask() and file dialogs through chosenFile(); both consult refusedInSilentMode()
 * first, which prints the text to stderr, and both show their dialog through run(). A running
 * count records warnings, information and refused questions, so a caller can compare noticeCount()
 * before and after an operation to learn whether the user was told something.
 */
#include "host/Common.h"
#include "host/HXVControls.h"
#include "host/HXVCore.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QTreeView>

namespace {

int s_noticeCount = 0;

/// With an ordinary pointer, also in the middle of a busy phase.
int run(QDialog& dialog)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Override cursors form a stack, so this brings back the busy cursor that was set before, on
    // whichever way the function is left.
    const auto restore = qScopeGuard(&QApplication::restoreOverrideCursor);
    return dialog.exec();
}

HXVMessageBox::Button ask(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                          HXVMessageBox::Buttons buttons, HXVMessageBox::Button defaultButton)
{
    const bool hasDefault = defaultButton != QMessageBox::NoButton;
    // Without a default the silent answer is Yes, which matches the escape button set below for
    // the visible box.
    if (hxv::refusedInSilentMode(text))
        return hasDefault ? defaultButton : QMessageBox::Yes;

    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText); // texts quote names from the project
    if (hasDefault)
        box.setDefaultButton(defaultButton);
    else
        box.setEscapeButton(QMessageBox::Yes);
    return HXVMessageBox::Button(run(box));
}

/// Opens at a size that shows the columns whole, where the screen has room for it.
void fitToColumns(QFileDialog& dialog)
{
    constexpr QSize kWhole(960, 600); // names of projects, sizes, kinds and dates
    const QScreen* screen =
        dialog.parentWidget() ? dialog.parentWidget()->screen() : QApplication::primaryScreen();
    // The screen's limit applies first and the dialog's minimum last, so the minimum wins. A free
    // area of 1000 by 600 gives 900 by 540, unless the dialog needs more.
    dialog.resize(
        kWhole.boundedTo(screen->availableGeometry().size() * 0.9).expandedTo(dialog.minimumSizeHint()));
    // Looks up the detail list inside Qt's own dialog by its object name; where no such child
    // exists, the columns are left alone.
    if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        // The name column takes the spare width, and the others shrink to their contents.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

QString chosenFile(QFileDialog& dialog)
{
    // Returns an empty path, just as a cancelled dialog does, so callers need one test for both.
    if (hxv::refusedInSilentMode(dialog.windowTitle()))
        return {};
    fitToColumns(dialog);
    if (run(dialog) == QDialog::Accepted && dialog.selectedFiles().size() == 1)
        return dialog.selectedFiles().first();
    return {};
}

} // namespace

void HXVMessageBox::information(QWidget* parent, const QString& title, const QString& text)
{
    // Counted before the box is shown, so notices in silent mode count too.
    ++s_noticeCount;
    ask(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void HXVMessageBox::warning(QWidget* parent, const QString& title, const QString& text)
{
    ++s_noticeCount;
    ask(QMessageBox::Warning, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void HXVMessageBox::confirmations(QWidget* parent, const QString& title, const QString& text)
{
    // Unlike information(), this leaves the notice count alone.
    ask(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

HXVMessageBox::Button HXVMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                              Buttons buttons, Button defaultButton)
{
    const Button answer = ask(QMessageBox::Question, parent, title, text, buttons, defaultButton);
    // Adds 1 when the answer is Cancel and 0 otherwise.
    s_noticeCount += answer == QMessageBox::Cancel;
    return answer;
}

int HXVMessageBox::noticeCount()
{
    return s_noticeCount;
}

bool hxv::refusedInSilentMode(const QString& text)
{
    if (!HXVSystemOptions::getInstance()->getSysOption("SilentForAll").toBool())
        return false;
    fprintf(stderr, "%s\n", qUtf8Printable(printableLines(text)));
    return true;
}

bool hxv::confirmDlg(QWidget* parent, const QString& text)
{
    const bool confirmed =
        HXVMessageBox::question(parent, "确认", text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
    // question() counts only Cancel, which is not offered here, so a refusal has to be counted at
    // this point.
    s_noticeCount += !confirmed;
    return confirmed;
}

QString HXVFileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                       const QString& filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

QString HXVFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                       const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent, caption, proposal, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added by Qt when the user types a name without a suffix.
    dialog.setDefaultSuffix(suffix);
    return chosenFile(dialog);
}

QString HXVFileDialog::getExistingDirectory(QWidget* parent, const QString& caption)
{
    QFileDialog dialog(parent, caption);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenFile(dialog);
}
