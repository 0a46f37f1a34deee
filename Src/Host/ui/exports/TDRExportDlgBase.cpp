/*
 * One window serves the exports: a combo box picks an element type, a checkable list shows its
 * members, and the checked ids either go to the file writer or wait for the caller once the dialog
 * is accepted. Derived windows only hand the base constructor their title, format, types and
 * finish. A new type refills the list, and a changed check mark brings the "all" box, the count
 * and the export button up to date. The geometry saved on closing is looked up by class name when
 * a window is opened again.
 */
#include "host/TDRBusinessOperExports.h"

#include "BarExports.h"
#include "Host/model/ElementKinds.h"
#include "Host/rebar/GatherCalculation.h"
#include "Host/ui/bars/BarElevation.h"
#include "host/HXVService.h"
#include "host/HXVWidgets.h"
#include "host/TDRBusinessOper.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

/// The kinds of member that the calculation gives bars, in the order of the element list; `first`, or the
/// kind that holds the bars of `first`, in front.
std::vector<int> typesWithBarsFrom(int first)
{
    // Slabs and rafts are listed under the kind that holds their bars, so the wish for them is
    // translated before it is compared below.
    if (first == TElementType::Slab)
        first = TElementType::SlabForceBar;
    else if (first == TElementType::RaftFoundation)
        first = TElementType::RaftNegReinforcement;
    std::vector<int> types;
    for (const host::ElementKind& kind : host::elementKinds()) {
        // Inserting at the front moves the wanted kind ahead and keeps the others in order: A, B,
        // C with C wanted gives C, A, B. A wanted kind without a calculator leaves the order as it
        // is.
        if (host::GatherCalculation::calculatorOf(kind.elementType))
            types.insert(kind.elementType == first ? types.begin() : types.end(), kind.elementType);
    }
    return types;
}

int beamTypeOf(IHXVService* service)
{
    return service->state()->contextCode() == HostContext::FoundationBeam ? TElementType::FoundationBeam
                                                                          : TElementType::Beam;
}

/// Each member once, floor by floor from the bottom, and in the natural order of names within a floor. A
/// chain stands for its objects.
std::vector<IHXVElementDrawObj*> membersOf(IHXVService* service, int elementType)
{
    std::vector<IHXVElementDrawObj*> members;
    for (const IHXVFloor* floor : service->model()->floors()) {
        // An index, because push_back may reallocate and would invalidate an iterator. It marks
        // where this floor's members begin, so that the sort leaves the floors below alone.
        const size_t start = members.size();
        QSet<const IHXVElementDrawObj*> seen;
        for (IHXVElementDrawObj* object : floor->drawObjs({elementType})) {
            // The objects of a chain share their first owner, so the set lets the chain through
            // once on this floor.
            IHXVElementDrawObj* owner = object->firstOwner();
            if (!seen.contains(owner)) {
                seen.insert(owner);
                members.push_back(owner);
            }
        }
        // Stable, so members of one name stay in the order in which the floor gave them.
        std::stable_sort(members.begin() + start, members.end(), [](const auto* a, const auto* b) {
            return TDRStrCompareOperation::strCompare(a->element()->name(), b->element()->name()) < 0;
        });
    }
    return members;
}

/// Of each class of window, the geometry that it had when it was closed.
QHash<QByteArray, QByteArray>& savedGeometry()
{
    // Created at the first call and kept until the program ends. The callers read and write this
    // one table through the reference.
    static QHash<QByteArray, QByteArray> geometry;
    return geometry;
}

} // namespace

struct TDRExportDlgBase::Private
{
    // The constructor fills these three by position, so their order must match its braces. The
    // widgets below come from their own initialisers.
    IHXVService* service;
    Format format;
    std::vector<int> elementTypes;
    // Owned by the window.
    QComboBox* types = new QComboBox;
    QCheckBox* all = new QCheckBox("全选");
    QLabel* count = new QLabel;
    QListWidget* members = new QListWidget;
    QPushButton* run = new QPushButton;
    QPushButton* close = new QPushButton;

    void list()
    {
        members->clear();
        for (IHXVElementDrawObj* member : membersOf(service, types->currentData().toInt())) {
            // The two-argument form of arg replaces both places in one pass, so a "%2" within a
            // floor's name stays as it is.
            auto* item = new QListWidgetItem(
                QStringLiteral("%1　%2").arg(member->floor()->name(), host::memberTitle(member)), members);
            item->setData(Qt::UserRole, member->id());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        // Needed for an empty list as well, where no item changes and so no signal would refresh
        // the count and the button.
        showChecked();
    }

    // The ids come in the order of the rows, which is the order in which the export receives the
    // members.
    std::vector<qint64> checked() const
    {
        std::vector<qint64> ids;
        for (int row = 0; row < members->count(); ++row) {
            if (members->item(row)->checkState() == Qt::Checked)
                ids.push_back(members->item(row)->data(Qt::UserRole).toLongLong());
        }
        return ids;
    }

    void showChecked()
    {
        const size_t chosen = checked().size();
        const QSignalBlocker blocker(all);
        // Zero is tested first, so an empty list shows an unchecked box although 0 also equals its
        // count. With 3 of 5 rows checked the box is partly checked.
        all->setCheckState(chosen == 0                          ? Qt::Unchecked
                           : chosen == size_t(members->count()) ? Qt::Checked
                                                                : Qt::PartiallyChecked);
        count->setText(QStringLiteral("已选%1个，共%2个")
                           .arg(QString::number(chosen), QString::number(members->count())));
        run->setEnabled(chosen > 0);
    }

    // A click on a partly checked box arrives here as true and so checks every row; showChecked
    // then gives the box its proper state.
    void checkAll(bool on)
    {
        // Without the blocker each row would emit itemChanged and have the whole list counted
        // again. The view still repaints, since it listens to the model and not to these signals.
        const QSignalBlocker blocker(members);
        for (int row = 0; row < members->count(); ++row)
            members->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        showChecked();
    }
};

TDRExportDlgBase::TDRExportDlgBase(IHXVService* service, QWidget* parent, const QString& title, Format format,
                                   const std::vector<int>& elementTypes, Finish finish)
    : HXVDialog(parent, title, finish == Accepts)
    , d(new Private{service, format, elementTypes})
{
    // Filled before the signals are connected, so the index change caused by the first item does
    // not list the members yet; the end of the constructor does that.
    for (const int type : elementTypes)
        d->types->addItem(host::elementKind(type).name, type);
    d->types->setObjectName("ElementType");
    d->all->setObjectName("SelectAll");
    d->count->setObjectName("Count");
    d->members->setObjectName("Members");
    d->run->setObjectName("Export");
    d->run->setText(finish == Accepts ? "确定" : "导出…");
    d->close->setObjectName("Close");
    d->close->setText(finish == Accepts ? "取消" : "关闭");
    // Push buttons in a dialog are auto-default, and Enter in the list could otherwise start the
    // export or close the window.
    for (QPushButton* button : {d->run, d->close})
        button->setAutoDefault(false);

    connect(d->types, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { d->list(); });
    connect(d->all, &QCheckBox::clicked, this, [this](bool on) { d->checkAll(on); });
    connect(d->members, &QListWidget::itemChanged, this, [this] { d->showChecked(); });
    connect(d->close, &QPushButton::clicked, this, &QWidget::close);
    if (finish == Accepts) {
        // Nothing is written here: the caller reads getSelectedEntIds after the dialog is
        // accepted.
        connect(d->run, &QPushButton::clicked, this, &QDialog::accept);
    } else {
        connect(d->run, &QPushButton::clicked, this, [this] {
            // When nothing was written the window stays open with its check marks, so the user can
            // try again.
            if (host::exportMembers(this, d->service, GetTDRProjectExtra(d->service), d->format,
                                    d->checked()))
                close();
        });
    }

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel("构件类型"));
    typeRow->addWidget(d->types, 1);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(d->all);
    checkRow->addStretch();
    checkRow->addWidget(d->count);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(d->run);
    buttons->addWidget(d->close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(typeRow);
    layout->addLayout(checkRow);
    layout->addWidget(d->members, 1);
    layout->addLayout(buttons);
    // One type leaves nothing to choose.
    for (int i = 0; i < typeRow->count(); ++i) {
        // The row is already part of the window's layout, so its widgets have a parent. Shown
        // without one, each would open as a window of its own.
        if (QWidget* widget = typeRow->itemAt(i)->widget())
            widget->setVisible(elementTypes.size() > 1);
    }
    resize(420, 520);
    d->list();
}

TDRExportDlgBase::~TDRExportDlgBase() = default;

void TDRExportDlgBase::restoreGeometryState()
{
    // The class name is that of the derived window, so each kind of export has its own entry.
    // Without an entry the size set in the constructor stays.
    if (const QByteArray saved = savedGeometry().value(metaObject()->className()); !saved.isEmpty())
        restoreGeometry(saved);
}

std::vector<qint64> TDRExportDlgBase::getSelectedEntIds() const
{
    return d->checked();
}

void TDRExportDlgBase::closeEvent(QCloseEvent* event)
{
    savedGeometry()[metaObject()->className()] = saveGeometry();
    HXVDialog::closeEvent(event);
}

// The windows differ only in their title, format and types.

TDRExportToTDR3TypeSelectDlg::TDRExportToTDR3TypeSelectDlg(IHXVService* service, IWNZUIService*,
                                                           QWidget* parent)
    : TDRExportDlgBase(service, parent, "导出料单", BarTable,
                       typesWithBarsFrom(service->state()->currentElementType()))
{
}

// A single type, so the base class hides the type row.
TDRExportToTDR3BeamSelectDlg::TDRExportToTDR3BeamSelectDlg(IHXVService* service, IWNZUIService*,
                                                           QWidget* parent)
    : TDRExportDlgBase(service, parent, "导出梁料单", BarTable, {beamTypeOf(service)})
{
}

TDRExportCuttingTableTypeSelectDlg::TDRExportCuttingTableTypeSelectDlg(IHXVService* service, IWNZUIService*,
                                                                       QWidget* parent)
    : TDRExportDlgBase(service, parent, "导出下料表", CuttingTable,
                       typesWithBarsFrom(service->state()->currentElementType()))
{
}

TDRExportArrangeDiagramTypeSelectDlg::TDRExportArrangeDiagramTypeSelectDlg(IHXVService* service,
                                                                           IWNZUIService*, QWidget* parent,
                                                                           int elementType)
    : TDRExportDlgBase(service, parent, "导出排布图", Diagrams, typesWithBarsFrom(elementType))
{
}

TDRBarsExportToTDR3Dlg::TDRBarsExportToTDR3Dlg(IHXVService* service, QWidget* parent)
    : TDRExportDlgBase(service, parent, "导出钢筋数据", BarTable,
                       typesWithBarsFrom(service->state()->currentElementType()), Accepts)
{
}

TDRDataExportManger::TDRDataExportManger(IHXVService* service, ITDRProject* project)
    : m_service(service)
    , m_project(project)
{
}

// The ids come from the caller, so no window for choosing members is shown here.
bool TDRDataExportManger::exportData(const std::vector<qint64>& ids)
{
    return host::exportMembers(g_pMainWindow, m_service, m_project, TDRExportDlgBase::BarTable, ids);
}
