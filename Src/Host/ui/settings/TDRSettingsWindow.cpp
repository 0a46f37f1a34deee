#include "SettingsEditor.h"
#include "host/TDRBusinessOperWidgets.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Table = host::SettingsTable;

const Table& tableOf(int table)
{
    switch (table) {
    case 0:
        return Table::bends();
    case 1:
        return Table::joints();
    default:
        return Table::modulus();
    }
}

} // namespace

struct TDRSettingsWindow::Private
{
    host::SettingsEditor* editor;
    /// The user has chosen to drop the changes.
    bool discarding = false;
};

TDRSettingsWindow::TDRSettingsWindow(IHXVService* service, QWidget* parent, Table table)
    : HXVDialog(parent, tableOf(int(table)).name())
    , d(new Private{new host::SettingsEditor(service, tableOf(int(table)), this)})
{
    auto* buttons = new QDialogButtonBox(this);
    const auto addButton = [&](const QString& text, const QString& name, QDialogButtonBox::ButtonRole role) {
        QPushButton* button = buttons->addButton(text, role);
        button->setObjectName(name);
        button->setAutoDefault(false);
        return button;
    };
    connect(addButton("确定", "OK", QDialogButtonBox::AcceptRole), &QPushButton::clicked, this, [this] {
        if (applyChanges())
            close();
    });
    connect(addButton("应用", "Apply", QDialogButtonBox::ApplyRole), &QPushButton::clicked, this,
            &TDRSettingsWindow::applyChanges);
    connect(addButton("取消", "Cancel", QDialogButtonBox::RejectRole), &QPushButton::clicked, this, [this] {
        d->discarding = true;
        close();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(d->editor);
    layout->addWidget(buttons);
}

TDRSettingsWindow::~TDRSettingsWindow() = default;

bool TDRSettingsWindow::applyChanges()
{
    return d->editor->apply();
}

bool TDRSettingsWindow::hasChanges() const
{
    return d->editor->hasChanges();
}

void TDRSettingsWindow::closeEvent(QCloseEvent* event)
{
    if (!std::exchange(d->discarding, false) && hasChanges()
        && HXVMessageBox::question(this, windowTitle(), "设置已修改，是否保存？",
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::Yes
        && !applyChanges()) {
        event->ignore();
        return;
    }
    HXVDialog::closeEvent(event);
}
