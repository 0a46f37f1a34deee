#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace host {

/// The part of the status bar that ShowProgress() and its companions drive.
class ProgressStrip : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressStrip(QWidget* parent);

    void begin(int maximum, const QString& text);
    void setValue(int value);

private:
    QLabel* m_label;
    QProgressBar* m_bar;
};

} // namespace host
