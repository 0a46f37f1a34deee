/*
 * Shows what was left out or altered when a CVK file was opened, grouped by reason. getInstance()
 * keeps one form and refills it from the data stored for the service's project file on each call,
 * so callers get current content and can ask isEmpty() before showing it. While it exists, the
 * form receives broadcasts and closes itself on the one sent before closing.
 */
#include "host/TDROpenCVKReportForm.h"

#include "host/HXVWidgets.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct Heading
{
    TDROpenCVKReason reason;
    const char* text;
};

// The order here is the order of the groups in the list, and an entry whose reason has no heading
// does not appear.
constexpr Heading kHeadings[] = {
    {TDROpenCVKReason::InvisibleType, "未导入：不含钢筋的构件类型"},
    {TDROpenCVKReason::Dropped, "未导入：暂不支持的构件"},
    {TDROpenCVKReason::CrossSlabBar, "跨板受力筋已转换为板负筋"},
    {TDROpenCVKReason::ColumnHoopsReplaced, "柱箍筋无法识别，已替换"},
    {TDROpenCVKReason::BeamHoopsReplaced, "梁箍筋无法识别，已替换"},
    {TDROpenCVKReason::ExtraBarsRemoved, "其它钢筋和自定义箍筋已清除"},
    {TDROpenCVKReason::ThroughBarShortened, "基础梁下部通长筋的括号部分已去除"},
};

} // namespace

TDROpenCVKReportForm* TDROpenCVKReportForm::getInstance(IHXVService* service)
{
    // Turns null when the form is destroyed, for instance along with its parent, and the next call
    // then makes a new one.
    static QPointer<TDROpenCVKReportForm> form;
    if (!form)
        form = new TDROpenCVKReportForm;
    // Without a service the form is filled with nothing, which also clears the rows of an earlier
    // call.
    form->fill(service ? TDRInterFaceDataXml::loadData("打开CVK报告", service->project()->projectFile())
                       : TDROpenCVKProcessInfos());
    return form;
}

TDROpenCVKReportForm::TDROpenCVKReportForm()
    : HXVDialog(g_pMainWindow, "打开CVK报告")
    , m_list(new QTreeWidget)
{
    m_list->setHeaderLabels({"楼层", "层高", "构件类型", "构件名称", "对象", "原值", "新值"});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setUniformRowHeights(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(760, 480);
    HXVBroadcastService::addReceiver(this);
}

TDROpenCVKReportForm::~TDROpenCVKReportForm()
{
    HXVBroadcastService::removeReceiver(this);
}

bool TDROpenCVKReportForm::isEmpty() const
{
    // Counts groups, which is enough because fill() adds none without rows.
    return m_list->topLevelItemCount() == 0;
}

void TDROpenCVKReportForm::fill(const TDROpenCVKProcessInfos& infos)
{
    m_list->clear();
    // Goes through all entries once per heading, so entries keep their given order within a group.
    for (const Heading& heading : kHeadings) {
        QList<QTreeWidgetItem*> rows;
        for (const TDROpenCVKProcessInfo& info : infos) {
            if (info.reason != heading.reason)
                continue;
            const QString object = (info.isElement ? "构件 " : "图元 ") + QString::number(info.id);
            rows << new QTreeWidgetItem(QStringList{info.floorName, QString::number(info.floorHeight),
                                                    info.typeName, info.elementName, object, info.oldValue,
                                                    info.newValue});
        }
        if (rows.isEmpty())
            continue;
        // The number in brackets is the count of rows, so three entries end the heading in （3）.
        // The group joins the tree on construction, which setFirstColumnSpanned() needs in order
        // to have an effect.
        auto* group =
            new QTreeWidgetItem(m_list, {QStringLiteral("%1（%2）").arg(heading.text).arg(rows.size())});
        QFont bold = font();
        bold.setBold(true);
        group->setFont(0, bold);
        group->setFirstColumnSpanned(true);
        group->addChildren(rows);
    }
    // Comes last because it expands only items that are already in the tree.
    m_list->expandAll();
}

void TDROpenCVKReportForm::receive(HXVBroadcastEvent* event)
{
    if (event->type() == HXVBroadcastEventBeforeClose::Type)
        close();
}
