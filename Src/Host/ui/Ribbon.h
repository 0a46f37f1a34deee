/*
 * Declares the tab widget that implements the IWNZRibbonBuilder interface, through which pages,
 * groups and buttons are added by title. The host's own methods beside it tie groups to element
 * types, switch pages and clear the ribbon.
 */
#pragma once

#include "host/WNZCommon.h"

#include <QTabWidget>

class QBoxLayout;
class QToolButton;

namespace host {

class RibbonGroup;
class RibbonPage;
class UIService;

/// Pages of groups of buttons. Each change of page is broadcast.
class Ribbon : public QTabWidget, public IWNZRibbonBuilder
{
    Q_OBJECT

public:
    explicit Ribbon(UIService& actions);

    void addPage(const QString& page, const QString& referencePage) override;
    void addGroup(const QString& page, const QString& group, const QString& referenceGroup) override;
    void insertGroup(const QString& page, const QString& group, int index) override;
    void addButton(const QString& page, const QString& group, const QString& actionId, ButtonStyle style,
                   bool textOnly) override;
    void addWidget(const QString& page, const QString& group, QWidget* widget) override;
    void addSeparator(const QString& page, const QString& group) override;
    void addPopupButton(const QString& page, const QString& group, const QString& name,
                        ButtonStyle style) override;
    void addPopupAction(const QString& page, const QString& group, const QString& popupName,
                        const QString& actionId) override;

    // May be called several times for one group, which then shows for each of the types
    // registered.
    void registerGroup(int elementType, const QString& page, const QString& group);
    void showGroupsFor(int elementType);
    void showPage(const QString& page);
    // The groups go with their pages, and so do their registered element types; a rebuilt ribbon
    // has to register them again.
    void removePages();

private:
    int indexOfPage(const QString& page) const;
    RibbonPage* pageOf(const QString& page);
    QBoxLayout* pageLayout(const QString& page);
    // Returns null for a missing group, whereas pageOf(), pageLayout() and ensureGroup() create
    // what they do not find.
    RibbonGroup* findGroup(const QString& page, const QString& group);
    RibbonGroup* ensureGroup(const QString& page, const QString& group);
    QToolButton* newButton(const QString& page, const QString& group, ButtonStyle style);

    UIService& m_actions;
};

} // namespace host
