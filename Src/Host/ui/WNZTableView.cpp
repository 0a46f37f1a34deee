/*
 * Shows a table in which neighbouring rows of a column with the same merge id form one cell; the
 * spans are worked out anew at each reset.
 */
#include "host/WNZTableView.h"

#include <QHeaderView>

OvraneTableView::OvraneTableView(QWidget* parent)
    : QTableView(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
}

void OvraneTableView::reset()
{
    QTableView::reset();
    clearSpans();
    if (!model())
        return;
    for (int column = 0; column < model()->columnCount(); ++column) {
        const auto mergeId = [&](int row) { return model()->index(row, column).data(kMergeIdRole); };
        for (int first = 0, end = 0; first < model()->rowCount(); first = end) {
            // Ids 7, 7, 9 make one span of two rows; a row without a valid id stands alone.
            for (end = first + 1; mergeId(first).isValid() && mergeId(end) == mergeId(first);)
                ++end;
            if (end - first > 1)
                setSpan(first, column, end - first, 1);
        }
    }
}
