#pragma once

// The model-exchange file of the BIM host (".nrq2"): its floors, elements and drawn objects, under the BIM
// host's ids.

#include <QList>
#include <QString>

class IHXVService;

/// Brings the file's floors and drawn objects into the project without asking: what the id-relation stores
/// already know is updated, the rest is added and related. The file is imported wholly or not at all; a
/// failure says why on the log. `importedIds`, when given, receives the own ids of the file's drawn objects;
/// `reason`, when given, receives the user's words for a file whose storeys the project cannot take.
bool ImportNrqAllElementbySilent(IHXVService* service, const QString& path,
                                 QList<qint64>* importedIds = nullptr, QString* reason = nullptr);
