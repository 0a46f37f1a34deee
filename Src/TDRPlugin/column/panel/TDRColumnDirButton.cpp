#include "TDRColumnDirButton.h"

#include "TDRMimeData.h"

#include <QDragEnterEvent>
#include <QMenu>

QStringList takenClassificationNames(const TDRCalcClassification& calc)
{
    QStringList names;
    for (int i = 0; i < calc.size(); ++i)
        names << calc.name(i).trimmed();
    return names;
}

TDRColumnDirButton::TDRColumnDirButton(TDRCalcClassification* calc, const QString& name, int index,
                                       QWidget* parent)
    : TDRDragAbleButton(parent)
    , m_pCalc(calc)
    , m_nDirIndex(index)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TDRColumnDirButton::showContextMenu);
    connect(this, &TDRDragAbleButton::textChanged, this, &TDRColumnDirButton::onRenameClassfication);
    setWindowTitle("Btn" + name);
    setText(name);
    refreshCount();
}

void TDRColumnDirButton::refreshCount()
{
    if (const TDRClassifyGroupData* group = m_pCalc->item(m_nDirIndex)) {
        const int count = int(group->items().size());
        setCount(count);
        setObjectName(QString::number(count));
    }
}

void TDRColumnDirButton::dragEnterEvent(QDragEnterEvent* event)
{
    TDRDragAbleButton::dragEnterEvent(event);
    if (qobject_cast<const TDRMimeData*>(event->mimeData()))
        event->acceptProposedAction();
    // A refused drag is not followed by a leave event, which would bring the first picture back.
    if (event->isAccepted())
        setPixmap(":/PluginRes/images/folderClosed.png");
}

void TDRColumnDirButton::dragLeaveEvent(QDragLeaveEvent*)
{
    showRestingPicture();
}

void TDRColumnDirButton::dropEvent(QDropEvent* event)
{
    const auto* payload = qobject_cast<const TDRMimeData*>(event->mimeData());
    if (payload && payload->items())
        emit columnDragIn(payload->items(), m_nDirIndex);
    showRestingPicture();
}

void TDRColumnDirButton::showContextMenu(const QPoint& e)
{
    QMenu menu;
    menu.addSeparator();
    menu.addSeparator();
    const QAction* remove = menu.addAction("删除分类");
    const QAction* add = menu.addAction("添加柱");

    // Either entry can lead to this button's deletion, so the menu's event loop ends first.
    const QAction* chosen = menu.exec(mapToGlobal(e));
    if (chosen == remove)
        emit deleteClassfication(m_nDirIndex);
    else if (chosen == add)
        emit addColumn(m_nDirIndex);
}

void TDRColumnDirButton::onRenameClassfication(const QString& sName)
{
    setWindowTitle("Btn" + sName);
    if (takenClassificationNames(*m_pCalc).contains(sName))
        return restoreText();
    setText(sName);
    emit renameClassfication(sName, m_nDirIndex);
}
