/*
 * Keeps one slot for an object that saves test data, and one shared settings facade.
 */
#include "host/CVKDomainModel.h"

namespace {

std::unique_ptr<TDRSaveDataForAutomaticTest> s_saveData;

} // namespace

QString drawPageName()
{
    return "建模";
}

void CVKAutomaticInfoOutPuter::RegisterTDRSaveDataInstance(
    std::unique_ptr<TDRSaveDataForAutomaticTest> instance)
{
    // An instance registered earlier is destroyed here.
    s_saveData = std::move(instance);
}

std::unique_ptr<TDRSaveDataForAutomaticTest> CVKAutomaticInfoOutPuter::unRegisterTDRSaveDataInstance()
{
    // The caller becomes the owner and the slot is left null.
    return std::move(s_saveData);
}

CVKProjSettingFacade* CVKProjSettingFacade::instance()
{
    static CVKProjSettingFacade facade;
    return &facade;
}
