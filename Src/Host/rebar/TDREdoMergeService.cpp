/*
 * Decides whether two drawn objects can be merged by comparing their stored bars. Each different
 * list of bars gets a number, and two objects match when their numbers are equal and not 0.
 * Numbers are cached by object until initCompareData is called again.
 */
#include "host/TDRBusinessOper.h"

void TDREdoMergeService::initCompareData(bool spacing, bool count, bool name, bool formula)
{
    m_comparesSpacing = spacing;
    m_comparesCount = count;
    m_comparesName = name;
    m_comparesFormula = formula;
    // The numbers given to lists of bars stay valid, since a list always holds the very texts that
    // were compared.
    m_resultOfObject.clear();
}

bool TDREdoMergeService::isCanMerge(IHXVElementDrawObj* a, IHXVElementDrawObj* b, qint64 floorId) const
{
    if (floorId != kAnyFloor && (a->floorId() != floorId || b->floorId() != floorId))
        return false;
    const int result = resultOf(a);
    return result != 0 && result == resultOf(b);
}

int TDREdoMergeService::resultOf(const IHXVElementDrawObj* object) const
{
    if (const auto known = m_resultOfObject.constFind(object); known != m_resultOfObject.cend())
        return *known;

    QStringList bars;
    for (ITDRMainBar& bar : m_project->barCommandModel()->bars(object->id())) {
        if (m_filter && m_filter(&bar))
            continue;
        // A field that is not compared leaves a blank in its place. Lengths count in whole units,
        // so 1200.3 equals 1200.4.
        bars << QStringList{QString::number(bar.kind),
                            QString::number(bar.level),
                            QString::number(bar.diameter),
                            QString::number(bar.length, 'f', 0),
                            m_comparesSpacing ? bar.spacing : QString(),
                            m_comparesCount ? QString::number(bar.count) : QString(),
                            m_comparesName ? bar.name : QString(),
                            m_comparesFormula ? bar.formula : QString()}
                    .join('\n');
    }
    // Sorted, so that the order of the stored bars does not matter.
    bars.sort();
    // Numbers start at 1; 0 is left for objects without bars to compare, which never merge.
    if (!bars.isEmpty() && !m_resultOfBars.contains(bars))
        m_resultOfBars.insert(bars, m_resultOfBars.size() + 1);
    return m_resultOfObject[object] = m_resultOfBars.value(bars, 0);
}
