/*
 * Hands out three process-wide objects, each a function-local static that is built on its first
 * use and shared by every later caller.
 */
#include "host/ViewCore.h"

QHash<QString, HXVDrawObjHitConfig::Type>& HXVDrawObjHitConfig::types()
{
    static QHash<QString, Type> registered;
    return registered;
}

vtx::CResourceContext* vtx::CResourceContext::GetInstance()
{
    static CResourceContext context;
    return &context;
}

vtx::CHardwareBufferManager* vtx::CHardwareBufferManager::GetInstance()
{
    static CHardwareBufferManager manager;
    return &manager;
}
