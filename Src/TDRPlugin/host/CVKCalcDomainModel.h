#pragma once

// The 3-D bar lines that the BIM side works out for a project's members.

#include <QString>

class IHXVService;

/// Reads a "bar3d.json" into the project's 3-D bar lines, in place of those that its members had.
class TDRBarLine3Reader
{
public:
    TDRBarLine3Reader(IHXVService* service, const QString& path)
        : m_service(service)
        , m_path(path)
    {
    }
    /// False, with nothing changed, when the file cannot be read; the log says why.
    bool read();
    /// Whether read() would take the file. Changes nothing.
    bool isReadable() const;

private:
    IHXVService* m_service;
    QString m_path;
};
