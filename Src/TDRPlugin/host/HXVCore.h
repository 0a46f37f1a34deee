#pragma once

// What the host keeps for the whole process: its identity, options, settings and command functions.

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <string>

class IHXVService;
class IWNZUIService;
class WNZAction;

/// Folders end in a separator.
class HXVAppInfo
{
public:
    static const HXVAppInfo* gAppInfo();

    QString productCode() const;
    QString productVersion() const;
    /// Holds the project template and the system databases.
    QString appDataPath() const;
    QString userDataPath() const;
};

/// Options of this run of the host. One that is not set reads as false, 0 or empty.
class HXVSystemOptions
{
public:
    static HXVSystemOptions* getInstance();

    QVariant getSysOption(const QString& key) const { return m_options.value(key); }
    void setSysOption(const QString& key, const QVariant& value) { m_options.insert(key, value); }

    /// What the host calls back with when it has done what a key stands for, such as showing a window.
    using SysCallback = std::function<void(int code, const QString& text)>;
    /// Replaces the callback of the key.
    void setSysCallback(const QString& key, SysCallback callback)
    {
        m_callbacks.insert(key, std::move(callback));
    }
    /// Removes the key's callback and gives it; empty when there is none.
    SysCallback takeSysCallback(const QString& key) { return m_callbacks.take(key); }

private:
    QHash<QString, QVariant> m_options;
    QHash<QString, SysCallback> m_callbacks;
};

/// Settings that outlast the process, under registry keys such as
/// "HKEY_CURRENT_USER\Software\Merrowick\TDR\4\TempPath". They live in one file in the user's configuration.
class HXVSettings
{
public:
    explicit HXVSettings(const QString& registryKey);

    QVariant value(const QString& name) const;
    void setValue(const QString& name, const QVariant& value);

private:
    QString m_group;
};

struct HXVSystemOptionsMgr
{
    /// Puts the file first in the list; a local file that does not exist leaves it.
    static void setRecentFile(const QString& path);
    static QStringList recentFiles();
    /// Where file dialogs start.
    static void setCurProjectPath(const QString& folder);
    static QString curProjectPath();
};

/// The command functions that ribbon actions run, by name.
class HXVCustomFunctionImp
{
public:
    using Function = std::function<bool(IWNZUIService*, IHXVService*, WNZAction*)>;

    static HXVCustomFunctionImp* getInstance();

    void addCustomFunction(std::string name, Function function)
    {
        m_functions[std::move(name)] = std::move(function);
    }
    void delCustomFunction(std::string name) { m_functions.erase(name); }
    /// Empty when the name is not registered.
    Function customFunction(const std::string& name) const;

private:
    std::map<std::string, Function> m_functions;
};
