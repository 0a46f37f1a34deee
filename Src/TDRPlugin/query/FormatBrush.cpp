/*
 * Runs the brush as a small state machine: off, waiting for a source, or holding one. The list's
 * m_bMultiSelect tells off from on, and m_sourceId tells the two other states apart. The source is
 * kept as an id and looked up at each use, so no pointer outlives its object.
 */
#include "FormatBrush.h"

#include "column/panel/Tiles.h"

#include <QAbstractButton>
#include <QLabel>

FormatBrush::FormatBrush(IHXVService* service, const Controls& controls, Hints hints, SourceCheck accepts)
    : m_pService(service)
    , m_controls(controls)
    , m_hints(std::move(hints))
    , m_accepts(std::move(accepts))
{
}

void FormatBrush::onBrushClicked()
{
    m_controls.tiles->m_bMultiSelect = m_controls.button->isChecked();
    if (!m_controls.tiles->m_bMultiSelect)
        return putAway();

    m_controls.hint->setText(m_hints.chooseSource);
    if (const QModelIndexList selected = m_controls.tiles->selectionModel()->selectedIndexes();
        selected.size() == 1)
        offerSource(selected.first());
}

void FormatBrush::offerSource(const QModelIndex& index)
{
    // A source once chosen stays until putAway, so later clicks only select targets.
    if (!m_controls.tiles->m_bMultiSelect || m_sourceId)
        return;
    IHXVElementDrawObj* edo = edoOfTile(m_pService, tileAt(index));
    if (!edo || (m_accepts && !m_accepts(edo)))
        return;
    m_sourceId = edo->id();
    m_controls.hint->setText(m_hints.chooseTargets);
}

IHXVElementDrawObj* FormatBrush::source() const
{
    return m_sourceId ? m_pService->model()->drawObjManager()->findById(*m_sourceId) : nullptr;
}

void FormatBrush::putAway()
{
    m_sourceId.reset();
    m_controls.button->setChecked(false);
    m_controls.hint->clear();
}
