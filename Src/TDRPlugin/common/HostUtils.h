#pragma once

// Short forms of what many rooms ask of the host.

#include "host/Common.h"

#include <QVariant>

class HXVServiceMgr;
class IHXVService;

QVariant systemOption(const QString& key);
void setSystemOption(const QString& key, const QVariant& value);

/// Whether the system option "SilentForAll" forbids message boxes.
bool isSilentForAll();
/// An action that would have to open a dialog does nothing under "SilentForAll": this then writes `text`, why
/// not, to standard error and answers true.
bool refusedInSilentMode(const QString& text);

/// The values of the system option "TDR4RunType".
enum class RunType { Standalone = 0, UnderBimHost = 1, BimHostService = 3 };
RunType runType();

/// Lets windows repaint and timers fire, without letting the user or the BIM host start anything.
void processEventsWithoutInput();

/// Switches the property editor, the element list and the section-edit button. They are off while a
/// calculation, query or check window is open.
void setHostEditPanelsEnabled(IHXVService* service, bool enabled);

/// Has the bars dock, if there is one, read its bars anew.
void updateBarsDock();

/// Shows or hides the widgets that float over the model view.
void setModelFloatWidgetsVisible(bool visible);

/// Closes those open projects that the host wants closed before another is opened. False when one stays.
bool makeRoomForProject(HXVServiceMgr* manager);
