/*
 * Hosts the calculation widget in a tool window: sets the frame's sizes, names the parts that give
 * way when room is short, holds back Escape and Return, and saves the panels' state on closing.
 */
#include "TDRColumnClassifyCalculateFrm.h"

#include "TDRColumnClassifyCalculateWidget.h"
#include "host/HXVWidgets.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

constexpr QSize kPreferredSize(1654, 788);
constexpr QSize kMinimumSize(1300, 500);

} // namespace

TDRColumnClassifyCalculateFrm::TDRColumnClassifyCalculateFrm(IHXVService* service, QWidget* parent)
    : TDRToolWindow(service, parent)
    , m_pContent(
          std::make_unique<TDRColumnClassifyCalculateWidget>(service, GetTDRProjectExtra(service), this))
{
    setWindowTitle(tr("纵筋分类计算"));
    (new QVBoxLayout(this))->addWidget(m_pContent.get());
    setUpFrame(kPreferredSize, kMinimumSize, FollowsPrimaryScreen | HoldsHostPanels);
    // The diagram first, which scrolls; then the floor heights.
    const auto part = [this](const char* name) { return m_pContent->findChild<QWidget*>(name); };
    letGiveWay({part("widget"), part("widget_StuctFloorHeight")});
    // This overload keeps the window flags. The one without them would reset the flags and turn
    // the window into a plain child of the main window.
    if (parent != g_pMainWindow)
        setParent(g_pMainWindow, windowFlags());
}

// Defined here because the unique_ptr needs the complete widget type to delete it.
TDRColumnClassifyCalculateFrm::~TDRColumnClassifyCalculateFrm() = default;

void TDRColumnClassifyCalculateFrm::keyPressEvent(QKeyEvent* event)
{
    // Accepting the key without passing it on keeps the base class from acting on it.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
    else
        TDRToolWindow::keyPressEvent(event);
}

void TDRColumnClassifyCalculateFrm::closeEvent(QCloseEvent* event)
{
    TDRToolWindow::closeEvent(event);
    m_pContent->savePanelState();
}
