#pragma once

#include "RecordListModel.h"
#include "host/TDRClassifyData.h"

/// Groups, as cards. The display and edit roles give the TDRClassifyGroupData*.
class TDRColumnClassifyListModel : public RecordListModel
{
    Q_OBJECT

public:
    enum Role { BottomLeftRole = 3000, BottomRightRole, TopLeftRole, TopRightRole };

    explicit TDRColumnClassifyListModel(QObject* parent = nullptr);

    /// The vector, which may be null, must live for as long as it is shown.
    void setGroups(std::vector<TDRClassifyGroupData*>* groups);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    int recordCount() const override { return m_pGroups ? int(m_pGroups->size()) : 0; }

private:
    std::vector<TDRClassifyGroupData*>* m_pGroups = nullptr;
};
