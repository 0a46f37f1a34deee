#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/// Asks for a name that is neither blank nor taken.
class TDRInputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TDRInputDialog(QWidget* parent = nullptr);

    /// The names that are taken.
    void setNames(const QStringList& names) { m_names = names; }
    void setLabelText(const QString& text);
    /// As typed, with any spaces around it.
    QString text() const;

private:
    void onTextChanged(const QString& sText);

    QLabel* m_pLabel;
    QLineEdit* m_pLineEdit;
    QPushButton* m_pOkButton;
    QStringList m_names;
};
