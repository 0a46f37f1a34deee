#pragma once

// The plug-in framework: what a plug-in is, and how it adds actions and ribbon pages to the main window.

#include "host/HXVBroadcast.h"

#include <QAction>

#include <map>
#include <memory>

class IWNZService;
class QDockWidget;

/// A ribbon action. The host's configuration gives it its text, its icon and the command that it runs.
class WNZAction : public QAction
{
    Q_OBJECT

public:
    WNZAction(const QString& id, IWNZUIService* uiService);

    QString id() const { return objectName(); }
    void setCommandName(const std::string& name) { m_commandName = name; }
    /// Whether its command is registered.
    bool hasCommand() const;

protected:
    virtual void doExecute();

private:
    IWNZUIService* m_uiService;
    std::string m_commandName;
};

class HXVAction : public WNZAction
{
    Q_OBJECT

public:
    using WNZAction::WNZAction;
};

/// An action of the product, whose use is counted.
class TDRAction : public HXVAction
{
    Q_OBJECT

public:
    using HXVAction::HXVAction;

protected:
    void doExecute() override;
};

class IWNZActionContainer
{
public:
    virtual ~IWNZActionContainer() = default;
    virtual void addAction(std::unique_ptr<WNZAction> action) = 0;
    /// Null when there is none of that id.
    virtual WNZAction* findAction(const QString& id) const = 0;
};

/// Pages and groups are known by their titles, and are made when they are first named. One with a reference
/// goes right after it, one without goes last.
class IWNZRibbonBuilder
{
public:
    enum ButtonStyle { Compact = 1, Small = 2, Large = 3 };

    virtual ~IWNZRibbonBuilder() = default;

    virtual void addPage(const QString& page, const QString& referencePage) = 0;
    virtual void addGroup(const QString& page, const QString& group, const QString& referenceGroup) = 0;
    virtual void insertGroup(const QString& page, const QString& group, int index) = 0;
    virtual void addButton(const QString& page, const QString& group, const QString& actionId,
                           ButtonStyle style, bool textOnly) = 0;
    /// Takes the widget over.
    virtual void addWidget(const QString& page, const QString& group, QWidget* widget) = 0;
    virtual void addSeparator(const QString& page, const QString& group) = 0;
    /// A button that shows its first action and drops down all of them.
    virtual void addPopupButton(const QString& page, const QString& group, const QString& name,
                                ButtonStyle style) = 0;
    virtual void addPopupAction(const QString& page, const QString& group, const QString& popupName,
                                const QString& actionId) = 0;
};

/// The docks of the main window, by object name. A name that is not there is passed over.
class IWNZFrameManager
{
public:
    virtual ~IWNZFrameManager() = default;
    virtual QDockWidget* findDockFrame(const QString& name) const = 0;
    virtual void setDockFrameVisible(const QString& name, bool visible) = 0;
    virtual void removeDockFrame(const QString& name) = 0;
};

class IWNZUIService
{
public:
    virtual ~IWNZUIService() = default;
    /// Of the project that is shown; null when there is none.
    virtual IWNZService* service() const = 0;
    virtual IWNZActionContainer* actionContainer() = 0;
};

class IHXVUIService : public IWNZUIService
{
public:
    virtual IWNZFrameManager* frameManager() = 0;
    virtual void runAction(const QString& actionId) = 0;
};

extern IHXVUIService* g_pUIService;

class IWNZFrameExtension
{
public:
    virtual ~IWNZFrameExtension() = default;
    virtual void createActions(IWNZActionContainer* actions) = 0;
    virtual void buildRibbon(IWNZRibbonBuilder* ribbon) = 0;
};

class WNZFrameExtension : public QObject, public IWNZFrameExtension
{
public:
    explicit WNZFrameExtension(IWNZUIService* uiService)
        : m_uiService(uiService)
    {
    }

protected:
    IWNZUIService* uiService() const { return m_uiService; }

private:
    IWNZUIService* m_uiService;
};

/// Lives as long as one project is shown.
class HXVUIPlugin
{
public:
    explicit HXVUIPlugin(IWNZUIService* uiService)
        : m_uiService(uiService)
    {
    }
    virtual ~HXVUIPlugin() = default;

    virtual void registerExtensions() = 0;
    /// Replaces an earlier extension of that key.
    void registerExtension(const QString& key, std::unique_ptr<IWNZFrameExtension> extension)
    {
        m_extensions[key] = std::move(extension);
    }
    /// Null when there is none of that key.
    IWNZFrameExtension* extension(const QString& key) const;

    QString name;
    QString version;

protected:
    IWNZUIService* uiService() const { return m_uiService; }

private:
    IWNZUIService* m_uiService;
    std::map<QString, std::unique_ptr<IWNZFrameExtension>> m_extensions;
};

/// A plug-in library as the host sees it, for the life of the process.
class HXVUIPluginFacade : public IHXVBroadcastReceiver
{
public:
    virtual QString name() const = 0;
    virtual QString version() const = 0;
    QString receiverName() const override { return name(); }

    /// The facade keeps the plug-in until destroyPlugin().
    HXVUIPlugin* createPlugin(IWNZUIService* uiService);
    void destroyPlugin() { m_pPlugin.reset(); }
    HXVUIPlugin* plugin() const { return m_pPlugin.get(); }

protected:
    virtual std::unique_ptr<HXVUIPlugin> createPluginObject(IWNZUIService* uiService) = 0;

private:
    std::unique_ptr<HXVUIPlugin> m_pPlugin;
};

/// The application's own folder, without a trailing separator. On this platform it lies in the user's data,
/// since the folder of an installed program is not writable.
QString exePath();
bool directoryExists(const QString& folder);
/// Removes the folder with all it holds. Links, the folder itself included, are removed, not followed.
bool deleteTree(const QString& folder);
/// Creates the folder and its parents.
bool createDir(const QString& folder);

struct WNZWinExtras
{
    /// Window accents are the window manager's business on this platform.
    static void setWindowAccentPolicy(int /*accentState*/, bool /*drawBorder*/) {}
};
