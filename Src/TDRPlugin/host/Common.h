#pragma once

// Results, files and observers: what every other host library stands on.

#include <QString>
#include <QVector>

/// Success, or the reason for a failure in words that can be shown to the user.
class [[nodiscard]] HXVResult
{
public:
    static HXVResult success() { return {}; }
    static HXVResult failure(const QString& reason)
    {
        HXVResult result;
        result.m_failed = true;
        result.m_reason = reason;
        return result;
    }

    explicit operator bool() const { return !m_failed; }
    const QString& reason() const { return m_reason; }

private:
    bool m_failed = false;
    QString m_reason;
};

bool fileExists(const QString& path);
/// Whether some workbench, this one included, has the file open as a project.
bool fileIsOpened(const QString& path);
/// Creates the folder and its parents. Below the shared temporary path they are private to the user.
bool forceDirectories(const QString& folder);
/// The target is either written whole or left as it was.
bool copyFile(const QString& source, const QString& target, bool overwrite);

/// The text with each control character written as an escape (a NUL as \0, a line break as \n, an escape
/// character as \x1b), so that a text from outside can neither cut nor forge a line of the log, nor drive the
/// terminal that shows it.
QString printable(const QString& text);
/// The same for a text of several lines, such as a message box's, whose line breaks stay.
QString printableLines(const QString& text);

struct HXVSystemUtils
{
    static bool isDirWriteable(const QString& folder);
};

/// Receivers of a notification, any of which may leave the list while it is being delivered.
template <class Receiver>
class HXVReceiverList
{
public:
    void add(Receiver* receiver)
    {
        if (!contains(receiver))
            m_receivers.append(receiver);
    }
    void addFirst(Receiver* receiver) { m_receivers.prepend(receiver); }
    void remove(Receiver* receiver) { m_receivers.removeAll(receiver); }
    bool contains(Receiver* receiver) const { return m_receivers.contains(receiver); }

    template <class Function>
    void forEach(Function function) const
    {
        const QVector<Receiver*> snapshot = m_receivers;
        for (Receiver* receiver : snapshot) {
            const bool listUnchanged = m_receivers.constData() == snapshot.constData();
            if (listUnchanged || contains(receiver))
                function(receiver);
        }
    }

private:
    QVector<Receiver*> m_receivers;
};

/// The codes that observers are notified with.
namespace HXVNotice {
enum : int {
    // From the editing state of a service.
    CurrentFloorChanged = 8,
    CurrentElementTypeChanged = 9,
    SelectionChanged = 10,
    RunningCommandChanged = 11,
    CommandLogChanged = 12,
    ModifiedChanged = 13,
    // From the service manager.
    ServiceAdded = 24,
    ServiceAboutToBeRemoved = 25,
    ServiceRemoved = 26,
    ClosingBegan = 33,
    ClosingEnded = 34,
    ProjectShown = 35,
};
}

class HXVObserver
{
public:
    virtual ~HXVObserver() = default;

protected:
    friend class HXVObserverList;
    virtual void onNotify(int code, void* sender, void* payload) = 0;
};

class HXVObserverList
{
public:
    void attach(HXVObserver* observer) { m_observers.add(observer); }
    void detach(HXVObserver* observer) { m_observers.remove(observer); }
    void notify(int code, void* sender = nullptr, void* payload = nullptr) const
    {
        m_observers.forEach([=](HXVObserver* observer) { observer->onNotify(code, sender, payload); });
    }

private:
    HXVReceiverList<HXVObserver> m_observers;
};
