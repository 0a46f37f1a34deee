/*
 * Turns the tables of TDRActionIds and RibbonLayout into actions, pages, groups and controls of
 * the host. buildRibbon goes through the pages, and addItems translates each kind of item into a
 * call on the ribbon builder. The input controls take their first value from the calculation
 * settings of the project. After that their slots write changes back through changeSetting, which
 * also marks the project as modified. Settings are looked up afresh each time and may be missing,
 * so every user of calcSettingsOf tests for null.
 */
#include "TDRBusinessFrameExtension.h"

#include "TDRActionIds.h"
#include "common/Guards.h"
#include "common/HostUtils.h"
#include "host/CVKDomainModel.h"
#include "host/TDRModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>

using RibbonLayout::Item;

namespace {

// Shown while there are no settings to read the range from.
constexpr int kDefaultConnectRange = 50;
constexpr int kLargestConnectRange = 500;

QString pageName(const char* source)
{
    return QCoreApplication::translate("pagename", source);
}

QString groupName(const char* source)
{
    return QCoreApplication::translate("groupname", source);
}

// Null when the service has no project data of this product.
TDRGeneralCalcSettingManager* calcSettingsOf(const IHXVService* service)
{
    ITDRProject* project = GetTDRProjectExtra(service);
    return project ? project->getGeneralCalcSettingManager() : nullptr;
}

// Runs the write inside a command log group, which closes with the inner block, before the project
// is marked as modified. Callers must have found the settings first, since the project is used
// here without a test.
template <class Write>
void changeSetting(IHXVService* service, Write write)
{
    {
        const CommandLogGroup group;
        write();
    }
    service->project()->setModified(true);
}

// The popup button has to exist before actions can be put into it, and all three calls must use
// the same container name to meet.
void addReportButton(IWNZRibbonBuilder* ribbon, const QString& page, const QString& group)
{
    const QString name = QStringLiteral("TDR_ViewRePortAc") + "_Container";
    ribbon->addPopupButton(page, group, name, IWNZRibbonBuilder::Large);
    ribbon->addPopupAction(page, group, name, "TDR_ViewRePortAc");
    ribbon->addPopupAction(page, group, name, "TDR_ViewRePortWithEdoAc");
}

} // namespace

// The cast leaves m_service null when the service is not an IHXVService.
TDRBusinessFrameExtension::TDRBusinessFrameExtension(IWNZUIService* uiService)
    : WNZFrameExtension(uiService)
    , m_service(dynamic_cast<IHXVService*>(uiService->service()))
{
}

void TDRBusinessFrameExtension::createActions(IWNZActionContainer* actions)
{
    for (const TDRActionIds::Action& action : TDRActionIds::kActions) {
        if (action.owner == TDRActionIds::Host)
            actions->addAction(std::make_unique<HXVAction>(action.id, uiService()));
        else
            actions->addAction(std::make_unique<TDRAction>(action.id, uiService()));
    }
}

void TDRBusinessFrameExtension::buildRibbon(IWNZRibbonBuilder* ribbon)
{
    using namespace RibbonLayout;

    for (const char* source : kModellingPages) {
        const QString page = pageName(source);
        ribbon->addPage(page, {});
        // Goes to position 0, in front of whatever groups the page already has; the copy group is
        // then placed by its reference.
        ribbon->insertGroup(page, groupName(kSelectGroup.name), 0);
        addItems(ribbon, page, groupName(kSelectGroup.name), kSelectGroup.items);
        addGroup(ribbon, page, kCopyGroup);
    }

    ribbon->addPage(pageName("导出"), {});
    for (const Group& group : kExportGroups)
        addGroup(ribbon, pageName("导出"), group);

    // Has to come after the loop, which adds this page and the group that kFloorGroup follows.
    addGroup(ribbon, pageName("楼层及轴网"), kFloorGroup);
    // Neither this page nor this group is added here, so both are expected to be there already.
    addItems(ribbon, pageName("工程设置"), groupName(kSettingsGroup.name), kSettingsGroup.items);
    buildCalculatePage(ribbon);
}

void TDRBusinessFrameExtension::buildCalculatePage(IWNZRibbonBuilder* ribbon)
{
    using namespace RibbonLayout;

    const QString page = pageName("计算");
    ribbon->addPage(page, drawPageName());
    // These items go first so that they stand before the general ones in the same group.
    if (runType() == RunType::UnderBimHost)
        addItems(ribbon, page, groupName(kGeneralGroup.name), kBimHostItems);
    addItems(ribbon, page, groupName(kGeneralGroup.name), kGeneralGroup.items);
    for (const Group& group : kCalculateGroups)
        addGroup(ribbon, page, group);

    // The groups themselves are on the page by now; without this interface they are just not tied
    // to element types.
    if (!dynamic_cast<IHXVUIService*>(uiService()))
        return;
    for (const GroupsOfType& groups : kGroupsByElementType) {
        for (const char* group : groups.names)
            g_pHXVMainForm->registerCalculateGroup(groups.elementType, page, groupName(group));
    }
}

void TDRBusinessFrameExtension::addGroup(IWNZRibbonBuilder* ribbon, const QString& page,
                                         const RibbonLayout::Group& group)
{
    // The reference goes through the same translation as the name, so that it matches the
    // translated name of the group it points to.
    ribbon->addGroup(page, groupName(group.name), groupName(group.reference));
    addItems(ribbon, page, groupName(group.name), group.items);
}

void TDRBusinessFrameExtension::addItems(IWNZRibbonBuilder* ribbon, const QString& page, const QString& group,
                                         const RibbonLayout::Items& items)
{
    for (const Item& item : items) {
        // Only Button reads the action id, style and text-only flag; the other kinds leave them at
        // their defaults.
        switch (item.kind) {
        case Item::Button:
            ribbon->addButton(page, group, item.actionId, item.style, item.textOnly);
            break;
        case Item::Separator:
            ribbon->addSeparator(page, group);
            break;
        case Item::Reports:
            addReportButton(ribbon, page, group);
            break;
        case Item::ConnectRange:
            ribbon->addWidget(page, group, createConnectRangeLabel());
            ribbon->addWidget(page, group, createConnectRangeBox());
            break;
        case Item::CurrentFloorBeams:
        // Both kinds share one branch, and the comparison below tells the box which setting it
        // stands for.
        case Item::CurrentFloorFoundationBeams:
            ribbon->addWidget(page, group,
                              createCurrentFloorBox(item.kind == Item::CurrentFloorFoundationBeams));
            break;
        }
    }
}

QWidget* TDRBusinessFrameExtension::createConnectRangeLabel() const
{
    auto* label = new QLabel(tr("连通范围:"));
    label->setObjectName("LabelAutoConnectRange");
    return label;
}

QWidget* TDRBusinessFrameExtension::createConnectRangeBox()
{
    const TDRGeneralCalcSettingManager* settings = calcSettingsOf(m_service);
    auto* box = new QSpinBox;
    box->setObjectName("SpanBoxAutoConnectRange");
    box->setFixedWidth(50);
    box->setMaximumHeight(20);
    // The range must be set before the value: a spin box starts with 0 to 99 and would cut a
    // stored 200 down to 99.
    box->setRange(0, kLargestConnectRange);
    box->setValue(settings ? settings->connectRange() : kDefaultConnectRange);
    // Connected only after the value is set, so filling the box does not call the slot. A stored
    // 600 would show as 500 without being written back. The overload is named because some Qt
    // versions also have a valueChanged with a string.
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this,
            &TDRBusinessFrameExtension::onTDRAutoConnectRangeChange);
    return box;
}

QWidget* TDRBusinessFrameExtension::createCurrentFloorBox(bool foundationBeams)
{
    const TDRGeneralCalcSettingManager* settings = calcSettingsOf(m_service);
    auto* box = new QCheckBox(tr("本层"));
    box->setFixedHeight(30);
    // Without settings the box starts checked.
    box->setChecked(!settings || settings->getIsSelectAllCurrentLayerBeams(foundationBeams));
    // clicked comes from the user's action and not from setChecked, so a change made by code would
    // not reach the slot.
    connect(box, &QCheckBox::clicked, this,
            foundationBeams ? &TDRBusinessFrameExtension::onTDRIsSelectCurrentLayerFDBeamsChanged
                            : &TDRBusinessFrameExtension::onTDRIsSelectCurrentLayerBeamsChanged);
    return box;
}

void TDRBusinessFrameExtension::onTDRAutoConnectRangeChange(int nRange)
{
    TDRGeneralCalcSettingManager* settings = calcSettingsOf(m_service);
    // An unchanged value is not written, which keeps the project from being marked as modified for
    // nothing.
    if (settings && settings->connectRange() != nRange)
        changeSetting(m_service, [&] { settings->setConnectRange(nRange); });
}

void TDRBusinessFrameExtension::onTDRIsSelectCurrentLayerBeamsChanged(bool isChecked)
{
    setSelectsCurrentFloor(false, isChecked);
}

void TDRBusinessFrameExtension::onTDRIsSelectCurrentLayerFDBeamsChanged(bool isChecked)
{
    setSelectsCurrentFloor(true, isChecked);
}

// Common end of the two slots above; the first argument selects which of the two settings is
// compared and written.
void TDRBusinessFrameExtension::setSelectsCurrentFloor(bool foundationBeams, bool selects)
{
    TDRGeneralCalcSettingManager* settings = calcSettingsOf(m_service);
    if (settings && settings->getIsSelectAllCurrentLayerBeams(foundationBeams) != selects)
        changeSetting(m_service,
                      [&] { settings->setIsSelectAllCurrentLayerBeams(foundationBeams, selects); });
}

// Does nothing when the UI service lacks the interface that runs actions.
void TDRBusinessFrameExtension::onShowLineEdoDir()
{
    if (auto* ui = dynamic_cast<IHXVUIService*>(uiService()))
        ui->runAction("CVK_DisplayDirAc");
}
