/*
 * Shows a text and a progress bar, driven by free functions that reach the most recently
 * constructed strip through one file-wide pointer. ShowProgress() comes first, since
 * UpdateProgress() does nothing while the strip is hidden.
 */
#include "ProgressStrip.h"

#include "host/HXVControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace {

// Becomes null when the strip is destroyed, so a later call does nothing.
QPointer<host::ProgressStrip> s_strip;

} // namespace

namespace host {

ProgressStrip::ProgressStrip(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel)
    , m_bar(new QProgressBar)
{
    m_bar->setFixedSize(220, 16);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    hide();
    s_strip = this;
}

void ProgressStrip::begin(int maximum, const QString& text)
{
    m_label->setText(text);
    m_bar->setRange(0, maximum);
    m_bar->reset();
    show();
    // Paints at once, without waiting for the event loop, which a long task may not reach.
    repaint();
}

void ProgressStrip::setValue(int value)
{
    m_bar->setValue(value); // repaints by itself, and only when the change can be seen
}

} // namespace host

void ShowProgress(int maximum, const QString& text)
{
    if (s_strip)
        s_strip->begin(maximum, text);
}

void UpdateProgress(int value)
{
    if (progressIsVisible())
        s_strip->setValue(value);
}

void HideProgress()
{
    if (s_strip)
        s_strip->hide();
}

bool progressIsVisible()
{
    // isHidden() asks about the strip itself: it still counts as shown while its window is not
    // visible.
    return s_strip && !s_strip->isHidden();
}
