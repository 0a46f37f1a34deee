/*
 * Finds a registered custom function by name, Boolean result and parameter types, and runs it on
 * an object. The center holds plain pointers, so a function must be unregistered before it is
 * destroyed.
 */
#include "host/XQREngine.h"

#include <algorithm>

XQRDataMatchType CXQRCustomFunction::doMatchParams(const IXQRNodeList& params,
                                                   const std::vector<XQRDataType>& types)
{
    // Given both ends, std::equal compares the lengths too, so a missing or surplus parameter is
    // no match.
    const auto isOfType = [](const IXQRVarNode& param, XQRDataType type) { return param.dataType == type; };
    return std::equal(params.begin(), params.end(), types.begin(), types.end(), isOfType)
               ? XQRDataMatchType::Match
               : XQRDataMatchType::NoMatch;
}

void XQRFunctionCenter::Register(CXQRCustomFunction* function)
{
    // Inserted at the front, so of several matching functions call() finds the one registered
    // last.
    m_functions.insert(m_functions.begin(), function);
}

void XQRFunctionCenter::unregister(CXQRCustomFunction* function)
{
    m_functions.erase(std::remove(m_functions.begin(), m_functions.end(), function), m_functions.end());
}

std::optional<bool> XQRFunctionCenter::call(const QString& name, IHXVEObject* object,
                                            const IXQRNodeList& params) const
{
    for (CXQRCustomFunction* function : m_functions) {
        if (function->name() != name || function->resultDataType() != XQRBoolean
            || function->matchParamObj(params) != XQRDataMatchType::Match)
            continue;
        IXQRData result;
        // The registered function is shared by its calls, so it holds the object just for this
        // run.
        function->setObject(object);
        function->executeExcludeParams(params, &result);
        function->setObject(nullptr);
        return result.value();
    }
    return std::nullopt;
}

XQREngine* xqrEngine()
{
    static XQREngine engine;
    return &engine;
}
