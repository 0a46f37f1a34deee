#pragma once

#include "DrawObjManager.h"
#include "ElementManager.h"
#include "Floor.h"
#include "ModelNotifier.h"

namespace host {

class Model final : public IHXVModel
{
public:
    /// The database must have the tables of the project schema.
    explicit Model(vtx::CDatabase& database);

    static Model& of(IHXVModel* model) { return static_cast<Model&>(*model); }
    static Model& of(const IHXVElementDrawObj* object)
    {
        return static_cast<const DrawObj*>(object)->model();
    }

    vtx::CDatabase* database() const override { return &m_database; }
    IHXVDrawObjManager* drawObjManager() override { return &m_drawObjs; }
    IHXVElementManager* elementManager() override { return &m_elements; }
    IHXVListenerManager* listenerManager() override { return &m_notifier; }
    IHXVCheckOperator* checkOperator() override { return &m_checks; }
    void addLinkage(std::unique_ptr<IHXVLinkage> linkage) override
    {
        m_drawObjs.addLinkage(std::move(linkage));
    }
    QList<IHXVFloor*> floors() override;
    IHXVFloor* findFloor(qint64 id) override { return floorOf(table(u"Floor").FindByID(id)); }
    void beginEdit() override { m_database.BeginEdit(); }
    void endEdit() override { m_database.EndEdit(); }

    /// A table of the project schema.
    vtx::CDBTable& table(QStringView name) const { return *m_database.GetTable(name); }
    IHXVFloor* floorOf(HXVDBRecord record) const { return m_floors.objectOf(record); }
    DrawObjManager& drawObjs() { return m_drawObjs; }
    ElementManager& elements() { return m_elements; }
    ModelNotifier& notifier() { return m_notifier; }
    /// For floors(), when a floor is added, removed or changed.
    void forgetFloorOrder() { m_floorOrder.reset(); }

private:
    vtx::CDatabase& m_database;
    ObjectCache<Floor> m_floors;
    std::optional<QList<IHXVFloor*>>
        m_floorOrder; ///< asked for by every column, so kept until a floor changes
    ElementManager m_elements;
    DrawObjManager m_drawObjs;
    ModelNotifier m_notifier;
    IHXVCheckOperator m_checks;
};

} // namespace host
