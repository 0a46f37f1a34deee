#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

/// A folder: a picture and a count over a name that can be edited in place.
class TDRDragAbleButton : public QWidget
{
    Q_OBJECT

public:
    explicit TDRDragAbleButton(QWidget* parent = nullptr);
    ~TDRDragAbleButton() override;

    void setText(const QString& text);
    void restoreText();
    void setCount(int count);
    void setSelected(bool on);
    void setPixmap(const QString& path);

signals:
    void clicked();
    /// The receiver accepts the name with setText(), or refuses it with restoreText().
    void textChanged(const QString& sText);

protected:
    void showRestingPicture();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void onEditFinshed();

    QLabel* m_pPicLabel;
    QLineEdit* m_pLineEdit;
    QPoint m_pressPos;
    QString m_text;
    int m_count = 0;
};
