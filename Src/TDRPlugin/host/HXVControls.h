#pragma once

// Dialogs, message boxes and progress. Under the system option "SilentForAll" no box or dialog appears: its
// text goes to standard error and the default answer is taken.

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

/// Escape closes it through closeEvent(), as its close button does.
class HXVDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HXVDialog(QWidget* parent = nullptr, const QString& title = {}, bool modal = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

struct HXVMessageBox
{
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    /// Confirms that something has been done. The user only acknowledges it.
    static void confirmations(QWidget* parent, const QString& title, const QString& text);
    /// Without a default button, a question that goes unanswered counts as answered with Yes.
    static Button question(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                           Button defaultButton = QMessageBox::NoButton);

    /// How often the user has been told of a failure, or has called something off. A caller that sees this
    /// rise need not explain a failure again.
    static int noticeCount();
};

namespace hxv {
/// Asks for Yes, the default, or No.
bool confirmDlg(QWidget* parent, const QString& text);
/// An action that would have to open a dialog does nothing under "SilentForAll": this then writes `text`, why
/// not, to standard error and answers true.
bool refusedInSilentMode(const QString& text);
} // namespace hxv

/// Each gives an empty text when the user cancels.
struct HXVFileDialog
{
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter);
    /// The suffix is added to a name that has none.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                   const QString& filter, const QString& suffix);
    static QString getExistingDirectory(QWidget* parent, const QString& caption);
};

// The progress bar of the main window. It paints itself and runs no event loop.
void ShowProgress(int maximum, const QString& text);
/// Does nothing while the bar is hidden.
void UpdateProgress(int value);
void HideProgress();
bool progressIsVisible();

/// Centres a window on another, as far as the screen allows.
void moveWidgetCenter(QWidget* widget, QWidget* reference);

/// Looks after the modeless tool window, of which there is usually one at most.
class HXVModellessMgr : public QObject
{
public:
    static HXVModellessMgr* getInstance();

    void show(QWidget* window);
    /// A window that hides itself for a pick is still the shown one; a closed one is not.
    QWidget* getCurShowWidget() const;
    QString getCurShowWidgetClassName() const;
    /// Closes the tool windows. They are destroyed when this returns.
    void onBeforeClose();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QList<QPointer<QWidget>> m_open;
    QList<QPointer<QWidget>> m_closed; ///< waiting to be deleted
};

/// Looks after the product's pop-up forms.
struct TDRMorePopFormMgr
{
    static TDRMorePopFormMgr* getInstance();
    /// Closes every open menu and pop-up.
    void onBeforeClose();
};
