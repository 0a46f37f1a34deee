#pragma once

#include <QWidget>

class QPushButton;

/// A side frame whose narrow button hides and shows its content.
class TDRExpandCollapseFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDRExpandCollapseFrame(QWidget* parent = nullptr);

    /// The button shows the caption while the content is hidden.
    void setContentWidget(QWidget* widget, const QString& collapsedCaption);
    bool isCollapsed() const { return m_bCollapsed; }
    /// Does nothing without content.
    void setCollapsed(bool collapsed);

private:
    QPushButton* m_pButton;
    QWidget* m_pContent = nullptr;
    QString m_collapsedCaption;
    bool m_bCollapsed = false;
};
