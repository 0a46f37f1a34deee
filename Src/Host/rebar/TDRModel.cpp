/*
 * Finds the objects that depend on another by their PID field, and switches on the column mark
 * rule among the model checks.
 */
#include "host/TDRModel.h"

#include "Host/model/Model.h"

QList<IHXVElementDrawObj*> TDRParentChildLinkage::dependents(const IHXVElementDrawObj* object) const
{
    return host::Model::of(m_model).drawObjs().search(u"PID", object->id());
}

TDRValidityCheckReg* TDRValidityCheckReg::instance()
{
    static TDRValidityCheckReg registry;
    return &registry;
}

void TDRValidityCheckReg::registerCheckRules(IHXVCheckOperator* checks)
{
    checks->setRuleEnabled("TDRColumnMarkRule", true);
}
