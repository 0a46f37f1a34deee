#pragma once

#include "host/HXVProject.h"

/// Saves and exports an open project with the host's progress display. A failure is shown to the user, and
/// gives false.
class TDRProjectUtils
{
public:
    static bool save(IHXVProject* project);
    /// `done` runs only when the file has been written.
    static bool saveTo(IHXVProject* project, const QString& path, bool async,
                       const std::function<void()>& done);
    static bool exportTo(IHXVProject* project, const QString& path, bool async);

    /// Tells the user why the project could not be written.
    static void reportWriteFailure(const HXVResult& failure);
};

enum class SaveOutcome {
    Saved,
    NotSaved, ///< a receiver refused, nothing needed saving, or no project is open
    Failed,   ///< the file could not be written; the user has been told
};

/// Saves the open project to the path, for the BIM host and the command line. Unlike a save from the menu,
/// it checks no space or rights and writes no backup, and it needs both a go-ahead and a need to save.
SaveOutcome saveProjectAs(const QString& path);
