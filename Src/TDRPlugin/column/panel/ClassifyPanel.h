#pragma once

#include "ClassifyController.h"

class QVBoxLayout;

/// The form that the column panel and the beam panel share: titled group cards beside the tiles.
class ClassifyPanel : public QWidget, public ClassifyController
{
    Q_OBJECT

public:
    /// Leaves nothing selected in the host.
    ~ClassifyPanel() override;

protected:
    ClassifyPanel(Subject subject, int cardWidth, QWidget* parent);

    /// Holds the title and the cards.
    QVBoxLayout* groupLayout() const { return m_pGroupLayout; }

private:
    QVBoxLayout* m_pGroupLayout;
};
