#pragma once

// The events that the host broadcasts through the life of a project. Receivers answer by setting their
// fields.

#include <QMap>
#include <QString>

class HXVServiceMgr;
class IHXVProject;
class IHXVProjectFile;
class IHXVService;
class IWNZUIService;
class QWidget;

class HXVBroadcastEvent
{
public:
    explicit HXVBroadcastEvent(quint32 type)
        : m_type(type)
    {
    }

    quint32 type() const { return m_type; }
    /// Null when this is an event of another type.
    template <class Event>
    Event* as()
    {
        return m_type == Event::Type ? static_cast<Event*>(this) : nullptr;
    }

private:
    quint32 m_type;
};

template <quint32 Code>
struct HXVTypedEvent : HXVBroadcastEvent
{
    static constexpr quint32 Type = Code;
    HXVTypedEvent()
        : HXVBroadcastEvent(Code)
    {
    }
};

using HXVBroadcastEventSplash = HXVTypedEvent<2>;
using HXVBroadcastEventWelcome = HXVTypedEvent<3>;
using HXVBroadcastEventAfterClose = HXVTypedEvent<24>;
using HXVBroadcastEventSetProgressBarTips = HXVTypedEvent<30>;
using HXVBroadcastEventClearProgressBarTips = HXVTypedEvent<31>;

struct HXVBroadcastEventNewProjectWizzard : HXVTypedEvent<8>
{
    explicit HXVBroadcastEventNewProjectWizzard(QWidget* mainWindow)
        : mainWindow(mainWindow)
    {
    }
    QWidget* mainWindow;
    bool accepted = false;
    QString text;
    QMap<QString, QString> addinInfo;
};

struct HXVBroadcastEventOpenProjectWizzard : HXVTypedEvent<9>
{
    HXVBroadcastEventOpenProjectWizzard(QWidget* mainWindow, const QString& path)
        : mainWindow(mainWindow)
        , file(path)
    {
    }
    QString fileName() const { return file; }
    QWidget* mainWindow;
    QString file; ///< what will be opened
    bool cancel = false;
};

struct HXVBroadcastEventCheckPassword : HXVTypedEvent<10>
{
    HXVBroadcastEventCheckPassword(QWidget* mainWindow, IHXVProjectFile* file)
        : mainWindow(mainWindow)
        , file(file)
    {
    }
    QWidget* mainWindow;
    IHXVProjectFile* file;
    bool accepted = false;
};

/// Asks what is to become of the open projects when another is opened.
struct HXVBroadcastEventMDIOpenFile : HXVTypedEvent<11>
{
    enum OpenMode { CloseCurrent = 0, CloseAll = 1, KeepOpen = 2 };
    explicit HXVBroadcastEventMDIOpenFile(HXVServiceMgr* manager)
        : manager(manager)
    {
    }
    HXVServiceMgr* manager;
    OpenMode openMode = CloseCurrent;
};

/// Asks for a copy of the template in the file's work folder, under the name in the add-in entry
/// "ProjectDataName" or else as the project database.
struct HXVBroadcastEventRequireTempDB : HXVTypedEvent<12>
{
    /// The add-in text has the form "key=value?key=value".
    HXVBroadcastEventRequireTempDB(IHXVProjectFile* file, int projectType, const QString& addinText);
    IHXVProjectFile* file;
    int projectType;
    QMap<QString, QString> addinInfo;
};

struct HXVBroadcastEventOpenFailed : HXVTypedEvent<13>
{
    explicit HXVBroadcastEventOpenFailed(const QString& path)
        : path(path)
    {
    }
    QString path;
    bool cancel = false; ///< the user has been told
};

template <quint32 Code>
struct HXVProjectFileEvent : HXVTypedEvent<Code>
{
    explicit HXVProjectFileEvent(IHXVProjectFile* file)
        : file(file)
    {
    }
    IHXVProjectFile* file;
    bool cancel = false;
};
using HXVBroadcastEventBeforeOpen = HXVProjectFileEvent<14>;
using HXVBroadcastEventCheckFile = HXVProjectFileEvent<16>;

template <quint32 Code>
struct HXVServiceEvent : HXVTypedEvent<Code>
{
    explicit HXVServiceEvent(IHXVService* service)
        : service(service)
    {
    }
    IHXVService* service;
};
using HXVBroadcastEventAfterOpen = HXVServiceEvent<15>;
using HXVBroadcastEventAfterAddService = HXVServiceEvent<17>;
using HXVBroadcastEventBeforeClose = HXVServiceEvent<23>;

struct HXVBroadcastCheckEntTypeEnable : HXVTypedEvent<18>
{
    explicit HXVBroadcastCheckEntTypeEnable(IHXVProject* project)
        : project(project)
    {
    }
    QString getEntTypeEnableMessage() const { return message; }
    IHXVProject* project;
    bool check = false;
    QString message;
};

struct HXVBroadcastEventAfterShow : HXVServiceEvent<19>
{
    HXVBroadcastEventAfterShow(IHXVService* service, IWNZUIService* uiService)
        : HXVServiceEvent(service)
        , uiService(uiService)
    {
    }
    IWNZUIService* uiService;
};

struct HXVBroadcastEventNeedSave : HXVServiceEvent<20>
{
    HXVBroadcastEventNeedSave(IHXVService* service, const QString& path)
        : HXVServiceEvent(service)
        , path(path)
    {
    }
    QString path; ///< empty for the project's own file
    bool needSave = false;
};

/// Asks whether the project may be saved under another name.
struct HXVBroadcastEventBeforeSaveAs : HXVServiceEvent<27>
{
    HXVBroadcastEventBeforeSaveAs(IHXVService* service, const QString& path)
        : HXVServiceEvent(service)
        , path(path)
    {
    }
    QString path;
    bool goAhead = false;
};

template <quint32 Code>
struct HXVSaveEvent : HXVTypedEvent<Code>
{
    HXVSaveEvent(const QString& path, IHXVProject* project)
        : path(path)
        , project(project)
    {
    }
    QString path;
    IHXVProject* project;
};
using HXVBroadcastEventBeforeSave = HXVSaveEvent<21>;
using HXVBroadcastEventAfterSave = HXVSaveEvent<22>;

struct HXVBroadcastEventConfirmClose : HXVServiceEvent<25>
{
    using HXVServiceEvent::HXVServiceEvent;
    bool confirmed = false;
};

struct HXVBroadcastEventRibbonTabChanged : HXVTypedEvent<26>
{
    explicit HXVBroadcastEventRibbonTabChanged(const QString& title)
        : title(title)
    {
    }
    QString title;
};

struct HXVBroadcastEventUpdateRecentFileList : HXVTypedEvent<34>
{
    explicit HXVBroadcastEventUpdateRecentFileList(const QString& path)
        : path(path)
    {
    }
    QString path;
    bool handled = false;
};

class IHXVBroadcastReceiver
{
public:
    virtual ~IHXVBroadcastReceiver() = default;
    virtual QString receiverName() const = 0;
    virtual void receive(HXVBroadcastEvent* event) = 0;
};

struct HXVBroadcastService
{
    static void addReceiver(IHXVBroadcastReceiver* receiver);
    static void removeReceiver(IHXVBroadcastReceiver* receiver);
    /// To every receiver, in the order in which they were added.
    static void sendBroadcast(HXVBroadcastEvent* event);

    /// Makes the event, sends it, and returns it with the receivers' answers.
    template <class Event, class... Arguments>
    static Event send(Arguments&&... arguments)
    {
        Event event(std::forward<Arguments>(arguments)...);
        sendBroadcast(&event);
        return event;
    }
};
