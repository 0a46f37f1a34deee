/*
 * Presents hoop count records as a table with one row per distinct spacing and writes edits
 * straight into the caller's records. setDatas groups the record pointers by spacing and sorts the
 * groups, and textAt folds a group into one cell text. setData writes the new text to the whole
 * group and then emits saveHoopBarCount, so that a receiver can store the result.
 */
#include "TDRColumnSetHoopBarCountBaseModel.h"

#include "host/WNZTableView.h"

namespace {

using Record = TDRLocationHoopBarCountRecord;

// The values are column indexes into both kFields and the header list, so the three must keep the
// same order.
enum Column { Zone, Spacing, OuterInside, OuterTop, InnerInside, InnerTop, TieInside, TieTop, Remark };

// Zone has no field behind it. Its null entry must not be dereferenced, which is why textAt
// returns the name first and isEditable leaves the column out.
constexpr QString Record::*kFields[] = {
    nullptr,
    &Record::spacing,
    &Record::outerHoopBaseInside,
    &Record::outerHoopBaseTop,
    &Record::innerHoopBaseInside,
    &Record::innerHoopBaseTop,
    &Record::tieBaseInside,
    &Record::tieBaseTop,
    &Record::remark,
};

constexpr char kMixed[] = "?";
constexpr int kZoneMergeId = 10000;
constexpr QRgb kInsideColor = qRgb(135, 206, 250);

bool isEditable(int column)
{
    return column >= OuterInside && column <= Remark;
}

} // namespace

TDRColumnSetHoopBarCountBaseModel::TDRColumnSetHoopBarCountBaseModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(std::move(headers))
{
}

void TDRColumnSetHoopBarCountBaseModel::setDatas(const Records& records)
{
    QList<Records> rows;
    QHash<QString, int> rowOfSpacing;
    for (Record* record : records) {
        // An unknown spacing gets rows.size(), the index of the row about to be appended. Spacings
        // 100, 200, 100 thus go to rows 0, 1 and 0.
        const int row = rowOfSpacing.value(record->spacing, rows.size());
        if (row == rows.size()) {
            rowOfSpacing.insert(record->spacing, row);
            rows.append(Records());
        }
        rows[row].append(record);
    }
    // Stable, because specs that are neither numbers nor contain a "/" compare equal and so keep
    // their order of arrival. Each group has at least one record, so first() is valid.
    std::stable_sort(rows.begin(), rows.end(), [](const Records& a, const Records& b) {
        return compareHoopSpecs(a.first(), b.first());
    });

    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int TDRColumnSetHoopBarCountBaseModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int TDRColumnSetHoopBarCountBaseModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant TDRColumnSetHoopBarCountBaseModel::data(const QModelIndex& index, int role) const
{
    if (index.model() != this)
        return {};

    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return textAt(index);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        return column == OuterInside || column == InnerInside || column == TieInside ? QColor(kInsideColor)
                                                                                     : QVariant();
    case OvraneTableView::kMergeIdRole:
        return column == Zone ? kZoneMergeId : QVariant();
    default:
        return {};
    }
}

QString TDRColumnSetHoopBarCountBaseModel::textAt(const QModelIndex& index) const
{
    // A header list longer than the enum gives empty cells instead of a read past the end of
    // kFields.
    if (index.row() >= m_rows.size() || index.column() > Remark)
        return {};
    if (index.column() == Zone)
        return m_name;

    const Records& records = m_rows[index.row()];
    const auto field = kFields[index.column()];
    const QString& first = records.first()->*field;
    const auto agrees = [&](const Record* record) { return record->*field == first; };
    return std::all_of(records.begin(), records.end(), agrees) ? first : kMixed;
}

bool TDRColumnSetHoopBarCountBaseModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (index.model() != this || !isEditable(index.column()))
        return false;
    if (index.row() >= m_rows.size())
        return true;

    // Leaving a mixed cell as it was must not make its columns alike.
    const QString text = value.toString();
    // A count can never be "?", so that text is ignored in every count cell. A remark may really
    // be "?", so there it is ignored only if the cell already shows it.
    const bool isCount = index.column() != Remark;
    if (text == kMixed && (isCount || textAt(index) == kMixed))
        return true;
    if (isCount && !isValidHoopCount(text))
        return false;

    // The records change before the signal goes out, because the receiver saves what they hold at
    // that moment.
    for (Record* record : m_rows.at(index.row()))
        record->*kFields[index.column()] = text;
    emit saveHoopBarCount();
    return true;
}

QVariant TDRColumnSetHoopBarCountBaseModel::headerData(int section, Qt::Orientation orientation,
                                                       int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? m_headers.value(section) : QString::number(section + 1);
}

Qt::ItemFlags TDRColumnSetHoopBarCountBaseModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, isEditable(index.column()));
}
