/*
 * Lists properties in a two-column grid and writes edited values back to the objects. A notice
 * from the service starts a timer, and refresh() then refills the rows from the selection, or from
 * the current floor when nothing is selected. An edit runs the other way: the delegate passes the
 * text to write(), which applies it through a PropertySheet, shows a refusal if there is one and
 * starts the same timer. Rows are matched by position and label, so that unchanged ones survive a
 * refresh.
 */
#include "PropertyDock.h"

#include "Host/model/PropertySheet.h"
#include "host/HXVWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace host {
namespace {

constexpr char kExtraDataKey[] = "PropEditorViewer";

enum Column { LabelColumn, ValueColumn };
constexpr int kPropertyNameRole = Qt::UserRole;

/// Hands an edited text on, and leaves the cell to the next refresh.
class ValueDelegate : public QStyledItemDelegate
{
public:
    using Writer = std::function<void(const PropertySchema& schema, const QString& text)>;

    ValueDelegate(Writer write, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_write(std::move(write))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        // The schema is used unchecked, so a cell may be made editable only together with a
        // property name that findPropertySchema() knows; showObjects() sets both.
        const PropertySchema* schema = schemaAt(index);
        if (schema->choices.isEmpty())
            return new QLineEdit(parent);

        auto* box = new QComboBox(parent);
        box->addItems(schema->choices);
        // A typed property takes free text beside its choices, and NoInsert keeps that text from
        // joining the list.
        box->setEditable(schema->input == PropertySchema::Typed);
        box->setInsertPolicy(QComboBox::NoInsert);
        // createEditor() is const but the signals are not. A pick is committed at once; otherwise
        // it would wait until the box loses the focus.
        auto* self = const_cast<ValueDelegate*>(this);
        connect(box, qOverload<int>(&QComboBox::activated), self, [self, box] {
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // So that a value which is none of the choices, such as "?", does not turn into the first.
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(-1);
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The user property is the text of a line edit and the current text of a combo box, so one
        // read serves both editors.
        const QString text = editor->metaObject()->userProperty().read(editor).toString();
        const PropertySchema& schema = *schemaAt(index);
        // Leaving a cell unchanged writes nothing. A chosen property showing "?" opens with no
        // choice set, so its text is empty, and closing it without a pick must not write that
        // emptiness to the objects.
        if (text == index.data().toString() || (schema.input == PropertySchema::Chosen && text.isEmpty()))
            return;
        model->setData(index, text);
        m_write(schema, text);
    }

private:
    static const PropertySchema* schemaAt(const QModelIndex& index)
    {
        return findPropertySchema(index.data(kPropertyNameRole).toString());
    }

    Writer m_write;
};

} // namespace

PropertyDock::PropertyDock(IHXVService* service)
    : QDockWidget("属性")
    , m_service(service)
    , m_grid(new QTreeWidget)
    , m_refusal(new QLabel)
    , m_watcher(service, [this](int) { m_refreshSoon.start(); })
{
    setObjectName("DockProperties");
    setFeatures(DockWidgetMovable);
    m_grid->setHeaderLabels({"属性名称", "属性值"});
    m_grid->setRootIsDecorated(false);
    m_grid->setAlternatingRowColors(true);
    m_grid->setStyleSheet("QTreeView::item { height: 24px; }");
    m_grid->setColumnWidth(LabelColumn, 110);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegateForColumn(
        ValueColumn,
        new ValueDelegate([this](const PropertySchema& schema, const QString& text) { write(schema, text); },
                          this));

    m_refusal->setObjectName("Refusal");
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    m_refusal->setStyleSheet("color: #b02a37; padding: 4px;");
    m_refusal->hide();

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins({});
    layout->addWidget(m_grid);
    layout->addWidget(m_refusal);
    setWidget(content);
    service->registerExtraData(kExtraDataKey, static_cast<QWidget*>(m_grid));

    // The grid's own edit triggers are off, so these two signals open the editor, and on the value
    // column even when the label was clicked.
    const auto edit = [this](QTreeWidgetItem* item) { m_grid->editItem(item, ValueColumn); };
    connect(m_grid, &QTreeWidget::itemClicked, this, edit);
    connect(m_grid, &QTreeWidget::itemActivated, this, edit);
    // With the default interval of 0 the timer fires from the event loop, so a burst of notices
    // ends in one refresh.
    m_refreshSoon.setSingleShot(true);
    connect(&m_refreshSoon, &QTimer::timeout, this, &PropertyDock::refresh);
    refresh();
}

PropertyDock::~PropertyDock()
{
    m_grid->clear(); // drops an open editor, whose loss of focus would write
    m_service->unregisterExtraData(kExtraDataKey);
}

void PropertyDock::refresh()
{
    // The rows are reused for the same objects, so that an edit or a click in progress goes on.
    m_filledRows = 0;
    // The refusal goes away only with a new selection; it has to survive the refresh that write()
    // itself starts.
    if (auto selected = m_service->state()->selection()->objects(); selected != m_objects) {
        m_objects = std::move(selected);
        m_refusal->hide();
        m_grid->clear();
    }
    if (!m_objects.empty())
        showObjects();
    else if (const IHXVFloor* floor = m_service->state()->currentFloor())
        showFloor(*floor);
    // Deleting an item takes it out of the tree, so the same index is deleted repeatedly: with 8
    // rows and 5 filled, index 5 goes three times.
    while (m_grid->topLevelItemCount() > m_filledRows)
        delete m_grid->topLevelItem(m_filledRows);
}

void PropertyDock::showFloor(const IHXVFloor& floor)
{
    addRow("楼层", floor.name());
    addRow("底标高", QString::number(floor.bottomElevation()));
    addRow("层高", QString::number(floor.height()));
}

void PropertyDock::showObjects()
{
    addRow("选中图元", QString::number(m_objects.size()));
    for (const auto& [schema, text] : PropertySheet(m_service, m_objects).rows()) {
        QTreeWidgetItem* item = addRow(schema->label, text);
        if (schema->input == PropertySchema::ReadOnly)
            continue;
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(ValueColumn, kPropertyNameRole, schema->name);
        item->setForeground(LabelColumn, palette().link());
    }
}

QTreeWidgetItem* PropertyDock::addRow(const QString& label, const QString& value)
{
    QTreeWidgetItem* item = m_grid->topLevelItem(m_filledRows);
    // A different label gets a new row here, which pushes the old one down to be matched by a
    // later call or trimmed by refresh(). With old rows A, C and new rows A, B, C, B is inserted
    // at 1 and C is found again at 2.
    if (!item || item->text(LabelColumn) != label) {
        item = new QTreeWidgetItem({label});
        m_grid->insertTopLevelItem(m_filledRows, item);
    }
    ++m_filledRows;
    item->setText(ValueColumn, value);
    return item;
}

void PropertyDock::write(const PropertySchema& schema, const QString& text)
{
    const HXVResult result = PropertySheet(m_service, m_objects).write(schema, text);
    m_refusal->setText(result.reason());
    m_refusal->setVisible(!result);
    // Needed after a refusal too, since the delegate has already put the rejected text into the
    // cell. The delay keeps the rows in place until the delegate has finished with its editor.
    m_refreshSoon.start();
}

} // namespace host

void HXVComponentPluginMgr::registerPropBuilderAndWriters() const
{
    host::registerChoiceHandlers();
}
