#pragma once

#include <QList>

class IHXVService;
struct CVKProjSettingItem;

/// Hands the design back to the BIM host that it came from: writes the exchange files, tells the BIM host
/// where they are, and hides the workbench. False, with nothing sent and nothing hidden, when a file
/// could not be written.
bool exportDesignResultToNVA(IHXVService* service);

/// The value of the first item "Description"; empty when there is none.
QString designDescription(const QList<CVKProjSettingItem>& items);
/// The item "AseismicLevelDict" as a number: 5 for 0 or a text that is no number, -1 when there is none.
int designAseismicLevel(const QList<CVKProjSettingItem>& items);
