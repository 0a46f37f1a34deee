/*
 * Gives access to single shared objects for usage data, view options and bar pictures, each made
 * at its first request. View options are read from the system options at every call and not kept
 * here.
 */
#include "host/TDRCore.h"

#include "host/HXVCloud.h"
#include "host/HXVCore.h"

namespace {

bool s_calculating = false;

} // namespace

TDRDataController* TDRDataController::instance()
{
    static TDRDataController controller;
    return &controller;
}

void TDRDataController::collectUserData(const QString& actionId, const QString& detail)
{
    HXVUbc::SendUbcData(actionId, detail, 0, {});
}

TDRViewOption* TDRViewOption::singleInstance()
{
    static TDRViewOption options;
    return &options;
}

bool TDRViewOption::isUseVBO() const
{
    return HXVSystemOptions::getInstance()->getSysOption("UseVBO").toBool();
}

int TDRViewOption::GPUMemory() const
{
    return HXVSystemOptions::getInstance()->getSysOption("GPUMemory").toInt();
}

TDRBarPics* TDRBarPics::getBarPics()
{
    static TDRBarPics editing;
    static TDRBarPics calculation;
    // A pointer fetched earlier does not follow a later setCalcState; the flag counts at the
    // moment of this call.
    return s_calculating ? &calculation : &editing;
}

void TDRBarPics::setCalcState(bool calculating)
{
    s_calculating = calculating;
}
