/*
 * Shows and edits one property across several drawn objects. rows() keeps the schemas that suit
 * all of them and has a builder turn their values into one text. write() widens the objects to
 * their whole chains, checks the text for each before it changes any, then writes batch by batch
 * within one edit and one entry of the command log. Choice properties go through a builder and a
 * writer of their own, which translate between a text and its index.
 */
#include "PropertySheet.h"

#include "CommandLog.h"
#include "Host/store/Records.h"

namespace host {
namespace {

// Only for properties listed in propertySchemas(); for others the lookup gives null.
const QStringList& choicesOf(const IHXVProperty& prop)
{
    return findPropertySchema(prop.schema()->name())->choices;
}

struct ChoiceBuilder : HXVPropInfoBuilder
{
    using HXVPropInfoBuilder::HXVPropInfoBuilder;
    QString value(const HXVPropertyPtr& prop) const override
    {
        // For PureHangingPos, 0 gives 起点 and 1 gives 终点; an index outside the list gives an empty
        // text.
        return choicesOf(*prop).value(prop->intValue());
    }
};

struct ChoiceWriter : HXVPropInfoWriter
{
    using HXVPropInfoWriter::HXVPropInfoWriter;
    bool writePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error) override
    {
        if (!validatePropValue(prop, value, error))
            return false;
        prop->setIntValue(choicesOf(*prop).indexOf(value), Notify);
        return true;
    }
};

/// The properties that one writer is to write.
using Batch = std::pair<HXVPropInfoWriter*, HXVPropertyList>;

// Batches keep the order in which their writers first appear, and a writer is told apart by its
// address.
void addToBatch(std::vector<Batch>& batches, HXVPropInfoWriter* writer, const HXVPropertyPtr& prop)
{
    const auto found = std::find_if(batches.begin(), batches.end(),
                                    [&](const Batch& batch) { return batch.first == writer; });
    (found == batches.end() ? batches.emplace_back(writer, HXVPropertyList()) : *found).second << prop;
}

} // namespace

PropertySheet::PropertySheet(IHXVService* service, std::vector<IHXVElementDrawObj*> objects)
    : m_service(service)
    , m_objects(std::move(objects))
{
}

std::vector<PropertySheet::Row> PropertySheet::rows() const
{
    std::vector<Row> rows;
    for (const PropertySchema& schema : propertySchemas()) {
        const auto shows = [&](IHXVElementDrawObj* object) { return schema.isShownFor(object); };
        // all_of() is true for no objects, so the empty case is excluded first; props.first()
        // below needs at least one.
        if (m_objects.empty() || !std::all_of(m_objects.begin(), m_objects.end(), shows))
            continue;
        HXVPropertyList props;
        for (IHXVElementDrawObj* object : m_objects)
            props << object->properties()->property(schema.name);
        rows.push_back({&schema, HXVPropInfoManager::builderFor(*props.first()).getPropInfo(props).value});
    }
    return rows;
}

std::vector<IHXVElementDrawObj*> PropertySheet::wholeChains() const
{
    std::vector<IHXVElementDrawObj*> objects;
    QSet<const IHXVElementDrawObj*> seen;
    for (IHXVElementDrawObj* object : m_objects) {
        if (object->isDeleted())
            continue;
        // The walk ends at an object already seen, so two members of one chain add it once: with B
        // and C chosen from A-B-C, the result is A, B, C.
        for (object = object->firstOwner(); object && !seen.contains(object); object = object->nextOwner()) {
            seen << object;
            objects.push_back(object);
        }
    }
    return objects;
}

HXVResult PropertySheet::write(const PropertySchema& schema, const QString& text) const
{
    QString error;
    const auto refusal = [&](const IHXVEObject* object) {
        const QString name = static_cast<const IHXVElementDrawObj*>(object)->element()->name();
        return HXVResult::failure(error.isEmpty() ? QStringLiteral("无法修改 %1 的%2").arg(name, schema.label)
                                                  : error);
    };

    std::vector<Batch> batches;
    // This pass only checks and collects, so a return from it leaves the objects as they were.
    for (IHXVElementDrawObj* object : wholeChains()) {
        if (object->isLocked())
            return HXVResult::failure(QStringLiteral("%1 已锁定").arg(object->element()->name()));
        const HXVPropertyPtr prop = object->properties()->property(schema.name);
        HXVPropInfoWriter* writer = prop ? &HXVPropInfoManager::writerFor(*prop) : nullptr;
        if (!writer || !writer->validatePropValue(prop, text, error))
            return refusal(object);
        addToBatch(batches, writer, prop);
    }

    const IHXVEObject* unwritten = nullptr;
    bool anyWritten = false;
    auto& log = static_cast<CommandLog&>(*m_service->commandLog());
    log.beginEntry();
    {
        // The edit ends with this block, before the log entry is closed.
        const ScopedEdit edit(*m_service->model()->database());
        for (const auto& [writer, props] : batches) {
            writer->beforeWriteProp(props, text);
            for (const HXVPropertyPtr& prop : props) {
                // A failure does not stop the others; the last object that failed is the one
                // reported.
                if (writer->writePropValue(prop, text, error))
                    anyWritten = true;
                else
                    unwritten = prop->owner()->object();
            }
            writer->afterWriteProp(props, text);
        }
    }
    log.endEntryUnlessEmpty(QStringLiteral("撤消 修改%1").arg(schema.label),
                            QStringLiteral("恢复 修改%1").arg(schema.label));
    if (unwritten && anyWritten)
        return HXVResult::failure(refusal(unwritten).reason() + "；其余图元已修改");
    return unwritten ? refusal(unwritten) : HXVResult::success();
}

void registerChoiceHandlers()
{
    // Both handlers cover the same types and property, because a value written as an index must
    // also be read as one.
    const QSet<int> types{TElementType::Beam, TElementType::FoundationBeam};
    const QSet<QString> props{"PureHangingPos"};
    HXVPropInfoManager::registerPropInfoBuilder(std::make_unique<ChoiceBuilder>(types, props));
    HXVPropInfoManager::registerPropInfoWriter(std::make_unique<ChoiceWriter>(types, props));
}

} // namespace host
