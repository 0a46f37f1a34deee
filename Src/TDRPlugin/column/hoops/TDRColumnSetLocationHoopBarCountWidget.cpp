/*
 * Leads from a locating type, through a thickness group if the type has a foundation, to folders
 * of column tiles and a table of their hoop counts. setColumns classifies the columns and loads
 * their counts into m_records; a change of type or thickness drops the current classification
 * before building the next. The table model holds pointers into m_records, so it must be emptied
 * before the records are reloaded. Edits change those records in place and reach the container
 * through onUseClicked and saveHoopBarCounts.
 */
#include "TDRColumnSetLocationHoopBarCountWidget.h"
#include "ui_TDRColumnSetLocationHoopBarCountWidget.h"

#include "column/panel/TDRColumnHoopHelper.h"
#include "host/TDRHoopBarCounts.h"
#include "host/TDRModel.h"

#include <QHeaderView>
#include <QMenu>

namespace {

using Self = TDRColumnSetLocationHoopBarCountWidget;
using Record = TDRLocationHoopBarCountRecord;

// A QStringView owns no text; it suffices here because the headers are string literals, which last
// as long as the program.
struct TableColumn
{
    QStringView header;
    int width;
};

// One entry per column of the table model, in the order of its Column enum. The headers go to the
// model and the widths to the view.
constexpr TableColumn kTableColumns[] = {
    {u"分类", 60},       {u"间距", 130},      {u"外箍（内）", 60}, {u"外箍（上）", 60}, {u"内箍（内）", 60},
    {u"内箍（上）", 60}, {u"拉筋（内）", 60}, {u"拉筋（上）", 60}, {u"备注", 75},
};

constexpr int kHeaderHeight = 45;
constexpr QSize kCardSize(150, 45);

QStringList tableHeaders()
{
    QStringList headers;
    for (const TableColumn& column : kTableColumns)
        headers << column.header.toString();
    return headers;
}

// Changing the current index does not emit clicked, the signal that the page listens to, so
// callers run the matching handler themselves.
void makeCurrent(QListView* cards, int row)
{
    cards->setCurrentIndex(cards->model()->index(row, 0));
}

} // namespace

TDRColumnSetLocationHoopBarCountWidget::TDRColumnSetLocationHoopBarCountWidget(IHXVService* service,
                                                                               IWNZUIService*,
                                                                               QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TDRColumnSetLocationHoopBarCountWidget>())
    , m_pService(service)
    , m_pLocationContainer(GetTDRProjectExtra(service)->getTDRSetLocationHoopBarCountContainer())
    , m_columnTypes(createColumnTypes(service))
    , m_hoopModel(tableHeaders())
{
    ui->setupUi(this);
    // With the button hidden, edits reach onUseClicked through the table model's saveHoopBarCount
    // signal.
    ui->btnUse->hide();
    ui->btnUse->setEnabled(false);
    setUpClassifyPanel();
    setUpCardLists();
    setUpTable();

    connect(ui->btnUse, &QPushButton::clicked, this, &Self::onUseClicked);
    // An undo or redo can change the stored counts without passing through this page, so the
    // records are read again afterwards.
    connect(HXVCmdLogTool::getInstance(), &HXVCmdLogTool::afterUndoRedo, this, &Self::refreshUIAfterUndoRedo);
}

TDRColumnSetLocationHoopBarCountWidget::~TDRColumnSetLocationHoopBarCountWidget()
{
    // The panel would otherwise outlast what it shows, and the hooks that lead back here.
    letGoOfClassification();
    // A deleted child leaves its parent's list, so QWidget does not delete the panel a second
    // time.
    delete ui->editClassifyWidget;
}

void TDRColumnSetLocationHoopBarCountWidget::setUpClassifyPanel()
{
    TDRColumnEditClassifyWidget* panel = ui->editClassifyWidget;
    panel->setUndoEnabled(true);
    panel->setService(m_pService);
    panel->setTitle("业务分类");
    panel->setItemListModel(&m_columnModel);
    folders()->setPropertyName(u"ColumnHoopClassification");

    panel->setMenuFunc(&Self::showContext);
    // Selected tiles narrow the table to their own columns, while selecting a folder shows the
    // counts of all its live columns.
    panel->setSelectionChangedFunc([this] { onCloumnSelectedNotify(); });
    panel->setSelectFunc([this](TDRClassifyGroupData* group) { onClassificationSelected(group); });
    folders()->setAddColumnFunc([this] { onAddColumn(); });
    connect(panel, &TDRColumnEditClassifyWidget::addCatalog, this, &Self::setUseBtnEnable);
    connect(folders(), &TDRColumnCalcClassficationWidget::classificationDelete, this, [this] {
        m_hoopModel.setDatas({}); // no folder is selected now, so an edit would have nowhere to go
        setUseBtnEnable();
    });
}

void TDRColumnSetLocationHoopBarCountWidget::setUpCardLists()
{
    m_cardDelegate.setItemSize(kCardSize);

    // The model keeps working on the list inside m_columnTypes, so setColumns refills that same
    // list, within a model reset, and does not call setGroups again.
    m_columnTypeModel.setGroups(&m_columnTypes.list());
    ui->listView_ColumnType->setModel(&m_columnTypeModel);
    ui->listView_ColumnType->setItemDelegate(&m_cardDelegate);
    connect(ui->listView_ColumnType, &QListView::clicked, this, &Self::onColumnTypeItemChanged);

    m_thicknessModel.setGroups(&m_thicknessGroups.list());
    ui->listView_jchd->setModel(&m_thicknessModel);
    ui->listView_jchd->setItemDelegate(&m_cardDelegate);
    connect(ui->listView_jchd, &QListView::clicked, this, &Self::onThicknessSelectChanged);
}

void TDRColumnSetLocationHoopBarCountWidget::setUpTable()
{
    OvraneTableView* table = ui->tableView_Space;
    table->setWindowTitle("定位设置");
    table->horizontalHeader()->setFixedHeight(kHeaderHeight);
    table->verticalHeader()->hide();
    table->setModel(&m_hoopModel);
    // The column count comes from the headers, which are built from kTableColumns, so the index
    // stays within that array.
    for (int i = 0; i < m_hoopModel.columnCount(); ++i)
        table->setColumnWidth(i, kTableColumns[i].width);
    connect(&m_hoopModel, &TDRColumnSetHoopBarCountBaseModel::saveHoopBarCount, this, &Self::onUseClicked);
}

// Choosing columns

void TDRColumnSetLocationHoopBarCountWidget::setColumns(const QList<IHXVElementDrawObj*>& columns)
{
    // Ids are kept instead of pointers, so that after an undo or redo the columns can be looked up
    // again and those not found skipped.
    m_columnIds.clear();
    for (const IHXVElementDrawObj* column : columns)
        m_columnIds << column->id();

    // Comes first because the folders and the table still refer to the groups and records that are
    // replaced below.
    letGoOfClassification();
    {
        const ModelReset reset(&m_columnTypeModel);
        fillColumnTypes(m_columnTypes.list(), classifyColumns(columns));
    }
    makeCurrent(ui->listView_ColumnType, 0);
    onColumnTypeItemChanged();
    // loadHoopBarCounts needs an empty table, so nothing before this call may show counts.
    loadHoopBarCounts();
}

void TDRColumnSetLocationHoopBarCountWidget::addColumns(std::vector<IHXVElementDrawObj*> columns)
{
    // Without a current folder the columns have no target. The check also stands guard for
    // m_pClassification, which is dereferenced next.
    if (!folders()->currentClassification())
        return;
    const QSet<qint64> shown = m_pClassification->edoIds();
    const auto isStranger = [&](const IHXVElementDrawObj* column) { return !shown.contains(column->id()); };
    // Columns outside the shown folders are dropped: if 1, 2 and 3 were picked and the folders
    // hold 2, 3 and 4, then 2 and 3 remain.
    columns.erase(std::remove_if(columns.begin(), columns.end(), isStranger), columns.end());

    const SuspendedPainting suspended(ui->editClassifyWidget->itemsView());
    folders()->addColumnsToCurrent(columns);
    // Edits are saved for the selected folder, and asking a folder for columns does not select it.
    folders()->selectClassification(folders()->currentIndex());
    // Comes last, so that the table ends up with the added columns and not with the whole folder
    // that a selection shows.
    showCountsOf({columns.begin(), columns.end()});
}

void TDRColumnSetLocationHoopBarCountWidget::onColumnTypeItemChanged()
{
    // The card's row doubles as the locating type and indexes both m_columnTypes and m_orderNames,
    // so the cards must stay in type order. It is -1 when no card is current.
    const int type = ui->listView_ColumnType->currentIndex().row();
    if (type < 0)
        return;

    letGoOfClassification();
    // Points into a member array with one entry per type, so a type's folder order is still there
    // when the user switches away and back.
    m_pCurOrderNames = &m_orderNames.at(type);
    TDRClassifyGroupData* columns = m_columnTypes.list().at(type);
    setThicknessListVisible(LocatingType::hasFoundation(type));
    if (LocatingType::hasFoundation(type)) {
        {
            // The list view's model was given this object's list during setup, so the new groups
            // are assigned to the same object, inside a reset.
            const ModelReset reset(&m_thicknessModel);
            m_thicknessGroups = buildThicknessGroups(columns, m_pService);
        }
        // Each thickness group has its own folder order. The list must have its new size before
        // onThicknessSelectChanged asks for an item by row.
        m_pCurOrderNames->resize(m_thicknessModel.rowCount());
        makeCurrent(ui->listView_jchd, 0);
        onThicknessSelectChanged();
        m_hoopModel.setClassificationName("基础定位");
        ui->label_msg->setText("基础内：基础内的非复合定位箍筋 \r 基础上：用于层高箍筋减去的个数");
    } else {
        // A type without a foundation has just one classification, so it needs one folder order.
        m_pCurOrderNames->resize(1);
        showClassification(columns, m_pCurOrderNames->item(0));
        m_hoopModel.setClassificationName("定位");
        ui->label_msg->setText("变截面内：变截面内的非复合定位箍筋 \r 变截面上：用于层高箍筋减去的个数");
    }
}

void TDRColumnSetLocationHoopBarCountWidget::onAddColumn()
{
    emit addColumn(true);
}

void TDRColumnSetLocationHoopBarCountWidget::setThicknessListVisible(bool visible)
{
    ui->listView_jchd->setVisible(visible);
    ui->label_jchd->setVisible(visible);
    ui->horizontalLayout->setStretchFactor(ui->layout_cjhd, visible ? 2 : 0);
}

void TDRColumnSetLocationHoopBarCountWidget::onThicknessSelectChanged()
{
    // Runs even when no row is current, so that an empty thickness list does not leave the
    // previous group's folders on the page.
    letGoOfClassification();
    if (const int row = ui->listView_jchd->currentIndex().row(); row >= 0)
        showClassification(m_thicknessGroups.list().at(row), m_pCurOrderNames->item(row));
}

// Callers must run letGoOfClassification first. The folder widget holds a raw pointer to the
// classification, which would dangle once the assignment destroys the old one.
void TDRColumnSetLocationHoopBarCountWidget::showClassification(TDRClassifyGroupData* group,
                                                                QStringList* order)
{
    m_pClassification = TDRColumnHoopHelper::createHoopClassification(m_pService, group);
    m_pClassification->setTempClassificationNames(order);
    m_pClassification->syncClassificationIndexFromTemp();
    folders()->setCalcClassification(m_pClassification.get());
}

/// Leaves no folders, tiles, counts or selected objects.
void TDRColumnSetLocationHoopBarCountWidget::letGoOfClassification()
{
    ui->btnUse->setEnabled(false);
    SelectionUpdate(m_pService)->clear();
    m_hoopModel.setDatas({});
    m_columnModel.setGroup(nullptr);
    folders()->setCalcClassification(nullptr);
    // Destroyed last, after the folder widget has been told to drop its pointer to it.
    m_pClassification.reset();
}

void TDRColumnSetLocationHoopBarCountWidget::refreshUIAfterUndoRedo()
{
    const SelectionUpdate selection(m_pService);
    const SuspendedPainting suspended(ui->editClassifyWidget->itemsView());
    // The selection and the current rows are noted now, because letGoOfClassification and the
    // rebuilding below lose them.
    const Columns selected = selectedColumns();
    const int type = ui->listView_ColumnType->currentIndex().row();
    const int thicknessRow = ui->listView_jchd->currentIndex().row();
    const int folder = folders()->currentIndex();

    letGoOfClassification();
    loadHoopBarCounts();
    {
        const ModelReset reset(&m_columnTypeModel);
        // The number on each card is taken from the columns that liveEdosOf still finds, since an
        // undo can remove columns from the model.
        for (TDRClassifyGroupData* group : m_columnTypes.list())
            group->setBottomLeft(QString::number(liveEdosOf(m_pService, group).size()));
    }
    makeCurrent(ui->listView_ColumnType, type);
    // For a type with a foundation this goes to thickness row 0; restorePlace then moves on to the
    // row that was current before.
    onColumnTypeItemChanged();
    if (ui->editClassifyWidget->classificationCount() > 0)
        restorePlace(thicknessRow, folder, selected);
}

void TDRColumnSetLocationHoopBarCountWidget::restorePlace(int thicknessRow, int folder,
                                                          const Columns& selected)
{
    // isHidden tells whether the list itself was hidden. isVisible would also be false while the
    // window around it is hidden.
    if (!ui->listView_jchd->isHidden() && m_thicknessModel.hasIndex(thicknessRow, 0)) {
        makeCurrent(ui->listView_jchd, thicknessRow);
        onThicknessSelectChanged();
    }

    TDRColumnEditClassifyWidget* panel = ui->editClassifyWidget;
    // If folder 5 was current and 3 folders are left, the first one is selected. An index of -1
    // means that no folder was current, and none is selected here.
    if (folder >= panel->classificationCount()) {
        folders()->selectClassification(0);
    } else if (folder >= 0) {
        folders()->selectClassification(folder);
        // With 2 of 5 tiles selected before, those 2 are selected again. With 5 of 5, selecting
        // the folder is taken to be enough.
        if (int(panel->currentGroup()->items().size()) != selected.size())
            panel->selectEdos(selected);
    }
}

// The counts

void TDRColumnSetLocationHoopBarCountWidget::loadHoopBarCounts()
{
    // Clearing m_records destroys the records that table rows point to. Q_ASSERT checks nothing in
    // a release build, so each caller has to empty the table itself.
    Q_ASSERT(m_hoopModel.rowCount() == 0);
    m_records.clear();
    for (const qint64 id : qAsConst(m_columnIds)) {
        if (const IHXVElementDrawObj* column = m_pService->model()->drawObjManager()->findById(id))
            m_records[id] = loadRecords(column);
    }
}

/// Leaves out what is stored for spacings that the column no longer has. Those settings stay in the store,
/// where they count for nothing, so that an undo of the hoop text finds them again.
std::vector<Record> TDRColumnSetLocationHoopBarCountWidget::loadRecords(const IHXVElementDrawObj* column)
{
    std::vector<Record> records;
    const auto find = [&records](const QString& spacing) {
        return std::find_if(records.begin(), records.end(), [&](const Record& record) {
            return record.spacing.compare(spacing, Qt::CaseInsensitive) == 0;
        });
    };

    for (const TDRColumnHoopSpec& spec : readColumnHoopSpecs(column)) {
        // readColumnHoopSpecs tells texts apart by case but this lookup does not, so of two
        // spacings that differ only in case the first one stays.
        if (find(spec.spacing) == records.end())
            records.push_back({spec});
    }
    for (const auto& setting : m_pLocationContainer->getLocationHoopBarList(column->id())) {
        // A match takes over the stored texts and counts but keeps the value read from the
        // section, which the sort order uses.
        const auto record = find(setting.getSpace());
        if (record == records.end())
            continue;
        *record = {{setting.getSpace(), setting.getRemark(), record->value, setting.getColumnId()},
                   setting.getOuterHoopBaseInside(),
                   setting.getOuterHoopBaseTop(),
                   setting.getInnerHoopBaseInside(),
                   setting.getInnerHoopBaseTop(),
                   setting.getTieBaseInside(),
                   setting.getTieBaseTop()};
    }
    return records;
}

void TDRColumnSetLocationHoopBarCountWidget::showCountsOf(const Columns& columns)
{
    TDRColumnSetHoopBarCountBaseModel::Records records;
    for (const IHXVElementDrawObj* column : columns) {
        // A column that was not loaded gets an empty entry here and adds no rows. Inserting into
        // an unordered_map does not move its existing elements, so the pointers already collected
        // stay valid.
        for (Record& record : m_records[column->id()])
            records << &record;
    }
    m_hoopModel.setDatas(records);
}

void TDRColumnSetLocationHoopBarCountWidget::onClassificationSelected(TDRClassifyGroupData* pData)
{
    showCountsOf(liveEdosOf(m_pService, pData));
    ui->btnUse->setEnabled(true);
}

void TDRColumnSetLocationHoopBarCountWidget::onCloumnSelectedNotify()
{
    showCountsOf(selectedColumns());
}

void TDRColumnSetLocationHoopBarCountWidget::onUseClicked()
{
    Columns columns = selectedColumns();
    // If no tile is selected, the edit belongs to the current folder, so all its live columns are
    // saved.
    if (const TDRClassifyGroupData* group = ui->editClassifyWidget->currentGroup();
        group && columns.isEmpty())
        columns = liveEdosOf(m_pService, group);
    if (columns.isEmpty())
        return;
    saveHoopBarCounts(columns);
    onEdoStateChanged();
}

void TDRColumnSetLocationHoopBarCountWidget::saveHoopBarCounts(const Columns& columns)
{
    // Lives until the end of the function, so that the deletions and creations for all the columns
    // form a single undo step.
    const UndoEntry undo({QCoreApplication::translate("TDRHoopBarSetting", "撤消 指定设置 的操作"),
                          QCoreApplication::translate("TDRHoopBarSetting", "恢复 指定设置 的操作")});
    for (const IHXVElementDrawObj* column : columns) {
        // The column's settings are replaced as a whole, so a record put back to zeros without a
        // remark ends up with no stored entry.
        m_pLocationContainer->deleteAll(column->id());
        for (const Record& record : m_records[column->id()]) {
            if (!record.isBlank())
                m_pLocationContainer->create(record.columnId, record.spacing, record.outerHoopBaseInside,
                                             record.outerHoopBaseTop, record.innerHoopBaseInside,
                                             record.innerHoopBaseTop, record.tieBaseInside, record.tieBaseTop,
                                             record.remark);
        }
    }
}

// The tiles

void TDRColumnSetLocationHoopBarCountWidget::onEdoStateChanged()
{
    // The window's lock signal can arrive while no classification is shown.
    if (!m_pClassification)
        return;
    const SuspendedPainting suspended(ui->editClassifyWidget->itemsView());
    for (int i = 0; i < m_pClassification->size(); ++i) {
        for (TDRClassifyItemData* tile : m_pClassification->item(i)->items()) {
            if (IHXVElementDrawObj* column = edoOfTile(m_pService, tile))
                tile->setPicFilePath(TDRColumnHoopHelper::columnIconPath(m_pService, column));
        }
    }
}

void TDRColumnSetLocationHoopBarCountWidget::setUseBtnEnable()
{
    // Despite the name, this only disables the button; onClassificationSelected enables it again.
    ui->btnUse->setEnabled(false);
}

void TDRColumnSetLocationHoopBarCountWidget::showContext(QMenu& oMenu)
{
    // The actions are recognised by their displayed text, so these words must match the panel's
    // menu exactly.
    const QStringList unwanted{"剔除", "锁定", "解锁"};
    for (QAction* action : oMenu.actions()) {
        if (unwanted.contains(action->text()))
            action->setVisible(false);
    }
}

Self::Columns TDRColumnSetLocationHoopBarCountWidget::selectedColumns() const
{
    Columns columns;
    for (const QModelIndex& index : ui->editClassifyWidget->selectedIndexes()) {
        // Tiles for which no column is found are skipped, so callers can use the pointers without
        // a null check.
        if (IHXVElementDrawObj* column = edoOfTile(m_pService, tileAt(index)))
            columns << column;
    }
    return columns;
}

TDRColumnCalcClassficationWidget* TDRColumnSetLocationHoopBarCountWidget::folders() const
{
    return ui->editClassifyWidget->calcClassificationWidget();
}
